// Tests of the page grid: how a scene is cut into page windows, and the preview tile geometry.
#include "print/pagegrid.h"

#include <QPageSize>
#include <QtTest>

#include <limits>

namespace {
// The layout has zero margins, so for the named papers the 20 mm lost on each side comes from
// PageGrid itself.
QPageLayout paper(QPageSize::PageSizeId id, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(id), orientation, QMarginsF());
}
} // namespace

class TestPageGrid : public QObject
{
    Q_OBJECT
private slots:
    void columnsAndRows_data()
    {
        QTest::addColumn<QRectF>("scene");
        QTest::addColumn<int>("paperId");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSizeF>("page");

        const int portrait = QPageLayout::Portrait, landscape = QPageLayout::Landscape;
        // A4 is 210 x 297 mm: 170 x 257 inside 20 mm margins.
        QTest::newRow("400x250 on A4 portrait") << QRectF(0, 0, 400, 250) << int(QPageSize::A4) << portrait << 3 << 1 << QSizeF(170, 257);
        // Only the scene's width and height matter, not where it lies: the shifted origin still
        // gives 3 x 1.
        QTest::newRow("origin far from zero") << QRectF(-123.5, 4000, 400, 250) << int(QPageSize::A4) << portrait << 3 << 1 << QSizeF(170, 257);
        // 340 = 2 x 170 and 257 is one page height, so a scene that fits exactly takes no extra
        // page.
        QTest::newRow("exactly two pages wide") << QRectF(0, 0, 340, 257) << int(QPageSize::A4) << portrait << 2 << 1 << QSizeF(170, 257);
        // Any excess opens a new page: 340.1 / 170 rounds up to 3 columns and 257.1 / 257 rounds
        // up to 2 rows.
        QTest::newRow("a tenth of a mm more") << QRectF(0, 0, 340.1, 257.1) << int(QPageSize::A4) << portrait << 3 << 2 << QSizeF(170, 257);
        // Landscape turns the page to 257 x 170: ceil(400 / 257) = 2 and ceil(250 / 170) = 2.
        QTest::newRow("400x250 on A4 landscape") << QRectF(0, 0, 400, 250) << int(QPageSize::A4) << landscape << 2 << 2 << QSizeF(257, 170);
        // A3 is 297 x 420 mm.
        QTest::newRow("400x250 on A3 portrait") << QRectF(0, 0, 400, 250) << int(QPageSize::A3) << portrait << 2 << 1 << QSizeF(257, 380);
        // Letter is 8.5 x 11 in = 215.9 x 279.4 mm.
        QTest::newRow("400x250 on Letter") << QRectF(0, 0, 400, 250) << int(QPageSize::Letter) << portrait << 3 << 2 << QSizeF(175.9, 239.4);
        // A scene with no area gives no columns or rows, yet the page size is still that of the
        // paper.
        QTest::newRow("empty scene") << QRectF() << int(QPageSize::A4) << portrait << 0 << 0 << QSizeF(170, 257);
        QTest::newRow("flat scene") << QRectF(0, 0, 100, 0) << int(QPageSize::A4) << portrait << 0 << 0 << QSizeF(170, 257);
    }

    void columnsAndRows()
    {
        QFETCH(QRectF, scene);
        QFETCH(int, paperId);
        QFETCH(int, orientation);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSizeF, page);

        // Paper and orientation travel as int columns and are cast back to their enums here.
        const PageGrid grid = PageGrid::forLayout(scene, paper(QPageSize::PageSizeId(paperId),
                                                               QPageLayout::Orientation(orientation)));
        QCOMPARE(grid.columns(), columns);
        QCOMPARE(grid.rows(), rows);
        QCOMPARE(grid.count(), columns * rows);
        // Letter's size comes from inches, so the page size is compared within a tolerance rather
        // than exactly.
        QVERIFY(qAbs(grid.pageSize().width() - page.width()) < 1e-6);
        QVERIFY(qAbs(grid.pageSize().height() - page.height()) < 1e-6);
    }

    void windowsTouchAndTheLastSticksOut()
    {
        const PageGrid grid = PageGrid::forLayout(QRectF(0, 0, 400, 250), paper(QPageSize::A4, QPageLayout::Portrait));
        // Windows start at multiples of the page width and all have the full page size.
        QCOMPARE(grid.window(0, 0), QRectF(0, 0, 170, 257));
        QCOMPARE(grid.window(1, 0), QRectF(170, 0, 170, 257));
        QCOMPARE(grid.window(2, 0), QRectF(340, 0, 170, 257));
        // The last window ends at 510, 110 mm past the scene's right edge at 400. Windows are not
        // clipped to the scene.
        QCOMPARE(grid.window(2, 0).right() - 400, 110.0);
        // With a single row, the one-index form gives the same window as (2, 0).
        QCOMPARE(grid.window(2), grid.window(2, 0));
    }

    void brokenScenesGiveNoPages_data()
    {
        QTest::addColumn<QRectF>("scene");
        const qreal inf = std::numeric_limits<qreal>::infinity();
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        // NaN or infinite coordinates cannot be divided into pages, so each must give an empty
        // grid.
        QTest::newRow("not a number") << QRectF(nan, 0, 100, 100);
        QTest::newRow("infinite width") << QRectF(0, 0, inf, 100);
        QTest::newRow("infinite left") << QRectF(-inf, 0, 100, 100);
        // 1e7 mm is ten kilometres, which is expected to be refused rather than cut into tens of
        // thousands of pages.
        QTest::newRow("ten kilometres") << QRectF(0, 0, 1e7, 1e7);
        // ceil(170001 / 170) = 1001 columns, and such a row must give no pages at all.
        QTest::newRow("a thousand and one pages in a row") << QRectF(0, 0, 170 * 1000 + 1, 10);
    }

    void brokenScenesGiveNoPages()
    {
        QFETCH(QRectF, scene);
        const PageGrid grid = PageGrid::forLayout(scene, paper(QPageSize::A4, QPageLayout::Portrait));
        // Being empty also means zero columns and zero rows, not just a count of zero.
        QVERIFY(grid.isEmpty());
        QCOMPARE(grid.columns(), 0);
        QCOMPARE(grid.rows(), 0);
    }

    void paperSmallerThanItsMarginsGivesNoPages()
    {
        // A10 is 26 x 37 mm: nothing is left inside 20 mm margins.
        QVERIFY(PageGrid::forLayout(QRectF(0, 0, 10, 10), paper(QPageSize::A10, QPageLayout::Portrait)).isEmpty());
    }

    void unknownPaperFallsBack()
    {
        // A default QPageLayout is invalid, and the grid then uses a 200 x 287 paper.
        const PageGrid grid = PageGrid::forLayout(QRectF(0, 0, 400, 250), QPageLayout());
        QCOMPARE(grid.paperSize(), QSizeF(200, 287));
        // Here the page is only 5 mm smaller than the paper each way, unlike the 40 mm of the
        // named papers.
        QCOMPARE(grid.pageSize(), QSizeF(195, 282));
        QCOMPARE(grid.columns(), 3);   // 195 and 390 start left of 400
        QCOMPARE(grid.rows(), 1);
    }

    void previewTiles_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSizeF>("tile");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSize>("area");
        // r = 210 / 297 = 0.70707: tile 200 r = 141.41, picture 180 r = 127.27,
        // area 127.27 * 170 / 210 = 103.03 and 180 * 257 / 297 = 155.76, truncated.
        QTest::newRow("A4 portrait") << int(QPageLayout::Portrait) << QSizeF(141.414, 200) << QSizeF(127.273, 180) << QSize(103, 155);
        // r = 297 / 210 = 1.41429: tile 200 / r = 141.41, the area is the portrait one turned.
        QTest::newRow("A4 landscape") << int(QPageLayout::Landscape) << QSizeF(200, 141.414) << QSizeF(180, 127.273) << QSize(155, 103);
    }

    void previewTiles()
    {
        QFETCH(int, orientation);
        QFETCH(QSizeF, tile);
        QFETCH(QSizeF, picture);
        QFETCH(QSize, area);
        const PageGrid grid = PageGrid::forLayout(QRectF(0, 0, 400, 250),
                                                  paper(QPageSize::A4, QPageLayout::Orientation(orientation)));
        // When the tile size misses, its actual width and height are printed.
        QVERIFY2(qAbs(grid.tileSize().width() - tile.width()) < 1e-3 && qAbs(grid.tileSize().height() - tile.height()) < 1e-3,
                 qPrintable(QStringLiteral("%1 x %2").arg(grid.tileSize().width()).arg(grid.tileSize().height())));
        QVERIFY(qAbs(grid.paperPictureSize().width() - picture.width()) < 1e-3);
        QVERIFY(qAbs(grid.paperPictureSize().height() - picture.height()) < 1e-3);
        // The area is integral and truncated, so it is compared exactly.
        QCOMPARE(grid.areaSize(), area);
    }

    void markListSize()
    {
        // Three cells of 20 mm with two gaps of 2 mm; one row.
        const PageGrid grid = PageGrid::forLayout(QRectF(0, 0, 400, 250), paper(QPageSize::A4, QPageLayout::Portrait));
        // The cell count follows the grid's 3 columns and 1 row: 3 x 20 + 2 x 2 = 64 wide, 20
        // high.
        QCOMPARE(grid.markListSize(), QSizeF(64, 20));
    }
};

QTEST_GUILESS_MAIN(TestPageGrid)
#include "tst_pagegrid.moc"
