// Orvanta: a guarded Lua 5.1 interpreter for construction scripts.
#include "script/luahost.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

// The count hook runs every HookInterval VM instructions.
constexpr int HookInterval = 1000;

void *guardedAlloc(void *ud, void *block, std::size_t oldSize, std::size_t newSize)
{
    auto *c = static_cast<LuaHostContext *>(ud);
    if (!block)
        oldSize = 0;
    if (newSize == 0) {
        std::free(block);
        c->used -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && c->used - oldSize + newSize > c->limit)
        return nullptr;   // Lua turns this into a "not enough memory" error
    void *grown = std::realloc(block, newSize);
    if (!grown)
        return nullptr;
    c->used = c->used - oldSize + newSize;
    return grown;
}

void budgetHook(lua_State *L, lua_Debug *)
{
    LuaHostContext *c = luahost::context(L);
    c->budget -= HookInterval;
    if (c->budget >= 0 && std::chrono::steady_clock::now() < c->deadline)
        return;
    // From now on every instruction fails, so a script that catches this error with pcall
    // cannot go on looping.
    lua_sethook(L, budgetHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "script stopped: it ran longer than allowed");
}

void startBudget(lua_State *L)
{
    LuaHostContext *c = luahost::context(L);
    c->budget = c->budgetPerCall;
    c->deadline = std::chrono::steady_clock::now() + c->timePerCall;
    lua_sethook(L, budgetHook, LUA_MASKCOUNT, HookInterval);
}

int panic(lua_State *L)
{
    // Every call into the interpreter is protected, so this is a fault of the program itself.
    qCritical("Lua error outside a protected call: %s", lua_tostring(L, -1));
    return 0;
}

} // namespace

namespace luahost {

lua_State *newState(LuaHostContext *context)
{
    lua_State *L = lua_newstate(guardedAlloc, context);
    if (L)
        lua_atpanic(L, panic);
    return L;
}

LuaHostContext *context(lua_State *L)
{
    void *ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<LuaHostContext *>(ud);
}

void close(lua_State *L)
{
    if (!L)
        return;
    startBudget(L);
    lua_close(L);
}

bool call(lua_State *L, lua_CFunction f, void *ud, QString *error)
{
    startBudget(L);
    const int status = lua_cpcall(L, f, ud);
    if (status == 0)
        return true;
    if (error)
        *error = errorText(L, -1);
    lua_pop(L, 1);
    return false;
}

QString errorText(lua_State *L, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TSTRING: {
        std::size_t length = 0;
        const char *text = lua_tolstring(L, index, &length);
        return QString::fromUtf8(text, qsizetype(length));
    }
    case LUA_TNUMBER:
        return QString::number(lua_tonumber(L, index), 'g', 14);
    default:
        return QStringLiteral("(error object is a %1 value)")
            .arg(QString::fromLatin1(lua_typename(L, lua_type(L, index))));
    }
}

} // namespace luahost
