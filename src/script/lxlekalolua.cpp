// Orvanta: a pattern drafted by a Lua 5.1 construction script.
#include "script/lxlekalolua.h"

#include "pattern/lxlekaloannotation.h"
#include "script/luapatternapi.h"
#include "script/lxlekaloluasettings.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cmath>
#include <utility>
#include <vector>

// The C functions below run inside luahost::call and follow its rule: no Lua call that may
// raise an error while a C++ object with a destructor is alive in their own frame. What they
// find goes into a record that lives in the caller's frame.

namespace {

// os.exit would end the whole program and debug.debug would wait for a console that a
// desktop program does not have: in a script both raise an error instead.
int notAvailable(lua_State *L)
{
    return luaL_error(L, "%s is not available to construction scripts",
                      lua_tostring(L, lua_upvalueindex(1)));
}

void replaceLibraryFunction(lua_State *L, const char *library, const char *function)
{
    lua_getfield(L, LUA_GLOBALSINDEX, library);
    if (lua_type(L, -1) == LUA_TTABLE) {
        lua_pushfstring(L, "%s.%s", library, function);
        lua_pushcclosure(L, notAvailable, 1);
        lua_setfield(L, -2, function);
    }
    lua_pop(L, 1);
}

// The interpreter as scripts see it: the standard libraries, the pattern as the global
// ___Object (for scripts that read it; the functions themselves never trust it) and the
// pattern functions.
int setUpInterpreter(lua_State *L)
{
    void *pattern = lua_touserdata(L, 1);
    luaL_openlibs(L);
    lua_pushlightuserdata(L, pattern);
    lua_setfield(L, LUA_GLOBALSINDEX, "___Object");
    luapatternapi::registerFunctions(L);
    replaceLibraryFunction(L, "os", "exit");
    replaceLibraryFunction(L, "debug", "debug");
    // require must not load modules, least of all native ones, planted in the working directory.
    luaL_dostring(L, "for _, key in ipairs({'path', 'cpath'}) do\n"
                     "  local kept = {}\n"
                     "  for entry in package[key]:gmatch('[^;]+') do\n"
                     "    if entry:sub(1, 2) ~= './' then kept[#kept + 1] = entry end\n"
                     "  end\n"
                     "  package[key] = table.concat(kept, ';')\n"
                     "end");
    return 0;
}

// Text of the value at index when it is a string or a number, converting a copy (a key being
// traversed must not change type under lua_next); null otherwise. Leaves the copy on the
// stack when it returns text.
const char *copyAsText(lua_State *L, int index, std::size_t *length)
{
    const int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER)
        return nullptr;
    lua_pushvalue(L, index);
    return lua_tolstring(L, -1, length);
}

QString utf8(const char *text, std::size_t length)
{
    return QString::fromUtf8(text, qsizetype(length));
}

struct ChunkCall
{
    const QByteArray *text = nullptr;
    bool wantResult = false;
    bool ok = false;
    QString result;   // the first result as text, or the error message
};

int runChunkCall(lua_State *L)
{
    auto *call = static_cast<ChunkCall *>(lua_touserdata(L, 1));
    // The empty chunk name; the loader tells source from precompiled chunks by their signature.
    int status = luaL_loadbuffer(L, call->text->constData(), std::size_t(call->text->size()), "");
    if (status == 0)
        status = lua_pcall(L, 0, call->wantResult ? 1 : 0, 0);
    if (status != 0) {
        call->result = luahost::errorText(L, -1);
        return 0;
    }
    call->ok = true;
    if (call->wantResult) {
        std::size_t length = 0;
        const char *text = copyAsText(L, -1, &length);
        if (text)
            call->result = utf8(text, length);
        else
            call->result = QString::fromLatin1(lua_typename(L, lua_type(L, -1)));
    }
    return 0;
}

// What every call of a protocol function reports.
struct ProtocolCall
{
    bool found = false;    // the script defines the function
    bool failed = false;   // it raised an error: error holds the interpreter's message
    QString error;
};

// Calls the script's global function name with the nargs arguments that pushArgs pushes,
// keeping one result on top of the stack. False when the function is missing or failed.
template <typename PushArgs>
bool callProtocol(lua_State *L, const char *name, ProtocolCall *call, int nargs, PushArgs pushArgs)
{
    lua_getfield(L, LUA_GLOBALSINDEX, name);
    if (!lua_isfunction(L, -1))
        return false;
    call->found = true;
    pushArgs();
    if (lua_pcall(L, nargs, 1, 0) != 0) {
        call->failed = true;
        call->error = luahost::errorText(L, -1);
        return false;
    }
    return true;
}

bool callProtocol(lua_State *L, const char *name, ProtocolCall *call)
{
    return callProtocol(L, name, call, 0, [] {});
}

// A protocol function without arguments whose result is a text (getLekaloName, getLekaloMenuPath).
struct TextCall : ProtocolCall
{
    const char *function = nullptr;
    bool hasText = false;
    QString text;
};

int textCall(lua_State *L)
{
    auto *call = static_cast<TextCall *>(lua_touserdata(L, 1));
    if (!callProtocol(L, call->function, call))
        return 0;
    std::size_t length = 0;
    const char *text = copyAsText(L, -1, &length);
    if (text) {
        call->hasText = true;
        call->text = utf8(text, length);
    }
    return 0;
}

// Hands every entry of the table at index whose value is a number (or a numeric string)
// to put(key text, value); entries whose key has no text are skipped.
template <typename Put>
void readNumberEntries(lua_State *L, int table, Put put)
{
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        if (lua_isnumber(L, -1)) {
            const double value = lua_tonumber(L, -1);
            std::size_t length = 0;
            if (const char *key = copyAsText(L, -2, &length)) {
                put(utf8(key, length), value);
                lua_pop(L, 1);   // the key's copy
            }
        }
        lua_pop(L, 1);
    }
}

struct SettingsCall : ProtocolCall
{
    QMap<QString, QVariant> settings;
};

int settingsCall(lua_State *L)
{
    auto *call = static_cast<SettingsCall *>(lua_touserdata(L, 1));
    // After a failure there is no table, so no rows.
    if (!callProtocol(L, "getLekaloSettings", call) || lua_type(L, -1) != LUA_TTABLE)
        return 0;
    readNumberEntries(L, lua_gettop(L), [call](const QString &key, double value) {
        call->settings.insert(key, value);
    });
    return 0;
}

struct BuildCall : ProtocolCall
{
    const std::vector<std::pair<QByteArray, double>> *parameters = nullptr;
};

int buildCall(lua_State *L)
{
    auto *call = static_cast<BuildCall *>(lua_touserdata(L, 1));
    const auto &parameters = *call->parameters;
    callProtocol(L, "initializePoints", call, 1, [L, &parameters] {
        lua_createtable(L, 0, int(parameters.size()));
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            lua_pushlstring(L, parameters[i].first.constData(), std::size_t(parameters[i].first.size()));
            lua_pushnumber(L, parameters[i].second);
            lua_rawset(L, -3);
        }
    });
    return 0;
}

struct AnnotationCall : ProtocolCall
{
    double offset[2] = {0.0, 0.0};   // dx, dy in millimetres
    QMap<QString, double> lines;     // key -> millimetres
};

int annotationCall(lua_State *L)
{
    auto *call = static_cast<AnnotationCall *>(lua_touserdata(L, 1));
    if (!callProtocol(L, "getLekaloAnnotation", call) || lua_type(L, -1) != LUA_TTABLE)
        return 0;
    const int table = lua_gettop(L);

    // Entry 1: the offset, its first two values in traversal order; fewer read as 0.
    lua_rawgeti(L, table, 1);
    if (lua_type(L, -1) == LUA_TTABLE) {
        const int offset = lua_gettop(L);
        int seen = 0;
        lua_pushnil(L);
        while (seen < 2 && lua_next(L, offset) != 0) {
            call->offset[seen++] = lua_tonumber(L, -1);
            lua_pop(L, 1);
        }
        lua_settop(L, offset);
    }
    lua_pop(L, 1);

    // Entry 2: key -> number, one annotation line each.
    lua_rawgeti(L, table, 2);
    if (lua_type(L, -1) == LUA_TTABLE) {
        readNumberEntries(L, lua_gettop(L), [call](const QString &key, double value) {
            call->lines.insert(key, value);
        });
    }
    lua_pop(L, 1);
    return 0;
}

} // namespace

lxLekaloLua::lxLekaloLua(const QByteArray &script, QWidget *parent, WarningHandler handler)
    : lxLekalo(nullptr)
    , dialog(new lxLekaloLuaSettings(parent))
    , warningHandler(std::move(handler))
{
    // Until a view takes it, the pattern belongs to the widget that asked for it.
    if (parent)
        setParent(parent);
    host.pattern = this;
    luaState = luahost::newState(&host);
    if (luaState) {
        QString error;
        if (!luahost::call(luaState, setUpInterpreter, this, &error)) {
            qWarning("Could not set up the script interpreter: %s", qUtf8Printable(error));
            lua_close(luaState);
            luaState = nullptr;
        }
    }
    // A broken script leaves its functions undefined; that is reported when they are needed.
    loadScript(script);
    readModelInfo();
}

lxLekaloLua::~lxLekaloLua()
{
    // Finalizers the script left behind may still run while the interpreter closes: the
    // pattern functions find no pattern by then and return false.
    host.pattern = nullptr;
    luahost::close(luaState);
    luaState = nullptr;
    clearPieces();
    delete dialog.data();
}

bool lxLekaloLua::loadScript(const QByteArray &text)
{
    script = text;
    return runChunk(script);
}

bool lxLekaloLua::runChunk(const QByteArray &chunk, QString *result)
{
    if (!luaState) {
        if (result)
            *result = QStringLiteral("no script interpreter");
        return false;
    }
    ChunkCall call;
    call.text = &chunk;
    call.wantResult = result != nullptr;
    QString error;
    if (!luahost::call(luaState, runChunkCall, &call, &error)) {
        call.ok = false;
        call.result = error;
    }
    lastErrorText = call.ok ? QString() : call.result;
    if (result)
        *result = call.result;
    return call.ok;
}

bool lxLekaloLua::readModelInfo()
{
    const char *const functions[] = {"getLekaloName", "getLekaloMenuPath"};
    QString texts[2];
    for (int i = 0; i < 2; ++i) {
        TextCall call;
        call.function = functions[i];
        QString error;
        if (luaState && !luahost::call(luaState, textCall, &call, &error)) {
            call.found = call.failed = true;
            call.error = error;
        }
        if (call.failed) {
            lastErrorText = call.error;
            warn(i == 0 ? tr("getLekaloName") : tr("getLekaloMenuPath"), tr("function mus be return string"));
            return false;
        }
        if (call.hasText)
            texts[i] = call.text;
        if (i == 0 && call.hasText)
            lekaloName = call.text;
    }
    menuPathText = texts[1];
    // The name is always the translated last menu level, whatever getLekaloName said.
    const QByteArray last = menuPathText.split(QLatin1Char('|')).constLast().toUtf8();
    lekaloName = QCoreApplication::translate("LekaloMenu", last.constData());
    return true;
}

QMap<QString, QVariant> lxLekaloLua::scriptSettings(bool *found)
{
    SettingsCall call;
    QString error;
    if (luaState && !luahost::call(luaState, settingsCall, &call, &error)) {
        call.failed = true;
        call.error = error;
    }
    if (found)
        *found = call.found;
    lastErrorText = call.error;
    if (call.failed)
        warn(tr("getLekaloSettings"), tr("function error"));
    return call.settings;
}

measure_c lxLekaloLua::defaultParameters(const measure_c &preset)
{
    measure_c record = preset;
    const QMap<QString, QVariant> settings = scriptSettings();
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        if (it.value().toDouble() > 0)
            record.setValue(it.key(), it.value());
    }
    return record;
}

bool lxLekaloLua::build(const QMap<QString, QVariant> &parameters)
{
    clearPieces();
    if (!luaState)
        return false;

    std::vector<std::pair<QByteArray, double>> table;
    table.reserve(std::size_t(parameters.size()));
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        const double value = it.value().typeId() == QMetaType::Double ? it.value().toDouble() : 0.0;
        table.emplace_back(it.key().toUtf8(), value);
    }

    BuildCall call;
    call.parameters = &table;
    QString error;
    if (!luahost::call(luaState, buildCall, &call, &error)) {
        call.failed = true;
        call.error = error;
    }
    lastErrorText = call.error;
    if (!call.found)
        return false;
    if (call.failed) {
        // The pieces drawn before the failure stay; the annotation is not updated.
        warn(QStringLiteral("error running function `initializePoints`: %1").arg(call.error), call.error);
        return false;
    }
    for (LXLekaloItem *piece : std::as_const(pieces))
        piece->setParentItem(this);
    updateAnnotation();
    return true;
}

void lxLekaloLua::updateAnnotation()
{
    AnnotationCall call;
    QString error;
    if (!luahost::call(luaState, annotationCall, &call, &error)) {
        call.found = call.failed = true;
        call.error = error;
    }
    if (!call.found) {
        showHeaderOnly();
        return;
    }
    if (call.failed) {
        lastErrorText = call.error;
        warn(tr("getLekaloAnnotation"), tr("function error"));
    }
    QString html = annotationHeader();
    for (auto it = call.lines.cbegin(); it != call.lines.cend(); ++it)
        html += annotationLine(it.key(), it.value());
    if (LXLekaloAnnotation *block = annotation()) {
        block->setHtml(html);
        // Applied on every build: each build moves the block once more.
        const double dx = std::isfinite(call.offset[0]) ? call.offset[0] : 0.0;
        const double dy = std::isfinite(call.offset[1]) ? call.offset[1] : 0.0;
        block->moveBy(dx, dy);
    }
}

void lxLekaloLua::showHeaderOnly()
{
    // A script without getLekaloAnnotation still names the model, size and date. The block
    // stays where it is: at first the origin of the script's drawing, where the annotation of
    // every script starts (the knitted trousers: the front's crotch point, under its hip line
    // and above its grain line), later wherever the user dragged it.
    if (LXLekaloAnnotation *block = annotation())
        block->setHtml(annotationHeader());
}

void lxLekaloLua::buildLekalo()
{
    build(dialog ? dialog->readSettings().toMap() : measure_c().toMap());
}

int lxLekaloLua::showSettings(QWidget *)
{
    bool found = false;
    const QMap<QString, QVariant> settings = scriptSettings(&found);
    if (!found) {
        warn(tr("Show settings"), tr("can't find getLekaloSettings"));
        return 0;
    }
    if (!dialog)
        return 0;
    const int result = dialog->execSettings(settings);
    const bool annotationVisible = dialog && dialog->presets() && dialog->presets()->isAnnotationChecked();
    return finishSettings(result, annotationVisible);
}

QGraphicsItem *lxLekaloLua::graphicsItem()
{
    return this;
}

QString lxLekaloLua::sizeName()
{
    return dialog && dialog->presets() ? dialog->presets()->sizeName() : QString();
}

void lxLekaloLua::setTitle(const QString &)
{
}

QIcon lxLekaloLua::icon()
{
    return patternIcon;
}

int lxLekaloLua::createPiece()
{
    pieces.append(new lxScriptPiece(this));
    return int(pieces.size()) - 1;
}

lxScriptPiece *lxLekaloLua::pieceAt(double index) const
{
    // Truncation toward zero: -0.5 addresses piece 0 (when there is one), 1.9 piece 1; NaN
    // fails the test.
    const double truncated = std::trunc(index);
    if (!(truncated >= 0 && truncated < double(pieces.size())))
        return nullptr;
    return static_cast<lxScriptPiece *>(pieces.at(qsizetype(truncated)));
}

void lxLekaloLua::clearPieces()
{
    qDeleteAll(pieces);
    pieces.clear();
}

void lxLekaloLua::warn(const QString &title, const QString &text)
{
    if (warningHandler)
        warningHandler(title, text);
    else
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

QDialog *lxLekaloLua::parameterDialog() const
{
    return dialog;
}
