// Tests of the pattern tabs and the view of one pattern: adding, fitting, retitling, closing.
#include "pattern/lxlekaloannotation.h"
#include "support/testpattern.h"
#include "view/lxlekaloview.h"
#include "view/lxtabwidget.h"
#include "view/patternscene.h"

#include <QPointer>
#include <QScrollBar>
#include <QtTest>

using testsupport::TestPattern;

namespace {
// Opens a pattern the way the main window does: its dialog is accepted, it builds, then a tab takes it.
QPointer<TestPattern> openPattern(lxTabWidget &tabs, const QString &size = "44")
{
    auto *p = new TestPattern;
    p->size = size;
    p->showSettings(nullptr);
    tabs.addLekalo(p);
    return p;
}
} // namespace

class TestLxTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void addLekaloShowsThePatternInANewCurrentTab_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("title");
        QTest::newRow("with a size") << "44" << "44 - Test piece";
        QTest::newRow("no size name") << "" << " - Test piece";
    }
    void addLekaloShowsThePatternInANewCurrentTab()
    {
        QFETCH(QString, size);
        QFETCH(QString, title);
        lxTabWidget tabs;
        tabs.resize(500, 400);
        tabs.show();
        openPattern(tabs, "40");
        QPointer<TestPattern> p = openPattern(tabs, size);

        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(tabs.tabText(1), title);
        QVERIFY(!tabs.tabIcon(1).isNull());
        lxLekaloView *view = tabs.currentLekaloView();
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("lekaloView"));
        QCOMPARE(tabs.currentLekalo(), p.data());
        QCOMPARE(tabs.currentScene(), view->scene());
        QCOMPARE(p->parent(), view);
        QCOMPARE(p->scene(), view->scene());
        QCOMPARE(p->annotation()->scene(), view->scene());
    }

    // The whole drawing, annotation included, is in sight after the fit.
    void viewFitsEverything()
    {
        lxTabWidget tabs;
        tabs.resize(500, 400);
        tabs.show();
        QPointer<TestPattern> p = new TestPattern;
        p->pieceSize = QSizeF(1200, 800);
        p->annotationPlace = QPointF(1300, -200);   // outside the piece
        p->showSettings(nullptr);
        tabs.addLekalo(p);
        lxLekaloView *view = tabs.currentLekaloView();

        // The scroll area covers the piece and the block beside it, so both stay reachable.
        const QRectF sceneRect = view->scene()->sceneRect();
        QVERIFY(sceneRect.contains(QRectF(0, 0, 1200, 800)));
        QVERIFY(sceneRect.contains(p->annotation()->sceneBoundingRect()));
        checkFittedWithMargin(view);
    }

    // A fitted drawing keeps a small margin on every side: no line lies on the view's edge,
    // and the drawing still uses the space it has (the margin is lxLekaloView::fitMargin).
    static void checkFittedWithMargin(lxLekaloView *view)
    {
        const QRect all = view->mapFromScene(view->scene()->itemsBoundingRect()).boundingRect();
        const QRect port = view->viewport()->rect();
        const int left = all.left() - port.left(), right = port.right() - all.right();
        const int top = all.top() - port.top(), bottom = port.bottom() - all.bottom();
        const QString margins = QStringLiteral("margins %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom);
        QVERIFY2(qMin(qMin(left, right), qMin(top, bottom)) >= 15, qPrintable(margins));
        QVERIFY2(qMax(left, right) <= 25 || qMax(top, bottom) <= 25, qPrintable(margins));
    }

    // "Fit to window" after zooming and panning brings the same fitted picture back.
    void fitAgainAfterZoomAndPan_data()
    {
        QTest::addColumn<QSizeF>("piece");
        QTest::newRow("tall, like a skirt") << QSizeF(600, 1100);
        QTest::newRow("wide") << QSizeF(1500, 300);
    }
    void fitAgainAfterZoomAndPan()
    {
        QFETCH(QSizeF, piece);
        lxTabWidget tabs;
        tabs.resize(640, 480);
        tabs.show();
        QPointer<TestPattern> p = new TestPattern;
        p->pieceSize = piece;
        p->showSettings(nullptr);
        tabs.addLekalo(p);
        lxLekaloView *view = tabs.currentLekaloView();
        checkFittedWithMargin(view);
        const QTransform fitted = view->transform();

        view->scale(4, 4);
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->fitLekalo();
        QCOMPARE(view->transform(), fitted);
        checkFittedWithMargin(view);
    }

    // Options: an accepted dialog rebuilds in place, retitles the tab and refits;
    // the annotation stays where the user dragged it. A cancelled one changes nothing.
    void optionsRebuildsTheCurrentPattern_data()
    {
        QTest::addColumn<int>("dialogResult");
        QTest::newRow("accepted") << 1;
        QTest::newRow("cancelled") << 0;
    }
    void optionsRebuildsTheCurrentPattern()
    {
        QFETCH(int, dialogResult);
        const bool accepted = dialogResult == 1;
        lxTabWidget tabs;
        tabs.resize(500, 400);
        tabs.show();
        QPointer<TestPattern> p = openPattern(tabs, "44");
        lxLekaloView *view = tabs.currentLekaloView();
        const QTransform fitted = view->transform();
        p->annotation()->setPos(333, 444);   // the user drags the block
        view->scale(3, 3);                    // and zooms in
        const QTransform zoomed = view->transform();
        const int builds = p->buildCount;

        p->size = "46";
        p->dialogResult = dialogResult;
        tabs.on_showSettings_clicked();

        QCOMPARE(p->showCount, 2);
        QCOMPARE(p->buildCount > builds, accepted);
        QCOMPARE(tabs.tabText(0), accepted ? QStringLiteral("46 - Test piece") : QStringLiteral("44 - Test piece"));
        QCOMPARE(view->transform(), accepted ? fitted : zoomed);
        QCOMPARE(p->annotation()->pos(), QPointF(333, 444));
    }

    // Closing a tab closes the pattern's dialog; the view, its scene, the pattern and its
    // annotation are deleted and the tab disappears.
    void closingATabDeletesEverythingOfIt()
    {
        lxTabWidget tabs;
        tabs.show();
        QPointer<TestPattern> first = openPattern(tabs);
        QPointer<TestPattern> second = openPattern(tabs);
        QPointer<lxLekaloView> view = qobject_cast<lxLekaloView *>(tabs.widget(0));
        QPointer<PatternScene> scene = view->scene();
        QPointer<LXLekaloAnnotation> annotation = first->annotation();

        emit tabs.tabCloseRequested(0);
        QCOMPARE(first->closeCount, 1);

        QTRY_COMPARE(tabs.count(), 1);
        QVERIFY(view.isNull() && scene.isNull() && first.isNull() && annotation.isNull());
        QVERIFY(second);
        QCOMPARE(tabs.currentLekalo(), second.data());
    }

    // A page that is not a pattern view is never closed, deleted or retitled by the tab widget.
    void foreignPagesAreLeftAlone()
    {
        lxTabWidget tabs;
        tabs.show();
        openPattern(tabs);
        QPointer<QWidget> notes = new QWidget;
        notes->setObjectName("notes");
        const int index = tabs.addTab(notes, "Notes");
        tabs.setCurrentIndex(index);

        QVERIFY(!tabs.currentLekaloView());
        QVERIFY(!tabs.currentLekalo());
        QVERIFY(!tabs.currentScene());
        tabs.on_showSettings_clicked();
        QCOMPARE(tabs.tabText(index), QStringLiteral("Notes"));

        tabs.on_tabCloseRequested(index);
        QTest::qWait(20);
        QVERIFY(notes);
        QVERIFY(notes->isVisible());
        QCOMPARE(tabs.count(), 2);
    }

    // The window's close event reaches the tab widget: every tab goes, every pattern is deleted.
    void closeEventClosesEveryTab()
    {
        auto *tabs = new lxTabWidget;
        tabs->show();
        QList<QPointer<TestPattern>> patterns{openPattern(*tabs), openPattern(*tabs), openPattern(*tabs)};
        QPointer<QWidget> notes = new QWidget;
        tabs->addTab(notes, "Notes");

        QVERIFY(tabs->close());
        QCOMPARE(tabs->count(), 0);
        for (const auto &p : patterns)
            QTRY_VERIFY(p.isNull());
        QVERIFY(notes);   // removed from the tabs but not the tab widget's to delete
        delete tabs;
        QVERIFY(notes.isNull());
    }

    void noTabNoCurrentView()
    {
        lxTabWidget tabs;
        QVERIFY(!tabs.currentLekaloView());
        QVERIFY(!tabs.currentLekalo());
        QVERIFY(!tabs.currentScene());
        tabs.on_showSettings_clicked();   // nothing to do, nothing breaks
        tabs.on_tabCloseRequested(0);
        tabs.on_tabCloseRequested(-1);
        QCOMPARE(tabs.count(), 0);
    }
};

QTEST_MAIN(TestLxTabWidget)
#include "tst_lxtabwidget.moc"
