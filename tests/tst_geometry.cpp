// Orvanta: tests of the curve, circle and segment helpers.
#include "pattern/geometry.h"

#include <QPainterPath>
#include <QtTest>

#include <cmath>
#include <limits>

using Points = QVector<QPointF>;
Q_DECLARE_METATYPE(BezierSegment)

namespace {

bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

QString show(const QPointF &p)
{
    return QStringLiteral("(%1; %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
}

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

#define COMPARE_POINT(actual, expected, tolerance)                                               \
    QVERIFY2(near((actual), (expected), (tolerance)),                                             \
             qPrintable(show(actual) + QStringLiteral(" != ") + show(expected)))

} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void splineControlPoints_data();
    void splineControlPoints();
    void closedCurveDetection_data();
    void closedCurveDetection();
    void splineIsSmoothAtInnerKnots();
    void longClosedCurveIsSmoothEverywhere();
    void addSplinePathAppendsCubics();
    void addSplinePathShortLists();
    void solversRefuseBadKnots();
    void solversUnevenKnots();
    void bezierParam_data();
    void bezierParam();
    void splitBezier_data();
    void splitBezier();
    void splinePointAt_data();
    void splinePointAt();
    void intersectCircles_data();
    void intersectCircles();
    void midNormalPoint_data();
    void midNormalPoint();
    void extremeInputsStayFinite();
};

void TestGeometry::splineControlPoints_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Points>("c1");
    QTest::addColumn<Points>("c2");

    // Two points: both second derivatives vanish, the controls sit at 1/3 and 2/3 of the chord.
    QTest::newRow("two points: straight chord")
        << Points{{0, 0}, {30, -9}} << Points{{10, -3}} << Points{{20, -6}};

    // Natural spline through (0,0), (10,10), (20,0); M[i-1] + 4 M[i] + M[i+1] = 6 (v[i+1] - 2v[i] + v[i-1]).
    // x = 0, 10, 20 is linear: M = 0, b = 10, controls at thirds.
    // y = 0, 10, 0: 4 M1 = 6 (0 - 20 + 0) -> M1 = -30.
    //   segment 0: b = 10 - (M1 + 2 M0)/6 = 15, c = M0/2 = 0 -> C1 = 0 + 15/3 = 5, C2 = 0 + 2*15/3 + 0 = 10
    //   segment 1: b = -10 - (M2 + 2 M1)/6 = 0, c = M1/2 = -15 -> C1 = 10, C2 = 10 + 0 - 15/3 = 5
    QTest::newRow("three points: natural arch")
        << Points{{0, 0}, {10, 10}, {20, 0}}
        << Points{{10.0 / 3, 5}, {40.0 / 3, 10}}
        << Points{{20.0 / 3, 10}, {50.0 / 3, 5}};

    // Natural spline through (0,0), (10,6), (20,0), (40,0).
    // x = 0, 10, 20, 40: 4 M1 + M2 = 6 (20 - 20 + 0) = 0, M1 + 4 M2 = 6 (40 - 40 + 10) = 60
    //   -> M1 = -4, M2 = 16.
    //   seg 0: b = 10 + 4/6 = 32/3, c = 0      -> C1 = 32/9,  C2 = 64/9
    //   seg 1: b = 10 - (16 - 8)/6 = 26/3, c = -2 -> C1 = 10 + 26/9 = 116/9, C2 = 10 + 52/9 - 2/3 = 136/9
    //   seg 2: b = 20 - (0 + 32)/6 = 44/3, c = 8 -> C1 = 20 + 44/9 = 224/9, C2 = 20 + 88/9 + 8/3 = 292/9
    // y = 0, 6, 0, 0: 4 M1 + M2 = 6 (0 - 12 + 0) = -72, M1 + 4 M2 = 6 (0 - 0 + 6) = 36
    //   -> M1 = -21.6, M2 = 14.4.
    //   seg 0: b = 6 + 21.6/6 = 9.6, c = 0        -> C1 = 3.2, C2 = 6.4
    //   seg 1: b = -6 - (14.4 - 43.2)/6 = -1.2, c = -10.8 -> C1 = 5.6, C2 = 6 - 0.8 - 3.6 = 1.6
    //   seg 2: b = 0 - (0 + 28.8)/6 = -4.8, c = 7.2  -> C1 = -1.6, C2 = -3.2 + 2.4 = -0.8
    QTest::newRow("four points: natural, both coordinates curved")
        << Points{{0, 0}, {10, 6}, {20, 0}, {40, 0}}
        << Points{{32.0 / 9, 3.2}, {116.0 / 9, 5.6}, {224.0 / 9, -1.6}}
        << Points{{64.0 / 9, 6.4}, {136.0 / 9, 1.6}, {292.0 / 9, -0.8}};

    // Closed square (0,0), (10,0), (10,10), (0,10), (0,0): periodic over four distinct points.
    // x = 0, 10, 10, 0 (cyclic): right-hand sides 60, -60, -60, 60; by symmetry
    //   M = (A, -A, -A, A) with A + 4A - A = 60 -> A = 15.
    //   seg 0: b = 10 - (-15 + 30)/6 = 7.5, c = 7.5  -> C1 = 2.5,  C2 = 5 + 2.5 = 7.5
    //   seg 1: b = 0 - (-15 - 30)/6 = 7.5, c = -7.5  -> C1 = 12.5, C2 = 10 + 5 - 2.5 = 12.5
    //   seg 2: b = -10 - (15 - 30)/6 = -7.5, c = -7.5 -> C1 = 7.5, C2 = 10 - 5 - 2.5 = 2.5
    //   seg 3: b = 0 - (15 + 30)/6 = -7.5, c = 7.5   -> C1 = -2.5, C2 = -5 + 2.5 = -2.5
    // y = 0, 0, 10, 10 is x shifted by one knot: M = (15, 15, -15, -15), controls
    //   -2.5, -2.5 | 2.5, 7.5 | 12.5, 12.5 | 7.5, 2.5.
    QTest::newRow("closed square: periodic")
        << Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}
        << Points{{2.5, -2.5}, {12.5, 2.5}, {7.5, 12.5}, {-2.5, 7.5}}
        << Points{{7.5, -2.5}, {12.5, 7.5}, {2.5, 12.5}, {-2.5, 2.5}};

    // A closed list of three points (two distinct): the periodic 2 x 2 system
    // 4 M0 + 2 M1 = 12 D, 2 M0 + 4 M1 = -12 D (D = P1 - P0) gives M0 = 6D, M1 = -6D,
    // b = 0 on both segments: the curve runs to P1 along the chord and back, stopping at each end.
    QTest::newRow("closed three points: there and back")
        << Points{{0, 0}, {6, 3}, {0, 0}}
        << Points{{0, 0}, {6, 3}}
        << Points{{6, 3}, {0, 0}};

    // A closed list of two points is a single point: a zero-length segment.
    QTest::newRow("closed two points: one point")
        << Points{{5, 5}, {5, 5}} << Points{{5, 5}} << Points{{5, 5}};
}

void TestGeometry::splineControlPoints()
{
    QFETCH(Points, points);
    QFETCH(Points, c1);
    QFETCH(Points, c2);

    Points a, b;
    QVERIFY(::splineControlPoints(points, a, b));
    QCOMPARE(a.size(), c1.size());
    QCOMPARE(b.size(), c2.size());
    for (int i = 0; i < c1.size(); ++i) {
        COMPARE_POINT(a[i], c1[i], 1e-9);
        COMPARE_POINT(b[i], c2[i], 1e-9);
    }
}

void TestGeometry::closedCurveDetection_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("closed");

    QTest::newRow("triangle closed at the origin")
        << Points{{0, 0}, {10, 0}, {10, 10}, {0, 0}} << true;
    QTest::newRow("zero against 1e-13 stays open")
        << Points{{0, 5}, {10, 0}, {10, 10}, {1e-13, 5}} << false;
    QTest::newRow("equal within 1e-12 relative")
        << Points{{1000, 5}, {1010, 0}, {1010, 10}, {1000 + 1e-10, 5}} << true;
    QTest::newRow("apart by 1e-11 relative")
        << Points{{1000, 5}, {1010, 0}, {1010, 10}, {1000 + 1e-8, 5}} << false;
    QTest::newRow("x closes, y does not")
        << Points{{0, 5}, {10, 0}, {10, 10}, {0, 6}} << false;
}

// A closed curve meets itself with the same tangent and curvature where it closes; an open one
// is natural: zero second derivative at both ends. In Bezier terms the first derivative at the
// start of a segment is 3 (C1 - P), at its end 3 (P' - C2); the second derivative at the start is
// 6 (P - 2 C1 + C2), at the end 6 (C1 - 2 C2 + P').
void TestGeometry::closedCurveDetection()
{
    QFETCH(Points, points);
    QFETCH(bool, closed);

    QCOMPARE(splineIsClosed(points.first(), points.last()), closed);
    Points c1, c2;
    QVERIFY(::splineControlPoints(points, c1, c2));
    const int last = c1.size() - 1;
    const QPointF startTangent = c1[0] - points.first();
    const QPointF endTangent = points.last() - c2[last];
    const QPointF startCurvature = points.first() - 2 * c1[0] + c2[0];
    const QPointF endCurvature = c1[last] - 2 * c2[last] + points.last();
    if (closed) {
        COMPARE_POINT(startTangent, endTangent, 1e-9);
        COMPARE_POINT(startCurvature, endCurvature, 1e-9);
    } else {
        COMPARE_POINT(startCurvature, QPointF(0, 0), 1e-9);
        COMPARE_POINT(endCurvature, QPointF(0, 0), 1e-9);
        QVERIFY(!near(startTangent, endTangent, 1e-3));
    }
}

// A natural spline is C2 at every inner knot.
void TestGeometry::splineIsSmoothAtInnerKnots()
{
    const Points points{{0, 0}, {35, 12}, {61, -8}, {90, 30}, {140, 31}, {151, -60}, {170, 0}};
    Points c1, c2;
    QVERIFY(::splineControlPoints(points, c1, c2));
    for (int i = 1; i + 1 < points.size(); ++i) {
        const QPointF &p = points[i];
        COMPARE_POINT(p - c2[i - 1], c1[i] - p, 1e-9);
        COMPARE_POINT(c1[i - 1] - 2 * c2[i - 1] + p, p - 2 * c1[i] + c2[i], 1e-9);
    }
}

// A long closed curve (where the solver drops the far corner terms once they are negligible) is
// still C2 at every knot, the closing one included.
void TestGeometry::longClosedCurveIsSmoothEverywhere()
{
    const int distinct = 1500;
    Points points;
    for (int i = 0; i < distinct; ++i) {
        const double a = 2 * M_PI * i / distinct;
        points.append(QPointF(300 * std::cos(a) + 7 * std::sin(11 * a), 200 * std::sin(a)));
    }
    points.append(points.first());
    Points c1, c2;
    QVERIFY(::splineControlPoints(points, c1, c2));
    const int segments = c1.size();
    for (int i = 0; i < segments; ++i) {
        const int next = (i + 1) % segments;   // the segment after the last is the first
        const QPointF &p = points[i + 1];
        COMPARE_POINT(p - c2[i], c1[next] - p, 1e-9);
        COMPARE_POINT(c1[i] - 2 * c2[i] + p, p - 2 * c1[next] + c2[next], 1e-9);
    }
}

void TestGeometry::addSplinePathAppendsCubics()
{
    const Points points{{0, 0}, {10, 10}, {20, 0}};
    QPainterPath path(points[0]);
    addSplinePath(path, points);

    // moveTo, then per segment: two control elements and the end point.
    QCOMPARE(path.elementCount(), 1 + 3 * 2);
    const Points expected{{0, 0},
                          {10.0 / 3, 5}, {20.0 / 3, 10}, {10, 10},
                          {40.0 / 3, 10}, {50.0 / 3, 5}, {20, 0}};
    for (int i = 0; i < path.elementCount(); ++i)
        COMPARE_POINT(QPointF(path.elementAt(i)), expected[i], 1e-9);
    QCOMPARE(path.elementAt(1).type, QPainterPath::CurveToElement);
    QCOMPARE(path.elementAt(4).type, QPainterPath::CurveToElement);
}

void TestGeometry::addSplinePathShortLists()
{
    for (const Points &points : {Points{}, Points{{3, 4}}}) {
        QPainterPath path(QPointF(1, 1));
        addSplinePath(path, points);
        QCOMPARE(path.elementCount(), 1);
        Points c1{{1, 1}}, c2{{2, 2}};
        QVERIFY(!::splineControlPoints(points, c1, c2));
        QVERIFY(c1.isEmpty());
        QVERIFY(c2.isEmpty());
    }
}

void TestGeometry::solversRefuseBadKnots()
{
    QVector<double> M{1, 2};
    QVERIFY(!naturalSplineSecondDerivatives({0, 1, 1}, {0, 1, 2}, M));
    QVERIFY(M.isEmpty());
    QVERIFY(!naturalSplineSecondDerivatives({0, 2, 1}, {0, 1, 2}, M));
    QVERIFY(!naturalSplineSecondDerivatives({0, 1, 2}, {0, 1}, M));
    QVERIFY(!periodicSplineSecondDerivatives({0, 1, 1, 3}, {0, 1, 2, 0}, M));
    QVERIFY(!periodicSplineSecondDerivatives({0, 1}, {0, 0}, M));
    QVERIFY(M.isEmpty());
}

// The solvers with knot spacings other than 1.
void TestGeometry::solversUnevenKnots()
{
    // Knots 0, 2, 4 (h = 2), values 0, 4, 0:
    // h0 M0 + 2 (h0 + h1) M1 + h1 M2 = 6 ((0 - 4)/2 - (4 - 0)/2) -> 8 M1 = -24 -> M1 = -3.
    QVector<double> M;
    QVERIFY(naturalSplineSecondDerivatives({0, 2, 4}, {0, 4, 0}, M));
    QCOMPARE(M, (QVector<double>{0, -3, 0}));

    // Cyclic, m = 3 distinct knots with h = (1, 2, 1), values (0, 3, 3):
    //   i=0: h2 M2 + 2(h2+h0) M0 + h0 M1 = 6((3-0)/1 - (0-3)/1) = 36 -> M2 + 4 M0 + M1 = 36
    //   i=1: h0 M0 + 2(h0+h1) M1 + h1 M2 = 6((3-3)/2 - (3-0)/1) = -18 -> M0 + 6 M1 + 2 M2 = -18
    //   i=2: h1 M1 + 2(h1+h2) M2 + h2 M0 = 6((0-3)/1 - (3-3)/2) = -18 -> 2 M1 + 6 M2 + M0 = -18
    //   by symmetry M1 = M2 = B: 4 M0 + 2B = 36 and M0 + 8B = -18
    //   -> M0 = -18 - 8B, 4(-18 - 8B) + 2B = 36 -> B = -3.6, M0 = 10.8.
    QVERIFY(periodicSplineSecondDerivatives({0, 1, 3, 4}, {0, 3, 3, 0}, M));
    QCOMPARE(M.size(), 4);
    QVERIFY(std::abs(M[0] - 10.8) < 1e-12);
    QVERIFY(std::abs(M[1] + 3.6) < 1e-12);
    QVERIFY(std::abs(M[2] + 3.6) < 1e-12);
    QCOMPARE(M[3], M[0]);
}

void TestGeometry::bezierParam_data()
{
    QTest::addColumn<BezierSegment>("segment");
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // Controls at thirds of the chord: x(t) = 10 t.
    const BezierSegment rising{{0, 0}, {10.0 / 3, 10.0 / 3}, {20.0 / 3, 20.0 / 3}, {10, 10}};
    // x(t) = 10 (1 - t): decreasing.
    const BezierSegment falling{{10, 0}, {20.0 / 3, 0}, {10.0 / 3, 0}, {0, 0}};
    // x(t) = 3 t^2 (1-t) 10 + t^3 10 = 10 t^2 (3 - 2t): x = 5 at t = 0.5.
    const BezierSegment easing{{0, 0}, {0, 0}, {10, 10}, {10, 10}};

    QTest::newRow("linear") << rising << 0.0 << 1.0 << 2.5 << 0.25;
    QTest::newRow("decreasing coordinate") << falling << 0.0 << 1.0 << 2.5 << 0.75;
    QTest::newRow("cubic, hand solved") << easing << 0.0 << 1.0 << 5.0 << 0.5;
    QTest::newRow("sub-interval") << rising << 0.5 << 1.0 << 7.5 << 0.75;
    QTest::newRow("below the curve: end with smaller value") << falling << 0.0 << 1.0 << -1.0 << 1.0;
    QTest::newRow("above the curve: end with larger value") << falling << 0.0 << 1.0 << 11.0 << 0.0;
    QTest::newRow("value at an end") << rising << 0.0 << 1.0 << 0.0 << 0.0;
}

void TestGeometry::bezierParam()
{
    QFETCH(BezierSegment, segment);
    QFETCH(double, t0);
    QFETCH(double, t1);
    QFETCH(double, value);
    QFETCH(double, expected);

    const double tx = bezierParamAtX(segment, t0, t1, value);
    QVERIFY2(std::abs(tx - expected) <= 2e-7, qPrintable(QString::number(tx, 'g', 17)));

    // The same curve with x and y exchanged, searched along y.
    const BezierSegment swapped{{segment.p1.y(), segment.p1.x()}, {segment.p2.y(), segment.p2.x()},
                                {segment.p3.y(), segment.p3.x()}, {segment.p4.y(), segment.p4.x()}};
    const double ty = bezierParamAtY(swapped, t0, t1, value);
    QCOMPARE(ty, tx);
}

void TestGeometry::splitBezier_data()
{
    QTest::addColumn<BezierSegment>("segment");
    QTest::addColumn<double>("t");
    QTest::addColumn<BezierSegment>("first");
    QTest::addColumn<BezierSegment>("second");

    // An arch (0,0) (0,1) (1,1) (1,0) cut in the middle: the first level of de Casteljau gives
    // (0, 0.5), (0.5, 1), (1, 0.5); the second (0.25, 0.75), (0.75, 0.75); the split point
    // (0.5, 0.75).
    const BezierSegment arch{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    QTest::newRow("arch at 1/2") << arch << 0.5
        << BezierSegment{{0, 0}, {0, 0.5}, {0.25, 0.75}, {0.5, 0.75}}
        << BezierSegment{{0.5, 0.75}, {0.75, 0.75}, {1, 0.5}, {1, 0}};
    // At t = 1/4 on (0,0) (4,0) (4,4) (0,4): level one (1, 0), (4, 1), (3, 4); level two
    // (1.75, 0.25), (3.75, 1.75); the point (2.25, 0.625).
    const BezierSegment hook{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    QTest::newRow("hook at 1/4") << hook << 0.25
        << BezierSegment{{0, 0}, {1, 0}, {1.75, 0.25}, {2.25, 0.625}}
        << BezierSegment{{2.25, 0.625}, {3.75, 1.75}, {3, 4}, {0, 4}};
    QTest::newRow("at the start") << hook << 0.0
        << BezierSegment{{0, 0}, {0, 0}, {0, 0}, {0, 0}} << hook;
    QTest::newRow("at the end") << hook << 1.0
        << hook << BezierSegment{{0, 4}, {0, 4}, {0, 4}, {0, 4}};
}

void TestGeometry::splitBezier()
{
    QFETCH(BezierSegment, segment);
    QFETCH(double, t);
    QFETCH(BezierSegment, first);
    QFETCH(BezierSegment, second);

    BezierSegment a, b;
    ::splitBezier(segment, t, a, b);
    const auto same = [](const BezierSegment &x, const BezierSegment &y) {
        return near(x.p1, y.p1) && near(x.p2, y.p2) && near(x.p3, y.p3) && near(x.p4, y.p4);
    };
    QVERIFY(same(a, first));
    QVERIFY(same(b, second));
    // Both parts trace the original: a at s is the curve at s t, b at s the curve at t + s (1 - t).
    for (double s = 0; s <= 1; s += 0.125) {
        COMPARE_POINT(a.pointAt(s), segment.pointAt(s * t), 1e-12);
        COMPARE_POINT(b.pointAt(s), segment.pointAt(t + s * (1 - t)), 1e-12);
    }
}

void TestGeometry::splinePointAt_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("alongX");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("firstSegment");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPointF>("expected");

    // The natural arch through (0,0), (10,10), (20,0): x(s) = 10 (i + s) and
    //   segment 0: y = 15 s - 5 s^3, segment 1: y = 10 - 15 s^2 + 5 s^3 (d = (M[i+1] - M[i])/6).
    const Points arch{{0, 0}, {10, 10}, {20, 0}};
    // y(0.5) = 7.5 - 0.625 = 6.875 on segment 0; 10 - 3.75 + 0.625 = 6.875 on segment 1.
    QTest::newRow("x on the first segment") << arch << true << 5.0 << 0 << true << QPointF(5, 6.875);
    QTest::newRow("x on the second segment") << arch << true << 15.0 << 0 << true << QPointF(15, 6.875);
    QTest::newRow("x skipped by the first segment index") << arch << true << 5.0 << 1 << false << QPointF();
    QTest::newRow("x of an inner knot") << arch << true << 10.0 << 0 << false << QPointF();
    QTest::newRow("x of the last knot") << arch << true << 20.0 << 0 << false << QPointF();
    QTest::newRow("x outside the curve") << arch << true << -1.0 << 0 << false << QPointF();
    QTest::newRow("straight chord") << Points{{0, 0}, {30, -9}} << true << 12.0 << 0 << true
                                    << QPointF(12, -3.6);

    // y = 5 on segment 0: 15 s - 5 s^3 = 5 -> s^3 - 3 s + 1 = 0; with s = 2 cos(theta),
    // cos(3 theta) = -1/2 -> theta = 80 deg, s = 2 cos 80 deg = 0.3472963553 -> x = 3.472963553.
    // On segment 1 the arch is mirrored: s = 1 - 0.3472963553 -> x = 16.527036447.
    QTest::newRow("y on the rising side") << arch << false << 5.0 << 0 << true << QPointF(3.472963553, 5);
    QTest::newRow("y on the falling side") << arch << false << 5.0 << 1 << true << QPointF(16.527036447, 5);
    QTest::newRow("y of the apex knot") << arch << false << 10.0 << 0 << false << QPointF();
    QTest::newRow("negative first index starts at 0") << arch << true << 5.0 << -3 << true << QPointF(5, 6.875);
    QTest::newRow("one point") << Points{{1, 1}} << true << 1.0 << 0 << false << QPointF();
}

void TestGeometry::splinePointAt()
{
    QFETCH(Points, points);
    QFETCH(bool, alongX);
    QFETCH(double, value);
    QFETCH(int, firstSegment);
    QFETCH(bool, found);
    QFETCH(QPointF, expected);

    QPointF point(99, 99);
    const bool ok = alongX ? splinePointAtX(points, value, point, firstSegment)
                           : splinePointAtY(points, value, point, firstSegment);
    QCOMPARE(ok, found);
    // Bisection stops within 1e-7 of the parameter; slopes here are below 20 mm per unit.
    COMPARE_POINT(point, expected, found ? 5e-6 : 0.0);
}

void TestGeometry::intersectCircles_data()
{
    QTest::addColumn<QPointF>("c1");
    QTest::addColumn<double>("r1");
    QTest::addColumn<QPointF>("c2");
    QTest::addColumn<double>("r2");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<double>("tolerance");

    // a = (100 + 36 - 36)/20 = 5, hh = sqrt(36 - 25) = sqrt(11) = 3.31662479...
    // (rounded to single precision: 3.3166246...). The first point lies below the centres.
    QTest::newRow("equal radii") << QPointF(0, 0) << 6.0 << QPointF(10, 0) << 6.0 << true
                                 << QPointF(5, 3.3166248) << QPointF(5, -3.3166248) << 1e-6;
    QTest::newRow("too far apart") << QPointF(0, 0) << 3.0 << QPointF(10, 0) << 4.0 << false
                                   << QPointF() << QPointF() << 0.0;
    // a = (1 + 1 - 25)/2 = -11.5, |a| > r1: the small circle lies inside the large one.
    QTest::newRow("one inside the other") << QPointF(0, 0) << 1.0 << QPointF(1, 0) << 5.0 << false
                                          << QPointF() << QPointF() << 0.0;
    QTest::newRow("coincident centres, same radius") << QPointF(4, 4) << 5.0 << QPointF(4, 4) << 5.0
                                                     << false << QPointF() << QPointF() << 0.0;
    QTest::newRow("coincident centres, other radius") << QPointF(4, 4) << 5.0 << QPointF(4, 4) << 7.0
                                                      << false << QPointF() << QPointF() << 0.0;
    // a = (100 + 16 - 36)/20 = 4 = r1: touching at (4, 0), hh = 0.
    QTest::newRow("touching") << QPointF(0, 0) << 4.0 << QPointF(10, 0) << 6.0 << true
                              << QPointF(4, 0) << QPointF(4, 0) << 1e-12;
    // 3-4-5 triangle: a = (9 + 16 - 25)/6 = 0, the chord passes through c1: (0, +-4),
    // the lower point first as for a > 0.
    QTest::newRow("chord through c1 (a = 0)") << QPointF(0, 0) << 4.0 << QPointF(3, 0) << 5.0 << true
                                              << QPointF(0, 4) << QPointF(0, -4) << 1e-12;
    // The same circles with the centre line pointing up the screen (e = (0, -1)): the first point
    // is c1 + hh (-ey, ex), the direction c1 -> c2 turned clockwise on screen: (4, 0).
    QTest::newRow("a = 0, centre line upwards") << QPointF(0, 0) << 4.0 << QPointF(0, -3) << 5.0 << true
                                                << QPointF(4, 0) << QPointF(-4, 0) << 1e-12;
    // a = (4 + 9 - 16)/4 = -0.75: the chord lies behind c1, u points from the foot (-0.75, 0) to c1
    // along +x and the first point is base + hh (uy, -ux) = (-0.75, -hh), the upper one.
    // hh = sqrt(9 - 0.5625) = sqrt(8.4375) = 2.904737510...
    QTest::newRow("chord behind c1 (a < 0)") << QPointF(0, 0) << 3.0 << QPointF(2, 0) << 4.0 << true
                                             << QPointF(-0.75, -2.9047375) << QPointF(-0.75, 2.9047375) << 1e-6;
    // Centre distance 1000.1 rounds to the float 1000.0999755859375 (1000 + 1638 * 2^-14).
    // With r = 512: d^2 -> 1000199.9375, + 262144 -> 1262343.9375 is a tie between
    // 1262343.875 and 1262344 (ulp 1/8) -> 1262344 (even), - 262144 = 1000200;
    // a = 1000200 / 2000.199951171875 = 500.0500072... -> float 500.050018310546875
    // (double arithmetic would give 500.05). hh = sqrt(262144 - 250050.015625) = sqrt(12093.984375)
    // = 109.97265...
    QTest::newRow("single precision distance") << QPointF(0, 0) << 512.0 << QPointF(1000.1, 0) << 512.0
                                               << true << QPointF(500.050018310546875, 109.97265)
                                               << QPointF(500.050018310546875, -109.97265) << 1e-5;
}

void TestGeometry::intersectCircles()
{
    QFETCH(QPointF, c1);
    QFETCH(double, r1);
    QFETCH(QPointF, c2);
    QFETCH(double, r2);
    QFETCH(bool, found);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(double, tolerance);

    QPointF p(7, 7), q(7, 7);
    QCOMPARE(::intersectCircles(c1, r1, c2, r2, p, q), found);
    COMPARE_POINT(p, first, tolerance);
    COMPARE_POINT(q, second, tolerance);
    if (QByteArray(QTest::currentDataTag()) == "single precision distance")
        QCOMPARE(p.x(), 500.050018310546875);   // exactly the float, not 500.05
}

void TestGeometry::midNormalPoint_data()
{
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<double>("d");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("positive d: above a left-to-right segment") << QLineF(0, 0, 10, 0) << 5.0 << QPointF(5, -5);
    QTest::newRow("negative d: below it") << QLineF(0, 0, 10, 0) << -5.0 << QPointF(5, 5);
    QTest::newRow("zero d: the middle") << QLineF(2, 4, 10, 8) << 0.0 << QPointF(6, 6);
    QTest::newRow("right-to-left segment: below") << QLineF(10, 0, 0, 0) << 5.0 << QPointF(5, 5);
    // Angle 270 + 90 = 360: along +x.
    QTest::newRow("downward segment: to the right") << QLineF(0, 0, 0, 10) << 5.0 << QPointF(5, 5);
    // Segment angle 45 (up and to the right), +90 = 135: (-cos 45, -sin 45) times 2 sqrt(2).
    QTest::newRow("diagonal") << QLineF(0, 0, 4, -4) << 2 * std::sqrt(2.0) << QPointF(0, -4);
    QTest::newRow("zero-length segment: straight up") << QLineF(3, 3, 3, 3) << 2.0 << QPointF(3, 1);
    // d is single precision: 0.1 becomes 0.100000001490116119384765625.
    QTest::newRow("single precision distance") << QLineF(0, 0, 10, 0) << 0.1
                                               << QPointF(5, -0.100000001490116119384765625);
}

void TestGeometry::midNormalPoint()
{
    QFETCH(QLineF, segment);
    QFETCH(double, d);
    QFETCH(QPointF, expected);

    COMPARE_POINT(::midNormalPoint(segment, d), expected, 1e-6);
    if (QByteArray(QTest::currentDataTag()) == "single precision distance")
        QCOMPARE(::midNormalPoint(segment, d).y(), expected.y());
}

// Numbers at the far end of double never crash a helper or put NaN into a path.
void TestGeometry::extremeInputsStayFinite()
{
    const double big = std::numeric_limits<double>::max() / 4;
    const Points huge{{0, 0}, {big, -big}, {-big, big}, {big, big}};
    Points c1, c2;
    QVERIFY(!::splineControlPoints(huge, c1, c2));
    QPainterPath path(huge[0]);
    addSplinePath(path, huge);
    for (int i = 0; i < path.elementCount(); ++i)
        QVERIFY(finite(path.elementAt(i)));

    QPointF p(1, 1), q(1, 1);
    QVERIFY(!::intersectCircles(QPointF(-big, 0), 1e30f, QPointF(big, 0), 1e30f, p, q));
    QVERIFY(finite(p) && finite(q));
    QVERIFY(!::intersectCircles(QPointF(0, 0), 3e38f, QPointF(1, 0), 3e38f, p, q));
    QVERIFY(finite(p) && finite(q));
    QVERIFY(!::intersectCircles(QPointF(0, 0), 1e39, QPointF(1, 0), 1e39, p, q));   // beyond float
    QVERIFY(finite(p) && finite(q));

    // Distances beyond single precision saturate: the point is far away but a number. An upward
    // segment with d < 0 turns to angle 0, where sin is exactly 0.
    QVERIFY(finite(::midNormalPoint(QLineF(0, 0, 0, -10), -1e39)));
    QVERIFY(finite(::midNormalPoint(QLineF(-big, -big, big, big), 1e39)));

    QPointF found;
    QVERIFY(!splinePointAtX(huge, 1.0, found));
    QCOMPARE(found, QPointF(0, 0));

    const BezierSegment line{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    QVERIFY(std::isfinite(bezierParamAtX(line, -1e300, 1e300, 1.0)));
}

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
