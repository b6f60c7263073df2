// Benchmarks of a made-to-measure batch: every standard size of one model drafted through its
// own dialog and written to SVG, as 'orvanta export MODEL --heights all --sizes all' does.
// The whole process (start-up included) is measured with /usr/bin/time -v on the real
// executable; this measures the part inside the process.
#include "cli/exportcommand.h"
#include "cli/options.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// 70 SVG files a run, each drafted through the model's dialog and put safely on disk.
void allSizesToSvg(benchmark::State &state, const QString &model)
{
    QTemporaryDir dir;
    commandline::ExportOptions o;
    o.model = model;
    o.heights = QStringList{QStringLiteral("all")};
    o.sizes = QStringList{QStringLiteral("all")};
    o.format = QStringLiteral("svg");
    o.lang = QStringLiteral("en");
    o.output = dir.filePath(QStringLiteral("{model}-{height}-{size}.svg"));
    int status = 0;
    // Progress lines go to stderr; keep them out of the figures.
    std::FILE *quiet = std::freopen("/dev/null", "w", stderr);
    for (auto _ : state)
        status = commandline::runExport(o);
    (void)quiet;
    state.counters["files"] = double(QDir(dir.path()).entryList(QDir::Files).size());
    state.counters["status"] = status;
}
// MODEL from ORVANTA_BENCH_MODEL (default the straight skirt).
void BM_AllSizesToSvg(benchmark::State &state)
{
    allSizesToSvg(state, qEnvironmentVariable("ORVANTA_BENCH_MODEL", QStringLiteral("straight-skirt")));
}
BENCHMARK(BM_AllSizesToSvg)->Unit(benchmark::kMillisecond);

// The sun skirt, the model an atelier's size run is timed with.
void BM_SunSkirtAllSizesToSvg(benchmark::State &state)
{
    allSizesToSvg(state, QStringLiteral("skirt-sun"));
}
BENCHMARK(BM_SunSkirtAllSizesToSvg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    commandline::Language language(QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
