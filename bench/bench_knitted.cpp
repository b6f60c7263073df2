// Benchmarks of drafting the knitted dress and the knitted sleeve in-process: each
// construction from its record (setSettings + buildLekalo), as the command line and a redraft
// from the Options command run it.
#include "garments/knitteddress/lxplatyetrikotaz.h"
#include "garments/knittedsleeve/lxtrirukav.h"
#include "measure/sizestore.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Height 164, size 44 of the standard table.
measure_c standard44()
{
    SizeStore &store = SizeStore::instance();
    store.setHeight(QStringLiteral("164"));
    return store.sizes().value(QStringLiteral("44"));
}

// A redraft: the earlier captions are released as the event loop would release them, so the
// pattern does not pile them up over the iterations.
template <class Pattern, class Record>
void draft(benchmark::State &state, const Record &record)
{
    Pattern pattern;
    pattern.setSettings(record);
    for (auto _ : state) {
        pattern.buildLekalo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(pattern.boundingRect());
    }
}

void BM_KnittedDress(benchmark::State &state)
{
    draft<lxPlatyeTrikotaz>(state, PresetConversion<lxPlTrikotaz_setting_c>::fromPreset(standard44()));
}
BENCHMARK(BM_KnittedDress)->Unit(benchmark::kMicrosecond);

void BM_KnittedSleeve(benchmark::State &state)
{
    draft<lxTriRukav>(state, PresetConversion<lxTriRukavSettings_c>::fromPreset(standard44()));
}
BENCHMARK(BM_KnittedSleeve)->Unit(benchmark::kMicrosecond);

// Every standard size once per iteration: 70 dresses and 70 sleeves, each a new pattern with
// its dialog, as the command line drafts a batch.
void BM_AllStandardSizes(benchmark::State &state)
{
    SizeStore &store = SizeStore::instance();
    QVector<measure_c> records;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        for (const measure_c &m : store.sizes())
            records.append(m);
    }
    for (auto _ : state) {
        for (const measure_c &m : records) {
            lxPlatyeTrikotaz dress;
            dress.setSettings(PresetConversion<lxPlTrikotaz_setting_c>::fromPreset(m));
            dress.buildLekalo();
            lxTriRukav sleeve;
            sleeve.setSettings(PresetConversion<lxTriRukavSettings_c>::fromPreset(m));
            sleeve.buildLekalo();
            benchmark::DoNotOptimize(dress.boundingRect().united(sleeve.boundingRect()));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["drafts"] = 2 * records.size();
}
BENCHMARK(BM_AllStandardSizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);   // fonts for the captions; the patterns' dialogs are widgets
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
