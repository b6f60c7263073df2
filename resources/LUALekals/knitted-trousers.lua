-- Orvanta: knitted trousers, a front and a back piece (each cut twice) from nine measurements.
-- Millimetres, y downwards: the crotch line is y = 0, the waist y = -D.

-- The parameters of the last build; the dialog shows them again next time.
local settings = {}

local measurements = {"Cb", "Ct", "Dbb", "Dbk", "DbSp", "SHn", "Ok", "Dn", "Vlt"}

function getLekaloName()
  return "Knitted Trousers"
end

function getLekaloMenuPath()
  return "Bruki|Knitted Trousers"
end

function getLekaloSettings()
  for _, key in ipairs(measurements) do
    if settings[key] == nil then
      settings[key] = 0   -- 0: the dialog takes the chosen preset's value
    end
  end
  settings.Pb, settings.Pt, settings.P = nil, nil, nil
  return settings
end

-- Records the named point on the piece and returns it.
local function point(piece, name, x, y)
  pointInfo(piece, x, y, name)
  return {x, y}
end

local function distance(a, b)
  local _, length = getLengthLine({a[1], a[2], b[1], b[2]})
  return length
end

local function angle(a, b)
  local _, degrees = getAngleLine({a[1], a[2], b[1], b[2]})
  return degrees
end

-- The point length mm from p in the direction of degrees (counter-clockwise on screen).
local function polar(p, length, degrees)
  local _, l = setAngleLine({p[1], p[2], p[1] + length, p[2]}, degrees)
  return {l[3], l[4]}
end

local function along(a, b, t)
  local _, p = getPointLine({a[1], a[2], b[1], b[2]}, t)
  return p
end

local function segment(a, b)
  return {a[1], a[2], b[1], b[2]}
end

function initializePoints(params)
  for _, key in ipairs(measurements) do
    settings[key] = params[key]
  end
  settings.Pb = 0    -- hip ease
  settings.Pt = 60   -- waist ease
  settings.P = 20
  local s = settings
  local W = s.Cb + s.Pb
  local D = s.Dbb - s.Dn   -- crotch depth

  -- Front piece
  local front = createLekalo()
  point(front, "R1", 0, 0)
  local T1 = point(front, "T1", 0, -D)
  local B1 = point(front, "B1", 0, -D / 3)
  local K1 = point(front, "K1", 0, s.Dbk - D)
  local H1 = point(front, "H1", 0, s.Vlt - D)
  local R2 = point(front, "R2", 0.2 * W, 0)
  local r22 = polar(R2, 30, 45)
  local R22 = point(front, "R22", r22[1], r22[2])
  local R3 = point(front, "R3", -0.3 * W, 0)
  local B3 = point(front, "B3", R3[1] - 5, B1[2])
  local B2 = point(front, "B2", R2[1], B1[2])
  local R21 = point(front, "R21", R2[1] + 0.1 * W, 0)
  local T2 = point(front, "T2", R2[1], T1[2])
  local T3 = point(front, "T3", T2[1] - (0.5 * (s.Ct + s.Pt) + s.P), T1[2])
  local T31 = point(front, "T31", T3[1], T3[2] - (s.Dbb - s.DbSp))
  local t23 = along(T2, T31, 0.5)
  local T23 = point(front, "T23", t23[1], t23[2])
  local t231 = polar(T23, 5, angle(T2, T31) - 270)
  local T231 = point(front, "T231", t231[1], t231[2])
  local H2 = point(front, "H2", 0.5 * (s.SHn - 20), H1[2])
  local H3 = point(front, "H3", -0.5 * (s.SHn - 20), H1[2])
  local K2 = point(front, "K2", 0.25 * (s.Ok - 20), K1[2])
  local K3 = point(front, "K3", -0.25 * (s.Ok - 20), K1[2])

  move(front, H3)
  line(front, H2)
  spline(front, {H2, K2, R21})
  -- Drawn from R21 (the current position); the first point only sets the direction there.
  spline(front, {{R21[1] + 40, R21[2]}, R21, R22, B2, T2})
  spline(front, {T2, T231, T31})
  spline(front, {T31, B3, R3})
  spline(front, {R3, K3, H3})
  addMemo(front, {-150, -150, -50, -150}, "Front part (2 details)")
  addLongThread(front, {0, 20, 0, 641}, "Long thread")
  addControlLine(front, segment(K3, K2), "Knee Line")
  addControlLine(front, segment(B3, B2), "Hip Line")
  finish(front)

  -- Back piece
  local back = createLekalo()
  local H4 = point(back, "H4", H2[1] + 20, H1[2])
  local H5 = point(back, "H5", -H4[1], H1[2])
  local K4 = point(back, "K4", K2[1] + 20, K1[2])
  local K5 = point(back, "K5", -K4[1], K1[2])
  local B5 = point(back, "B5", B3[1] - (0.1 * W - 20), B3[2])
  local B4 = point(back, "B4", B5[1] + W - distance(B2, B3), B3[2])
  local B41 = point(back, "B41", B4[1], B4[2] - (0.05 * W - 3))
  local t4 = polar(B41, distance(B2, T2) - 10, angle(B5, B41) + 90)
  local T4 = point(back, "T4", t4[1], t4[2])
  local R5 = point(back, "R5", B5[1] + 5, 0)
  local R4 = point(back, "R4", B4[1], 0)
  local R41 = point(back, "R41", R4[1] + 0.25 * W, 0)
  local R42 = point(back, "R42", R41[1], 10)
  local stepWidth = distance(B3, T31)   -- the front's crotch seam from the hip line up
  local waistWidth = distance(T2, T3)
  point(back, "LineWidth", 0, stepWidth)
  point(back, "Line2", 0, waistWidth)
  -- Measurements that contradict each other leave no crossing: prov is nil and the script
  -- stops here with an error the program reports.
  local _, prov = crossCircles({B3[1], B3[2], stepWidth}, {T4[1], T4[2], waistWidth})
  local PROV1 = point(back, "PROV1", prov[1][1], prov[1][2])
  point(back, "PROV2", prov[2][1], prov[2][2])
  local t41 = along(PROV1, T4, 0.5)
  local T41 = point(back, "T41", t41[1], t41[2])
  local t412 = polar(T41, 5, angle(T4, PROV1) - 270)
  local T412 = point(back, "T412", t412[1], t412[2])
  local v = along(R42, R4, 0.6)
  local v1 = polar(R4, distance(R4, v), 45)
  local V1 = point(back, "V1", v1[1], v1[2])

  move(back, H5)
  line(back, H4)
  spline(back, {H4, K4, R42})
  spline(back, {{R41[1] + 40, 0}, R42, V1, B41, T4})
  spline(back, {T4, T412, PROV1})
  spline(back, {PROV1, B5, R5})
  spline(back, {R5, K5, H5})
  addMemo(back, {-150, -150, -50, -150}, "Back part (2 details)")
  addLongThread(back, {0, 20, 0, 641}, "Long thread")
  addControlLine(back, segment(K5, K4), "Knee Line")
  addControlLine(back, segment(B5, B4), "Hip Line")
  finish(back)

  lekalsHorisont(front, back)
end
