// Orvanta: the functions construction scripts draft with.
#pragma once

struct lua_State;

namespace luapatternapi {

// Registers the twenty pattern functions as globals of L, in this order: createLekalo, line,
// move, finish, addMemo, addLongThread, spline, setAngleLine, getAngleLine, setLengthLine,
// getLengthLine, getPointLine, getPtSplineY, getPtSplineX, pointInfo, lekaloMove,
// lekalsHorisont, lekalsVertical, crossCircles, addControlLine.
//
// Conventions shared by all of them: millimetres in scene coordinates (y downwards), angles in
// degrees counter-clockwise on screen; a piece is a number truncated toward zero, and an
// invalid one makes the function return false and change nothing; a point is {x, y}, a line
// {x1, y1, x2, y2}, a circle {x, y, r}, where a missing entry or one that is not a number
// reads as 0. None of them raises a Lua error. Drawing functions also return false for
// coordinates that are not finite, which the pattern could neither draw nor print, and for
// coordinates of 1e128 mm or more, which painter paths drop.
// Each function finds its pattern through the interpreter's allocator (luahost.h).
void registerFunctions(lua_State *L);

} // namespace luapatternapi
