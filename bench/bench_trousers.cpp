// Benchmarks of drafting the trousers in process: the construction alone (setSettings +
// buildLekalo, pieces, labels and annotation included), and every standard size in a row.
#include "garments/menstrousers/lxmanbruki.h"
#include "garments/womenstrousers/lxbruki.h"
#include "measure/sizestore.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Labels of earlier builds are released by deferred deletion; release them as the window would.
void releaseOldLabels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_WomenTrousersDraft(benchmark::State &state)
{
    lxBruki lekalo;
    lekalo.setSettings(lxBrukiSetting_c());
    for (auto _ : state) {
        lekalo.buildLekalo();
        releaseOldLabels();
    }
}
BENCHMARK(BM_WomenTrousersDraft)->Unit(benchmark::kMicrosecond);

void BM_MenTrousersDraft(benchmark::State &state)
{
    lxManBruki lekalo;
    lekalo.setSettings(lxManBrukiSetting_c());
    for (auto _ : state)
        lekalo.buildLekalo();
}
BENCHMARK(BM_MenTrousersDraft)->Unit(benchmark::kMicrosecond);

// All 70 standard records, one pattern each time, as a sweep of the size table does.
template <class Pattern, class Record>
void draftEverySize(benchmark::State &state)
{
    QVector<Record> records;
    SizeStore &store = SizeStore::instance();
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            records.append(PresetConversion<Record>::fromPreset(it.value()));
    }
    Pattern lekalo;
    for (auto _ : state) {
        for (const Record &r : std::as_const(records)) {
            lekalo.setSettings(r);
            lekalo.buildLekalo();
        }
        releaseOldLabels();
    }
    state.counters["drafts"] = benchmark::Counter(double(records.size()) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}

void BM_WomenTrousersEverySize(benchmark::State &state)
{
    draftEverySize<lxBruki, lxBrukiSetting_c>(state);
}
BENCHMARK(BM_WomenTrousersEverySize)->Unit(benchmark::kMillisecond);

void BM_MenTrousersEverySize(benchmark::State &state)
{
    draftEverySize<lxManBruki, lxManBrukiSetting_c>(state);
}
BENCHMARK(BM_MenTrousersEverySize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);   // the patterns' parameter dialogs are widgets
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
