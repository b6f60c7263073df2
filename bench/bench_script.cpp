// Benchmarks of the knitted trousers script: a whole draft (interpreter, script, build) and a
// rebuild of an open pattern.
#include "measure/measure_c.h"
#include "script/lxlekalolua.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

namespace {

QByteArray knittedTrousers()
{
    QFile file(QStringLiteral(":/LUALekals/knitted-trousers.lua"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Height 164, size 44 (mm).
QMap<QString, QVariant> size164_44()
{
    measure_c m;
    const std::pair<const char *, double> values[] = {{"Cb", 460},  {"Ct", 328}, {"Dbb", 1054},
                                                      {"Dbk", 572}, {"DbSp", 1033}, {"SHn", 183},
                                                      {"Ok", 366},  {"Dn", 770}, {"Vlt", 1026}};
    for (const auto &v : values)
        m.setValue(QString::fromLatin1(v.first), v.second);
    return m.toMap();
}

// Creates the pattern (its interpreter, the script's first run, its parameter dialog) and
// builds it once.
void BM_KnittedTrousersDraft(benchmark::State &state)
{
    const QByteArray script = knittedTrousers();
    const QMap<QString, QVariant> parameters = size164_44();
    for (auto _ : state) {
        lxLekaloLua pattern(script);
        const bool built = pattern.build(parameters);
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_KnittedTrousersDraft)->Unit(benchmark::kMillisecond);

// Builds an open pattern again (what Options does after the dialog).
void BM_KnittedTrousersRebuild(benchmark::State &state)
{
    lxLekaloLua pattern(knittedTrousers());
    const QMap<QString, QVariant> parameters = size164_44();
    for (auto _ : state) {
        const bool built = pattern.build(parameters);
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_KnittedTrousersRebuild)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);   // the pattern's parameter dialog is a widget
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
