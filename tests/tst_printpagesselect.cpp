// Tests of the page grid widget: tiles, Shift-click, mark lists shown, hidden and dragged.
#include "print/pagemark.h"
#include "print/printpagesselect.h"
#include "print/printpreviewpage.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A 400 x 250 mm pattern on A4 with no printer behind it.
struct GridFixture
{
    GridFixture()
        : printer(QPrinter::ScreenResolution)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        scene.addRect(QRectF(0, 0, 400, 250), Qt::NoPen);
        view.setScene(&scene);
        grid.setPrinter(&printer);
        grid.setView(&view);
        grid.rebuildPages();
        grid.setMarksVisible(true);
    }
    QList<bool> checks() const
    {
        QList<bool> result;
        for (const PrintPreviewPage *page : grid.pages())
            result << page->isChecked();
        return result;
    }
    QPrinter printer;
    QGraphicsScene scene;
    QGraphicsView view;
    PrintPagesSelect grid;
};

void drag(QWidget *w, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(w, Qt::LeftButton, modifiers, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, modifiers, to);
}

} // namespace

class TestPrintPagesSelect : public QObject
{
    Q_OBJECT
private slots:
    void tilesTouchInOneRow()
    {
        GridFixture f;
        QCOMPARE(f.grid.columns(), 3);
        QCOMPARE(f.grid.rows(), 1);
        QCOMPARE(f.grid.pages().size(), 3);
        // A4 portrait tiles are 200 r = 141.4 px wide and 200 px high.
        for (int i = 0; i < 3; ++i) {
            const PrintPreviewPage *page = f.grid.pages().at(i);
            QCOMPARE(page->geometry(), QRect(i * 141, 0, 141, 200));
            QCOMPARE(page->column(), i);
            QCOMPARE(page->row(), 0);
            QCOMPARE(page->mark()->activePos(), QPoint(i, 0));
            QCOMPARE(page->mark()->marksCount(), QSize(3, 1));
            QVERIFY(page->isChecked());
        }
        QCOMPARE(f.grid.pages().at(2)->sourceRect(), QRectF(340, 0, 170, 257));
        QCOMPARE(f.grid.minimumSize(), QSize(3 * 141, 200));
    }

    void landscapeRebuildsTheTiles()
    {
        GridFixture f;
        f.printer.setPageOrientation(QPageLayout::Landscape);
        f.grid.rebuildPages();
        // Page 257 x 170 mm: 2 x 2 windows; tiles 200 px wide, 200 / r = 141.4 px high.
        QCOMPARE(f.grid.columns(), 2);
        QCOMPARE(f.grid.rows(), 2);
        QCOMPARE(f.grid.pages().size(), 4);
        QCOMPARE(f.grid.pages().at(3)->geometry(), QRect(200, 141, 200, 141));
        QCOMPARE(f.grid.pages().at(3)->mark()->marksCount(), QSize(2, 2));
    }

    void otherPaperRebuildsWithItsPageSize()
    {
        GridFixture f;
        f.printer.setPageSize(QPageSize(QPageSize::A3));
        f.grid.rebuildPages();
        // A3 is 297 x 420 mm: pages of 257 x 380 mm, two of them across 400 mm.
        QCOMPARE(f.grid.pageGrid().pageSize(), QSizeF(257, 380));
        QCOMPARE(f.grid.pages().size(), 2);
        QCOMPARE(f.grid.pages().at(1)->sourceRect(), QRectF(257, 0, 257, 380));
    }

    void noSceneNoPages()
    {
        QPrinter printer;
        PrintPagesSelect grid;
        grid.setPrinter(&printer);
        grid.rebuildPages();
        QVERIFY(grid.pages().isEmpty());
        QVERIFY(grid.checkedSheets().isEmpty());
    }

    void clickingCheckBoxes_data()
    {
        QTest::addColumn<QList<int>>("clicks");   // page index; negative: -(index + 1) with Shift
        QTest::addColumn<QList<bool>>("checked");
        QTest::newRow("plain click unchecks one") << QList<int>{1} << QList<bool>{true, false, true};
        QTest::newRow("Shift-click unchecks all") << QList<int>{-2} << QList<bool>{false, false, false};
        QTest::newRow("Shift-click on an unchecked page checks all") << QList<int>{0, -1} << QList<bool>{true, true, true};
        QTest::newRow("plain clicks after Shift-click") << QList<int>{-3, 2} << QList<bool>{false, false, true};
    }

    void clickingCheckBoxes()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<bool>, checked);
        GridFixture f;
        f.grid.show();
        QSignalSpy changed(&f.grid, &PrintPagesSelect::checksChanged);
        for (int click : clicks) {
            const bool shift = click < 0;
            QCheckBox *box = f.grid.pages().at(shift ? -click - 1 : click)->checkBox();
            QTest::mouseClick(box, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, box->rect().center());
        }
        QCOMPARE(f.checks(), checked);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(f.grid.checkedSheets().size(), int(checked.count(true)));
    }

    void hiddenMarksLeaveThePictureAndThePrint()
    {
        GridFixture f;
        f.grid.show();
        PrintPreviewPage *page = f.grid.pages().at(1);
        // The middle page's own cell is the block's middle one, at the picture's centre.
        const QPoint centre = page->mark()->geometry().center();
        QCOMPARE(qGray(page->grab().toImage().pixel(centre)), 0);
        QVERIFY(page->sheet().marks);

        f.grid.setMarksVisible(false);
        for (const PrintPreviewPage *p : f.grid.pages()) {
            QVERIFY(p->mark()->isHidden());
            QVERIFY(!p->sheet().marks);
        }
        QVERIFY(qGray(page->grab().toImage().pixel(centre)) > 200);

        // Printed: the middle of the sheet (85, 128.5 mm) stays white, at 2 px per mm.
        QImage print(170 * 2, 257 * 2, QImage::Format_Grayscale8);
        print.fill(Qt::white);
        {
            QPainter painter(&print);
            painter.scale(2, 2);
            page->renderPage(&painter);
        }
        QVERIFY(qGray(print.pixel(170, 257)) > 200);

        f.grid.setMarksVisible(true);
        QVERIFY(!page->mark()->isHidden());
        QVERIFY(page->sheet().marks);
    }

    void draggingMarks()
    {
        GridFixture f;
        f.grid.show();
        PageMark *first = f.grid.pages().at(0)->mark();
        PageMark *second = f.grid.pages().at(1)->mark();
        // On an empty page the 64 x 20 mm list starts in the top-left corner, 3 mm in.
        QCOMPARE(first->centreMm(), QPointF(3 + 32, 3 + 10));
        // Started in the page's middle there is room to drag every way.
        for (const PrintPreviewPage *page : f.grid.pages())
            page->mark()->setStartCentre(QPointF(85, 128.5));
        const QPoint start = first->pos();
        const QPointF centreMm = first->centreMm();
        QCOMPARE(centreMm, QPointF(85, 128.5));   // the start before any move

        // A plain drag moves one block: 10 px right, 20 px down.
        drag(first, QPoint(5, 5), QPoint(15, 25), Qt::NoModifier);
        QCOMPARE(first->pos(), start + QPoint(10, 20));
        QCOMPARE(second->pos(), start);
        // 103 px show 170 mm, 155 px show 257 mm: 10 px = 16.5 mm, 20 px = 33.2 mm (within a px).
        const QPointF moved = f.grid.pages().at(0)->sheet().markCentre - centreMm;
        QVERIFY2(qAbs(moved.x() - 16.5) < 1.7 && qAbs(moved.y() - 33.2) < 1.7,
                 qPrintable(QStringLiteral("%1, %2").arg(moved.x()).arg(moved.y())));

        // A drag that would leave the printable area is ignored.
        drag(first, QPoint(5, 5), QPoint(-200, 5), Qt::NoModifier);
        QCOMPARE(first->pos(), start + QPoint(10, 20));

        // Shift moves every block to the dragged position.
        drag(second, QPoint(5, 5), QPoint(5, -15), Qt::ShiftModifier);
        for (const PrintPreviewPage *page : f.grid.pages())
            QCOMPARE(page->mark()->pos(), start + QPoint(0, -20));
    }
};

QTEST_MAIN(TestPrintPagesSelect)
#include "tst_printpagesselect.moc"
