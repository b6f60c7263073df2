// Orvanta: tests of the pattern piece item: what it paints, where its labels go, what it clears.
#include "pattern/lxlekaloitem.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <functional>

namespace {

// Paints item alone into a white image: item units are scaled by scale pixels and the item's
// origin sits at origin (pixels). setup may change the painter before the item paints.
QImage paintItem(LXLekaloItem &item, QSize size, qreal scale, QPointF origin,
                 const std::function<void(QPainter &)> &setup = {})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(origin);
    painter.scale(scale, scale);
    if (setup)
        setup(painter);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

int darkCount(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += dark(image, x, y);
    return n;
}

// Bounding box of the dark pixels in area (empty when there are none).
QRect inkBox(const QImage &image, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Dark runs along one pixel row: how long the longest is and how many gaps lie between runs.
struct Runs
{
    int longest = 0;
    int gaps = 0;
    int inked = 0;
};

Runs rowRuns(const QImage &image, int y, int x0, int x1)
{
    Runs runs;
    int current = 0;
    bool seenInk = false;
    for (int x = x0; x <= x1; ++x) {
        if (dark(image, x, y)) {
            if (current == 0 && seenInk)
                ++runs.gaps;
            ++current;
            ++runs.inked;
            seenInk = true;
            runs.longest = std::max(runs.longest, current);
        } else {
            current = 0;
        }
    }
    return runs;
}

// Which of rows y-1, y, y+1 carries a one-pixel line (cosmetic pens may land either side).
int inkedRowNear(const QImage &image, int y, int x0, int x1)
{
    int best = y;
    for (int row = y - 1; row <= y + 1; ++row)
        if (rowRuns(image, row, x0, x1).inked > rowRuns(image, best, x0, x1).inked)
            best = row;
    return best;
}

// Where a point one unit along a label's text line lands, relative to the label's origin.
QPointF textDirection(const QGraphicsTextItem *label)
{
    return label->mapToParent(QPointF(1, 0)) - label->pos();
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

class TestLXLekaloItem : public QObject
{
    Q_OBJECT

private slots:
    void typeAndInitialState();
    void outlineUsesTheCallersPenTwoUnitsWide();
    void grainAndControlLinesAreThinDashedAndDotted();
    void controlLineNameIsCentred_data();
    void controlLineNameIsCentred();
    void controlLineWithoutNameDrawsOnlyTheLine();
    void pointInfoText_data();
    void pointInfoText();
    void pointInfoIsPaintedAtThePoint();
    void boundingRect_data();
    void boundingRect();
    void pieceSceneRectFollowsThePosition();
    void addLabelPlacesAndTurnsClockwise();
    void addMemo_data();
    void addMemo();
    void addLongThreadAddsMemoAndGrainLine();
    void pointsKeepOrderAndDuplicates();
    void clearEmptiesEverythingAndDeletesLabelsLater();
    void itemDeletedBeforeTheLabelsAre();
};

void TestLXLekaloItem::typeAndInitialState()
{
    LXLekaloItem item;
    QCOMPARE(item.type(), int(QGraphicsItem::UserType) + 2);
    QVERIFY(item.outline.isEmpty());
    QVERIFY(item.threads.isEmpty());
    QVERIFY(item.controlLines.isEmpty());
    QVERIFY(!item.showPointInfo);
    QVERIFY(item.points.isEmpty());
    QVERIFY(item.labels.isEmpty());
}

// At 10 pixels per unit the 2-unit outline is 20 pixels thick, in the caller's colour, and
// unfilled even when the caller's brush is solid; the caller's painter state survives.
void TestLXLekaloItem::outlineUsesTheCallersPenTwoUnitsWide()
{
    LXLekaloItem item;
    item.outline.addRect(QRectF(10, 10, 30, 30));   // a closed square: x, y from 100 to 400 px

    const QPen callerPen(Qt::red, 0);
    QPen penAfter;
    QBrush brushAfter;
    const QImage image = paintItem(item, QSize(500, 500), 10, QPointF(0, 0), [&](QPainter &p) {
        p.setPen(callerPen);
        p.setBrush(Qt::blue);
    });

    // The top edge at y = 100 px spans rows 90..109.
    int thick = 0;
    for (int y = 80; y < 120; ++y)
        thick += image.pixel(250, y) == QColor(Qt::red).rgb();
    QVERIFY2(thick >= 19 && thick <= 21, qPrintable(QString::number(thick)));
    QCOMPARE(QColor(image.pixel(250, 100)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(250, 250)), QColor(Qt::white));   // inside: not filled

    // The painter is handed back as it came.
    QImage probe(10, 10, QImage::Format_RGB32);
    QPainter painter(&probe);
    painter.setPen(callerPen);
    painter.setBrush(Qt::blue);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    QCOMPARE(painter.pen(), callerPen);
    QCOMPARE(painter.brush().color(), QColor(Qt::blue));
}

// Grain lines: black, one device pixel whatever the scale, dashed. Control lines: the same but
// dotted. A dash is several pixels long, a dot one or two.
void TestLXLekaloItem::grainAndControlLinesAreThinDashedAndDotted()
{
    LXLekaloItem item;
    item.threads.moveTo(10, 20);
    item.threads.lineTo(90, 20);
    item.addControlLine(QLineF(10, 60, 90, 60), QString());

    const QImage image = paintItem(item, QSize(1000, 800), 10, QPointF(0, 0),
                                   [](QPainter &p) { p.setPen(QPen(Qt::red, 5)); });

    const int grainRow = inkedRowNear(image, 200, 150, 850);
    const Runs grain = rowRuns(image, grainRow, 150, 850);
    QVERIFY(grain.gaps > 20);
    QVERIFY2(grain.longest >= 3, qPrintable(QString::number(grain.longest)));
    QCOMPARE(darkCount(image, QRect(150, 190, 701, 21)), grain.inked);   // one pixel thick
    QCOMPARE(QColor(image.pixel(inkBox(image, QRect(150, grainRow, 701, 1)).topLeft())), QColor(Qt::black));

    const int controlRow = inkedRowNear(image, 600, 150, 850);
    const Runs control = rowRuns(image, controlRow, 150, 850);
    QVERIFY(control.gaps > 50);
    QVERIFY2(control.longest <= 2, qPrintable(QString::number(control.longest)));
    QCOMPARE(darkCount(image, QRect(150, 590, 701, 21)), control.inked);
}

void TestLXLekaloItem::controlLineNameIsCentred_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("centre");

    // The name sits in the band from the first point, as wide as the line's x extent and 20 high.
    QTest::newRow("left to right") << QLineF(20, 30, 80, 30) << QPointF(50, 40);
    QTest::newRow("right to left") << QLineF(80, 30, 20, 30) << QPointF(50, 40);
    QTest::newRow("vertical: centred on the line") << QLineF(50, 10, 50, 90) << QPointF(50, 20);
    QTest::newRow("name wider than its line") << QLineF(48, 30, 52, 30) << QPointF(50, 40);
}

void TestLXLekaloItem::controlLineNameIsCentred()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, centre);

    LXLekaloItem item;
    item.addControlLine(line, QStringLiteral("HIP"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(6);   // units, 60 px at this scale
    const QImage image = paintItem(item, QSize(1000, 1000), 10, QPointF(0, 0),
                                   [&](QPainter &p) { p.setFont(font); });

    // Ink of the name only: away from the dotted line itself.
    QImage nameOnly = image.copy();
    QPainter wipe(&nameOnly);
    const QRectF lineBox = QRectF(line.p1() * 10, line.p2() * 10).normalized().adjusted(-3, -3, 3, 3);
    wipe.fillRect(lineBox, Qt::white);
    wipe.end();
    const QRect ink = inkBox(nameOnly, nameOnly.rect());
    QVERIFY(!ink.isEmpty());
    const QPointF inkCentre = QRectF(ink).center() / 10;
    // Capital letters: the ink centre lies a little above the centre of the text line.
    QVERIFY2(std::abs(inkCentre.x() - centre.x()) <= 1 && std::abs(inkCentre.y() - centre.y()) <= 2,
             qPrintable(QStringLiteral("ink centred at %1, %2").arg(inkCentre.x()).arg(inkCentre.y())));
    // "HIP" at 6 units is about 9.9 units wide (advances 1540 + 604 + 1235 per 2048 em): the
    // whole name shows, however short the line.
    QVERIFY2(ink.width() >= 80, qPrintable(QString::number(ink.width())));
}

void TestLXLekaloItem::controlLineWithoutNameDrawsOnlyTheLine()
{
    LXLekaloItem item;
    item.addControlLine(QLineF(20, 30, 80, 30), QString());
    const QImage image = paintItem(item, QSize(1000, 600), 10, QPointF(0, 0));
    QVERIFY(darkCount(image, QRect(0, 0, 1000, 298)) == 0);
    QVERIFY(darkCount(image, QRect(0, 302, 1000, 298)) == 0);
    QVERIFY(darkCount(image, QRect(0, 298, 1000, 5)) > 100);
}

void TestLXLekaloItem::pointInfoText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");

    QTest::newRow("halves go up on both sides of zero") << "A" << 12.5 << -7.5 << "A (13;-7)";
    QTest::newRow("minus a half becomes zero") << "B" << -0.5 << 0.5 << "B (0;1)";
    QTest::newRow("nearest otherwise") << "C" << 2.49 << -2.51 << "C (2;-3)";
    QTest::newRow("just below a half") << "D" << 0.49999999999999994 << 1e6 + 0.4 << "D (0;1000000)";
    QTest::newRow("negative zero") << "E" << -0.0 << -0.2 << "E (0;0)";
    QTest::newRow("unnamed") << "" << 3.0 << 4.0 << " (3;4)";
}

void TestLXLekaloItem::pointInfoText()
{
    QFETCH(QString, name);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, text);
    QCOMPARE(LXLekaloItem::pointInfoText(LekaloPoint{name, x, y}), text);
}

// With point info on, the item paints exactly the text "A (13;-7)" with its baseline at the
// point and a 4 x 4 square centred on it, in the caller's pen and font; with it off, nothing.
void TestLXLekaloItem::pointInfoIsPaintedAtThePoint()
{
    LXLekaloItem item;
    item.addPoint(QPointF(12.5, -7.5), QStringLiteral("A"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(5);
    const auto setup = [&](QPainter &p) {
        p.setFont(font);
        p.setPen(QPen(Qt::darkGreen, 0));
    };

    QVERIFY(darkCount(paintItem(item, QSize(300, 200), 4, QPointF(50, 150), setup), QRect(0, 0, 300, 200)) == 0);

    item.showPointInfo = true;
    const QImage painted = paintItem(item, QSize(300, 200), 4, QPointF(50, 150), setup);

    QImage expected(QSize(300, 200), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    p.translate(50, 150);
    p.scale(4, 4);
    setup(p);
    p.drawText(QPointF(12.5, -7.5), QStringLiteral("A (13;-7)"));
    p.drawRect(QRectF(10.5, -9.5, 4, 4));
    p.end();

    QVERIFY(darkCount(painted, painted.rect()) > 50);
    QCOMPARE(painted, expected);
}

void TestLXLekaloItem::boundingRect_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<QPainterPath>("threads");
    QTest::addColumn<QRectF>("expected");

    QPainterPath square;
    square.addRect(QRectF(0, 0, 100, 50));
    QPainterPath verticalGrain(QPointF(120, 10));
    verticalGrain.lineTo(120, 80);
    QPainterPath horizontalGrain(QPointF(10, 5));
    horizontalGrain.lineTo(60, 5);
    QPainterPath loneMove(QPointF(500, 500));

    QTest::newRow("nothing") << QPainterPath() << QPainterPath() << QRectF();
    QTest::newRow("outline only") << square << QPainterPath() << QRectF(0, 0, 100, 50);
    QTest::newRow("grain line beyond the outline") << square << verticalGrain << QRectF(0, 0, 120, 80);
    QTest::newRow("horizontal grain line only: zero height") << QPainterPath() << horizontalGrain
                                                             << QRectF(10, 5, 50, 0);
    QTest::newRow("two straight lines") << horizontalGrain << verticalGrain << QRectF(10, 5, 110, 75);
    QTest::newRow("a lone move counts for nothing") << loneMove << verticalGrain << QRectF(120, 10, 0, 70);
}

// Only outline and grain lines count: labels, control lines and points never do.
void TestLXLekaloItem::boundingRect()
{
    QFETCH(QPainterPath, outline);
    QFETCH(QPainterPath, threads);
    QFETCH(QRectF, expected);

    LXLekaloItem item;
    item.outline = outline;
    item.threads = threads;
    item.addLabel(QRectF(-300, -300, 50, 20), QStringLiteral("Front"), 0);
    item.addMemo(QLineF(400, 400, 450, 400), QStringLiteral("2 pieces"));
    item.addControlLine(QLineF(-200, 900, 900, 900), QStringLiteral("hip line"));
    item.addPoint(QPointF(-1000, -1000), QStringLiteral("far"));
    item.showPointInfo = true;
    QCOMPARE(item.boundingRect(), expected);
    if (expected.isNull())
        QVERIFY(item.boundingRect().isEmpty());
}

void TestLXLekaloItem::pieceSceneRectFollowsThePosition()
{
    QGraphicsScene scene;
    auto *item = new LXLekaloItem;
    scene.addItem(item);
    item->outline.addRect(QRectF(0, 0, 100, 50));
    item->setPos(300, -20);
    QCOMPARE(item->pieceSceneRect(), QRectF(300, -20, 100, 50));
}

void TestLXLekaloItem::addLabelPlacesAndTurnsClockwise()
{
    LXLekaloItem item;
    item.addLabel(QRectF(10, 20, 50, 300), QStringLiteral("<b>Front</b>"), 90);
    QCOMPARE(item.labels.size(), 1);
    QGraphicsTextItem *label = item.labels.first();
    QCOMPARE(label->parentItem(), &item);
    QCOMPARE(label->pos(), QPointF(10, 20));
    QCOMPARE(label->textWidth(), 50.0);   // the rectangle's height plays no part
    QVERIFY(label->toPlainText() == QStringLiteral("Front"));
    QVERIFY(label->toHtml().contains(QStringLiteral("font-weight")));
    // 90 degrees clockwise on screen: the text runs down the page.
    QVERIFY(near(textDirection(label), QPointF(0, 1)));
    QVERIFY(near(label->mapToParent(QPointF(0, 0)), QPointF(10, 20)));   // turned about its origin
}

void TestLXLekaloItem::addMemo_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<double>("width");
    QTest::addColumn<QPointF>("direction");

    QTest::newRow("left to right: runs on to the right") << QLineF(0, 0, 40, 0) << QPointF(40, 0) << 40.0
                                                          << QPointF(1, 0);
    QTest::newRow("drawn downwards: runs up from the lower end") << QLineF(5, 0, 5, 50) << QPointF(5, 50)
                                                                 << 50.0 << QPointF(0, -1);
    QTest::newRow("drawn upwards: runs down from the upper end") << QLineF(5, 50, 5, 0) << QPointF(5, 0)
                                                                 << 50.0 << QPointF(0, 1);
    QTest::newRow("right to left: upside down, leftwards") << QLineF(40, 0, 0, 0) << QPointF(0, 0) << 40.0
                                                           << QPointF(-1, 0);
    // A rising line (angle 30 counter-clockwise) turns its text 30 degrees clockwise.
    QTest::newRow("rising line: turned clockwise by its angle")
        << QLineF(0, 0, 30 * std::sqrt(3.0), -30) << QPointF(30 * std::sqrt(3.0), -30) << 60.0
        << QPointF(std::sqrt(3.0) / 2, 0.5);
}

void TestLXLekaloItem::addMemo()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, position);
    QFETCH(double, width);
    QFETCH(QPointF, direction);

    LXLekaloItem item;
    item.addMemo(line, QStringLiteral("Cut 2"));
    QCOMPARE(item.labels.size(), 1);
    const QGraphicsTextItem *label = item.labels.first();
    QCOMPARE(label->parentItem(), &item);
    QVERIFY(near(label->pos(), position));
    QVERIFY(std::abs(label->textWidth() - width) < 1e-9);
    QVERIFY2(near(textDirection(label), direction),
             qPrintable(QStringLiteral("%1, %2").arg(textDirection(label).x()).arg(textDirection(label).y())));
    QVERIFY(item.threads.isEmpty());
    QVERIFY(item.boundingRect().isEmpty());
}

void TestLXLekaloItem::addLongThreadAddsMemoAndGrainLine()
{
    LXLekaloItem item;
    item.addLongThread(QLineF(20, 10, 20, 110), QStringLiteral("grain"));
    QCOMPARE(item.labels.size(), 1);
    QVERIFY(near(item.labels.first()->pos(), QPointF(20, 110)));
    QCOMPARE(item.threads.elementCount(), 2);
    QVERIFY(item.threads.elementAt(0).isMoveTo());
    QCOMPARE(QPointF(item.threads.elementAt(0)), QPointF(20, 10));
    QVERIFY(item.threads.elementAt(1).isLineTo());
    QCOMPARE(QPointF(item.threads.elementAt(1)), QPointF(20, 110));
    QCOMPARE(item.boundingRect(), QRectF(20, 10, 0, 100));
    QVERIFY(item.outline.isEmpty());
}

void TestLXLekaloItem::pointsKeepOrderAndDuplicates()
{
    LXLekaloItem item;
    item.addPoint(QPointF(1, 2), QStringLiteral("T"));
    item.addPoint(QPointF(3, 4), QString());
    item.addPoint(QPointF(5, 6), QStringLiteral("T"));
    QCOMPARE(item.points.size(), 3);
    QCOMPARE(item.points[0].name, QStringLiteral("T"));
    QCOMPARE(item.points[2].name, QStringLiteral("T"));
    QCOMPARE(item.points[2].x, 5.0);
    QCOMPARE(item.points[1].y, 4.0);
    item.clearPoints();
    QVERIFY(item.points.isEmpty());
}

void TestLXLekaloItem::clearEmptiesEverythingAndDeletesLabelsLater()
{
    QGraphicsScene scene;
    LXLekaloItem &item = *new LXLekaloItem;
    scene.addItem(&item);
    item.outline.addRect(QRectF(0, 0, 50, 50));
    item.addLongThread(QLineF(25, 5, 25, 45), QStringLiteral("grain"));
    item.addLabel(QRectF(3, 32, 40, 10), QStringLiteral("Back"), 0);
    item.addControlLine(QLineF(0, 30, 50, 30), QStringLiteral("hip"));
    item.addPoint(QPointF(10, 10), QStringLiteral("A"));
    item.showPointInfo = true;
    QPointer<QGraphicsTextItem> memo = item.labels[0];
    QPointer<QGraphicsTextItem> label = item.labels[1];

    // The scene as the view and the printer see it: item and labels, 60 x 60 mm at 10 px/mm.
    const auto renderScene = [&] {
        QImage picture(600, 600, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        scene.render(&painter, QRectF(0, 0, 600, 600), QRectF(-5, -5, 60, 60));
        return picture;
    };
    const QImage before = renderScene();
    // Left of the name "hip" and below its line only the label "Back" (from (3, 32) mm) paints.
    QVERIFY(darkCount(before, QRect(110, 400, 80, 120)) > 0);

    item.clear();
    const QImage after = renderScene();
    QCOMPARE(darkCount(after, after.rect()), 0);
    QVERIFY(item.outline.isEmpty());
    QVERIFY(item.threads.isEmpty());
    QVERIFY(item.controlLines.isEmpty());
    QVERIFY(item.points.isEmpty());
    QVERIFY(item.labels.isEmpty());
    QVERIFY(item.boundingRect().isEmpty());

    // The item paints nothing any more.
    const QImage image = paintItem(item, QSize(600, 600), 10, QPointF(50, 50));
    QCOMPARE(darkCount(image, image.rect()), 0);

    // Labels are hidden at once and deleted when the event loop next turns, not before:
    // a pending event may still reach them.
    QVERIFY(!memo.isNull() && !label.isNull());
    QVERIFY(!memo->isVisible() && !label->isVisible());
    QTRY_VERIFY(memo.isNull() && label.isNull());
    QVERIFY(item.childItems().isEmpty());
}

// A pattern rebuilt and then closed before the event loop turns: the item takes its pending
// labels with it, and the deferred deletion finds nothing left to delete.
void TestLXLekaloItem::itemDeletedBeforeTheLabelsAre()
{
    auto *item = new LXLekaloItem;
    item->addLabel(QRectF(0, 0, 10, 10), QStringLiteral("x"), 0);
    QPointer<QGraphicsTextItem> label = item->labels.first();
    item->clearLabels();
    delete item;
    QVERIFY(label.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestLXLekaloItem)
#include "tst_lxlekaloitem.moc"
