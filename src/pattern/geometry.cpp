// Orvanta: numeric helpers every construction draws with.
#include "pattern/geometry.h"

#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool allFinite(const QVector<double> &values)
{
    return std::all_of(values.cbegin(), values.cend(), [](double v) { return std::isfinite(v); });
}

bool allFinite(const QVector<QPointF> &points)
{
    return std::all_of(points.cbegin(), points.cend(),
                       [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

// Knot spacings h[i] = t[i+1] - t[i]; false when one is not positive.
bool knotSpacings(const QVector<double> &t, QVector<double> &h)
{
    h.resize(t.size() - 1);
    for (int i = 0; i + 1 < t.size(); ++i) {
        h[i] = t[i + 1] - t[i];
        if (!(h[i] > 0))
            return false;
    }
    return true;
}

// Equal within a relative 1e-12 of the smaller magnitude: exact zeros are equal to each
// other and to nothing else.
// Nearest single-precision value; values beyond its range saturate at the largest float
// (a plain conversion would be undefined there), NaN stays NaN.
float toSingle(double v)
{
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -largest, largest));
}

bool closeEnough(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::min(std::abs(a), std::abs(b));
}

// The control points of one coordinate: segment i gets v[i] + b/3 and
// v[i] + 2b/3 + c/3, with b and c the first- and second-order coefficients of
// v(s) = v[i] + b s + c s^2 + d s^3 on a unit knot interval.
void bezierControls(const QVector<double> &v, const QVector<double> &M,
                    QVector<double> &first, QVector<double> &second)
{
    const int segments = v.size() - 1;
    first.resize(segments);
    second.resize(segments);
    for (int i = 0; i < segments; ++i) {
        const double b = (v[i + 1] - v[i]) - (M[i + 1] + 2 * M[i]) / 6;
        const double c = M[i] / 2;
        first[i] = v[i] + b / 3;
        second[i] = v[i] + 2 * b / 3 + c / 3;
    }
}

double bezierCoordinate(double p1, double p2, double p3, double p4, double t)
{
    const double mt = 1 - t;
    return mt * mt * mt * p1 + 3 * t * mt * mt * p2 + 3 * t * t * mt * p3 + t * t * t * p4;
}

// Bisection for the parameter at which coord(t) reaches value; coord grows from the
// returned lower end. Shared by the x and y searches.
template <typename Coordinate>
double bisectParam(Coordinate coord, double t0, double t1, double value)
{
    if (!std::isfinite(t0) || !std::isfinite(t1))
        return t0;   // no interval to search
    double xa = coord(t0);
    double xb = coord(t1);
    if (xa > xb) {
        std::swap(t0, t1);
        std::swap(xa, xb);
    }
    if (xa >= value)
        return t0;
    if (xb <= value)
        return t1;
    double lo = t0;
    double hi = t1;
    double previous = lo;
    for (;;) {
        const double mid = (lo + hi) / 2;
        if (coord(mid) < value)
            lo = mid;
        else
            hi = mid;
        if (std::abs(previous - mid) <= 1e-7)
            break;
        previous = mid;
    }
    return lo;
}

template <typename Axis>
bool splinePointAt(const QVector<QPointF> &points, double value, QPointF &point, int firstSegment,
                   Axis axis)
{
    point = QPointF(0, 0);
    QVector<QPointF> c1, c2;
    if (!splineControlPoints(points, c1, c2))
        return false;
    for (int i = std::max(firstSegment, 0); i < points.size() - 1; ++i) {
        const double a = axis(points[i]);
        const double b = axis(points[i + 1]);
        if (!(std::min(a, b) < value && value < std::max(a, b)))
            continue;
        const BezierSegment segment{points[i], c1[i], c2[i], points[i + 1]};
        const double t = bisectParam([&](double s) { return axis(segment.pointAt(s)); }, 0, 1, value);
        point = segment.pointAt(t);
        return true;
    }
    return false;
}

} // namespace

QPointF BezierSegment::pointAt(double t) const
{
    return QPointF(bezierCoordinate(p1.x(), p2.x(), p3.x(), p4.x(), t),
                   bezierCoordinate(p1.y(), p2.y(), p3.y(), p4.y(), t));
}

void splitBezier(const BezierSegment &segment, double t, BezierSegment &first, BezierSegment &second)
{
    const auto lerp = [t](const QPointF &a, const QPointF &b) { return a + (b - a) * t; };
    const QPointF a = lerp(segment.p1, segment.p2);
    const QPointF b = lerp(segment.p2, segment.p3);
    const QPointF c = lerp(segment.p3, segment.p4);
    const QPointF ab = lerp(a, b);
    const QPointF bc = lerp(b, c);
    const QPointF split = lerp(ab, bc);
    first = BezierSegment{segment.p1, a, ab, split};
    second = BezierSegment{split, bc, c, segment.p4};
}

bool naturalSplineSecondDerivatives(const QVector<double> &t, const QVector<double> &v,
                                    QVector<double> &M)
{
    M.clear();
    const int n = t.size();
    QVector<double> h;
    if (n < 2 || v.size() != n || !knotSpacings(t, h))
        return false;

    // Inner knots 1..n-2: h[i-1] M[i-1] + 2 (h[i-1] + h[i]) M[i] + h[i] M[i+1]
    //   = 6 ((v[i+1] - v[i]) / h[i] - (v[i] - v[i-1]) / h[i-1]),  M[0] = M[n-1] = 0.
    // LU factorisation of the tridiagonal matrix: u holds the pivots, y the forward-
    // eliminated right-hand side; then back substitution.
    M.fill(0.0, n);
    QVector<double> u(n, 0.0), y(n, 0.0);
    for (int i = 1; i < n - 1; ++i) {
        const double diag = 2 * (h[i - 1] + h[i]);
        const double rhs = 6 * ((v[i + 1] - v[i]) / h[i] - (v[i] - v[i - 1]) / h[i - 1]);
        if (i == 1) {
            u[i] = diag;
            y[i] = rhs;
        } else {
            const double l = h[i - 1] / u[i - 1];
            u[i] = diag - l * h[i - 1];
            y[i] = rhs - l * y[i - 1];
        }
    }
    for (int i = n - 2; i >= 1; --i)
        M[i] = (y[i] - h[i] * M[i + 1]) / u[i];   // M[n-1] = 0 ends the chain

    if (!allFinite(M)) {
        M.clear();
        return false;
    }
    return true;
}

bool periodicSplineSecondDerivatives(const QVector<double> &t, const QVector<double> &v,
                                     QVector<double> &M)
{
    M.clear();
    const int n = t.size();
    QVector<double> h;
    if (n < 3 || v.size() != n || !knotSpacings(t, h))
        return false;

    // m distinct values, equations taken cyclically (index -1 is m-1, index m is 0):
    // h[i-1] M[i-1] + 2 (h[i-1] + h[i]) M[i] + h[i] M[i+1]
    //   = 6 ((v[i+1] - v[i]) / h[i] - (v[i] - v[i-1]) / h[i-1]).
    // The matrix is symmetric positive definite (strictly diagonally dominant):
    // diagonal dg, neighbours h[i], corners h[m-1].
    const int m = n - 1;
    const auto at = [&](int i) { return v[(i % m + m) % m]; };
    QVector<double> dg(m), r(m);
    for (int i = 0; i < m; ++i) {
        const double hPrev = h[(i + m - 1) % m];
        dg[i] = 2 * (hPrev + h[i]);
        r[i] = 6 * ((at(i + 1) - at(i)) / h[i] - (at(i) - at(i - 1)) / hPrev);
    }

    QVector<double> x(m);
    if (m == 2) {
        // Neighbour and corner fall on the same entry: a 2 x 2 system.
        const double off = h[0] + h[1];
        const double l00 = std::sqrt(dg[0]);
        const double l10 = off / l00;
        const double l11 = std::sqrt(dg[1] - l10 * l10);
        const double y0 = r[0] / l00;
        const double y1 = (r[1] - l10 * y0) / l11;
        x[1] = y1 / l11;
        x[0] = (y0 - l10 * x[1]) / l00;
    } else {
        // Square-root factorisation A = L L^T. L is lower bidiagonal (diagonal ld,
        // subdiagonal ls) plus a full last row g that carries the corner terms; its last
        // entry g[m-2] replaces the subdiagonal there.
        QVector<double> ld(m), ls(m - 2), g(m - 1);
        ld[0] = std::sqrt(dg[0]);
        for (int i = 0; i + 1 < m - 1; ++i) {
            ls[i] = h[i] / ld[i];
            ld[i + 1] = std::sqrt(dg[i + 1] - ls[i] * ls[i]);
        }
        // The corner's fill-in shrinks geometrically along the row (by about 0.27 per
        // column with unit knots). Once it is 1e-150 of its first value its share of any
        // sum is far under the last bit; letting it run on into subnormal numbers would
        // make long closed curves many times slower.
        g[0] = h[m - 1] / ld[0];
        const double negligible = 1e-150 * std::abs(g[0]);
        for (int j = 1; j < m - 2; ++j) {
            g[j] = -g[j - 1] * ls[j - 1] / ld[j];
            if (std::abs(g[j]) < negligible)
                g[j] = 0;
        }
        g[m - 2] = (h[m - 2] - g[m - 3] * ls[m - 3]) / ld[m - 2];
        double sum = 0;
        for (int j = 0; j < m - 1; ++j)
            sum += g[j] * g[j];
        ld[m - 1] = std::sqrt(dg[m - 1] - sum);

        // L y = r.
        QVector<double> y(m);
        y[0] = r[0] / ld[0];
        for (int i = 1; i < m - 1; ++i)
            y[i] = (r[i] - ls[i - 1] * y[i - 1]) / ld[i];
        double last = r[m - 1];
        for (int j = 0; j < m - 1; ++j)
            last -= g[j] * y[j];
        y[m - 1] = last / ld[m - 1];

        // L^T x = y.
        x[m - 1] = y[m - 1] / ld[m - 1];
        x[m - 2] = (y[m - 2] - g[m - 2] * x[m - 1]) / ld[m - 2];
        for (int i = m - 3; i >= 0; --i)
            x[i] = (y[i] - ls[i] * x[i + 1] - g[i] * x[m - 1]) / ld[i];
    }

    M = x;
    M.append(x[0]);
    if (!allFinite(M)) {
        M.clear();
        return false;
    }
    return true;
}

bool splineIsClosed(const QPointF &first, const QPointF &last)
{
    return closeEnough(first.x(), last.x()) && closeEnough(first.y(), last.y());
}

bool splineControlPoints(const QVector<QPointF> &points, QVector<QPointF> &c1, QVector<QPointF> &c2)
{
    c1.clear();
    c2.clear();
    const int n = points.size();
    if (n < 2)
        return false;

    // The parameter is the point index, not the chord length.
    QVector<double> t(n), x(n), y(n);
    for (int i = 0; i < n; ++i) {
        t[i] = i;
        x[i] = points[i].x();
        y[i] = points[i].y();
    }

    // One end condition for both coordinates. A closed list of two points is a single
    // point and takes the natural (straight) form; from three points on a closed list is
    // periodic (P0, P1, P0 runs to P1 and back along the chord).
    const bool closed = n >= 3 && splineIsClosed(points.first(), points.last());
    const auto solve = closed ? periodicSplineSecondDerivatives : naturalSplineSecondDerivatives;
    QVector<double> mx, my;
    if (!solve(t, x, mx) || !solve(t, y, my))
        return false;

    QVector<double> x1, x2, y1, y2;
    bezierControls(x, mx, x1, x2);
    bezierControls(y, my, y1, y2);
    c1.resize(n - 1);
    c2.resize(n - 1);
    for (int i = 0; i < n - 1; ++i) {
        c1[i] = QPointF(x1[i], y1[i]);
        c2[i] = QPointF(x2[i], y2[i]);
    }
    if (!allFinite(c1) || !allFinite(c2)) {
        c1.clear();
        c2.clear();
        return false;
    }
    return true;
}

void addSplinePath(QPainterPath &path, const QVector<QPointF> &points)
{
    if (points.size() < 2)
        return;
    QVector<QPointF> c1, c2;
    if (!splineControlPoints(points, c1, c2)) {
        for (int i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        return;
    }
    for (int i = 0; i + 1 < points.size(); ++i)
        path.cubicTo(c1[i], c2[i], points[i + 1]);
}

double bezierParamAtX(const BezierSegment &segment, double t0, double t1, double x)
{
    return bisectParam([&](double t) { return segment.pointAt(t).x(); }, t0, t1, x);
}

double bezierParamAtY(const BezierSegment &segment, double t0, double t1, double y)
{
    return bisectParam([&](double t) { return segment.pointAt(t).y(); }, t0, t1, y);
}

bool splinePointAtX(const QVector<QPointF> &points, double x, QPointF &point, int firstSegment)
{
    return splinePointAt(points, x, point, firstSegment, [](const QPointF &p) { return p.x(); });
}

bool splinePointAtY(const QVector<QPointF> &points, double y, QPointF &point, int firstSegment)
{
    return splinePointAt(points, y, point, firstSegment, [](const QPointF &p) { return p.y(); });
}

bool intersectCircles(const QPointF &c1, double radius1, const QPointF &c2, double radius2,
                      QPointF &first, QPointF &second)
{
    first = second = QPointF(0, 0);
    const double dx = c2.x() - c1.x();
    const double dy = c2.y() - c1.y();
    const double length = std::hypot(dx, dy);

    // Single precision from here, as the drafting tables were computed.
    const float r1 = toSingle(radius1);
    const float r2 = toSingle(radius2);
    const float d = toSingle(length);
    // Coincident centres: the circles are the same (no two points to choose) or nested.
    if (!(d > 0) || !std::isfinite(d))
        return false;
    // a: distance from c1 to the foot of the common chord on the line of centres.
    const float a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    if (!std::isfinite(a) || a * a > r1 * r1)
        return false;
    const float hh = std::sqrt(r1 * r1 - a * a);   // half the common chord
    if (!std::isfinite(hh))
        return false;

    // The foot: c1 moved by a along the unit vector towards c2 (double precision).
    const double ex = dx / length;
    const double ey = dy / length;
    const QPointF base(c1.x() + a * ex, c1.y() + a * ey);
    // u: unit vector from the foot towards c1, taken from the sign of a rather than from
    // the difference of two nearly equal points. When the chord passes through c1 (a = 0)
    // it continues the a > 0 case, so that c1 = (0,0), c2 = (10,0) still give the lower
    // point first.
    const double ux = a >= 0 ? -ex : ex;
    const double uy = a >= 0 ? -ey : ey;
    // Turning u by +90 degrees on screen gives (uy, -ux); the second point is opposite.
    first = QPointF(base.x() + hh * uy, base.y() - hh * ux);
    second = QPointF(base.x() - hh * uy, base.y() + hh * ux);
    return true;
}

QPointF midNormalPoint(const QLineF &segment, double distance)
{
    const float d = toSingle(distance);
    const QPointF p1 = segment.p1();
    const QPointF p2 = segment.p2();
    const QPointF middle(p1.x() + (p2.x() - p1.x()) * 0.5, p1.y() + (p2.y() - p1.y()) * 0.5);
    const float length = std::abs(d);
    const double angle = segment.angle() + (d > 0 ? 90 : -90);
    const double radians = qDegreesToRadians(angle);
    return QPointF(middle.x() + length * std::cos(radians), middle.y() - length * std::sin(radians));
}
