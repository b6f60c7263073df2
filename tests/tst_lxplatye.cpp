// Tests of the classic dress's construction, drafted without showing its dialog.
// Expected values come from the drafting sheet's worked example or are worked out by hand
// in the comments (millimetres, y downwards, the centre back neck at the origin).
#include "garments/classicdress/lxplatye.h"
#include "measure/sizestore.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

platye_setting_c dress(double Csh, double Cg, double Ct, double Cb, double Dst, double SHs, double Dpt,
                       double Vg, double CENg, double Dpl, double Du)
{
    platye_setting_c s;
    s.neck = Csh;
    s.bust = Cg;
    s.waist = Ct;
    s.hip = Cb;
    s.backWaistLength = Dst;
    s.backWidth = SHs;
    s.frontWaistLength = Dpt;
    s.bustHeight = Vg;
    s.bustPoints = CENg;
    s.shoulder = Dpl;
    s.upperArm = 280;
    s.wrist = 160;
    s.elbowLength = 330;
    s.sleeveLength = 600;
    s.length = Du;
    return s;
}

// The worked example of the drafting sheet.
platye_setting_c workedExample()
{
    return dress(185, 440, 350, 480, 405, 170, 435, 255, 95, 130, 1000);
}

// The hand-worked dress: a hip narrower than the bust (h < 0) and a front waist above the
// back's (Lf < 0), the two cases the side seams and the front hem once got wrong.
platye_setting_c handWorked()
{
    return dress(170, 500, 380, 500, 400, 180, 440, 260, 100, 125, 950);
}

bool near(const QPointF &a, const QPointF &b, double eps)
{
    return std::abs(a.x() - b.x()) <= eps && std::abs(a.y() - b.y()) <= eps;
}

QString show(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

// The point of that name in a piece ("name#n": the n-th of a repeated name, from 0).
QPointF pointNamed(const LekaloPoints &points, const QString &key)
{
    const QString name = key.section(QLatin1Char('#'), 0, 0);
    int occurrence = key.section(QLatin1Char('#'), 1, 1).toInt();
    for (const LekaloPoint &p : points) {
        if (p.name == name && occurrence-- == 0)
            return QPointF(p.x, p.y);
    }
    return QPointF(qQNaN(), qQNaN());
}

// The points a path passes through: move and line targets and the end of every curve.
QVector<QPointF> vertices(const QPainterPath &path)
{
    QVector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            i += 2;
        out.append(path.elementAt(i));
    }
    return out;
}

bool passesThrough(const QPainterPath &path, const QPointF &p, double eps = 1e-9)
{
    const QVector<QPointF> v = vertices(path);
    return std::any_of(v.cbegin(), v.cend(), [&](const QPointF &q) { return near(p, q, eps); });
}

// Every coordinate finite and every subpath closed (its last point on its first).
QString soundOutline(const QPainterPath &path, int subpaths)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return QStringLiteral("not finite at element %1").arg(i);
    }
    int count = 0;
    QPointF start;
    QPointF last;
    for (int i = 0; i <= path.elementCount(); ++i) {
        if (i == path.elementCount() || path.elementAt(i).isMoveTo()) {
            if (i > 0 && !near(start, last, 1e-9))
                return QStringLiteral("subpath %1 open: %2 to %3").arg(count).arg(show(start), show(last));
            if (i == path.elementCount())
                break;
            start = path.elementAt(i);
            ++count;
        }
        last = path.elementAt(i);
    }
    if (count != subpaths)
        return QStringLiteral("%1 subpaths").arg(count);
    return QString();
}

struct NamedPoint
{
    const char *name;
    QPointF at;
};

void checkPoints(const LekaloPoints &points, const std::initializer_list<NamedPoint> &expected, double eps)
{
    for (const NamedPoint &e : expected) {
        const QPointF p = pointNamed(points, QString::fromLatin1(e.name));
        QVERIFY2(near(p, e.at, eps), qPrintable(QString::fromLatin1(e.name) + show(p)));
    }
}

// The cubic of path element i (its start is the element before).
BezierSegment cubicAt(const QPainterPath &path, int i)
{
    return BezierSegment{path.elementAt(i - 1), path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2)};
}

} // namespace

Q_DECLARE_METATYPE(platye_setting_c)

class TestLXplatye : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void handWorkedDraft();
    void bustEase_data();
    void bustEase();
    void sideSeamsRunThroughTheHipPoints();
    void backArmholeEndsOnTheSplitSegment();
    void frontLengthFollowsTheFrontWaist_data();
    void frontLengthFollowsTheFrontWaist();
    void piecesPlacedSideBySide();
    void captionsAndControlLines();
    void sleeveMeasurementsChangeOnlyTheAnnotation();
    void rebuildIsIdenticalAndTheAnnotationStays();
    void annotationListsTheParameters();
    void everyStandardSize();
    void recordConvertsToAndFromAPreset();
};

// Every number of the drafting sheet's worked example (given to two decimals): e = 20,
// W = 460, yW = 410, yH = 612.5, yA = 205, yN = -30, xs = 223.33, S = 130, h = 5, Lf = 0.
void TestLXplatye::workedExample()
{
    LXplatye lekalo;
    lekalo.setSettings(::workedExample());
    lekalo.buildLekalo();
    const LekaloPoints &back = lekalo.back()->points;
    const LekaloPoints &front = lekalo.front()->points;
    const double eps = 0.006;
    checkPoints(back, {{"A4", {66.67, -26.5}}, {"P1", {204.21, 33.36}}, {"P2", {185, 125}},
                       {"P3", {203.74, 186.26}}, {"G4", {242.5, 205}}, {"R", {223.33, 201.33}},
                       {"T3", {194.08, 410}}, {"B2", {223, 612}}}, eps);
    checkPoints(front, {{"P5", {256, 45}}, {"P6", {300, 151.67}}, {"P6_1", {287.24, 94.52}},
                        {"P7", {286.21, 191.21}}, {"R", {223.33, 201.33}}, {"T4", {252.58, 410}},
                        // W = 440 + 20 at the hem; Lf = 0 puts H5 on H1.
                        {"H1", {460, 1000}}, {"H5", {460, 1000}},
                        // h = 5: the front hip and hem at trunc(xs - h) = 218, the back's at 228.
                        {"B3", {218, 612}}, {"H3", {218, 1000}}, {"H4", {228, 1000}}}, eps);
    // The back waist dart about x = wB/2 = 92.5 on the waist line yW = 410, 0.3 S = 39 wide.
    checkPoints(back, {{"G8", {92.5, 205}}, {"T7", {73, 410}}, {"T8", {112, 410}}}, 1e-4);
    // Front neck point Nf and bust point Bp: corners of the front's shoulder and dart.
    QVERIFY(passesThrough(lekalo.front()->outline, {393.33333, -30}, 1e-4));
    QVERIFY(passesThrough(lekalo.front()->outline, {365, 225}, 1e-9));
    // Back hip and hem at x = 228, front ones at 218, hip points at y = 612.
    QVERIFY(passesThrough(lekalo.back()->outline, {228, 612}));
    QVERIFY(passesThrough(lekalo.back()->outline, {228, 1000}));
    QVERIFY(passesThrough(lekalo.front()->outline, {218, 612}));
    QVERIFY(passesThrough(lekalo.front()->outline, {218, 1000}));
}

// Csh 170, Cg 500, Ct 380, Cb 500, Dst 400, SHs 180, Dpt 440, Vg 260, CENg 100, Dpl 125, Du 950.
//   e(500) = 40, W = 540; yW = 405, yH = 405 + 200 = 605; wB = 195, wA = 125 + 5 = 130,
//   xF = 325; yA = 125 + 25 + 70 = 220; nW = 5 + 170/3 = 61.6667, nH = 8 + 17 = 25;
//   xs = 195 + 130/3 = 238.3333; yN = 220 - (250 + 15) = -45; yWF = -45 + 440 + 5 = 400,
//   Lf = 400 - 405 = -5; S = 550 - 390 = 160; h = (520 - 550)/2 = -15.
//   A4 = (nW, -nH) = (61.6667, -25). U = (195 - 61.6667, 25 + 25) / 142.4001 = (0.936329, 0.351123);
//   P1 = A4 + 145 U = (197.4344, 25.9129); dart D1 = A4 + 40 U = (99.1198, -10.9551),
//   D2 = D1 + (0, 80) = (99.1198, 69.0449), D3 = D2 + 80 unit(D2 -> A4 + 60 U) = (119.0042, -8.4445).
//   P2 = (195, 220 - (195/3 + 20)) = (195, 135); P3 = (195, 220) + 28 (0.70711, -0.70711)
//   = (214.7990, 200.2010); G4 = (195 + 65, 220) = (260, 220).
//   P5 = (325 - 50, 220 - 175) = (275, 45); P6 = (325, 220 - 175/3) = (325, 161.6667);
//   P6_1 = mid (300, 103.3333) + 10 (0.919145, -0.393919) = (309.1915, 99.3941)
//   (the chord P5 P6 is (50, 116.6667) / 126.9296, turned a quarter left);
//   P7 = (325, 220) + 21 (-0.70711, -0.70711) = (310.1508, 205.1508).
//   Nf = (540 - 61.6667, -45) = (478.3333, -45), D4 = (440, -35), Bp = (440, -45 + 260) = (440, 215);
//   D5 = P5 + (125 - |Nf D4| - 3) unit(P5 -> D4) = (349.1301, 9.0581), |Bp D4| = 250,
//   D6 = Bp + 250 unit(Bp -> D5) = (339.0777, -13.7240).
//   T3 = (238.3333 - 36, 405) = (202.3333, 405), T4 = (274.3333, 405);
//   T7 = (97.5 - 24, 405) = (73.5, 405), T8 = (121.5, 405), G8 = (97.5, 220).
//   B2 = (trunc 238.33, 605) = (238, 605); B3 = (trunc(238.33 + 15), 605) = (253, 605),
//   H3 = (253, 950), H4 = (trunc(238.33 - 15), 950) = (223, 950); H1 = (540, 950),
//   H5 = (540, 950 - 5) = (540, 945); B7_4 = (440, 605 - 40) = (440, 565).
void TestLXplatye::handWorkedDraft()
{
    LXplatye lekalo;
    lekalo.setSettings(handWorked());
    lekalo.buildLekalo();
    const LekaloPoints &back = lekalo.back()->points;
    const LekaloPoints &front = lekalo.front()->points;
    const double eps = 1e-3;

    // Stored in drafting order, "R" in both pieces.
    QStringList names;
    for (const LekaloPoint &p : back)
        names << p.name;
    QCOMPARE(names, (QStringList{"A4", "P1", "P2", "P3", "G4", "R", "T7", "T8", "G8", "T3", "B2"}));
    names.clear();
    for (const LekaloPoint &p : front)
        names << p.name;
    QCOMPARE(names, (QStringList{"P7", "P6_1", "P5", "P6", "R", "B7_4", "T11", "T10", "H3", "H4", "T4",
                                 "B3", "H1", "H5"}));

    checkPoints(back, {{"A4", {61.6667, -25}}, {"P1", {197.4344, 25.9129}}, {"P2", {195, 135}},
                       {"P3", {214.7990, 200.2010}}, {"G4", {260, 220}}, {"T7", {73.5, 405}},
                       {"T8", {121.5, 405}}, {"G8", {97.5, 220}}, {"T3", {202.3333, 405}},
                       {"B2", {238, 605}}}, eps);
    checkPoints(front, {{"P7", {310.1508, 205.1508}}, {"P6_1", {309.1915, 99.3941}}, {"P5", {275, 45}},
                        {"P6", {325, 161.6667}}, {"B7_4", {440, 565}}, {"H3", {253, 950}},
                        {"H4", {223, 950}}, {"T4", {274.3333, 405}}, {"B3", {253, 605}},
                        {"H1", {540, 950}}, {"H5", {540, 945}}}, eps);

    // The shoulder dart of the back and the bust dart of the front, corner by corner.
    const QPainterPath &b = lekalo.back()->outline;
    const QPainterPath &f = lekalo.front()->outline;
    for (const QPointF &p : {QPointF(99.1198, -10.9551), QPointF(99.1198, 69.0449), QPointF(119.0042, -8.4445)})
        QVERIFY2(passesThrough(b, p, eps), qPrintable(show(p)));
    for (const QPointF &p : {QPointF(339.0777, -13.7240), QPointF(440, 215), QPointF(440, -35), QPointF(478.3333, -45)})
        QVERIFY2(passesThrough(f, p, eps), qPrintable(show(p)));

    // R lies on the side line, between P3 and G4 on the armhole.
    const QPointF R = pointNamed(back, "R");
    QVERIFY(std::abs(R.x() - 238.3333) < eps);
    QVERIFY(R.y() > 200.2010 && R.y() < 220);
    QCOMPARE(pointNamed(front, "R"), R);

    // The waist dart points of the front lie on the waist curve from T4 to (W, yWF), either
    // side of the dart's axis x = W - CENg = 440.
    const QPointF T10 = pointNamed(front, "T10");
    const QPointF T11 = pointNamed(front, "T11");
    QVERIFY2(T10.x() < 440 && T11.x() > 440, qPrintable(show(T10) + show(T11)));
    QVERIFY(T10.y() > 399 && T10.y() < 406 && T11.y() > 399 && T11.y() < 406);
}

void TestLXplatye::bustEase_data()
{
    QTest::addColumn<double>("halfBust");
    QTest::addColumn<double>("ease");
    QTest::newRow("420: the first band") << 420.0 << 15.0;
    QTest::newRow("421") << 421.0 << 20.0;
    QTest::newRow("440") << 440.0 << 20.0;
    QTest::newRow("460") << 460.0 << 25.0;
    QTest::newRow("461: no band of 30") << 461.0 << 35.0;
    QTest::newRow("500") << 500.0 << 40.0;
    QTest::newRow("520: the last band") << 520.0 << 45.0;
    QTest::newRow("540: above the table") << 540.0 << 45.0;
    QTest::newRow("580: the largest standard size") << 580.0 << 45.0;
}

// The ease places the centre front: W = Cg + e is the x of H1.
void TestLXplatye::bustEase()
{
    QFETCH(double, halfBust);
    QFETCH(double, ease);
    QCOMPARE(platyeBustEase(halfBust), ease);
    platye_setting_c s = ::workedExample();
    s.bust = halfBust;
    LXplatye lekalo;
    lekalo.setSettings(s);
    lekalo.buildLekalo();
    QCOMPARE(pointNamed(lekalo.front()->points, "H1").x(), halfBust + ease);
}

// h = -15 (hand-worked dress): the pieces narrow from the side line towards the hip. The back
// seam runs through (trunc(xs + h), ...) = 223, the front one through B3 and H3 at 253; a
// seam moved by |h| would run 30 mm off the points, outside the pieces' hip.
void TestLXplatye::sideSeamsRunThroughTheHipPoints()
{
    LXplatye lekalo;
    lekalo.setSettings(handWorked());
    lekalo.buildLekalo();
    const QPainterPath &b = lekalo.back()->outline;
    const QPainterPath &f = lekalo.front()->outline;
    QVERIFY(passesThrough(b, {223, 605}));
    QVERIFY(passesThrough(b, {223, 950}));
    QVERIFY(passesThrough(b, pointNamed(lekalo.front()->points, "H4")));
    QVERIFY(passesThrough(f, pointNamed(lekalo.front()->points, "B3")));
    QVERIFY(passesThrough(f, pointNamed(lekalo.front()->points, "H3")));
    QVERIFY(!passesThrough(b, {253, 605}));
    QVERIFY(!passesThrough(f, {223, 605}));
    // Nothing of the back lies right of the side line below the waist; the hip lines end on
    // the seams.
    QVERIFY(b.boundingRect().right() < 238.34);
    QCOMPARE(lekalo.back()->controlLines[2].path.elementAt(1).x, 223.0);
    QCOMPARE(lekalo.front()->controlLines[2].path.elementAt(0).x, 253.0);
    // The side seam captions stand 20 inside the seams at the hem (their text runs on the far
    // side of that line from the seam), not 20 inside the pieces' outer edges, which lie
    // beyond the seams here.
    const double shift = lekalo.front()->pos().x();
    QCOMPARE(lekalo.labelList()[1]->pos().x(), 223.0 - 20);
    QCOMPARE(lekalo.labelList()[2]->pos().x(), 253.0 + shift + 20);
}

// The back armhole's last curve is the part up to R of the armhole spline's segment from P3
// to G4 (cut at R), so the curve does not run past R and meet it at a cusp.
void TestLXplatye::backArmholeEndsOnTheSplitSegment()
{
    for (const platye_setting_c &s : {::workedExample(), handWorked()}) {
        LXplatye lekalo;
        lekalo.setSettings(s);
        lekalo.buildLekalo();
        const LekaloPoints &points = lekalo.back()->points;
        QVector<QPointF> c1, c2;
        const QVector<QPointF> knots{pointNamed(points, "P1"), pointNamed(points, "P2"), pointNamed(points, "P3"),
                                     pointNamed(points, "G4"), pointNamed(lekalo.front()->points, "P7"),
                                     pointNamed(lekalo.front()->points, "P6")};
        QVERIFY(splineControlPoints(knots, c1, c2));
        const BezierSegment whole{knots[2], c1[2], c2[2], knots[3]};
        const QPointF R = pointNamed(points, "R");

        // The curve that ends at R: the one whose start is P3.
        const QPainterPath &outline = lekalo.back()->outline;
        int at = -1;
        for (int i = 1; i + 2 < outline.elementCount(); ++i) {
            if (outline.elementAt(i).type == QPainterPath::CurveToElement && near(outline.elementAt(i - 1), knots[2], 1e-9)) {
                at = i;
                break;
            }
        }
        QVERIFY(at > 0);
        const BezierSegment drawn = cubicAt(outline, at);
        QVERIFY(near(drawn.p4, R, 1e-12));
        // R's parameter on the whole segment: where its x reaches the side line.
        double tR = 0;
        for (double lo = 0, hi = 1; hi - lo > 1e-12;) {
            tR = (lo + hi) / 2;
            (whole.pointAt(tR).x() < R.x() ? lo : hi) = tR;
        }
        for (double u = 0; u <= 1; u += 0.0625) {
            QVERIFY2(near(drawn.pointAt(u), whole.pointAt(u * tR), 1e-6),
                     qPrintable(show(drawn.pointAt(u)) + show(whole.pointAt(u * tR))));
            QVERIFY(drawn.pointAt(u).x() <= R.x() + 1e-9);   // never past R
        }
    }
}

void TestLXplatye::frontLengthFollowsTheFrontWaist_data()
{
    QTest::addColumn<double>("Dpt");
    QTest::addColumn<double>("hemAtCentreFront");
    // Worked-example measures with Du 1000: yN = -30, yW = 410, yWF = -30 + Dpt + 5.
    QTest::newRow("front waist 5 higher: 5 shorter") << 430.0 << 995.0;
    QTest::newRow("front waist on the back's: no change") << 435.0 << 1000.0;
    QTest::newRow("front waist 10 lower: 10 longer") << 445.0 << 1010.0;
}

void TestLXplatye::frontLengthFollowsTheFrontWaist()
{
    QFETCH(double, Dpt);
    QFETCH(double, hemAtCentreFront);
    platye_setting_c s = ::workedExample();
    s.frontWaistLength = Dpt;
    LXplatye lekalo;
    lekalo.setSettings(s);
    lekalo.buildLekalo();
    const QPointF H5 = pointNamed(lekalo.front()->points, "H5");
    QCOMPARE(H5, QPointF(460, hemAtCentreFront));
    QCOMPARE(pointNamed(lekalo.front()->points, "H1"), QPointF(460, 1000));
    QVERIFY(passesThrough(lekalo.front()->outline, H5));
    QVERIFY(passesThrough(lekalo.front()->outline, {218, 1000}));   // the side hem stays
}

// The front's leftmost point lands on the back's rightmost x, whatever the measurements, and
// again after a rebuild; the pattern's extent is both pieces, rounded.
void TestLXplatye::piecesPlacedSideBySide()
{
    LXplatye lekalo;
    for (const platye_setting_c &s : {::workedExample(), handWorked(), ::workedExample()}) {
        lekalo.setSettings(s);
        lekalo.buildLekalo();
        const QRectF back = lekalo.back()->sceneBoundingRect();
        const QRectF front = lekalo.front()->sceneBoundingRect();
        QCOMPARE(lekalo.back()->pos(), QPointF(0, 0));
        QVERIFY2(std::abs(front.left() - back.right()) < 1e-4, qPrintable(QString::number(front.left() - back.right())));
        QCOMPARE(lekalo.front()->pos().y(), 0.0);
        const QRectF all = back.united(front);
        const QRectF r = lekalo.boundingRect();
        QCOMPARE(r, QRectF(std::round(all.x()), std::round(all.y()), std::round(all.width()), std::round(all.height())));
        QVERIFY(r.bottom() >= s.length);
    }
}

void TestLXplatye::captionsAndControlLines()
{
    LXplatye lekalo;
    lekalo.setSettings(::workedExample());
    lekalo.buildLekalo();
    const QRectF A = lekalo.back()->pieceSceneRect();
    const QRectF B = lekalo.front()->pieceSceneRect();

    // h = 5 > 0: the side seams at the hem (back x = 228, front 218 + the front's shift) are the
    // pieces' outer edges, and the side captions stand 20 inside them.
    QCOMPARE(A.right(), 228.0);
    QCOMPARE(B.x(), 218.0 + lekalo.front()->pos().x());
    struct Placed { QPointF pos; double width; double rotation; QString text; };
    const Placed placed[] = {
        {{A.x() + 20, A.y() + A.height() / 2}, A.width(), 90, "Середина спинки. Долевая. Сгиб"},
        {{A.right() - 20, A.bottom() - 40}, A.width(), -90, "Боковой шов"},
        {{B.x() + 20, B.bottom() - B.width()}, B.width(), 90, "Боковой шов"},
        {{B.right() - 20, B.bottom() - B.width()}, B.width(), -90, "Середина переда. Долевая. Сгиб"},
        {{A.x(), A.bottom() - 40}, A.width(), 0, "(1 деталь)"},
        {{B.x(), B.bottom() - 40}, B.width(), 0, "(1 деталь)"},
    };
    const QVector<QGraphicsTextItem *> &labels = lekalo.labelList();
    QCOMPARE(labels.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(near(labels[i]->pos(), placed[i].pos, 1e-9), qPrintable(QString::number(i) + show(labels[i]->pos())));
        QCOMPARE(labels[i]->textWidth(), placed[i].width);
        QCOMPARE(labels[i]->rotation(), placed[i].rotation);
        QCOMPARE(labels[i]->toPlainText(), placed[i].text);
        QCOMPARE(labels[i]->parentItem(), static_cast<QGraphicsItem *>(&lekalo));
    }

    // Waist line yW = 410, bust line yA = 205, hip line trunc(yH) = 612, each across its
    // piece (own coordinates): the back from the centre back, the front to W = 460.
    const auto ends = [](const ControlLine &l) { return QLineF(l.path.elementAt(0), l.path.elementAt(1)); };
    const QVector<ControlLine> &b = lekalo.back()->controlLines;
    const QVector<ControlLine> &f = lekalo.front()->controlLines;
    QCOMPARE(b.size(), 3);
    QCOMPARE(f.size(), 3);
    QCOMPARE(b[0].name, QStringLiteral("Линия талии"));
    QVERIFY(near(ends(b[0]).p1(), {0, 410}, 1e-9) && near(ends(b[0]).p2(), {194.0833, 410}, 1e-3));
    QVERIFY(near(ends(f[0]).p1(), {252.5833, 410}, 1e-3) && near(ends(f[0]).p2(), {460, 410}, 1e-9));
    QCOMPARE(b[1].name, QStringLiteral("Линия груди"));
    QCOMPARE(ends(b[1]), QLineF(0, 205, 185, 205));
    QCOMPARE(ends(f[1]), QLineF(300, 205, 460, 205));
    QCOMPARE(f[2].name, QStringLiteral("Линия бедер"));
    QCOMPARE(ends(b[2]), QLineF(0, 612, 228, 612));
    QCOMPARE(ends(f[2]), QLineF(218, 612, 460, 612));
}

void TestLXplatye::sleeveMeasurementsChangeOnlyTheAnnotation()
{
    LXplatye lekalo;
    lekalo.setSettings(::workedExample());
    lekalo.buildLekalo();
    const QPainterPath back = lekalo.back()->outline;
    const QPainterPath front = lekalo.front()->outline;
    const QString text = lekalo.annotation()->toPlainText();

    platye_setting_c s = ::workedExample();
    s.upperArm = 300;
    s.wrist = 170;
    s.elbowLength = 350;
    s.sleeveLength = 620;
    lekalo.setSettings(s);
    lekalo.buildLekalo();
    QVERIFY(lekalo.back()->outline == back);
    QVERIFY(lekalo.front()->outline == front);
    QVERIFY(lekalo.annotation()->toPlainText() != text);
}

void TestLXplatye::rebuildIsIdenticalAndTheAnnotationStays()
{
    LXplatye lekalo;
    lekalo.setSettings(::workedExample());
    lekalo.buildLekalo();
    const QPainterPath back = lekalo.back()->outline;
    const QPainterPath front = lekalo.front()->outline;
    const QPointF place = lekalo.annotation()->pos();
    const int backPoints = lekalo.back()->points.size();

    lekalo.setSettings(handWorked());
    lekalo.buildLekalo();
    QVERIFY(lekalo.back()->outline != back);
    QCOMPARE(lekalo.annotation()->pos(), place);

    lekalo.setSettings(::workedExample());
    lekalo.buildLekalo();
    QVERIFY(lekalo.back()->outline == back);
    QVERIFY(lekalo.front()->outline == front);
    QCOMPARE(lekalo.back()->points.size(), backPoints);
    QCOMPARE(lekalo.labelList().size(), 6);
    QCOMPARE(lekalo.back()->controlLines.size(), 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pieces and the six captions of the last build.
    QCOMPARE(lekalo.childItems().size(), 2 + 6);
}

// The annotation lists the fifteen measurements, the armhole width wA = 440/4 + 5 = 115 and
// the four allowances, in centimetres; it stands 20 right of the back's left edge, its shown
// block ending 40 above the front's lower edge.
void TestLXplatye::annotationListsTheParameters()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/velmora_en.qm")));
    QCoreApplication::installTranslator(&translator);
    LXplatye lekalo;
    lekalo.setSettings(::workedExample());
    lekalo.setSizeName(QStringLiteral("44"));
    lekalo.buildLekalo();
    QCoreApplication::removeTranslator(&translator);

    QStringList text = lekalo.annotation()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(text.first(), QStringLiteral("44 - Dress Classic"));
    text = text.mid(2);
    while (!text.isEmpty() && text.first().isEmpty())
        text.removeFirst();
    while (!text.isEmpty() && text.last().isEmpty())
        text.removeLast();
    QCOMPARE(text, (QStringList{
        "Half neck (HN) - 18.5", "Half bust (HB) - 44", "Half waist (HW) - 35", "Half hip (HH) - 48",
        "Back waist length 1 (BWL1) - 40.5", "Half back width (HBW) - 17", "Front waist length (FWL) - 43.5",
        "Bust height (BH) - 25.5", "Half bust point distance (HBPD) - 9.5", "Shoulder length (ShL) - 13",
        "Upper arm girth (UAG) - 28", "Wrist girth (WrG) - 16", "Sleeve length to elbow (SlE) - 33",
        "Sleeve length (SlL) - 60", "Garment length (GL) - 100", "Armhole width - 11.5",
        "Ease for the bust line level - 7", "Ease for the front armhole - 5",
        "Ease for the front neckline - 1.5", "Hip ease - 2"}));

    const QRectF shown = lekalo.annotation()->sceneBoundingRect();
    const QRectF A = lekalo.back()->pieceSceneRect();
    const QRectF B = lekalo.front()->pieceSceneRect();
    QVERIFY(std::abs(shown.left() - (A.left() + 20)) < 1e-9);
    QVERIFY(std::abs(shown.bottom() - (B.bottom() - 40)) < 1e-9);
}

// Every standard record drafts both pieces finite and closed (outline and dart each), the
// front beside the back, the hem at the dress length.
void TestLXplatye::everyStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            const platye_setting_c s = PresetConversion<platye_setting_c>::fromPreset(it.value());
            LXplatye lekalo;
            lekalo.setSettings(s);
            lekalo.buildLekalo();
            const QString where = h + QLatin1Char('/') + it.key() + QLatin1Char(' ');
            const QString back = soundOutline(lekalo.back()->outline, 2);
            const QString front = soundOutline(lekalo.front()->outline, 2);
            QVERIFY2(back.isEmpty(), qPrintable(where + QStringLiteral("back: ") + back));
            QVERIFY2(front.isEmpty(), qPrintable(where + QStringLiteral("front: ") + front));
            const QRectF b = lekalo.back()->sceneBoundingRect();
            const QRectF f = lekalo.front()->sceneBoundingRect();
            QVERIFY2(std::abs(f.left() - b.right()) < 1e-3, qPrintable(where));
            QCOMPARE(b.bottom(), s.length);
            // Above 520 the ease is 45, never 0.
            QCOMPARE(pointNamed(lekalo.front()->points, "H1").x(), s.bust + platyeBustEase(s.bust));
            for (const LekaloPoint &p : lekalo.back()->points + lekalo.front()->points)
                QVERIFY2(std::isfinite(p.x) && std::isfinite(p.y), qPrintable(where + p.name));
            // Captions (as laid out, turned) inside their pieces, each on one line; the side
            // seam captions inside the seams at the hem, which may lie inside the pieces' edges.
            const QVector<QGraphicsTextItem *> &labels = lekalo.labelList();
            QCOMPARE(labels.size(), 6);
            const double backSeam = pointNamed(lekalo.front()->points, "H4").x();
            const double frontSeam = pointNamed(lekalo.front()->points, "H3").x() + lekalo.front()->pos().x();
            // The text's own area: the item less its document margin.
            const auto textRect = [](const QGraphicsTextItem *label) {
                const double m = label->document()->documentMargin();
                return label->sceneTransform().mapRect(label->boundingRect().adjusted(m, m, -m, -m));
            };
            for (int i = 0; i < labels.size(); ++i) {
                const QRectF r = textRect(labels[i]);
                const QRectF piece = (i == 0 || i == 1 || i == 4) ? b : f;
                QVERIFY2(piece.contains(r), qPrintable(where + QString::number(i) + show(r.topLeft()) + show(r.bottomRight())));
                QCOMPARE(labels[i]->document()->lineCount(), 1);
            }
            QVERIFY2(textRect(labels[1]).right() <= backSeam, qPrintable(where));
            QVERIFY2(textRect(labels[2]).left() >= frontSeam, qPrintable(where));
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
}

void TestLXplatye::recordConvertsToAndFromAPreset()
{
    measure_c preset;
    preset.Csh = 185;
    preset.Cg = 440;
    preset.Op = 280;
    preset.Du_platya = 1000;
    preset.Du_skirt = 600;
    preset.Dr = 600;
    const platye_setting_c s = PresetConversion<platye_setting_c>::fromPreset(preset);
    QCOMPARE(s.neck, 185.0);
    QCOMPARE(s.bust, 440.0);
    QCOMPARE(s.upperArm, 280.0);   // Or from Op
    QCOMPARE(s.length, 1000.0);    // Du from the dress length
    QCOMPARE(s.sleeveLength, 600.0);
    QCOMPARE(s.Cg, 0.0);           // the inherited part keeps its defaults
    QCOMPARE(s.parameter("Or"), 280.0);
    QCOMPARE(platye_setting_c::parameterKeys(),
             (QStringList{"Csh", "Cg", "Ct", "Cb", "Dst", "SHs", "Dpt", "Vg", "CENg", "Dpl", "Or", "Oz", "Drdol", "Dr", "Du"}));

    platye_setting_c edited = s;
    QVERIFY(edited.setParameter("Du", 1050));
    QVERIFY(!edited.setParameter("Du_platya", 1));
    edited.bust = 460;
    measure_c back = preset;
    PresetConversion<platye_setting_c>::toPreset(back, edited);
    QCOMPARE(back.Du_platya, 1050.0);
    QCOMPARE(back.Du_skirt, 600.0);   // the skirt's length is not the dress's
    QCOMPARE(back.Cg, 460.0);
    QCOMPARE(back.Op, 280.0);
}

QTEST_MAIN(TestLXplatye)
#include "tst_lxplatye.moc"
