// Tests of the pattern view's zoom limits, panning and the scene's click signals.
#include "pattern/lxlekaloannotation.h"
#include "view/lxgraphicsview.h"
#include "view/patternscene.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

namespace {
void wheel(lxGraphicsView &view, int delta)
{
    // Sends one vertical wheel notch straight to the viewport, so the view handles it before the
    // call returns and the test can read the new scale at once. A positive delta zooms away from
    // the user: 120 takes the scale from 1 to 2^(-1/2).
    const QPointF at(view.viewport()->rect().center());
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

// Sends the same event with the angle on the x axis instead of the y axis. The sideways test
// expects this to scroll the view and leave the scale alone.
void sidewaysWheel(lxGraphicsView &view, int delta)
{
    const QPointF at(view.viewport()->rect().center());
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(delta, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

// Builds the event from viewport coordinates and their global twins. The button argument is the
// one that changed; held is every button still down after the event, so a release passes
// Qt::NoButton.
void mouse(QWidget *viewport, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}
} // namespace

class TestLxGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    // From scale 1 a step away from the user multiplies by 2^(-1/2): 2^(-k/2) >= 0.07 holds
    // up to k = 7 (0.0884; the 8th would give 0.0625). Towards: 2^(k/2) <= 100 up to k = 13
    // (90.51; the 14th would give 128).
    void zoomStopsAtTheLimits_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("stepsTaken");
        QTest::addColumn<double>("finalScale");
        // Seven steps away give 2^(-7/2), about 0.0884. Thirteen steps towards give 2^(13/2),
        // about 90.51.
        QTest::newRow("away from the user") << 120 << 7 << std::pow(2.0, -3.5);
        QTest::newRow("towards the user") << -120 << 13 << std::pow(2.0, 6.5);
    }
    void zoomStopsAtTheLimits()
    {
        QFETCH(int, delta);
        QFETCH(int, stepsTaken);
        QFETCH(double, finalScale);
        QGraphicsScene scene(0, 0, 1000, 1000);
        lxGraphicsView view;
        view.setScene(&scene);
        view.resize(300, 300);

        int taken = 0;
        // Twenty notches are more than either limit needs. Only notches that change the scale are
        // counted. The expected final scale is an exact power of the root of two, not the limit
        // itself, so a step that would cross a limit is refused whole rather than clamped.
        for (int i = 0; i < 20; ++i) {
            const qreal before = view.currentScale();
            wheel(view, delta);
            if (!qFuzzyCompare(view.currentScale(), before))
                ++taken;
        }
        QCOMPARE(taken, stepsTaken);
        // The tolerance is relative because the scale ranges from about 0.09 to about 90.
        QVERIFY(qAbs(view.currentScale() - finalScale) < 1e-9 * finalScale);
        QVERIFY(view.currentScale() >= lxGraphicsView::minimumScale);
        QVERIFY(view.currentScale() <= lxGraphicsView::maximumScale);

        // Zooming back the other way works again at once.
        wheel(view, -delta);
        // One notch back moves the exponent by delta/240. After 120 the test sends -120, so
        // 2^(-3.5) becomes 2^(-3).
        QVERIFY(qAbs(view.currentScale() - finalScale * std::pow(2.0, delta / 240.0)) < 1e-9);
    }

    void oneStepIsTheSquareRootOfTwo()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        lxGraphicsView view;
        view.setScene(&scene);
        wheel(view, 120);
        // 0.70710678 is 2^(-1/2). A single event of -240 then counts as two notches: 0.7071 times
        // 2 gives 1.4142.
        QVERIFY(qAbs(view.currentScale() - 0.70710678) < 1e-6);
        wheel(view, -240);   // two steps towards at once
        QVERIFY(qAbs(view.currentScale() - 1.41421356) < 1e-6);
    }

    void sidewaysWheelScrollsWithoutZooming()
    {
        QGraphicsScene scene(0, 0, 3000, 3000);
        lxGraphicsView view;
        view.setScene(&scene);
        view.resize(300, 300);
        view.show();
        // The view must be shown and exposed before its scroll bars get ranges; otherwise the
        // value could not move.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Centring leaves room for the horizontal bar to move either way.
        view.centerOn(1500, 1500);
        const int h = view.horizontalScrollBar()->value();
        sidewaysWheel(view, -120);
        QCOMPARE(view.currentScale(), 1.0);
        QVERIFY(view.horizontalScrollBar()->value() != h);
    }

    // Pressing on the annotation drags it and never pans; pressing elsewhere with the left
    // button pans; other buttons do neither.
    void dragOrPan_data()
    {
        QTest::addColumn<bool>("onAnnotation");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("pans");
        QTest::addColumn<bool>("dragsAnnotation");
        QTest::newRow("left on the annotation") << true << int(Qt::LeftButton) << false << true;
        QTest::newRow("left elsewhere") << false << int(Qt::LeftButton) << true << false;
        QTest::newRow("right elsewhere") << false << int(Qt::RightButton) << false << false;
    }
    void dragOrPan()
    {
        QFETCH(bool, onAnnotation);
        QFETCH(int, button);
        QFETCH(bool, pans);
        QFETCH(bool, dragsAnnotation);

        QGraphicsScene scene(0, 0, 2000, 2000);
        // This rectangle lies under every press, so the left press elsewhere lands on an item that
        // cannot move, and panning must still start.
        scene.addRect(0, 0, 2000, 2000);   // a piece under everything, not movable
        auto *annotation = new LXLekaloAnnotation;
        annotation->setHtml("<center>44 - Skirt</center>");
        annotation->setPos(1000, 1000);
        scene.addItem(annotation);
        lxGraphicsView view;
        view.setScene(&scene);
        view.resize(400, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.centerOn(1000, 1000);

        // At scale 1 the point (900, 900) is 100 pixels up and left of the centre, inside the 400
        // x 400 viewport.
        const QPoint start = onAnnotation
            ? view.mapFromScene(annotation->sceneBoundingRect().center())
            : view.mapFromScene(QPointF(900, 900));
        QVERIFY(view.viewport()->rect().contains(start));
        const QPoint move(30, 20);
        const int h = view.horizontalScrollBar()->value();
        const int v = view.verticalScrollBar()->value();
        const QPointF annotationAt = annotation->pos();
        const auto b = Qt::MouseButton(button);

        mouse(view.viewport(), QEvent::MouseButtonPress, start, b, b);
        QCOMPARE(view.isPanning(), pans);
        QCOMPARE(view.viewport()->cursor().shape(), pans ? Qt::OpenHandCursor : Qt::ArrowCursor);
        // Two moves, one halfway and one to the end, with b held throughout. The press and release
        // bracket them.
        mouse(view.viewport(), QEvent::MouseMove, start + move / 2, Qt::NoButton, b);
        mouse(view.viewport(), QEvent::MouseMove, start + move, Qt::NoButton, b);
        mouse(view.viewport(), QEvent::MouseButtonRelease, start + move, b, Qt::NoButton);

        QVERIFY(!view.isPanning());
        QCOMPARE(view.viewport()->cursor().shape(), Qt::ArrowCursor);
        if (pans) {
            // Panning drags the content with the mouse, so both bar values fall by the movement:
            // 30 across and 20 down.
            QCOMPARE(view.horizontalScrollBar()->value(), h - move.x());
            QCOMPARE(view.verticalScrollBar()->value(), v - move.y());
        } else {
            QCOMPARE(view.horizontalScrollBar()->value(), h);
            QCOMPARE(view.verticalScrollBar()->value(), v);
        }
        // At scale 1 a drag of (30, 20) pixels moves the block by (30, 20) millimetres.
        const QPointF expected = dragsAnnotation ? annotationAt + QPointF(move) : annotationAt;
        QCOMPARE(annotation->pos(), expected);
    }

    void sceneReportsClicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("which");   // 0 left, 1 right, 2 middle, -1 none
        QTest::newRow("left") << int(Qt::LeftButton) << 0;
        QTest::newRow("right") << int(Qt::RightButton) << 1;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 2;
        QTest::newRow("back button") << int(Qt::BackButton) << -1;
    }
    void sceneReportsClicks()
    {
        QFETCH(int, button);
        QFETCH(int, which);
        PatternScene scene;
        QSignalSpy left(&scene, &PatternScene::leftClicked);
        QSignalSpy right(&scene, &PatternScene::rightClicked);
        QSignalSpy middle(&scene, &PatternScene::middleClicked);
        // The event goes straight to the scene with no view, so the scene position has to be set
        // by hand.
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(Qt::MouseButton(button));
        event.setButtons(Qt::MouseButton(button));
        event.setScenePos(QPointF(12.5, -7));
        QApplication::sendEvent(&scene, &event);

        QSignalSpy *spies[] = {&left, &right, &middle};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(spies[i]->count(), i == which ? 1 : 0);
        if (which >= 0)
            QCOMPARE(spies[which]->at(0).at(0).toPointF(), QPointF(12.5, -7));
    }
};

QTEST_MAIN(TestLxGraphicsView)
#include "tst_lxgraphicsview.moc"
