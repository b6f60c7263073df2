// Orvanta: a guarded Lua 5.1 interpreter for construction scripts.
#pragma once

#include <lua.hpp>

#include <QString>

#include <chrono>
#include <cstddef>

class lxLekaloLua;

// What an interpreter knows about its pattern. It travels as the user data of the
// interpreter's allocator, the one place a script can neither read nor change: globals,
// the registry and even C-function upvalues are reachable through the debug library.
struct LuaHostContext
{
    lxLekaloLua *pattern = nullptr;   // null while the interpreter is being closed
    std::size_t used = 0;             // bytes the interpreter holds
    std::size_t limit = std::size_t(256) << 20;   // a bigger allocation fails with a Lua memory error
    long long budget = 0;             // VM instructions left for the current call into the script
    long long budgetPerCall = 100000000;   // about a second: far beyond any drafting script
    // Wall-clock time one call into the script may take, checked from the same hook: time
    // spent inside the interpreter's own work (string table, collector) runs few instructions.
    std::chrono::milliseconds timePerCall{5000};
    std::chrono::steady_clock::time_point deadline{};
};

namespace luahost {

// A fresh interpreter whose memory, instructions and wall-clock time per call are bounded by
// context; no libraries yet.
lua_State *newState(LuaHostContext *context);
LuaHostContext *context(lua_State *L);
// Closes L (null is fine); finalizers a script left behind run with a fresh budget.
void close(lua_State *L);

// Runs f(ud) with the full instruction budget inside lua_cpcall, so that every error on the
// way (script errors, memory errors, errors raised by metamethods or finalizers) ends in a
// false return with the message in *error instead of ending the program.
//
// The C functions run this way, and the API functions called by scripts, never call a Lua
// function that may raise an error (any that allocates) while a C++ object with a destructor
// is alive in their frame: Lua unwinds with longjmp, which would skip that destructor.
bool call(lua_State *L, lua_CFunction f, void *ud, QString *error = nullptr);

// The text of the error object on top of the stack, without converting (and so allocating).
QString errorText(lua_State *L, int index);

} // namespace luahost
