// Tests of sheet printing: joining edges, mark lists, and PDF files read back at true scale.
#include "print/sheetprinter.h"
#include "support/pdfprobe.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

const QPageLayout a4Portrait(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
constexpr int pxPerMm = 4;   // raster used for painted sheets

// A whole A4 sheet painted in white at pxPerMm, the sheet drawn inside the 20 mm margins.
QImage paintSheet(QGraphicsScene *scene, const PageGrid &grid, const Sheet &sheet)
{
    QImage image(210 * pxPerMm, 297 * pxPerMm, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pxPerMm, pxPerMm);
    painter.translate(PageGrid::marginMm, PageGrid::marginMm);
    SheetPrinter::renderSheet(&painter, scene, grid, sheet);
    return image;
}

// Dark pixels in the rectangle given in mm of the paper.
int darkPixels(const QImage &image, const QRectF &mm)
{
    const QRect px = QRectF(mm.x() * pxPerMm, mm.y() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm).toRect();
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            n += isDark(image, x, y) ? 1 : 0;
    return n;
}

// A name written by an item's own paint, as pattern pieces name their control lines: in the
// painter's font, centred in a 20 mm high band below the item's position.
class PaintedName : public QGraphicsItem
{
public:
    QRectF boundingRect() const override { return QRectF(0, 0, 110, 20); }   // room for the name in the default font
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->drawText(boundingRect(), Qt::AlignCenter | Qt::TextDontClip, QStringLiteral("Линия бедер"));
    }
};

// A frame without a pen fixes the scene rectangle; lines of known length lie inside it.
struct RulerScene
{
    explicit RulerScene(const QRectF &frame)
    {
        auto *box = scene.addRect(frame, Qt::NoPen);
        Q_UNUSED(box);
    }
    QGraphicsLineItem *addLine(const QLineF &line)
    {
        QPen pen(Qt::black, 0.5);
        pen.setCapStyle(Qt::FlatCap);
        return scene.addLine(line, pen);
    }
    QGraphicsScene scene;
};

} // namespace

class TestSheetPrinter : public QObject
{
    Q_OBJECT
private slots:
    void joiningEdgesOnlyTowardNeighbours_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("single page") << 1 << 1 << 0 << 0 << false << false << false << false;
        QTest::newRow("first of three") << 3 << 1 << 0 << 0 << false << true << false << false;
        QTest::newRow("middle of three") << 3 << 1 << 1 << 0 << true << true << false << false;
        QTest::newRow("last of three") << 3 << 1 << 2 << 0 << true << false << false << false;
        QTest::newRow("top of a column") << 1 << 2 << 0 << 0 << false << false << false << true;
        QTest::newRow("centre of 3x3") << 3 << 3 << 1 << 1 << true << true << true << true;
        QTest::newRow("bottom right of 2x2") << 2 << 2 << 1 << 1 << true << false << true << false;
    }

    void joiningEdgesOnlyTowardNeighbours()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, top);
        QFETCH(bool, bottom);

        // Just under columns x rows pages, so that the grid has exactly that many.
        const PageGrid grid = PageGrid::forLayout(QRectF(0, 0, columns * 170 - 5, rows * 257 - 5), a4Portrait);
        QCOMPARE(grid.columns(), columns);
        QCOMPARE(grid.rows(), rows);
        const QImage image = paintSheet(nullptr, grid, Sheet{column, row, false, {}});

        // Strips 1 mm wide along the printable area's edges (x 20..190, y 20..277 on paper),
        // leaving out the corners where two edges meet.
        QCOMPARE(darkPixels(image, QRectF(19.5, 25, 1, 247)) > 0, left);
        QCOMPARE(darkPixels(image, QRectF(189.5, 25, 1, 247)) > 0, right);
        QCOMPARE(darkPixels(image, QRectF(25, 19.5, 160, 1)) > 0, top);
        QCOMPARE(darkPixels(image, QRectF(25, 276.5, 160, 1)) > 0, bottom);
    }

    void markListFillsTheSheetsOwnCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("third") << 2;
    }

    void markListFillsTheSheetsOwnCell()
    {
        QFETCH(int, column);
        const PageGrid grid = PageGrid::forLayout(QRectF(0, 0, 400, 250), a4Portrait);
        // Centred mark list: 64 x 20 mm around (85, 128.5) of the page, so cell i spans
        // x = 53 + 22 i .. 73 + 22 i and y = 118.5 .. 138.5; on paper, 20 mm more each way.
        // The middle 10 x 10 mm of a cell is 40 x 40 px.
        const QImage image = paintSheet(nullptr, grid, Sheet{column, 0, true, QPointF(85, 128.5)});
        for (int cell = 0; cell < 3; ++cell) {
            const QRectF inside(73 + 22 * cell + 5, 138.5 + 5, 10, 10);
            const int dark = darkPixels(image, inside);
            if (cell == column)
                QCOMPARE(dark, 40 * 40);
            else
                QCOMPARE(dark, 0);
        }
        // The heavy top edge of a cell, the thin left edge of an empty one.
        QVERIFY(darkPixels(image, QRectF(73 + 22 * ((column + 1) % 3) + 5, 138.5 - 0.4, 10, 0.8)) > 0);
    }

    void hiddenMarkListPrintsNothing()
    {
        const PageGrid grid = PageGrid::forLayout(QRectF(0, 0, 400, 250), a4Portrait);
        const QImage image = paintSheet(nullptr, grid, Sheet{1, 0, false, QPointF(85, 128.5)});
        QCOMPARE(darkPixels(image, QRectF(60, 130, 90, 30)), 0);
    }

    void allSheetsRowByRowWithMarksInAnEmptyCorner()
    {
        QGraphicsScene scene;
        scene.addRect(QRectF(0, 0, 400, 300), Qt::NoPen);
        const SheetPrinter printer(&scene, a4Portrait);
        const QVector<Sheet> sheets = printer.allSheets(true);
        QCOMPARE(sheets.size(), 6);   // 3 columns, 2 rows
        QCOMPARE(sheets.at(3).column, 0);
        QCOMPARE(sheets.at(3).row, 1);
        // Nothing drawn: the first place, the top-left corner 3 mm in, for the 64 x 42 mm list.
        QCOMPARE(sheets.at(4).markCentre, QPointF(3 + 32, 3 + 21));
        QVERIFY(!printer.allSheets(false).at(0).marks);
    }

    // A PDF read back: page count and size, and 100 mm / 200 mm lines measured on the page.
    void pdfAtTrueScale_data()
    {
        QTest::addColumn<int>("paperId");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSizeF>("pagePt");
        // Whole-point page sizes of the PDF format: A4 595 x 842, A3 842 x 1191, Letter 612 x 792.
        QTest::newRow("A4 portrait") << int(QPageSize::A4) << int(QPageLayout::Portrait) << QSizeF(595, 842);
        QTest::newRow("A3 landscape") << int(QPageSize::A3) << int(QPageLayout::Landscape) << QSizeF(1191, 842);
        QTest::newRow("Letter portrait") << int(QPageSize::Letter) << int(QPageLayout::Portrait) << QSizeF(612, 792);
    }

    void pdfAtTrueScale()
    {
        if (!havePoppler())
            QSKIP("pdfinfo and pdftoppm are needed (scripts/install-deps.sh installs them)");
        QFETCH(int, paperId);
        QFETCH(int, orientation);
        QFETCH(QSizeF, pagePt);

        // One page: a 150 x 200 mm frame with a 100 mm line across and a 150 mm line down.
        RulerScene ruler(QRectF(0, 0, 150, 200));
        ruler.addLine(QLineF(10, 10, 110, 10));
        ruler.addLine(QLineF(5, 20, 5, 170));
        const SheetPrinter printer(&ruler.scene, QPageLayout(QPageSize(QPageSize::PageSizeId(paperId)),
                                                             QPageLayout::Orientation(orientation), QMarginsF()));
        QCOMPARE(printer.grid().count(), 1);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ruler.pdf"));
        QString error;
        QCOMPARE(printer.writePdf(file, printer.allSheets(false), {}, &error), 1);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const PdfPages pages = readPdfPages(file);
        QVERIFY(pages.ok);
        QCOMPARE(pages.count, 1);
        QCOMPARE(pages.sizesPt.value(0), pagePt);

        // 254 dpi is 10 px per mm. The scene's corner lies at the 20 mm margin, so the
        // across line runs from x = 30 to 130 mm at y = 30 mm, the down line from y = 40 to
        // 190 mm at x = 25 mm: within 0.2 mm (2 px) in place and in length.
        const QImage page = renderPdfPage(file, 1, 254);
        QVERIFY(!page.isNull());
        const auto across = darkRunInRow(page, 300);
        QVERIFY2(qAbs(across.first - 300) <= 2, qPrintable(QString::number(across.first)));
        QVERIFY2(qAbs(across.second + 1 - across.first - 1000) <= 2, qPrintable(QString::number(across.second + 1 - across.first)));
        const auto down = darkRunInColumn(page, 250);
        QVERIFY2(qAbs(down.first - 400) <= 2, qPrintable(QString::number(down.first)));
        QVERIFY2(qAbs(down.second + 1 - down.first - 1500) <= 2, qPrintable(QString::number(down.second + 1 - down.first)));
    }

    // A printer that prints 100 mm as 98.5 mm across and 101.2 mm down gets sheets stretched
    // by 100 / 98.5 and 100 / 101.2 about the printable area's centre (105, 148.5 mm on A4):
    // on the PDF a 100 mm line then measures 101.52 mm across and 98.81 mm down.
    void correctionStretchesAboutTheSheetsCentre_data()
    {
        QTest::addColumn<double>("measuredX");
        QTest::addColumn<double>("measuredY");
        QTest::newRow("none") << 100.0 << 100.0;
        QTest::newRow("98.5 x 101.2") << 98.5 << 101.2;
        QTest::newRow("broken factors print as they are") << 0.0 << qQNaN();
    }

    void correctionStretchesAboutTheSheetsCentre()
    {
        if (!havePoppler())
            QSKIP("pdftoppm is needed");
        QFETCH(double, measuredX);
        QFETCH(double, measuredY);
        const bool sound = measuredX > 0 && measuredY > 0;
        const double sx = sound ? 100 / measuredX : 1, sy = sound ? 100 / measuredY : 1;

        RulerScene ruler(QRectF(0, 0, 150, 200));
        ruler.addLine(QLineF(10, 10, 110, 10));
        ruler.addLine(QLineF(5, 20, 5, 120));
        SheetPrinter printer(&ruler.scene, a4Portrait);
        printer.setCorrection(sound ? QSizeF(sx, sy) : QSizeF(measuredX, measuredY));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("corrected.pdf"));
        QCOMPARE(printer.writePdf(file, printer.allSheets(false)), 1);
        const QImage page = renderPdfPage(file, 1, 254);
        QVERIFY(!page.isNull());

        // Unstretched, the across line lies at y = 30 mm from x = 30 mm on paper, the down
        // line at x = 25 mm from y = 40 mm; stretched, a paper point p goes to
        // centre + (p - centre) s. At 10 px per mm.
        const auto px = [](double mm, double centre, double s) { return (centre + (mm - centre) * s) * 10; };
        const auto across = darkRunInRow(page, qRound(px(30, 148.5, sy)));
        const auto down = darkRunInColumn(page, qRound(px(25, 105, sx)));
        QVERIFY2(qAbs(across.first - px(30, 105, sx)) <= 2, qPrintable(QString::number(across.first)));
        QVERIFY2(qAbs(across.second + 1 - across.first - 1000 * sx) <= 2,
                 qPrintable(QString::number(across.second + 1 - across.first)));
        QVERIFY2(qAbs(down.first - px(40, 148.5, sy)) <= 2, qPrintable(QString::number(down.first)));
        QVERIFY2(qAbs(down.second + 1 - down.first - 1000 * sy) <= 2,
                 qPrintable(QString::number(down.second + 1 - down.first)));
    }

    // One A4 page (170 x 257 mm inside the margins) with ink in some places; the 64 x 20 mm
    // list of a three-sheet row (or 174 x 20 mm of eight) goes where it covers none.
    void markListStartsWhereItCoversNoInk_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<QRectF>>("ink");
        QTest::addColumn<QPointF>("centre");
        const QList<QRectF> none;
        const QRectF topBand(0, 8, 170, 1);
        const QRectF leftBand(30, 0, 1, 256);
        const QList<QRectF> corners{QRectF(10, 8, 20, 20), QRectF(140, 8, 20, 20), QRectF(10, 230, 20, 20),
                                    QRectF(140, 230, 20, 20)};
        // Centres: 3 + 32 = 35 and 170 - 35 = 135 across, 3 + 10 = 13 and 257 - 13 = 244 down.
        QTest::newRow("empty page: top left") << 3 << none << QPointF(35, 13);
        QTest::newRow("a line across the top: bottom left") << 3 << QList<QRectF>{topBand} << QPointF(35, 244);
        QTest::newRow("top and left lines: bottom right") << 3 << QList<QRectF>{topBand, leftBand} << QPointF(135, 244);
        QTest::newRow("every corner inked: top middle") << 3 << corners << QPointF(85, 13);
        QTest::newRow("wider than the page: centred across") << 8 << QList<QRectF>{QRectF(0, 20, 170, 1)}
                                                            << QPointF(85, 244);
    }

    void markListStartsWhereItCoversNoInk()
    {
        QFETCH(int, columns);
        QFETCH(QList<QRectF>, ink);
        QFETCH(QPointF, centre);
        QGraphicsScene scene;
        // The first page of a row of columns pages, 200 mm high.
        scene.addRect(QRectF(0, 0, columns * 170 - 1, 200), Qt::NoPen);
        for (const QRectF &r : ink)
            scene.addRect(r, QPen(Qt::black, 0.5));
        const SheetPrinter printer(&scene, a4Portrait);
        QCOMPARE(printer.grid().columns(), columns);
        QCOMPARE(printer.allSheets(true).at(0).markCentre, centre);
    }

    // Text lays out for the screen; printed at another resolution its glyphs would outgrow
    // the box the scene gives it (at 1200 dpi, twelve times).
    void textPrintsInsideItsBox_data()
    {
        QTest::addColumn<bool>("painted");
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("text item") << false << 0.0 << 1.0;
        QTest::newRow("text item turned along a seam") << false << 90.0 << 1.0;
        QTest::newRow("text item scaled like the annotation") << false << 0.0 << 0.4;
        QTest::newRow("name painted by its item") << true << 0.0 << 1.0;
    }

    void textPrintsInsideItsBox()
    {
        if (!havePoppler())
            QSKIP("pdftoppm is needed");
        QFETCH(bool, painted);
        QFETCH(qreal, angle);
        QFETCH(qreal, scale);
        RulerScene ruler(QRectF(0, 0, 150, 200));
        QGraphicsItem *text = nullptr;
        if (painted) {
            text = new PaintedName;
            ruler.scene.addItem(text);
            text->setPos(20, 60);
        } else {
            auto *label = ruler.scene.addText(QString());
            label->setHtml(QStringLiteral("<center>Перед<br>(1 деталь)</center>"));
            label->setTextWidth(60);
            text = label;
        }
        if (!painted)
            text->setPos(60, 60);
        text->setRotation(angle);
        text->setScale(scale);
        const QRectF box = text->sceneBoundingRect();
        QVERIFY2(box.width() > 10 && box.left() > 0 && box.right() < 150 && box.bottom() < 200,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        const SheetPrinter printer(&ruler.scene, a4Portrait);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("text.pdf"));
        QCOMPARE(printer.writePdf(file, printer.allSheets(false)), 1);
        const QImage page = renderPdfPage(file, 1, 254);
        QVERIFY(!page.isNull());

        // On paper the box lies 20 mm further right and down; 10 px per mm.
        const QRect inside = QRectF((20 + box.x()) * 10, (20 + box.y()) * 10, box.width() * 10, box.height() * 10)
                                     .toAlignedRect();
        int ink = 0, outside = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (!isDark(page, x, y))
                    continue;
                (inside.contains(x, y) ? ink : outside) += 1;
            }
        }
        QVERIFY(ink > 50);
        QCOMPARE(outside, 0);
    }

    void stoppedPdfKeepsThePagesPrinted()
    {
        if (!havePoppler())
            QSKIP("pdfinfo is needed");
        QGraphicsScene scene;
        scene.addRect(QRectF(0, 0, 4 * 170 - 1, 3 * 257 - 1));   // 12 sheets
        const SheetPrinter printer(&scene, a4Portrait);
        QCOMPARE(printer.grid().count(), 12);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("stopped.pdf"));
        QList<int> told;
        const int printed = printer.writePdf(file, printer.allSheets(true), [&told](int n) {
            told << n;
            return n < 2;
        });
        QCOMPARE(printed, 2);
        QCOMPARE(told, QList<int>({1, 2}));
        const PdfPages pages = readPdfPages(file);
        QVERIFY(pages.ok);
        QCOMPARE(pages.count, 2);
    }

    void noSheetsWritesNoFile()
    {
        QGraphicsScene scene;
        const SheetPrinter printer(&scene, a4Portrait);   // empty scene: no pages
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("none.pdf"));
        QCOMPARE(printer.writePdf(file, printer.allSheets(true)), 0);
        QVERIFY(!QFile::exists(file));
    }

    void unwritableFileIsAnErrorAndKeepsNothing()
    {
        QGraphicsScene scene;
        scene.addRect(QRectF(0, 0, 100, 100));
        const SheetPrinter printer(&scene, a4Portrait);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("missing-folder/out.pdf"));
        QString error;
        QCOMPARE(printer.writePdf(file, printer.allSheets(true), {}, &error), -1);
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_MAIN(TestSheetPrinter)
#include "tst_sheetprinter.moc"
