// Orvanta: cost of the smooth curve through n points, open (natural) and closed (periodic).
// Both solvers are linear in n; the Complexity fit should report O(N).
#include "pattern/geometry.h"

#include <benchmark/benchmark.h>

#include <QPainterPath>

#include <cmath>

namespace {

// A wavy open run of n points, or the same closed on itself (last point repeats the first).
QVector<QPointF> wave(int n, bool closed)
{
    QVector<QPointF> points;
    points.reserve(n);
    const int distinct = closed ? n - 1 : n;
    for (int i = 0; i < distinct; ++i) {
        const double a = 2 * M_PI * i / distinct;
        points.append(closed ? QPointF(300 * std::cos(a), 200 * std::sin(a) + 15 * std::sin(7 * a))
                             : QPointF(i * 5.0, 40 * std::sin(a * 3)));
    }
    if (closed)
        points.append(points.first());
    return points;
}

void controlPoints(benchmark::State &state, bool closed)
{
    const QVector<QPointF> points = wave(int(state.range(0)), closed);
    QVector<QPointF> c1, c2;
    for (auto _ : state) {
        const bool ok = splineControlPoints(points, c1, c2);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(c1.data());
        benchmark::DoNotOptimize(c2.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SplineNatural(benchmark::State &state) { controlPoints(state, false); }
void BM_SplinePeriodic(benchmark::State &state) { controlPoints(state, true); }

// The whole drawing step a construction pays: control points plus the painter path.
void BM_AddSplinePath(benchmark::State &state)
{
    const QVector<QPointF> points = wave(int(state.range(0)), true);
    for (auto _ : state) {
        QPainterPath path(points.first());
        addSplinePath(path, points);
        benchmark::DoNotOptimize(path.elementCount());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_SplineNatural)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_SplinePeriodic)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_AddSplinePath)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
