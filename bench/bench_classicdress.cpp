// Orvanta: cost of drafting the classic dress (back and front with their darts, captions and
// annotation) and its set-in sleeve, in-process: setSettings + buildLekalo, no window.
#include "garments/classicdress/lxplatye.h"
#include "garments/setinsleeve/lxvtachnoyrukav.h"
#include "measure/sizestore.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Height 164, size 44 of the standard table.
measure_c standard()
{
    SizeStore &store = SizeStore::instance();
    store.setHeight(QStringLiteral("164"));
    return *store.standardRecord(QStringLiteral("44"));
}

template <class Pattern, class Record>
void draft(benchmark::State &state)
{
    Pattern lekalo;
    lekalo.setSettings(PresetConversion<Record>::fromPreset(standard()));
    for (auto _ : state) {
        lekalo.buildLekalo();
        // Captions of the last build are released as the program's event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::ClobberMemory();
    }
}

void dress(benchmark::State &state)
{
    draft<LXplatye, platye_setting_c>(state);
}
BENCHMARK(dress)->Unit(benchmark::kMicrosecond);

void sleeve(benchmark::State &state)
{
    draft<lxVtachnoyRukav, lxVtRukav_setting_c>(state);
}
BENCHMARK(sleeve)->Unit(benchmark::kMicrosecond);

// Every one of the 70 standard sizes, one new pattern each (construction with its dialog
// included), as a batch export would.
void dressEveryStandardSize(benchmark::State &state)
{
    SizeStore &store = SizeStore::instance();
    QList<measure_c> records;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        records += store.sizes().values();
    }
    for (auto _ : state) {
        for (const measure_c &m : records) {
            LXplatye lekalo;
            lekalo.setSettings(PresetConversion<platye_setting_c>::fromPreset(m));
            lekalo.buildLekalo();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetItemsProcessed(state.iterations() * records.size());
}
BENCHMARK(dressEveryStandardSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
