// Orvanta: numeric helpers every construction draws with: smooth curves through points,
// points of a curve at a given x or y, circle intersections, points off a segment's middle.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QVector>

class QPainterPath;

// Units: millimetres, x to the right, y downwards. Angles follow QLineF (degrees,
// counter-clockwise on screen positive, 0 along +x).

// A cubic Bezier segment: start p1, controls p2 and p3, end p4.
struct BezierSegment
{
    QPointF p1, p2, p3, p4;

    // (1-t)^3 p1 + 3t(1-t)^2 p2 + 3t^2(1-t) p3 + t^3 p4, t in [0, 1].
    QPointF pointAt(double t) const;
};

// The segment cut at parameter t (de Casteljau): first runs from p1 to pointAt(t), second
// from there to p4, together tracing the same curve. A curve that must end at a point of a
// segment ends on first, not on the whole segment's controls (which would overshoot).
void splitBezier(const BezierSegment &segment, double t, BezierSegment &first, BezierSegment &second);

// Second derivatives M of the cubic spline through (t[i], v[i]).
// Natural: M[0] = M[n-1] = 0. Periodic: v[n-1] must repeat v[0]; M[n-1] = M[0].
// Both run in linear time and return false (M emptied) when t and v differ in size,
// when a knot spacing t[i+1] - t[i] is not positive or when the result is not finite.
// The periodic solver needs n >= 3 (two distinct values at least).
bool naturalSplineSecondDerivatives(const QVector<double> &t, const QVector<double> &v,
                                    QVector<double> &M);
bool periodicSplineSecondDerivatives(const QVector<double> &t, const QVector<double> &v,
                                     QVector<double> &M);

// True when a closes the curve started at b: x and y each equal within a relative 1e-12
// (two exact zeros are equal, a zero and any non-zero value are not).
bool splineIsClosed(const QPointF &first, const QPointF &last);

// The inner control points of the smooth curve through points, as Bezier segments:
// segment i runs from points[i] via c1[i], c2[i] to points[i+1]. The curve is a parametric
// cubic spline over the point index: periodic when the last point repeats the first and
// at least three points are given, natural otherwise. Two points give the straight chord.
// Returns false with c1 and c2 empty for fewer than two points or when the numbers
// overflow (coordinates near the limits of double).
bool splineControlPoints(const QVector<QPointF> &points, QVector<QPointF> &c1, QVector<QPointF> &c2);

// Appends the smooth curve through points to path; the path's current position must
// already be points[0]. Fewer than two points add nothing. Should the curve not be
// computable, straight lines through the points are added instead.
void addSplinePath(QPainterPath &path, const QVector<QPointF> &points);

// The parameter in [t0, t1] at which the segment's x (or y) reaches value, by bisection to
// 1e-7; the ends are returned when value lies beyond them. Assumes the coordinate is
// monotonic on [t0, t1]; otherwise one crossing is returned.
double bezierParamAtX(const BezierSegment &segment, double t0, double t1, double x);
double bezierParamAtY(const BezierSegment &segment, double t0, double t1, double y);

// The point of the smooth curve through points whose x (or y) equals value, searching from
// segment firstSegment on. Only values strictly between a segment's end points count, so
// the x of a knot is never found. Not found: returns false and sets point to (0, 0).
bool splinePointAtX(const QVector<QPointF> &points, double x, QPointF &point, int firstSegment = 0);
bool splinePointAtY(const QVector<QPointF> &points, double y, QPointF &point, int firstSegment = 0);

// The two intersections of circle (c1, r1) with circle (c2, r2). Radii, centre distance
// and their squares are computed in single precision (radii beyond its range saturate).
// For centres (0,0), (10,0) the first point lies below the line of centres on screen
// (larger y). Returns false, both points (0, 0), when the circles do not meet, when the
// centres coincide or when the numbers overflow.
bool intersectCircles(const QPointF &c1, double r1, const QPointF &c2, double r2,
                      QPointF &first, QPointF &second);

// The point at distance |d| from the middle of segment, perpendicular to it: on the
// left of p1 -> p2 as seen on screen (above a left-to-right segment) when d > 0, on the
// right otherwise; d = 0 gives the middle. d is taken in single precision.
QPointF midNormalPoint(const QLineF &segment, double d);
