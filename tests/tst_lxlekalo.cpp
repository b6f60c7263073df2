// Tests of the pattern base class and its annotation block.
#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloannotation.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {
// A minimal concrete pattern. It records how often the dialog is asked for and how often a build
// runs, and draws nothing. Its fixed 300 x 500 bounds are what the finishSettings test expects as
// the new scene rectangle.
class TinyPattern : public lxLekalo
{
public:
    int showSettings(QWidget *parent) override
    {
        // Records who asked and how often, then returns the canned dialogResult without showing
        // anything.
        askedBy = parent;
        ++shown;
        return dialogResult;
    }
    // The pattern is its own graphics item.
    QGraphicsItem *graphicsItem() override { return this; }
    void buildLekalo() override { ++builds; }
    QString sizeName() override { return size; }
    void setTitle(const QString &) override {}
    QRectF boundingRect() const override { return QRectF(0, 0, 300, 500); }
    void setName(const QString &n) { lekaloName = n; }
    void setNameContext(const QString &c) { nameContext = c; }
    using lxLekalo::annotationLine;
    using lxLekalo::finishSettings;
    // Empty by default; annotationHeaderWithEmptySize relies on this to get "<center> - Skirt".
    QString size;
    int dialogResult = 1;
    QWidget *askedBy = nullptr;
    int shown = 0;
    int builds = 0;
};

// A catalogue held in memory: (context, source) -> translation.
class MapTranslator : public QTranslator
{
public:
    // Translations keyed by the pair (context, source text).
    QHash<QPair<QString, QString>, QString> texts;
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        // A missing pair yields an empty string. Qt then falls back to the source text, which is
        // why "Cb" prints as itself below.
        return texts.value({QString::fromUtf8(context), QString::fromUtf8(source)});
    }
    // Reports empty only while no translations have been stored.
    bool isEmpty() const override { return texts.isEmpty(); }
};

// Counts the pixels of image that are not white.
int inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    // QRect's bottom and right are inclusive, so the loops cover exactly the area's width times
    // height pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
    return ink;
}
} // namespace

class TestLxLekalo : public QObject
{
    Q_OBJECT
private slots:
    void annotationHeaderWithEmptySize()
    {
        TinyPattern p;
        p.setName(QStringLiteral("Skirt"));
        QVERIFY(p.annotationHeader().startsWith(QStringLiteral("<center> - Skirt<br>(")));
    }

    void annotationIsMovableOnlyAndOnTop()
    {
        LXLekaloAnnotation a;
        // Exactly ItemIsMovable: the block can be dragged but not selected or focused.
        QCOMPARE(a.flags(), QGraphicsItem::GraphicsItemFlags(QGraphicsItem::ItemIsMovable));
        QCOMPARE(a.zValue(), 99.0);
        QCOMPARE(a.type(), int(QGraphicsItem::UserType + 3));
        QCOMPARE(a.objectName(), QStringLiteral("LXLekaloAnnotation"));
    }

    void setPositionOnceKeepsTheFirstPlace()
    {
        LXLekaloAnnotation a;
        a.setPositionOnce(QPointF(10, 20));
        a.setPos(QPointF(50, 60));   // the user drags it
        // This second call is ignored once a position has been set, so the place the user dragged
        // it to survives.
        a.setPositionOnce(QPointF(10, 20));
        QCOMPARE(a.pos(), QPointF(50, 60));
    }

    void addToSceneHandsTheAnnotationToTheScene()
    {
        QGraphicsScene scene;
        auto *p = new TinyPattern;
        p->addToScene(&scene);
        QCOMPARE(p->annotation()->scene(), &scene);
        QCOMPARE(p->scene(), &scene);
        // The pattern's item destructor takes it off the scene. The annotation, a separate item,
        // stays.
        delete p;   // the scene still owns the annotation
        QCOMPARE(scene.items().size(), 1);
    }

    // Values are millimetres, printed as centimetres with six significant digits like %g.
    void annotationLine_data()
    {
        QTest::addColumn<double>("millimetres");
        QTest::addColumn<QString>("line");
        // Millimetres are divided by ten before formatting. For example, 1234567 mm is 123456.7
        // cm, which rounds to 123457 at six digits. 12345678 mm is 1234567.8 cm, which needs seven
        // digits and so switches to the exponent form 1.23457e+06.
        QTest::newRow("whole centimetres") << 1000.0 << "Ct - 100<br>";
        QTest::newRow("half a centimetre") << 355.0 << "Ct - 35.5<br>";
        QTest::newRow("below one centimetre") << 0.5 << "Ct - 0.05<br>";
        QTest::newRow("rounded to six digits") << 1234567.0 << "Ct - 123457<br>";
        QTest::newRow("exponent beyond six digits") << 12345678.0 << "Ct - 1.23457e+06<br>";
        QTest::newRow("no trailing zeros") << 372.40 << "Ct - 37.24<br>";
    }
    void annotationLine()
    {
        QFETCH(double, millimetres);
        QFETCH(QString, line);
        QCOMPARE(TinyPattern::annotationLine("Ct", millimetres), line);
    }

    // Parameter keys are labelled in "lekaloparam"; a pattern's name in its own context.
    void translationsUseTheirContexts()
    {
        MapTranslator catalogue;
        catalogue.texts[{"lekaloparam", "Ct"}] = QStringLiteral("Полуобхват талии <i>(Ст)</i>");
        catalogue.texts[{"lxBruki", "women's pants"}] = QStringLiteral("Классические брюки");
        // From here on, translate calls in every context consult this catalogue first.
        QCoreApplication::installTranslator(&catalogue);

        TinyPattern p;
        p.setName("women's pants");
        // Without a name context the name is returned as given, even though the catalogue has it
        // under lxBruki.
        QCOMPARE(p.translatedName(), QStringLiteral("women's pants"));   // no context yet
        p.setNameContext("lxBruki");
        QCOMPARE(p.translatedName(), QStringLiteral("Классические брюки"));
        // 380 mm prints as 38, after the label from the "lekaloparam" context.
        QCOMPARE(TinyPattern::annotationLine("Ct", 380), QStringLiteral("Полуобхват талии <i>(Ст)</i> - 38<br>"));
        QCOMPARE(TinyPattern::annotationLine("Cb", 500), QStringLiteral("Cb - 50<br>"));   // missing: the key

        // The catalogue lives on the stack, so it must be removed before the test returns and it
        // is destroyed.
        QCoreApplication::removeTranslator(&catalogue);
    }

    void annotationHeaderFormat()
    {
        TinyPattern p;
        p.size = QStringLiteral("170-88-96");
        p.setName(QStringLiteral("Skirt"));
        static const QRegularExpression form(
            QStringLiteral("^<center>170-88-96 - Skirt<br>\\(\\d\\d \\S+ \\d{4}\\)</center><p>$"));
        QVERIFY2(form.match(p.annotationHeader()).hasMatch(), qPrintable(p.annotationHeader()));
    }

    void labelsArePlacedRotatedAndReleasedLater()
    {
        TinyPattern p;
        // Only the rectangle's top-left corner and width are used; the height of 999 plays no part
        // in the checks.
        p.addLabel(QRectF(20, 30, 120, 999), "<b>Front</b> cut 1", 90);
        p.addLabel(QRectF(-5, 0, 60, 10), "Back", -45);
        QCOMPARE(p.labelList().size(), 2);
        QGraphicsTextItem *front = p.labelList().at(0);
        QCOMPARE(front->parentItem(), static_cast<QGraphicsItem *>(&p));
        QCOMPARE(front->pos(), QPointF(20, 30));
        QCOMPARE(front->textWidth(), 120.0);
        QCOMPARE(front->rotation(), 90.0);
        // The text is set as HTML, so the plain text loses the bold markup.
        QCOMPARE(front->toPlainText(), QStringLiteral("Front cut 1"));
        QCOMPARE(p.labelList().at(1)->rotation(), -45.0);

        QPointer<QGraphicsTextItem> guard(front);
        // Clearing hides each label and defers its deletion instead of deleting it at once.
        p.clearLabels();
        QVERIFY(p.labelList().isEmpty());
        QVERIFY(guard);                // a paint event may still reach it now...
        QVERIFY(!guard->isVisible());  // ...but it shows nothing
        // Runs the pending deferred deletions without an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void pointsKeepOrderAndDuplicates()
    {
        TinyPattern p;
        p.addPoint(QPointF(1, 2), "A");
        // An empty name is accepted, and the later duplicate "A" is kept in order rather than
        // replacing the first.
        p.addPoint(QPointF(3, 4), "");
        p.addPoint(QPointF(5, 6), "A");
        QCOMPARE(p.pointList().size(), 3);
        QCOMPARE(p.pointList().at(2).name, QStringLiteral("A"));
        QCOMPARE(p.pointList().at(2).x, 5.0);
        QCOMPARE(p.pointList().at(1).y, 4.0);
        p.clearPoints();
        QVERIFY(p.pointList().isEmpty());
    }

    // With showPointNames off nothing of the points is painted; on, each point gets its name
    // above the baseline at (x, y) and a 4 x 4 square centred on it.
    void paintingThePoints_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("names hidden") << false;
        QTest::newRow("names shown") << true;
    }
    void paintingThePoints()
    {
        QFETCH(bool, show);
        TinyPattern p;
        p.addPoint(QPointF(40, 60), "B1");
        p.showPointNames = show;
        QImage image(120, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        // No style option is passed; the points are drawn with the painter's black pen.
        p.paint(&painter, nullptr);
        painter.end();

        // The square runs from (38, 58) to (42, 62); its centre stays empty.
        QCOMPARE(image.pixel(38, 60) == qRgb(0, 0, 0), show);
        QCOMPARE(image.pixel(42, 60) == qRgb(0, 0, 0), show);
        QCOMPARE(image.pixel(40, 60), qRgb(255, 255, 255));
        // The name sits on the baseline through y = 60, starting at x = 40.
        QCOMPARE(inkIn(image, QRect(40, 45, 20, 12)) > 0, show);
        if (!show)
            QCOMPARE(inkIn(image, image.rect()), 0);
    }

    // The pattern's own slot asks with its parent widget, and reports an accepted dialog.
    void showSettingsSlot_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("widgetParent");
        QTest::addColumn<int>("changes");
        QTest::newRow("accepted, widget parent") << 1 << true << 1;
        QTest::newRow("cancelled") << 0 << true << 0;
        QTest::newRow("accepted, no widget parent") << 1 << false << 1;
    }
    void showSettingsSlot()
    {
        QFETCH(int, result);
        QFETCH(bool, widgetParent);
        QFETCH(int, changes);
        QWidget window;
        QObject plainOwner;
        auto *p = new TinyPattern;
        // The slot hands showSettings its parent only when that parent is a widget; a plain
        // QObject parent gives null.
        p->setParent(widgetParent ? static_cast<QObject *>(&window) : &plainOwner);
        p->dialogResult = result;
        QSignalSpy changed(p, &lxLekalo::paramsChanged);
        // paramsChanged is emitted once only when the dialog returns 1.
        p->on_showSettings_clicked();
        QCOMPARE(p->shown, 1);
        QCOMPARE(p->askedBy, widgetParent ? &window : nullptr);
        QCOMPARE(changed.count(), changes);
    }

    // The common tail of showSettings: only an accepted dialog builds; the annotation follows
    // the check box; on a scene the scene rectangle becomes the pattern's bounds.
    void finishSettings_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("annotationOn");
        QTest::newRow("accepted, annotation shown") << 1 << true;
        QTest::newRow("accepted, annotation hidden") << 1 << false;
        QTest::newRow("cancelled") << 0 << false;
    }
    void finishSettings()
    {
        QFETCH(int, result);
        QFETCH(bool, annotationOn);
        // The starting rectangle differs from the pattern's bounds, so a replacement is visible.
        QGraphicsScene scene(-50, -50, 10, 10);
        auto *p = new TinyPattern;
        p->addToScene(&scene);
        QCOMPARE(p->finishSettings(result, annotationOn), result);
        const bool accepted = result == 1;
        QCOMPARE(p->builds, accepted ? 1 : 0);
        // A cancelled dialog leaves the annotation's visibility as it was (shown), even though the
        // flag passed is false.
        QCOMPARE(p->annotation()->isVisible(), accepted ? annotationOn : true);
        // An accepted dialog sets the scene rectangle to the pattern's boundingRect, (0, 0, 300,
        // 500).
        QCOMPARE(scene.sceneRect(), accepted ? QRectF(0, 0, 300, 500) : QRectF(-50, -50, 10, 10));
    }

    void annotationIsScaledToPrintSize()
    {
        LXLekaloAnnotation a;
        a.setPos(100, 200);
        // Text laid out 50 units in prints 20 mm from the block's corner.
        QCOMPARE(a.mapToScene(QPointF(50, 25)), QPointF(120, 210));
        // setPos alone does not count as placing; only setPositionOnce does.
        QVERIFY(!a.isPlaced());
        a.setPositionOnce(QPointF(7, 8));
        QVERIFY(a.isPlaced());
        QCOMPARE(a.pos(), QPointF(7, 8));
    }

    // Whichever goes first, the scene or the pattern, the annotation is deleted exactly once.
    void annotationOwnership_data()
    {
        QTest::addColumn<bool>("onScene");
        QTest::addColumn<bool>("sceneFirst");
        QTest::newRow("never shown") << false << false;
        QTest::newRow("pattern deleted first") << true << false;
        QTest::newRow("scene deleted first") << true << true;
    }
    void annotationOwnership()
    {
        QFETCH(bool, onScene);
        QFETCH(bool, sceneFirst);
        auto *scene = new QGraphicsScene;
        auto *p = new TinyPattern;
        QPointer<TinyPattern> pattern(p);
        QPointer<LXLekaloAnnotation> annotation(p->annotation());
        if (onScene)
            p->addToScene(scene);
        if (sceneFirst) {
            // The scene deletes its items in order, so the pattern's destructor must not delete
            // the annotation a second time.
            delete scene;   // deletes the annotation (added first), then the pattern
            QVERIFY(pattern.isNull());
        } else {
            delete p;
            // Off a scene the pattern deletes its annotation itself. On a scene the annotation
            // outlives it until the scene goes.
            QCOMPARE(annotation.isNull(), !onScene);
            delete scene;
        }
        QVERIFY(annotation.isNull());
    }
};

QTEST_MAIN(TestLxLekalo)
#include "tst_lxlekalo.moc"
