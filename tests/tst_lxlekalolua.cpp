// Tests of the script host: the pattern functions, the script protocol and the guards.
#include "pattern/lxlekaloannotation.h"
#include "script/lxlekalolua.h"
#include "support/modal.h"

#include <QFile>
#include <QDate>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <cmath>
#include <memory>

namespace {

// Shows Lua values compactly: numbers rounded to 1e-4 (so 4 and -3 read "4" and "-3"),
// sequences as {a,b}.
const QByteArray dumpPrelude = R"(
local function show(v)
  if type(v) == "table" then
    local parts = {}
    for i = 1, #v do parts[#parts + 1] = show(v[i]) end
    return "{" .. table.concat(parts, ",") .. "}"
  elseif type(v) == "number" then
    local r = math.floor(v * 1e4 + 0.5) / 1e4
    if r == 0 then r = 0 end
    return string.format("%.10g", r)
  end
  return tostring(v)
end
function dump(...)
  local out = {}
  for i = 1, select("#", ...) do out[#out + 1] = show((select(i, ...))) end
  return table.concat(out, " ")
end
)";

// The outline as "M(x,y) L(x,y) C(x,y)": element kind and end point, rounded to 1e-4.
QString pathText(const QPainterPath &path)
{
    // Rounds to four decimals and turns a negative zero into plain zero, so -0.00004 gives
    // round(-0.4) / 1e4 = -0, which prints "0" rather than "-0"; up to ten significant digits
    // keeps values like 13.75 exact.
    const auto num = [](double v) {
        const double r = std::round(v * 1e4) / 1e4;
        return QString::number(r == 0 ? 0.0 : r, 'g', 10);
    };
    QStringList parts;
    // A cubic takes three path elements: two control points and then the end point. Each curve is
    // reported once, with its end point, so the spline "M(0,0) C(50,20) C(100,0)" is seven
    // elements but three entries.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QString kind;
        QPointF end(e.x, e.y);
        // Only move, line and curve elements start an entry. Curve data elements are skipped over
        // by the jump below, so they never reach this chain.
        if (e.type == QPainterPath::MoveToElement) {
            kind = QStringLiteral("M");
        } else if (e.type == QPainterPath::LineToElement) {
            kind = QStringLiteral("L");
        } else if (e.type == QPainterPath::CurveToElement) {
            kind = QStringLiteral("C");
            // Skips to the curve's third element, its end point. The loop's ++i then moves on to
            // the element after the curve.
            i += 2;
            end = path.elementAt(i);
        }
        parts << QStringLiteral("%1(%2,%3)").arg(kind, num(end.x()), num(end.y()));
    }
    return parts.join(QLatin1Char(' '));
}

// Lists recorded points as name(x,y) in the order they were added. An unnamed point gives "(5,5)".
// QString::arg prints doubles in 'g' form, so 2.5 reads "2.5" and -5 reads "-5".
QString pointsText(const LekaloPoints &points)
{
    QStringList parts;
    for (const LekaloPoint &p : points)
        parts << QStringLiteral("%1(%2,%3)").arg(p.name).arg(p.x).arg(p.y);
    return parts.join(QLatin1Char(' '));
}

// One call of the pattern's warning callback: the title and text it was given.
struct Warning
{
    QString title;
    QString text;
};

// A scripted pattern whose warnings are collected instead of shown.
struct Fixture
{
    // Each fixture is a fresh interpreter loaded with script. The dump prelude is run at once, so
    // every chunk can call dump; if the prelude fails, the whole test binary stops through qFatal.
    explicit Fixture(const QByteArray &script = QByteArray())
    {
        // The callback captures this, so each warning the pattern raises lands in this fixture's
        // list instead of a dialog.
        pattern = std::make_unique<lxLekaloLua>(script, nullptr, [this](const QString &title, const QString &text) {
            warnings.append(Warning{title, text});
        });
        QString error;
        // runChunk reports success as a bool and writes the chunk's result, or its error text,
        // into the string it is handed.
        if (!pattern->runChunk(dumpPrelude, &error))
            qFatal("prelude: %s", qPrintable(error));
    }
    // Runs chunk, keeps the success flag in ok and returns whatever runChunk wrote: the dump
    // output on success, the error message on failure.
    QString run(const QByteArray &chunk)
    {
        QString result;
        ok = pattern->runChunk(chunk, &result);
        return result;
    }
    // Owned by the fixture: destroying the fixture closes the interpreter along with the pattern.
    std::unique_ptr<lxLekaloLua> pattern;
    // Every warning in the order raised; tests check its size to prove no warning, or exactly one.
    QList<Warning> warnings;
    // Outcome of the latest run only; each run overwrites it.
    bool ok = false;
};

// A settings record with a few keys set, the rest 0 (keys outside the list are ignored).
QMap<QString, QVariant> parameters(std::initializer_list<std::pair<const char *, double>> values)
{
    // Starts from the full record measure_c converts to, then overwrites the keys that are listed.
    // buildPassesEveryKey counts 32 entries in the result, so the Lua table handed to the script
    // has that many.
    QMap<QString, QVariant> map = measure_c().toMap();
    for (const auto &v : values)
        map[QString::fromLatin1(v.first)] = v.second;
    return map;
}

} // namespace

// Each _data slot fills rows that QFETCH hands to the slot of the same name, which runs once per
// row.
class tst_lxLekaloLua : public QObject
{
    Q_OBJECT
private slots:
    void lineAndCircleFunctions_data();
    void lineAndCircleFunctions();
    void drawing_data();
    void drawing();
    void placingPieces_data();
    void placingPieces();
    void labelsAndLines();
    void textsAreTranslated();
    void scriptsCannotBreakTheHost_data();
    void scriptsCannotBreakTheHost();
    void guardsStopRunawayScripts_data();
    void guardsStopRunawayScripts();
    void wallClockStopsWhatTheInstructionCountMisses();
    void finalizersAfterThePatternIsGone();
    void precompiledChunksLoad();
    void modelInfo_data();
    void modelInfo();
    void settingsTable();
    void buildPassesEveryKey();
    void defaultParametersWithoutDialog();
    void buildFailures_data();
    void buildFailures();
    void rebuildStartsAgainAtPieceZero();
    void annotation_data();
    void annotation();
    void annotationOffsetAccumulates();
    void annotationWithoutFunctionShowsTheHeader();
    void showSettingsWithoutSettingsFunction();
    void defaultWarningIsAMessageBox();
};

// Each row is a chunk and the exact dump text it must return. The first value is the function's ok
// flag, and the rest are its results, rounded by show.
void tst_lxLekaloLua::lineAndCircleFunctions_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("expected");

    // sqrt(3*3 + 4*4) = 5. A missing or non-table argument gives only false, with no length.
    QTest::newRow("length 3-4-5") << QByteArray("return dump(getLengthLine({0, 0, 3, 4}))") << "true 5";
    QTest::newRow("length of no table") << QByteArray("return dump(getLengthLine(5))") << "false";
    QTest::newRow("length without argument") << QByteArray("return dump(getLengthLine())") << "false";
    // Entries are read as numbers where Lua can convert them, so '3' is 3. Anything else reads as
    // 0, so {{}, true, 3, 4} is the line from (0,0) to (3,4).
    QTest::newRow("length, entries as numeric strings")
        << QByteArray("return dump(getLengthLine({'0', '0', '3', '4'}))") << "true 5";
    QTest::newRow("length, entries not numbers read 0")
        << QByteArray("return dump(getLengthLine({{}, true, 3, 4}))") << "true 5";

    // Angles count counter-clockwise with y growing down the screen. (0,-10) points up, so 90;
    // (1,1) points down-right, which is -45 and is given as 315.
    QTest::newRow("angle up the screen") << QByteArray("return dump(getAngleLine({0, 0, 0, -10}))") << "true 90";
    QTest::newRow("angle down-right is 315") << QByteArray("return dump(getAngleLine({0, 0, 1, 1}))") << "true 315";
    QTest::newRow("angle of no table") << QByteArray("return dump(getAngleLine('x'))") << "false";
    // Keeps the first point and the length and turns the second point. A length of 10 at 90 lands
    // at (0,-10). {5,5,8,9} has length 5, so at 180 it ends at (0,5).
    QTest::newRow("turn to 90") << QByteArray("return dump(setAngleLine({0, 0, 10, 0}, 90))") << "true {0,0,0,-10}";
    QTest::newRow("turn keeps the start") << QByteArray("return dump(setAngleLine({5, 5, 8, 9}, 180))")
                                          << "true {5,5,0,5}";
    // A missing line still reports true and returns the all-zero line.
    QTest::newRow("turn of no table") << QByteArray("return dump(setAngleLine(nil, 45))") << "true {0,0,0,0}";

    // Moves the second point along the line's own direction. (3,4) has length 5, so length 10
    // doubles it to (6,8). From (1,1), direction (3,4)/5 times -5 is (-3,-4), ending at (-2,-3).
    QTest::newRow("length set") << QByteArray("return dump(setLengthLine({0, 0, 3, 4}, 10))") << "true {0,0,6,8}";
    QTest::newRow("negative length flips") << QByteArray("return dump(setLengthLine({1, 1, 4, 5}, -5))")
                                           << "true {1,1,-2,-3}";
    // A line of zero length has no direction, so the line comes back as it was.
    QTest::newRow("length of a point line unchanged") << QByteArray("return dump(setLengthLine({1, 1, 1, 1}, 5))")
                                                      << "true {1,1,1,1}";
    // The extra parentheses keep only the ok flag. The row checks only that a NaN length or
    // coordinate returns normally rather than stopping the interpreter.
    QTest::newRow("length NaN does not stop the host") << QByteArray("return dump((setLengthLine({0, 0, 3, 4}, 0/0)))")
                                                       << "true";
    QTest::newRow("NaN line does not stop the host") << QByteArray("return dump((setLengthLine({0, 0, 0/0, 4}, 5)))")
                                                     << "true";

    // p1 + t (p2 - p1): t = 0.5 gives (5,10), and t = 2 goes past the end to (20,40).
    QTest::newRow("point at half") << QByteArray("return dump(getPointLine({0, 0, 10, 20}, 0.5))") << "true {5,10}";
    QTest::newRow("point beyond the end") << QByteArray("return dump(getPointLine({0, 0, 10, 20}, 2))")
                                          << "true {20,40}";
    // A missing t reads as 0, which gives the first point.
    QTest::newRow("point without t") << QByteArray("return dump(getPointLine({0, 0, 10, 20}))") << "true {0,0}";
    QTest::newRow("point of no table") << QByteArray("return dump(getPointLine(nil, 0.5))") << "false";

    // The centres are 20 apart but the radii add up to 10, so there is no crossing.
    QTest::newRow("circles apart") << QByteArray("return dump(crossCircles({0, 0, 5}, {20, 0, 5}))") << "false";
    // Touching circles report their one shared point twice.
    QTest::newRow("circles touching") << QByteArray("return dump(crossCircles({0, 0, 5}, {10, 0, 5}))")
                                      << "true {{5,0},{5,0}}";
    // d = 8: a = (25 - 25 + 64) / 16 = 4 along the centre line and h = sqrt(25 - 16) = 3 off it,
    // giving (4,-3) and (4,3). Which point comes first depends on the order of the two circles.
    QTest::newRow("circles crossing, upper point first")
        << QByteArray("return dump(crossCircles({0, 0, 5}, {8, 0, 5}))") << "true {{4,-3},{4,3}}";
    QTest::newRow("swapped circles, lower point first")
        << QByteArray("return dump(crossCircles({8, 0, 5}, {0, 0, 5}))") << "true {{4,3},{4,-3}}";
    QTest::newRow("circles as numeric strings")
        << QByteArray("return dump(crossCircles({'0', '0', '5'}, {8, 0, 5}))") << "true {{4,-3},{4,3}}";
    // A centre distance of 1 is less than 10 - 2, so the small circle lies inside the large one
    // and nothing crosses.
    QTest::newRow("one circle inside the other") << QByteArray("return dump(crossCircles({0, 0, 10}, {1, 0, 2}))")
                                                 << "false";
    // Equal centres give no single crossing, even with equal radii.
    QTest::newRow("same centre") << QByteArray("return dump(crossCircles({3, 3, 5}, {3, 3, 5}))") << "false";
    QTest::newRow("no circles") << QByteArray("return dump(crossCircles())") << "false";
    // A radius too large for single precision is refused rather than computed.
    QTest::newRow("radius beyond single precision")
        << QByteArray("return dump(crossCircles({0, 0, 1e300}, {8, 0, 5}))") << "false";

    // The curve through (0,0), (50,20), (100,0): x(s) = 50 s and y(s) = 30 s - 10 s^3 on the first
    // segment (natural spline over the point index: M1 = -60), so x = 25 gives y = 13.75.
    const QByteArray arch = "local arch = {{0, 0}, {50, 20}, {100, 0}}\n";
    // The arch is symmetric about x = 50, so x = 75 on the second segment mirrors x = 25.
    QTest::newRow("spline at x") << arch + "return dump(getPtSplineX(25, arch))" << "true {25,13.75}";
    QTest::newRow("spline at x on the second segment") << arch + "return dump(getPtSplineX(75, arch))"
                                                       << "true {75,13.75}";
    // Both x = 50, exactly at the middle knot, and x = 150, beyond the last point, report false
    // together with (0,0).
    QTest::newRow("spline at a knot's x is not found") << arch + "return dump(getPtSplineX(50, arch))"
                                                       << "false {0,0}";
    QTest::newRow("spline at x outside") << arch + "return dump(getPtSplineX(150, arch))" << "false {0,0}";
    // The third argument is the segment the search starts from. Starting at 1 leaves out segment
    // 0, where x = 25 lies.
    QTest::newRow("spline at x from segment 1 skips segment 0")
        << arch + "return dump(getPtSplineX(25, arch, 1))" << "false {0,0}";
    // 1.7 truncates to 1, and x = 75 is on segment 1, so it is found.
    QTest::newRow("spline at x from segment 1.7 (truncated)")
        << arch + "return dump(getPtSplineX(75, arch, 1.7))" << "true {75,13.75}";
    // A negative start searches from the first segment.
    QTest::newRow("spline at x from a negative segment searches all")
        << arch + "return dump(getPtSplineX(25, arch, -3))" << "true {25,13.75}";
    // A number where the point list belongs returns false and (0,0).
    QTest::newRow("spline at x of no list") << QByteArray("return dump(getPtSplineX(25, 7))") << "false {0,0}";
    // The same curve turned on its side: (0,0), (20,50), (0,100).
    const QByteArray side = "local side = {{0, 0}, {20, 50}, {0, 100}}\n";
    // Same numbers as the arch with x and y swapped: y = 25 gives x = 13.75.
    QTest::newRow("spline at y") << side + "return dump(getPtSplineY(25, side))" << "true {13.75,25}";
    // The start-segment argument works for the y search too: starting at 1 finds y = 75 but leaves
    // out y = 25.
    QTest::newRow("spline at y from segment 1") << side + "return dump(getPtSplineY(75, side, 1))"
                                                << "true {13.75,75}";
    QTest::newRow("spline at y from segment 1 skips segment 0")
        << side + "return dump(getPtSplineY(25, side, 1))" << "false {0,0}";
}

// ok must be true: the chunk itself ran, and any false in the expected text is what the script
// function returned.
void tst_lxLekaloLua::lineAndCircleFunctions()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QString, expected);
    Fixture f;
    QCOMPARE(f.run(chunk), expected);
    QVERIFY(f.ok);
}

// Besides the chunk's dump output, each row gives piece 0's and piece 1's outlines in pathText
// form and piece 0's recorded points in pointsText form.
void tst_lxLekaloLua::drawing_data()
{
    // Each chunk runs after a = createLekalo(); b = createLekalo() (pieces 0 and 1).
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("outline0");
    QTest::addColumn<QString>("outline1");
    QTest::addColumn<QString>("points0");

    // Pieces are counted from 0, so 5 is no piece: false and nothing drawn. -1 and NaN also report
    // false.
    QTest::newRow("invalid piece draws nothing") << QByteArray("return dump(line(5, {10, 10}))") << "false" << ""
                                                 << "" << "";
    QTest::newRow("negative piece") << QByteArray("return dump(move(-1, {10, 10}))") << "false" << "" << "" << "";
    QTest::newRow("NaN piece") << QByteArray("return dump(move(0/0, {10, 10}))") << "false" << "" << "" << "";
    // Piece numbers are truncated toward zero, so 1.9 is piece 1 and -0.5 is piece 0. A numeric
    // string works as well.
    QTest::newRow("1.9 addresses piece 1") << QByteArray("return dump(move(1.9, {1, 2}))") << "true" << ""
                                           << "M(1,2)" << "";
    QTest::newRow("-0.5 truncates to piece 0") << QByteArray("return dump(move(-0.5, {1, 2}))") << "true"
                                               << "M(1,2)" << "" << "";
    QTest::newRow("piece as numeric string") << QByteArray("return dump(move('1', {1, 2}))") << "true" << ""
                                             << "M(1,2)" << "";

    // A name given to move records a point at the move target. line draws to its point and records
    // it only when the name is not empty.
    QTest::newRow("move names, line draws")
        << QByteArray("move(a, {0, 0}, 'A'); return dump(line(a, {100, 0}))") << "true" << "M(0,0) L(100,0)" << ""
        << "A(0,0)";
    QTest::newRow("line with an empty name adds no point")
        << QByteArray("move(a, {0, 0}); return dump(line(a, {100, 0}, ''))") << "true" << "M(0,0) L(100,0)" << ""
        << "";
    QTest::newRow("line with a name") << QByteArray("move(a, {0, 0}); return dump(line(a, {100, 0}, 'B'))")
                                      << "true" << "M(0,0) L(100,0)" << "" << "B(100,0)";
    // A number name is turned into its text, "7". A table given as the name records no point, but
    // the move still happens.
    QTest::newRow("a number names a point") << QByteArray("return dump(move(a, {1, 1}, 7))") << "true" << "M(1,1)"
                                            << "" << "7(1,1)";
    QTest::newRow("a table names nothing") << QByteArray("return dump(move(a, {1, 1}, {}))") << "true" << "M(1,1)"
                                           << "" << "";
    // pointInfo records a point without touching the outline. With no name the point's name is
    // empty, which pointsText shows as "(5,5)".
    QTest::newRow("pointInfo with no name") << QByteArray("return dump(pointInfo(a, 5, 5))") << "true" << "" << ""
                                            << "(5,5)";
    QTest::newRow("pointInfo named") << QByteArray("return dump(pointInfo(a, -5, 2.5, 'P'))") << "true" << "" << ""
                                     << "P(-5,2.5)";
    // A missing point is taken as (0,0).
    QTest::newRow("missing point moves to 0,0") << QByteArray("return dump(move(a))") << "true" << "M(0,0)" << ""
                                                << "";
    // A non-finite coordinate returns false and neither draws nor records the point.
    QTest::newRow("not finite: nothing drawn") << QByteArray("return dump(move(a, {0/0, 1}, 'N'))") << "false" << ""
                                               << "" << "";
    // A painter path would drop the point and the function would report a line never drawn.
    QTest::newRow("1e300 is too far to draw")
        << QByteArray("move(a, {0, 0}); return dump(line(a, {1e300, 0}), addControlLine(a, {0, 0, 0, 1e200}))")
        << "false false" << "M(0,0)" << "" << "";
    // An infinite coordinate is refused the same way: false, and no point is recorded.
    QTest::newRow("infinite point: nothing recorded") << QByteArray("return dump(pointInfo(a, 1/0, 1, 'N'))")
                                                      << "false" << "" << "" << "";

    const QByteArray arch = "local arch = {{0, 0}, {50, 20}, {100, 0}}\n";
    // The arch starts at the current position, so the curve runs from there through each later
    // knot, one C per segment.
    QTest::newRow("spline from the first point") << arch + "move(a, {0, 0}); return dump(spline(a, arch))"
                                                 << "true" << "M(0,0) C(50,20) C(100,0)" << "" << "";
    // When the current position is an inner knot, only the segments after it are drawn.
    QTest::newRow("spline from an inner point") << arch + "move(a, {50, 20}); return dump(spline(a, arch))"
                                                << "true" << "M(50,20) C(100,0)" << "" << "";
    // A current position that is not on the list is put in front of it, adding a segment to the
    // first knot.
    QTest::newRow("spline from elsewhere puts the position first")
        << arch + "move(a, {-10, 0}); return dump(spline(a, arch))" << "true"
        << "M(-10,0) C(0,0) C(50,20) C(100,0)" << "" << "";
    // A current position at the last knot leaves nothing to draw, but the result is still true.
    QTest::newRow("spline ending at the current position draws nothing")
        << arch + "move(a, {100, 0}); return dump(spline(a, arch))" << "true" << "M(100,0)" << "" << "";
    // The third argument counts trailing segments left out. Leaving out 1 stops at (50,20).
    QTest::newRow("spline leaving out the last segment")
        << arch + "move(a, {0, 0}); return dump(spline(a, arch, 1))" << "true" << "M(0,0) C(50,20)" << "" << "";
    // The count is rounded with halves going to the even number: 0.5 gives 0 (the whole curve) and
    // 1.5 gives 2 (no curve at all).
    QTest::newRow("leave out 0.5 rounds to 0") << arch + "move(a, {0, 0}); return dump(spline(a, arch, 0.5))"
                                               << "true" << "M(0,0) C(50,20) C(100,0)" << "" << "";
    QTest::newRow("leave out 1.5 rounds to 2") << arch + "move(a, {0, 0}); return dump(spline(a, arch, 1.5))"
                                               << "true" << "M(0,0)" << "" << "";
    // Leaving out more segments than there are, or a negative count, are the two ends: nothing
    // drawn, or the whole curve to the last point.
    QTest::newRow("leave out more than there is") << arch + "move(a, {0, 0}); return dump(spline(a, arch, 9))"
                                                  << "true" << "M(0,0)" << "" << "";
    QTest::newRow("negative leave-out draws to the last point")
        << arch + "move(a, {0, 0}); return dump(spline(a, arch, -3))" << "true" << "M(0,0) C(50,20) C(100,0)"
        << "" << "";
    // List entries that are not point tables are skipped, so the two usable knots give one
    // segment.
    QTest::newRow("values that are no points are skipped")
        << QByteArray("move(a, {0, 0}); return dump(spline(a, {{0, 0}, 5, 'x', {100, 0}}))") << "true"
        << "M(0,0) C(100,0)" << "" << "";
    // An empty list, or a number in place of the list, draws nothing but still reports true.
    QTest::newRow("empty list draws nothing") << QByteArray("move(a, {3, 3}); return dump(spline(a, {}))") << "true"
                                              << "M(3,3)" << "" << "";
    QTest::newRow("list that is no table") << QByteArray("move(a, {3, 3}); return dump(spline(a, 7))") << "true"
                                           << "M(3,3)" << "" << "";
    // A non-finite knot returns false and the outline keeps only the move.
    QTest::newRow("NaN in the list draws nothing")
        << QByteArray("move(a, {0, 0}); return dump(spline(a, {{0, 0}, {0/0, 1}}))") << "false" << "M(0,0)" << ""
        << "";
    QTest::newRow("spline on an invalid piece") << arch + "return dump(spline(2, arch))" << "false" << "" << ""
                                                << "";

    // finish closes the outline with a line back to the point of the first move, L(0,0).
    QTest::newRow("finish closes") << QByteArray("move(a, {0, 0}); line(a, {10, 0}); line(a, {10, 10});"
                                                 "return dump(finish(a))")
                                   << "true" << "M(0,0) L(10,0) L(10,10) L(0,0)" << "" << "";
    QTest::newRow("finish of an invalid piece") << QByteArray("return dump(finish(7))") << "false" << "" << ""
                                                << "";
}

// Two pieces are created first, so every chunk can address piece 0 or piece 1. Pieces take numbers
// 0 and 1 in the order they were created.
void tst_lxLekaloLua::drawing()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QString, result);
    QFETCH(QString, outline0);
    QFETCH(QString, outline1);
    QFETCH(QString, points0);
    Fixture f;
    QCOMPARE(f.run("a = createLekalo(); b = createLekalo(); return dump(a, b)"), QStringLiteral("0 1"));
    QCOMPARE(f.run(chunk), result);
    // The pieces are read straight from the pattern to check what the chunk drew, whatever the
    // chunk returned.
    const auto &pieces = f.pattern->pieceList();
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(pathText(pieces[0]->outline), outline0);
    QCOMPARE(pathText(pieces[1]->outline), outline1);
    QCOMPARE(pointsText(pieces[0]->points), points0);
}

// Each row gives the chunk's dump output and the two positions afterwards, in the pattern's own
// coordinates.
void tst_lxLekaloLua::placingPieces_data()
{
    // Piece 0 spans x 0..300 and y 0..100, piece 1 x 0..200 and y 0..50.
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QPointF>("pos0");
    QTest::addColumn<QPointF>("pos1");

    // Puts piece 1's left edge at piece 0's right edge plus the gap: 300 + 10 = 310. The y is
    // piece 0's, and a missing gap counts as 0.
    QTest::newRow("beside with a gap") << QByteArray("return dump(lekalsHorisont(0, 1, 10))") << "true"
                                       << QPointF(0, 0) << QPointF(310, 0);
    QTest::newRow("beside, no gap") << QByteArray("return dump(lekalsHorisont(0, 1))") << "true" << QPointF(0, 0)
                                    << QPointF(300, 0);
    // The gap is truncated, so 10.9 lands at 310 like 10.
    QTest::newRow("beside, gap truncated") << QByteArray("return dump(lekalsHorisont(0, 1, 10.9))") << "true"
                                           << QPointF(0, 0) << QPointF(310, 0);
    QTest::newRow("beside takes the first piece's y")
        << QByteArray("lekaloMove(0, {0, 40}); return dump(lekalsHorisont(0, 1, 10))") << "true" << QPointF(0, 40)
        << QPointF(310, 40);
    // A piece moved before lands beside all the same (its left edge 10 mm right of the other's right).
    QTest::newRow("beside after a move") << QByteArray("lekaloMove(1, {50, 7}); return dump(lekalsHorisont(0, 1, 10))")
                                         << "true" << QPointF(0, 0) << QPointF(310, 0);
    // Stacks piece 1 under piece 0: 100 + 10 = 110, with x taken from piece 0.
    QTest::newRow("below with a gap") << QByteArray("return dump(lekalsVertical(0, 1, 10))") << "true"
                                      << QPointF(0, 0) << QPointF(0, 110);
    QTest::newRow("below after a move") << QByteArray("lekaloMove(1, {3, 60}); return dump(lekalsVertical(0, 1, 10))")
                                        << "true" << QPointF(0, 0) << QPointF(0, 110);
    // An invalid piece on either side returns false and moves nothing.
    QTest::newRow("invalid second piece") << QByteArray("return dump(lekalsHorisont(0, 2, 10))") << "false"
                                          << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("invalid first piece") << QByteArray("return dump(lekalsVertical(-1, 1))") << "false"
                                         << QPointF(0, 0) << QPointF(0, 0);
    // lekaloMove sets the piece's position directly. NaN or an invalid piece returns false and
    // leaves the piece where it was.
    QTest::newRow("lekaloMove") << QByteArray("return dump(lekaloMove(1, {10, 20}))") << "true" << QPointF(0, 0)
                                << QPointF(10, 20);
    QTest::newRow("lekaloMove to NaN refused") << QByteArray("return dump(lekaloMove(1, {0/0, 20}))") << "false"
                                               << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("lekaloMove of an invalid piece") << QByteArray("return dump(lekaloMove(9, {10, 20}))") << "false"
                                                    << QPointF(0, 0) << QPointF(0, 0);
}

// Draws two closed rectangles, 300 x 100 and 200 x 50, both from the origin, then runs the row's
// chunk and compares piece positions.
void tst_lxLekaloLua::placingPieces()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QString, result);
    QFETCH(QPointF, pos0);
    QFETCH(QPointF, pos1);
    QGraphicsScene scene;   // outlives the pattern, which leaves it when deleted
    Fixture f;
    f.run("local a, b = createLekalo(), createLekalo()\n"
          "move(a, {0, 0}); line(a, {300, 0}); line(a, {300, 100}); finish(a)\n"
          "move(b, {0, 0}); line(b, {200, 0}); line(b, {200, 50}); finish(b)\n");
    // The pattern's own position in the scene does not matter.
    scene.addItem(f.pattern.get());
    // Moving the whole pattern shows that piece positions stay relative to the pattern, not to the
    // scene.
    f.pattern->setPos(1000, 500);
    QCOMPARE(f.run(chunk), result);
    QCOMPARE(f.pattern->pieceList()[0]->pos(), pos0);
    QCOMPARE(f.pattern->pieceList()[1]->pos(), pos1);
}

// Memos and grain lines both add text labels, but only the grain line adds to threads. A control
// line takes a number name as text, a table as no name, and an invalid piece or NaN line returns
// false.
void tst_lxLekaloLua::labelsAndLines()
{
    Fixture f;
    QCOMPARE(f.run("local a = createLekalo()\n"
                   "return dump(addMemo(a, {0, 0, 100, 0}, '<b>Front</b>'),"
                   "            addLongThread(a, {0, 20, 0, 641}, 'Grain'),"
                   "            addControlLine(a, {-10, 5, 10, 5}, 'Knee'),"
                   "            addControlLine(a, {0, 9, 1, 9}, 42),"
                   "            addControlLine(a, {0, 8, 1, 8}, {}),"
                   "            addMemo(3, {0, 0, 1, 0}, 'x'),"
                   "            addLongThread(a, {0/0, 0, 1, 0}, 'x'))"),
             QStringLiteral("true true true true true false false"));
    // pieceAt(0) is the piece made by the chunk's one createLekalo.
    const lxScriptPiece *piece = f.pattern->pieceAt(0);
    QCOMPARE(piece->labels.size(), 2);
    QCOMPARE(piece->labels[0]->toPlainText(), QStringLiteral("Front"));
    QCOMPARE(piece->labels[1]->toPlainText(), QStringLiteral("Grain"));
    QCOMPARE(pathText(piece->threads), QStringLiteral("M(0,20) L(0,641)"));
    // Only the grain line counts toward the bounds: x 0 and y from 20 to 641, a height of 641 - 20
    // = 621. The memo line along y = 0 is left out.
    QCOMPARE(piece->boundingRect(), QRectF(0, 20, 0, 621));
    QCOMPARE(piece->controlLines.size(), 3);
    QCOMPARE(piece->controlLines[0].name, QStringLiteral("Knee"));
    QCOMPARE(pathText(piece->controlLines[0].path), QStringLiteral("M(-10,5) L(10,5)"));
    // The number 42 was stored as the text "42", and the table name became empty.
    QCOMPARE(piece->controlLines[1].name, QStringLiteral("42"));
    QCOMPARE(piece->controlLines[2].name, QString());
}

// The translator is installed only while the chunk runs and removed before the checks. The texts
// must therefore be translated when the labels and lines are created, not when they are read.
void tst_lxLekaloLua::textsAreTranslated()
{
    QTranslator ru;
    // The Russian catalogue is loaded from the program's resources.
    QVERIFY(ru.load(QStringLiteral(":/translations/velmora_ru.qm")));
    QCoreApplication::installTranslator(&ru);
    Fixture f;
    f.run("local a = createLekalo()\n"
          "addMemo(a, {0, 0, 100, 0}, 'Front part (2 details)')\n"
          "addLongThread(a, {0, 0, 0, 100}, 'Long thread')\n"
          "addControlLine(a, {0, 0, 10, 0}, 'Hip Line')\n"
          "addControlLine(a, {0, 0, 10, 0}, 'Front part (2 details)')\n");   // another context
    QCoreApplication::removeTranslator(&ru);
    const lxScriptPiece *piece = f.pattern->pieceAt(0);
    QCOMPARE(piece->labels[0]->toPlainText(), QStringLiteral("Передняя часть (2 детали)"));
    QCOMPARE(piece->labels[1]->toPlainText(), QStringLiteral("Долевая нить"));
    QCOMPARE(piece->controlLines[0].name, QStringLiteral("Линия бедер"));
    // This control line has the same source text as the translated memo but stays untranslated:
    // memos and control lines look up their text in different contexts.
    QCOMPARE(piece->controlLines[1].name, QStringLiteral("Front part (2 details)"));
}

// Every row must finish with the chunk's own result: ok stays true however the script misuses the
// host's functions.
void tst_lxLekaloLua::scriptsCannotBreakTheHost_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("expected");

    // The global ___Object can be removed or overwritten without the host losing its pattern.
    // createLekalo still returns piece 0, and the next move on it still works.
    QTest::newRow("___Object removed") << QByteArray("___Object = nil; return dump(createLekalo(), move(0, {1, 1}))")
                                       << "0 true";
    QTest::newRow("___Object a number") << QByteArray("___Object = 5; return dump(createLekalo())") << "0";
    QTest::newRow("___Object a file") << QByteArray("___Object = io.stdout; return dump(createLekalo())") << "0";
    // In an untouched fixture the global is still there as userdata.
    QTest::newRow("___Object is still there for scripts")
        << QByteArray("return dump(type(___Object))") << "userdata";
    // Tables where numbers belong read as 0, so piece {} is piece 0, which exists here. Every call
    // returns true.
    QTest::newRow("tables where numbers belong")
        << QByteArray("local a = createLekalo(); return dump(move({}, {{}, {}}, {}), line(a, 'x'), "
                      "pointInfo(a, {}, {}, {}), lekalsHorisont({}, {}, {}), spline({}, {{}, {}}, {}))")
        << "true true true true true";
    // With piece 0 created, calling every function with no arguments at all still returns true
    // from each.
    QTest::newRow("no arguments at all")
        << QByteArray("createLekalo(); return dump(move(), line(), finish(), addMemo(), addLongThread(), "
                      "addControlLine(), pointInfo(), lekaloMove(), lekalsHorisont(), lekalsVertical(), spline())")
        << "true true true true true true true true true true true";
    // With no piece yet, the same calls return false, since piece 0 does not exist.
    QTest::newRow("functions without pieces")
        << QByteArray("return dump(move(), line(), finish(), addMemo(), spline(), lekalsVertical())")
        << "false false false false false false";
    // -0.5 truncates to 0, but there is no piece 0 yet.
    QTest::newRow("a piece between -1 and 0 without pieces")
        << QByteArray("return dump(move(-0.5, {1, 1}), addLongThread(-0.99, {0, 0, 1, 1}, 'x'))") << "false false";
    // Argument tables are read without their metatables. The erroring __index never runs: the line
    // reads as zeros, its length is 0, and two zero circles at the same centre give false.
    QTest::newRow("metatables on arguments are not run")
        << QByteArray("local p = setmetatable({}, {__index = function() error('no') end})\n"
                      "local ok, length = getLengthLine(p)\n"
                      "return dump(ok, length, crossCircles(p, p))")
        << "true 0 false";
    // Host functions also work from a coroutine; the resume reports true and the new piece number
    // 0.
    QTest::newRow("called from a coroutine")
        << QByteArray("local co = coroutine.create(function() return createLekalo() end)\n"
                      "return dump(coroutine.resume(co))")
        << "true 0";
    // A host function passed to pcall works as a plain function: pcall's true comes before the
    // function's own true and point.
    QTest::newRow("passed to pcall") << QByteArray("return dump(pcall(getPointLine, {0, 0, 2, 2}, 0.5))")
                                     << "true true {1,1}";
    // os.exit is replaced by a function that raises an error naming it, so pcall gets false and
    // that message.
    QTest::newRow("os.exit is refused")
        << QByteArray("local ok, e = pcall(os.exit, 1); return dump(ok, e:find('os.exit is not available') ~= nil)")
        << "false true";
    // Counts package.path and package.cpath entries that start with "./": none may. cpath must not
    // be empty either.
    QTest::newRow("require never searches the working directory")
        << QByteArray("local planted = 0\n"
                      "for entry in (package.path .. ';' .. package.cpath):gmatch('[^;]+') do\n"
                      "  if entry:sub(1, 2) == './' then planted = planted + 1 end\n"
                      "end\n"
                      "return dump(planted, package.cpath ~= '')")
        << "0 true";
    // debug.debug fails when called, so pcall returns false.
    QTest::newRow("debug.debug is refused") << QByteArray("return dump((pcall(debug.debug)))") << "false";
    // A table thrown by error reaches pcall unchanged, still a table.
    QTest::newRow("error object that is no string")
        << QByteArray("local ok, e = pcall(error, {}); return dump(ok, type(e))") << "false table";
}

// Each row runs in a fresh fixture; the chunk must finish and return exactly the expected dump
// text.
void tst_lxLekaloLua::scriptsCannotBreakTheHost()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QString, expected);
    Fixture f;
    QCOMPARE(f.run(chunk), expected);
    QVERIFY(f.ok);
}

// Each row runs a chunk that must fail, and the message column is text its error must contain.
void tst_lxLekaloLua::guardsStopRunawayScripts_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("message");

    QTest::newRow("endless loop") << QByteArray("while true do end") << "ran longer than allowed";
    // Each inner pcall ends and the outer loop goes on calling, yet the run still ends with the
    // limit message. Catching the error inside the script does not let it run on.
    QTest::newRow("endless loop that catches the stop")
        << QByteArray("while true do pcall(function() while true do end end) end") << "ran longer than allowed";
    // Unbounded recursion stops with the interpreter's stack overflow error, not a crash.
    QTest::newRow("endless recursion") << QByteArray("local function f() return 1 + f() end; f()")
                                       << "stack overflow";
    // Growing memory and a single 1e10-byte string both end in "not enough memory" under the cap
    // set below.
    QTest::newRow("memory without end")
        << QByteArray("local t = {}; while true do t[#t + 1] = string.rep('x', 1000000) .. #t end")
        << "not enough memory";
    QTest::newRow("one huge string") << QByteArray("local s = string.rep('x', 1e10)") << "not enough memory";
    // An error object that is not a string is reported by describing its type.
    QTest::newRow("error raised with a table") << QByteArray("error({})") << "(error object is a table value)";
    QTest::newRow("os.exit") << QByteArray("os.exit(0)") << "os.exit is not available";
    // A chunk that does not compile fails with the parser's message.
    QTest::newRow("syntax error") << QByteArray("this is not lua") << "'=' expected";
}

// Sets tight limits, expects runChunk to fail with the row's message, and checks that lastError
// keeps the same text.
void tst_lxLekaloLua::guardsStopRunawayScripts()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QString, message);
    Fixture f;
    // 2,000,000 VM instructions, a budget the endless loop rows use up.
    f.pattern->setInstructionBudget(2000000);
    // 32 << 20 bytes, which is 32 MiB, for the memory rows.
    f.pattern->setMemoryLimit(std::size_t(32) << 20);
    QString result;
    QVERIFY(!f.pattern->runChunk(chunk, &result));
    QVERIFY2(result.contains(message), qPrintable(result));
    QCOMPARE(f.pattern->lastError(), result);
    // The interpreter is still usable afterwards.
    QCOMPARE(f.run("return dump(createLekalo())"), QStringLiteral("0"));
}

// The instruction budget is set far beyond reach and the wall clock to 300 ms, so only the time
// limit can end the loop.
void tst_lxLekaloLua::wallClockStopsWhatTheInstructionCountMisses()
{
    // Building long strings spends its time in the interpreter's string table and collector,
    // a few VM instructions per string: with an instruction budget no script reaches, only the
    // wall-clock limit ends this loop (its memory stays bounded, so the memory cap does not).
    Fixture f;
    // One trillion instructions: as high as the budget is set in these tests.
    f.pattern->setInstructionBudget(1000000000000LL);
    f.pattern->setTimeLimit(std::chrono::milliseconds(300));
    QString result;
    // t reuses 1000 slots, replacing each string in turn, so memory stays bounded while the loop
    // runs forever.
    QVERIFY(!f.pattern->runChunk("local t = {}; local i = 0\n"
                                 "while true do i = i + 1; t[i % 1000 + 1] = string.rep('x', 1000) .. i end",
                                 &result));
    QVERIFY2(result.contains(QLatin1String("ran longer than allowed")), qPrintable(result));
    // Each call starts with the full time again.
    QCOMPARE(f.run("return dump(createLekalo())"), QStringLiteral("0"));
}

// The finalizer calls host functions and raises an error while the interpreter closes. Closing
// must still finish cleanly.
void tst_lxLekaloLua::finalizersAfterThePatternIsGone()
{
    // A finalizer that runs while the interpreter closes finds no pattern any more.
    Fixture f;
    // newproxy(true) gives a userdata with its own metatable; its __gc runs when the object is
    // collected, at the latest when the interpreter closes.
    QCOMPARE(f.run("keep = newproxy(true)\n"
                   "getmetatable(keep).__gc = function() createLekalo(); move(0, {1, 1}); error('late') end\n"
                   "return 'set'"),
             QStringLiteral("set"));
    // Destroying the pattern closes the interpreter, which is when the finalizer runs.
    f.pattern.reset();   // ASan reports any use of the freed pattern
}

// A pattern script stored as precompiled bytecode is loaded from the resources and must run like
// source.
void tst_lxLekaloLua::precompiledChunksLoad()
{
    QFile file(QStringLiteral(":/LUALekals/knitted-trousers.lua"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray chunk = file.readAll();
    // ESC followed by "Lua" is the header of a compiled Lua chunk, which confirms the file is
    // bytecode, not source.
    QVERIFY(chunk.startsWith("\033Lua"));
    Fixture f(chunk);
    // The menu path comes from the loaded chunk's getLekaloMenuPath, and loading it raises no
    // warning.
    QCOMPARE(f.pattern->menuPath(), QStringLiteral("Bruki|Knitted Trousers"));
    QVERIFY(f.warnings.isEmpty());
}

// Each row gives a script and the name, menu path and warning title the pattern must report once
// the script is loaded. An empty title means no warning.
void tst_lxLekaloLua::modelInfo_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menuPath");
    QTest::addColumn<QString>("warningTitle");

    // The name is the text after the last "|" of the menu path. getLekaloName is not used when the
    // menu path gives one.
    QTest::newRow("name from the last menu level")
        << QByteArray("function getLekaloName() return 'Ignored' end\n"
                      "function getLekaloMenuPath() return 'Bruki|Knitted Trousers' end")
        << "Knitted Trousers" << "Bruki|Knitted Trousers" << "";
    // Without a menu path the name stays empty, even with getLekaloName defined.
    QTest::newRow("no menu path: empty name") << QByteArray("function getLekaloName() return 'Own' end") << ""
                                              << "" << "";
    // A number menu path is taken as its text, so both the name and the path read "42". A table
    // gives empty for both.
    QTest::newRow("number as menu path") << QByteArray("function getLekaloMenuPath() return 42 end") << "42" << "42"
                                         << "";
    QTest::newRow("table as menu path") << QByteArray("function getLekaloMenuPath() return {} end") << "" << ""
                                        << "";
    // A path ending in "|" gives an empty name but keeps the whole path.
    QTest::newRow("empty last level") << QByteArray("function getLekaloMenuPath() return 'Bruki|' end") << ""
                                      << "Bruki|" << "";
    // When getLekaloName fails, the name is "undefined", the path stays empty and one warning is
    // titled with the failing function.
    QTest::newRow("name fails") << QByteArray("function getLekaloName() error('x') end\n"
                                              "function getLekaloMenuPath() return 'A|B' end")
                                << "undefined" << "" << "getLekaloName";
    // When the menu path function fails, the path stays empty and the name comes from
    // getLekaloName.
    QTest::newRow("menu path fails") << QByteArray("function getLekaloName() return 'Own' end\n"
                                                   "function getLekaloMenuPath() error('x') end")
                                     << "Own" << "" << "getLekaloMenuPath";
    // A script that does not compile gives empty fields and raises no warning.
    QTest::newRow("script does not compile") << QByteArray("function getLekaloName( return 'x' end") << "" << ""
                                             << "";
    // Functions defined before a runtime error in the script stay defined, so the menu path and
    // the name "B" are still found.
    QTest::newRow("script fails while it runs")
        << QByteArray("function getLekaloMenuPath() return 'A|B' end\nerror('at load')") << "B" << "A|B" << "";
}

// Exactly one warning is allowed when a function fails, and its text is the same whichever
// function failed.
void tst_lxLekaloLua::modelInfo()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, name);
    QFETCH(QString, menuPath);
    QFETCH(QString, warningTitle);
    Fixture f(script);
    QCOMPARE(f.pattern->name(), name);
    QCOMPARE(f.pattern->menuPath(), menuPath);
    if (warningTitle.isEmpty()) {
        QVERIFY(f.warnings.isEmpty());
    } else {
        QCOMPARE(f.warnings.size(), 1);
        QCOMPARE(f.warnings[0].title, warningTitle);
        QCOMPARE(f.warnings[0].text, QStringLiteral("function mus be return string"));
    }
}

// Only numeric values, including numeric strings, are kept, and converted to doubles. The integer
// key 3 becomes "3". A boolean key and values such as 'text' or {} are dropped.
void tst_lxLekaloLua::settingsTable()
{
    Fixture f("function getLekaloSettings()\n"
              "  return {Ct = 700, Cb = '460', Dn = 0, Foo = -1, [3] = 5, Skip = 'text', Tab = {}, [true] = 1}\n"
              "end");
    bool found = false;
    // found tells whether the script defines getLekaloSettings at all, apart from whether calling
    // it worked.
    const QMap<QString, QVariant> settings = f.pattern->scriptSettings(&found);
    QVERIFY(found);
    QMap<QString, QVariant> expected{{QStringLiteral("Ct"), 700.0}, {QStringLiteral("Cb"), 460.0},
                                     {QStringLiteral("Dn"), 0.0},   {QStringLiteral("Foo"), -1.0},
                                     {QStringLiteral("3"), 5.0}};
    QCOMPARE(settings, expected);
    QVERIFY(f.warnings.isEmpty());

    // A settings function that fails: found is still true, the result is empty, and one warning is
    // raised with a fixed text.
    Fixture failing("function getLekaloSettings() error('broken') end");
    QVERIFY(failing.pattern->scriptSettings(&found).isEmpty());
    QVERIFY(found);
    QCOMPARE(failing.warnings.size(), 1);
    QCOMPARE(failing.warnings[0].title, QStringLiteral("getLekaloSettings"));
    QCOMPARE(failing.warnings[0].text, QStringLiteral("function error"));

    // With no settings function, found is false and no warning is raised.
    Fixture none;
    QVERIFY(none.pattern->scriptSettings(&found).isEmpty());
    QVERIFY(!found);
    QVERIFY(none.warnings.isEmpty());

    // A script whose globals raise errors on every unknown name cannot stop the host either.
    Fixture hostile("setmetatable(_G, {__index = function(t, k) error('no ' .. k) end})");
    QVERIFY(hostile.pattern->scriptSettings(&found).isEmpty());
}

// initializePoints stores what it saw in globals, which a later run reads back through dump.
void tst_lxLekaloLua::buildPassesEveryKey()
{
    // Every key of the record reaches the script, also keys it never asked for.
    Fixture f("function initializePoints(p)\n"
              "  count = 0\n"
              "  for k, v in pairs(p) do count = count + 1 end\n"
              "  dn, ct, cg = p.Dn, p.Ct, p.Cg\n"
              "end");
    // Dn and Ct are overwritten. The script counts 32 keys in the record, and Cg, a key not in it,
    // reads nil.
    QVERIFY(f.pattern->build(parameters({{"Dn", 770}, {"Ct", 328}})));
    QCOMPARE(f.run("return dump(count, dn, ct, cg)"), QStringLiteral("32 770 328 nil"));
}

// defaultParameters merges the script's settings into a preset record without showing any dialog.
void tst_lxLekaloLua::defaultParametersWithoutDialog()
{
    // As in the dialog: a setting above 0 wins, 0 or less keeps the preset's value.
    Fixture f("function getLekaloSettings() return {Ct = 700, Cb = 0, Dn = -1, Foo = 5} end");
    measure_c preset;
    preset.Ct = 328;
    preset.Cb = 460;
    preset.Dn = 770;
    // Ct 700 is above 0 and replaces 328. Cb 0 and Dn -1 keep 460 and 770. Foo is not a field of
    // the record and changes nothing.
    const measure_c record = f.pattern->defaultParameters(preset);
    QCOMPARE(record.Ct, 700.0);
    QCOMPARE(record.Cb, 460.0);
    QCOMPARE(record.Dn, 770.0);
    QVERIFY(f.warnings.isEmpty());
}

// Each row gives a script, whether build succeeds, how many pieces exist after it, and text
// expected in the warning.
void tst_lxLekaloLua::buildFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("built");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QString>("message");   // in the warning's title and text; empty: no warning

    QTest::newRow("drafts") << QByteArray("function initializePoints(p) createLekalo() end") << true << 1 << "";
    QTest::newRow("boom before the first piece") << QByteArray("function initializePoints(p) error('boom') end")
                                                 << false << 0 << "boom";
    // Pieces made before the failing line stay in the pattern: two here, though build reports
    // false.
    QTest::newRow("pieces before the failure stay")
        << QByteArray("function initializePoints(p) createLekalo(); createLekalo(); local x = nil; x.y = 1 end")
        << false << 2 << "attempt to index";
    // A missing initializePoints, or a global of that name that is not a function, fails the build
    // without a warning.
    QTest::newRow("no initializePoints") << QByteArray("x = 1") << false << 0 << "";
    QTest::newRow("initializePoints is no function") << QByteArray("initializePoints = 5") << false << 0 << "";
    // The piece is created before the loop, which the instruction budget ends with one piece
    // already made.
    QTest::newRow("runs too long") << QByteArray("function initializePoints(p) createLekalo(); while true do end end")
                                   << false << 1 << "ran longer than allowed";
}

// The budget is 2,000,000 instructions so the endless loop row ends quickly.
void tst_lxLekaloLua::buildFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, built);
    QFETCH(int, pieces);
    QFETCH(QString, message);
    Fixture f(script);
    f.pattern->setInstructionBudget(2000000);
    QCOMPARE(f.pattern->build(measure_c().toMap()), built);
    QCOMPARE(f.pattern->pieceList().size(), pieces);
    if (message.isEmpty()) {
        QVERIFY(f.warnings.isEmpty());
        return;
    }
    QCOMPARE(f.warnings.size(), 1);
    // The warning title starts with a fixed prefix and carries the message; lastError must equal
    // the warning's text.
    QVERIFY(f.warnings[0].title.startsWith(QStringLiteral("error running function `initializePoints`: ")));
    QVERIFY2(f.warnings[0].title.contains(message), qPrintable(f.warnings[0].title));
    QVERIFY2(f.warnings[0].text.contains(message), qPrintable(f.warnings[0].text));
    QCOMPARE(f.pattern->lastError(), f.warnings[0].text);
}

// Builds twice with the same script. The second build numbers its pieces from 0 again.
void tst_lxLekaloLua::rebuildStartsAgainAtPieceZero()
{
    Fixture f("function initializePoints(p) first = createLekalo(); second = createLekalo() end");
    QVERIFY(f.pattern->build(measure_c().toMap()));
    QVERIFY(f.pattern->build(measure_c().toMap()));
    // The globals hold the second build's numbers, 0 and 1.
    QCOMPARE(f.run("return dump(first, second)"), QStringLiteral("0 1"));
    QCOMPARE(f.pattern->pieceList().size(), 2);
    for (LXLekaloItem *piece : f.pattern->pieceList())
        QCOMPARE(piece->parentItem(), f.pattern.get());
    // The pattern has exactly two child items, so the first build's two pieces are no longer among
    // them.
    QCOMPARE(f.pattern->childItems().size(), 2);
}

// getLekaloAnnotation returns {offset, values}. The offset moves the block, and each numeric value
// adds a line after the header.
void tst_lxLekaloLua::annotation_data()
{
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QStringList>("lines");   // in order, after the header
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<bool>("warned");

    // Lines follow key order, Cb before Ct, and values are divided by 10: 460 reads 46 and 700
    // reads 70. Foo ({}) and Dn ('x') are not numbers and are left out.
    QTest::newRow("lines in key order, numbers only")
        << QByteArray("return {{5, 0}, {Ct = 700, Cb = '460', Foo = {}, Dn = 'x'}}")
        << QStringList{QStringLiteral("Cb - 46<br>"), QStringLiteral("Ct - 70<br>")} << QPointF(5, 0) << false;
    // 1234567 / 10 = 123456.7, and six significant digits round it to 123457.
    QTest::newRow("six significant digits") << QByteArray("return {nil, {Ct = 1234567}}")
                                            << QStringList{QStringLiteral("Ct - 123457<br>")} << QPointF(0, 0)
                                            << false;
    // An offset with one value moves x by 7 and y by 0. Offset values that are not numbers move
    // nothing.
    QTest::newRow("one offset value") << QByteArray("return {{7}}") << QStringList() << QPointF(7, 0) << false;
    QTest::newRow("offset values that are no numbers") << QByteArray("return {{'a', {}}}") << QStringList()
                                                       << QPointF(0, 0) << false;
    // A result that is not a table gives the header alone. A failing function gives the header
    // alone plus one warning.
    QTest::newRow("not a table") << QByteArray("return 5") << QStringList() << QPointF(0, 0) << false;
    QTest::newRow("fails: header only") << QByteArray("error('annotation')") << QStringList() << QPointF(0, 0)
                                        << true;
}

// The block starts at (100,100) with stale text. After build its text is the header plus the row's
// lines, and it has moved by the offset from where it was.
void tst_lxLekaloLua::annotation()
{
    QFETCH(QByteArray, function);
    QFETCH(QStringList, lines);
    QFETCH(QPointF, moved);
    QFETCH(bool, warned);
    Fixture f("function initializePoints(p) end\nfunction getLekaloAnnotation()\n" + function + "\nend");
    LXLekaloAnnotation *block = f.pattern->annotation();
    block->setPos(100, 100);
    block->setHtml(QStringLiteral("old"));
    QVERIFY(f.pattern->build(measure_c().toMap()));
    // The header (size - name, date), then one line per entry; compare the plain text.
    QTextDocument expected;
    // The header and lines are HTML; both sides go through a QTextDocument so that only the plain
    // text is compared.
    expected.setHtml(f.pattern->annotationHeader() + lines.join(QString()));
    QCOMPARE(block->toPlainText(), expected.toPlainText());
    QCOMPARE(block->pos(), QPointF(100, 100) + moved);
    QCOMPARE(f.warnings.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(f.warnings[0].title, QStringLiteral("getLekaloAnnotation"));
        QCOMPARE(f.warnings[0].text, QStringLiteral("function error"));
    }
}

// The offset is applied on each build from the block's current place, so two builds moving 5 each
// add up to 10.
void tst_lxLekaloLua::annotationOffsetAccumulates()
{
    Fixture f("function initializePoints(p) end\nfunction getLekaloAnnotation() return {{5, 0}} end");
    LXLekaloAnnotation *block = f.pattern->annotation();
    const QPointF start = block->pos();
    QVERIFY(f.pattern->build(measure_c().toMap()));
    QVERIFY(f.pattern->build(measure_c().toMap()));
    // start + (10, 0): two offsets of (5, 0).
    QCOMPARE(block->pos(), start + QPointF(10, 0));

}

// A script without getLekaloAnnotation (as the knitted trousers) still shows the header: size,
// model and date, at the origin of its drawing where every script's annotation starts; a block
// the user dragged stays where it is on the next build.
void tst_lxLekaloLua::annotationWithoutFunctionShowsTheHeader()
{
    // The script has a menu path and one piece but no annotation function.
    Fixture f("function getLekaloMenuPath() return 'Bruki|Knitted Trousers' end\n"
              "function initializePoints(p)\n"
              "  createLekalo(); move(0, {0, 0}); line(0, {200, 0}); line(0, {200, 400}); finish(0)\n"
              "end");
    LXLekaloAnnotation *block = f.pattern->annotation();
    block->setHtml(QStringLiteral("old"));
    // The stale text "old" is replaced by the header alone.
    QVERIFY(f.pattern->build(measure_c().toMap()));
    QTextDocument expected;
    expected.setHtml(f.pattern->annotationHeader());
    QCOMPARE(block->toPlainText(), expected.toPlainText());
    QVERIFY(block->toPlainText().contains(f.pattern->name()));
    // The header contains the model name and the current year, as the date it shows.
    QVERIFY(block->toPlainText().contains(QString::number(QDate::currentDate().year())));
    // With no annotation function the block is placed at (0,0), the drawing's origin.
    QCOMPARE(block->pos(), QPointF(0, 0));
    QCOMPARE(f.warnings.size(), 0);

    block->setPos(-50, -60);   // the user drags it
    QVERIFY(f.pattern->build(measure_c().toMap()));
    // The second build leaves the dragged block where it was.
    QCOMPARE(block->pos(), QPointF(-50, -60));
}

// Without getLekaloSettings, showSettings returns 0, raises one fixed warning and builds nothing,
// so the piece list stays empty.
void tst_lxLekaloLua::showSettingsWithoutSettingsFunction()
{
    Fixture f("function initializePoints(p) createLekalo() end");
    QCOMPARE(f.pattern->showSettings(nullptr), 0);
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings[0].title, QStringLiteral("Show settings"));
    QCOMPARE(f.warnings[0].text, QStringLiteral("can't find getLekaloSettings"));
    QVERIFY(f.pattern->pieceList().isEmpty());
}

// Made with no warning callback, the pattern shows its warnings in a message box.
void tst_lxLekaloLua::defaultWarningIsAMessageBox()
{
    lxLekaloLua pattern("function initializePoints(p) error('boom') end");
    // The test support answers the next message box and records its title, text and buttons, so
    // the test does not block on it.
    auto seen = testsupport::answerNextMessageBox();
    QVERIFY(!pattern.build(measure_c().toMap()));
    QVERIFY(seen->seen);
    QVERIFY(seen->title.startsWith(QStringLiteral("error running function `initializePoints`: ")));
    QVERIFY(seen->text.contains(QStringLiteral("boom")));
    // The failed build shows a box with a single button, and its title and text carry the error.
    QCOMPARE(seen->buttons.size(), 1);
}

// QTEST_MAIN creates the application that the scene and the message box need, then runs every slot
// in order.
QTEST_MAIN(tst_lxLekaloLua)
#include "tst_lxlekalolua.moc"
