// Fuzz target: random sequences of calls to the pattern functions scripts draft with, with
// random arguments (numbers at the edges of double, nil, strings, points, lines, lists).
// What must hold: no function raises a Lua error or crashes, the pieces hold only finite
// coordinates, whatever a script passes, and the pattern can be tiled and painted.
#include "fuzzsupport.h"

#include "pattern/lxlekaloitem.h"
#include "print/pagegrid.h"
#include "script/lxlekalolua.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>

#include <lua.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace {

const char *const functions[] = {
    "createLekalo", "line", "move", "finish", "addMemo", "addLongThread", "spline",
    "setAngleLine", "getAngleLine", "setLengthLine", "getLengthLine", "getPointLine",
    "getPtSplineY", "getPtSplineX", "pointInfo", "lekaloMove", "lekalsHorisont",
    "lekalsVertical", "crossCircles", "addControlLine",
};

double number(fuzzsupport::ByteReader &in)
{
    static const double specials[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 1.9, -0.5, 2.5, 3.0, 10.0, 100.0, 1e-300, 1e300, -1e300,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 2147483647.0, 2147483648.0, -2147483649.0,
        9007199254740993.0, 3.4028235677973366e38, 1e39, 360.0, -90.0, 1e-7,
    };
    const unsigned kind = in.below(4);
    if (kind == 0)
        return in.rawDouble();
    if (kind == 1)
        return double(int(in.byte()) - 128) * 10.0;   // plain drafting numbers
    return specials[in.below(sizeof specials / sizeof specials[0])];
}

void pushNumbers(lua_State *L, fuzzsupport::ByteReader &in, int count)
{
    lua_createtable(L, count, 0);
    for (int i = 1; i <= count; ++i) {
        lua_pushnumber(L, number(in));
        lua_rawseti(L, -2, i);
    }
}

void pushArgument(lua_State *L, fuzzsupport::ByteReader &in, int depth)
{
    switch (in.below(10)) {
    case 0:
        lua_pushnil(L);
        break;
    case 1:
        lua_pushboolean(L, in.byte() & 1);
        break;
    case 2:
    case 3:
        lua_pushnumber(L, number(in));
        break;
    case 4: {
        char s[24];
        const unsigned n = in.textInto(s, sizeof s);
        lua_pushlstring(L, s, n);
        break;
    }
    case 5:
        pushNumbers(L, in, 2);   // a point
        break;
    case 6:
        pushNumbers(L, in, 4);   // a line
        break;
    case 7:
        pushNumbers(L, in, 3);   // a circle
        break;
    case 8: {
        // A list of points, sometimes with other values among them.
        const int n = int(in.below(12));
        lua_createtable(L, n, 0);
        for (int i = 1; i <= n; ++i) {
            if (depth < 2 && in.below(8) == 0)
                pushArgument(L, in, depth + 1);
            else
                pushNumbers(L, in, 2);
            lua_rawseti(L, -2, i);
        }
        break;
    }
    default: {
        // A table with holes, string keys and entries of any kind.
        lua_createtable(L, 0, 0);
        const int n = int(in.below(6));
        for (int i = 0; i < n; ++i) {
            if (in.byte() & 1) {
                lua_pushnumber(L, number(in));
            } else {
                char key[4];
                const unsigned n = in.textInto(key, sizeof key);
                lua_pushlstring(L, key, n);
            }
            if (depth < 2)
                pushArgument(L, in, depth + 1);
            else
                lua_pushnumber(L, number(in));
            if (lua_isnil(L, -2) || (lua_type(L, -2) == LUA_TNUMBER && std::isnan(lua_tonumber(L, -2))))
                lua_pop(L, 2);   // not a valid key
            else
                lua_rawset(L, -3);
        }
        break;
    }
    }
}

struct Sequence
{
    fuzzsupport::ByteReader *in = nullptr;
    std::string error;
};

// Runs inside the host's protected call, so a Lua error (which no pattern function may raise)
// comes back as a message instead of ending the process.
int runSequence(lua_State *L)
{
    auto *sequence = static_cast<Sequence *>(lua_touserdata(L, 1));
    fuzzsupport::ByteReader &in = *sequence->in;
    for (int call = 0; call < 64 && !in.empty(); ++call) {
        lua_settop(L, 1);
        const char *name = functions[in.below(20)];
        lua_getfield(L, LUA_GLOBALSINDEX, name);
        const int nargs = int(in.below(5));
        for (int i = 0; i < nargs; ++i) {
            // Piece arguments come first: mostly small indices.
            if (i == 0 && in.below(2) == 0)
                lua_pushnumber(L, double(in.below(4)) + (in.below(4) == 0 ? 0.9 : 0.0));
            else
                pushArgument(L, in, 0);
        }
        if (lua_pcall(L, nargs, LUA_MULTRET, 0) != 0) {
            const char *message = lua_tostring(L, -1);
            sequence->error = std::string(name) + " raised: " + (message ? message : "?");
            return 0;
        }
    }
    return 0;
}

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

void checkPath(const QPainterPath &path, const char *what)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!finite(path.elementAt(i)))
            fuzzsupport::fault(std::string(what) + " holds a coordinate that is not finite");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::startApplication();
    static lxLekaloLua *pattern = [] {
        auto *p = new lxLekaloLua("function initializePoints() end", nullptr, [](const QString &, const QString &) {});
        p->setInstructionBudget(1000000);
        return p;
    }();
    pattern->build({});   // removes the pieces of the last input

    fuzzsupport::ByteReader in(data, size);
    Sequence sequence;
    sequence.in = &in;
    QString hostError;
    if (!luahost::call(pattern->interpreter(), runSequence, &sequence, &hostError))
        fuzzsupport::fault("the sequence failed outside any pattern function: " + hostError.toStdString());
    if (!sequence.error.empty())
        fuzzsupport::fault(sequence.error);

    for (LXLekaloItem *piece : pattern->pieceList()) {
        checkPath(piece->outline, "an outline");
        checkPath(piece->threads, "a grain line");
        for (const ControlLine &line : piece->controlLines)
            checkPath(line.path, "a control line");
        for (const LekaloPoint &p : piece->points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                fuzzsupport::fault("a named point is not finite");
        }
        if (!finite(piece->pos()))
            fuzzsupport::fault("a piece's position is not finite");
        for (const QGraphicsTextItem *label : piece->labels) {
            if (!finite(label->pos()) || !std::isfinite(label->rotation()))
                fuzzsupport::fault("a label's place is not finite");
        }
    }

    // What the view and the print tiling do with the pieces: the extent, the page grid, and a
    // picture of the whole (a finite extent only; the view and export refuse the others).
    static QGraphicsScene scene;
    scene.addItem(pattern);
    const QRectF extent = scene.itemsBoundingRect();
    const PageGrid grid = PageGrid::forLayout(extent, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (grid.count() > PageGrid::maxPages)
        fuzzsupport::fault("more sheets than the grid allows");
    if (std::isfinite(extent.width()) && std::isfinite(extent.height()) && !extent.isEmpty()) {
        QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        scene.render(&painter, QRectF(0, 0, 32, 32), extent);
    }
    scene.removeItem(pattern);
    return 0;
}
