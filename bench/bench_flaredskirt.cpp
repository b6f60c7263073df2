// Benchmarks of drafting the flared skirts in-process: setSettings + buildLekalo for each
// kind, 164/44 on a zipper (half waist 32.8 cm, half hip 46, length 57, back waist 40).
#include "garments/flaredskirt/lxskirtklesh.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void BM_DraftFlaredSkirt(benchmark::State &state)
{
    skirt_klesh_setting_c s;
    s.halfWaist = 328;
    s.halfHip = 460;
    s.skirtLength = 570;
    s.backWaistLength = 400;
    s.setKind(int(state.range(0)));
    LXskirtKlesh skirt;
    skirt.setSizeName(QStringLiteral("44"));
    for (auto _ : state) {
        skirt.setSettings(s);
        skirt.buildLekalo();
        // The labels of the last build are released as the event loop would release them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(skirt.ownOutline().elementCount());
    }
    state.SetLabel(QStringLiteral("kind %1").arg(s.kind).toStdString());
}
// 0 sun, 1 half sun, 2 bell, 3 flared with darts, 4 medium bell, 5 small bell.
BENCHMARK(BM_DraftFlaredSkirt)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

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
