// Benchmarks of printing a large pattern: cutting it into A4 sheets, building the dialog's
// page pictures, and writing the whole PDF.
#include "garments/straightskirt/lxskirt.h"
#include "print/printpagesselect.h"
#include "print/sheetprinter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());

// A long straight skirt (half waist 40 cm, half hip 55 cm, length 100 cm): 4 x 4 A4 sheets.
struct LargeSkirt
{
    LargeSkirt()
    {
        lxskirt_settings_c s;
        s.halfWaist = 400;
        s.halfHip = 550;
        s.skirtLength = 1000;
        s.backWaistLength = 420;
        skirt = new LXskirt;
        skirt->setSettings(s);
        skirt->buildLekalo();
        skirt->addToScene(&scene);
    }
    QGraphicsScene scene;
    LXskirt *skirt;   // owned by the scene
};

void BM_TileSheets(benchmark::State &state)
{
    LargeSkirt pattern;
    for (auto _ : state) {
        const SheetPrinter printer(&pattern.scene, a4);
        benchmark::DoNotOptimize(printer.allSheets(true));
    }
    state.counters["sheets"] = SheetPrinter(&pattern.scene, a4).grid().count();
}
BENCHMARK(BM_TileSheets)->Unit(benchmark::kMicrosecond);

// What opening the print dialog costs: the page pictures with their mark lists.
void BM_PagePictures(benchmark::State &state)
{
    LargeSkirt pattern;
    QGraphicsView view(&pattern.scene);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintPagesSelect grid;
    grid.setPrinter(&printer);
    grid.setView(&view);
    for (auto _ : state) {
        grid.rebuildPages();
        grid.setMarksVisible(true);
    }
    state.counters["sheets"] = int(grid.pages().size());
}
BENCHMARK(BM_PagePictures)->Unit(benchmark::kMillisecond);

void BM_WritePdf(benchmark::State &state)
{
    LargeSkirt pattern;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("skirt.pdf"));
    const SheetPrinter printer(&pattern.scene, a4);
    const QVector<Sheet> sheets = printer.allSheets(true);
    int written = 0;
    for (auto _ : state)
        written = printer.writePdf(file, sheets);
    state.counters["sheets"] = written;
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);   // fonts for the labels; the skirt's dialog is a widget
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
