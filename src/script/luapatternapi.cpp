// Orvanta: the functions construction scripts draft with.
#include "script/luapatternapi.h"

#include "pattern/geometry.h"
#include "script/luahost.h"
#include "script/lxlekalolua.h"

#include <lua.hpp>

#include <QCoreApplication>
#include <QLineF>
#include <QPointF>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

// Every function reads its arguments first, then does its C++ work in a scope of its own and
// pushes its results last: Lua may raise a memory error wherever it allocates (pushing a
// table, converting a number to a string), and unwinding with longjmp must not skip a C++
// destructor. Reading a table (lua_next, lua_rawgeti, lua_tonumber) neither allocates nor
// calls metamethods, so a script's metatables cannot interfere either.

namespace {

lxLekaloLua *patternOf(lua_State *L)
{
    return luahost::context(L)->pattern;
}

lxScriptPiece *pieceArg(lua_State *L, int arg)
{
    lxLekaloLua *pattern = patternOf(L);
    return pattern ? pattern->pieceAt(lua_tonumber(L, arg)) : nullptr;
}

bool isTable(lua_State *L, int arg)
{
    return lua_type(L, arg) == LUA_TTABLE;
}

// Entry i of the table at arg; 0 when arg is no table or the entry is not a number.
double entry(lua_State *L, int arg, int i)
{
    if (!isTable(L, arg))
        return 0.0;
    lua_rawgeti(L, arg, i);
    const double v = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return v;
}

QPointF pointArg(lua_State *L, int arg)
{
    return QPointF(entry(L, arg, 1), entry(L, arg, 2));
}

QLineF lineArg(lua_State *L, int arg)
{
    return QLineF(entry(L, arg, 1), entry(L, arg, 2), entry(L, arg, 3), entry(L, arg, 4));
}

// The argument as a number; 0 when missing or not a number.
double numberArg(lua_State *L, int arg)
{
    return lua_tonumber(L, arg);
}

// A string or a number as UTF-8 text (converting a number allocates: call this before any
// C++ object exists in the caller's frame); null for anything else.
const char *textArg(lua_State *L, int arg, std::size_t *length)
{
    const int type = lua_type(L, arg);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) {
        *length = 0;
        return nullptr;
    }
    return lua_tolstring(L, arg, length);
}

QString translated(const char *context, const char *text)
{
    return text ? QCoreApplication::translate(context, text) : QString();
}

// The point tables among the values of the table at arg, in traversal order; other values
// are skipped.
QVector<QPointF> pointList(lua_State *L, int arg)
{
    QVector<QPointF> points;
    if (!isTable(L, arg))
        return points;
    lua_pushnil(L);
    while (lua_next(L, arg) != 0) {
        if (lua_type(L, -1) == LUA_TTABLE) {
            const int value = lua_gettop(L);
            points.append(QPointF(entry(L, value, 1), entry(L, value, 2)));
        }
        lua_pop(L, 1);
    }
    return points;
}

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Painter paths silently drop a point with a coordinate of 1e128 or more: a drawing function
// that took one would report a line it never drew.
bool isDrawable(const QPointF &p)
{
    return isFinite(p) && std::fabs(p.x()) < 1e128 && std::fabs(p.y()) < 1e128;
}

bool isDrawable(const QLineF &l)
{
    return isDrawable(l.p1()) && isDrawable(l.p2());
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

// A number argument truncated toward zero and clamped to int; fallback when it is none.
int truncatedArg(lua_State *L, int arg, int fallback)
{
    if (!lua_isnumber(L, arg))
        return fallback;
    const double v = std::trunc(lua_tonumber(L, arg));
    if (std::isnan(v))
        return fallback;
    return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

int pushBoolean(lua_State *L, bool value)
{
    lua_pushboolean(L, value);
    return 1;
}

void pushPoint(lua_State *L, const QPointF &p)
{
    lua_createtable(L, 2, 0);
    lua_pushnumber(L, p.x());
    lua_rawseti(L, -2, 1);
    lua_pushnumber(L, p.y());
    lua_rawseti(L, -2, 2);
}

void pushLine(lua_State *L, const QLineF &l)
{
    lua_createtable(L, 4, 0);
    const double values[] = {l.x1(), l.y1(), l.x2(), l.y2()};
    for (int i = 0; i < 4; ++i) {
        lua_pushnumber(L, values[i]);
        lua_rawseti(L, -2, i + 1);
    }
}

// QLineF::setLength without its assertions on finite input: a script may pass anything.
QLineF withLength(QLineF line, double length)
{
    const double old = line.length();
    if (old > 0)
        line.setP2(QPointF(line.x1() + length * (line.dx() / old), line.y1() + length * (line.dy() / old)));
    return line;
}

// createLekalo() -> index of the new piece
int createLekalo(lua_State *L)
{
    lxLekaloLua *pattern = patternOf(L);
    if (!pattern)
        return pushBoolean(L, false);
    const int index = pattern->createPiece();
    lua_pushnumber(L, index);
    return 1;
}

// move(piece, point, name) / line(piece, point, name): the outline goes (or draws a straight
// segment) to point; a non-empty name also records the named point.
int moveOrLine(lua_State *L, bool draw)
{
    lxScriptPiece *piece = pieceArg(L, 1);
    const QPointF to = pointArg(L, 2);
    std::size_t nameLength = 0;
    const char *name = textArg(L, 3, &nameLength);
    if (!piece || !isDrawable(to))
        return pushBoolean(L, false);
    {
        piece->geometryChanging();
        if (draw)
            piece->outline.lineTo(to);
        else
            piece->outline.moveTo(to);
        if (nameLength > 0)
            piece->addPoint(to, QString::fromUtf8(name, qsizetype(nameLength)));
    }
    return pushBoolean(L, true);
}

int move(lua_State *L)
{
    return moveOrLine(L, false);
}

int line(lua_State *L)
{
    return moveOrLine(L, true);
}

// finish(piece): closes the outline's current subpath.
int finish(lua_State *L)
{
    lxScriptPiece *piece = pieceArg(L, 1);
    if (!piece)
        return pushBoolean(L, false);
    piece->outline.closeSubpath();
    return pushBoolean(L, true);
}

// addMemo(piece, line, text) / addLongThread(piece, line, text): a label along the line
// (and for a long thread the grain line itself); the text is translated in "lekaloMemo".
int memo(lua_State *L, bool thread)
{
    lxScriptPiece *piece = pieceArg(L, 1);
    const QLineF along = lineArg(L, 2);
    std::size_t length = 0;
    const char *text = textArg(L, 3, &length);
    if (!piece || !isDrawable(along))
        return pushBoolean(L, false);
    {
        const QString html = translated("lekaloMemo", text);
        if (thread) {
            piece->geometryChanging();
            piece->addLongThread(along, html);
        } else {
            piece->addMemo(along, html);
        }
    }
    return pushBoolean(L, true);
}

int addMemo(lua_State *L)
{
    return memo(L, false);
}

int addLongThread(lua_State *L)
{
    return memo(L, true);
}

// addControlLine(piece, line, name): a dotted line named in "lekaloControlLine".
int addControlLine(lua_State *L)
{
    lxScriptPiece *piece = pieceArg(L, 1);
    const QLineF along = lineArg(L, 2);
    std::size_t length = 0;
    const char *name = textArg(L, 3, &length);
    if (!piece || !isDrawable(along))
        return pushBoolean(L, false);
    piece->addControlLine(along, translated("lekaloControlLine", name));
    return pushBoolean(L, true);
}

// pointInfo(piece, x, y, name): records a named point, also with an empty name.
int pointInfo(lua_State *L)
{
    lxScriptPiece *piece = pieceArg(L, 1);
    const QPointF at(numberArg(L, 2), numberArg(L, 3));
    std::size_t length = 0;
    const char *name = textArg(L, 4, &length);
    if (!piece || !isFinite(at))
        return pushBoolean(L, false);
    piece->addPoint(at, QString::fromUtf8(name, name ? qsizetype(length) : 0));
    return pushBoolean(L, true);
}

// lekaloMove(piece, point): the piece's offset within the pattern.
int lekaloMove(lua_State *L)
{
    lxScriptPiece *piece = pieceArg(L, 1);
    const QPointF to = pointArg(L, 2);
    if (!piece || !isFinite(to))
        return pushBoolean(L, false);
    piece->setPos(to);
    return pushBoolean(L, true);
}

// lekalsHorisont(a, b, gap) / lekalsVertical(a, b, gap): b's left (top) edge goes gap mm to
// the right of (below) a's right (bottom) edge, and b's position takes a's on the other axis.
// b moves by the distance between the edges, so a piece moved before lands right as well.
int placeBeside(lua_State *L, bool horizontal)
{
    lxScriptPiece *a = pieceArg(L, 1);
    lxScriptPiece *b = pieceArg(L, 2);
    const int gap = truncatedArg(L, 3, 0);
    if (!a || !b)
        return pushBoolean(L, false);
    const QRectF ra = a->pieceSceneRect();
    const QRectF rb = b->pieceSceneRect();
    const QPointF to = horizontal
        ? QPointF(b->pos().x() + ra.right() - rb.left() + gap, a->pos().y())
        : QPointF(a->pos().x(), b->pos().y() + ra.bottom() - rb.top() + gap);
    if (!isFinite(to))
        return pushBoolean(L, false);
    b->setPos(to);
    return pushBoolean(L, true);
}

int lekalsHorisont(lua_State *L)
{
    return placeBeside(L, true);
}

int lekalsVertical(lua_State *L)
{
    return placeBeside(L, false);
}

// getLengthLine(line) -> true, length | false
int getLengthLine(lua_State *L)
{
    if (!isTable(L, 1))
        return pushBoolean(L, false);
    const double length = lineArg(L, 1).length();
    lua_pushboolean(L, true);
    lua_pushnumber(L, length);
    return 2;
}

// setLengthLine(line, length) -> true, line with the same start and direction
int setLengthLine(lua_State *L)
{
    const QLineF result = withLength(lineArg(L, 1), numberArg(L, 2));
    lua_pushboolean(L, true);
    pushLine(L, result);
    return 2;
}

// getAngleLine(line) -> true, angle in [0, 360) | false
int getAngleLine(lua_State *L)
{
    if (!isTable(L, 1))
        return pushBoolean(L, false);
    const double angle = lineArg(L, 1).angle();
    lua_pushboolean(L, true);
    lua_pushnumber(L, angle);
    return 2;
}

// setAngleLine(line, angle) -> true, line with the same start and length at that angle
int setAngleLine(lua_State *L)
{
    QLineF result = lineArg(L, 1);
    result.setAngle(numberArg(L, 2));
    lua_pushboolean(L, true);
    pushLine(L, result);
    return 2;
}

// getPointLine(line, t) -> true, {x1 + (x2 - x1) t, y1 + (y2 - y1) t} | false
int getPointLine(lua_State *L)
{
    if (!isTable(L, 1))
        return pushBoolean(L, false);
    const QPointF at = lineArg(L, 1).pointAt(numberArg(L, 2));
    lua_pushboolean(L, true);
    pushPoint(L, at);
    return 2;
}

// crossCircles(circle1, circle2) -> true, {{x, y}, {x, y}} | false
// The intersection is taken with the second circle first, which decides the order of the
// two points: circles at (0, 0) and (8, 0), both of radius 5, give (4, -3) then (4, 3).
int crossCircles(lua_State *L)
{
    const QPointF c1(entry(L, 1, 1), entry(L, 1, 2));
    const QPointF c2(entry(L, 2, 1), entry(L, 2, 2));
    const double r1 = entry(L, 1, 3);
    const double r2 = entry(L, 2, 3);
    const auto fitsFloat = [](double r) { return std::fabs(r) <= std::numeric_limits<float>::max(); };
    QPointF first, second;
    const bool found = isFinite(c1) && isFinite(c2) && fitsFloat(r1) && fitsFloat(r2)
        && intersectCircles(c2, float(r2), c1, float(r1), first, second);
    if (!found)
        return pushBoolean(L, false);
    lua_pushboolean(L, true);
    lua_createtable(L, 2, 0);
    pushPoint(L, first);
    lua_rawseti(L, -2, 1);
    pushPoint(L, second);
    lua_rawseti(L, -2, 2);
    return 2;
}

// getPtSplineX(x, points, first) / getPtSplineY(y, points, first) -> found, {x, y}
// The curve through all the points, searched from segment first (negative: from the start).
int splinePointAt(lua_State *L, bool atX)
{
    const double value = numberArg(L, 1);
    const int first = std::max(0, truncatedArg(L, 3, 0));
    QPointF at;
    bool found = false;
    {
        const QVector<QPointF> points = pointList(L, 2);
        found = atX ? splinePointAtX(points, value, at, first) : splinePointAtY(points, value, at, first);
    }
    if (!found)
        at = QPointF();
    lua_pushboolean(L, found);
    pushPoint(L, at);
    return 2;
}

int getPtSplineX(lua_State *L)
{
    return splinePointAt(L, true);
}

int getPtSplineY(lua_State *L)
{
    return splinePointAt(L, false);
}

// spline(piece, points, leaveOut): a smooth curve through the points continuing the outline.
// Drawing starts at the last point (searched from the end, the first one excluded) that
// equals the outline's current position, else at the first point if that equals it, else the
// current position is put in front of the points. The first points before the start and the
// last leaveOut points only shape the curve.
bool drawSpline(lxScriptPiece *piece, QVector<QPointF> points, double leaveOut)
{
    if (!std::all_of(points.cbegin(), points.cend(), [](const QPointF &p) { return isDrawable(p); }))
        return false;
    const QPointF current = piece->outline.currentPosition();
    int start = 0;
    for (int i = int(points.size()) - 1; i >= 1; --i) {
        if (samePoint(points[i], current)) {
            start = i;
            break;
        }
    }
    if (start == 0 && (points.isEmpty() || !samePoint(points[0], current)))
        points.prepend(current);
    const int n = int(points.size());
    if (n < 2)
        return true;
    QVector<QPointF> c1, c2;
    if (!splineControlPoints(points, c1, c2))
        return false;
    // A negative count would run past the last point: at most n - 1 segments exist.
    const double end = std::min(double(n - 1), double(n) - leaveOut - 1);
    piece->geometryChanging();
    for (int k = start; k < end; ++k)
        piece->outline.cubicTo(c1[k], c2[k], points[k + 1]);
    return true;
}

int spline(lua_State *L)
{
    lxScriptPiece *piece = pieceArg(L, 1);
    // Rounded to the nearest integer, a half to the even neighbour.
    const double leaveOut = lua_isnumber(L, 3) ? std::nearbyint(lua_tonumber(L, 3)) : 0.0;
    if (!piece)
        return pushBoolean(L, false);
    bool drawn = false;
    {
        drawn = drawSpline(piece, pointList(L, 2), leaveOut);
    }
    return pushBoolean(L, drawn);
}

} // namespace

namespace luapatternapi {

void registerFunctions(lua_State *L)
{
    static const luaL_Reg functions[] = {
        {"createLekalo", createLekalo},
        {"line", line},
        {"move", move},
        {"finish", finish},
        {"addMemo", addMemo},
        {"addLongThread", addLongThread},
        {"spline", spline},
        {"setAngleLine", setAngleLine},
        {"getAngleLine", getAngleLine},
        {"setLengthLine", setLengthLine},
        {"getLengthLine", getLengthLine},
        {"getPointLine", getPointLine},
        {"getPtSplineY", getPtSplineY},
        {"getPtSplineX", getPtSplineX},
        {"pointInfo", pointInfo},
        {"lekaloMove", lekaloMove},
        {"lekalsHorisont", lekalsHorisont},
        {"lekalsVertical", lekalsVertical},
        {"crossCircles", crossCircles},
        {"addControlLine", addControlLine},
    };
    for (const luaL_Reg &f : functions) {
        lua_pushcclosure(L, f.func, 0);
        lua_setfield(L, LUA_GLOBALSINDEX, f.name);
    }
}

} // namespace luapatternapi
