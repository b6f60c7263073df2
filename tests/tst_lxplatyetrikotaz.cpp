// Tests of the knitted dress's construction, drafted without showing its dialog.
// Expected values are worked out by hand in the comments (millimetres, y downwards).
#include "garments/knitteddress/lxplatyetrikotaz.h"
#include "measure/sizestore.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QGraphicsTextItem>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

lxPlTrikotaz_setting_c dress(double Csh, double Cg, double Ct, double Cb, double Dst2, double Vprz, double SHpl,
                             double Vpk, double Du)
{
    lxPlTrikotaz_setting_c s;
    s.Csh = Csh;
    s.Cg = Cg;
    s.Ct = Ct;
    s.Cb = Cb;
    s.Dst2 = Dst2;
    s.Vprz = Vprz;
    s.SHpl = SHpl;
    s.Vpk = Vpk;
    s.Du = Du;
    return s;
}

// The worked example of the drafting instructions.
lxPlTrikotaz_setting_c example()
{
    return dress(180, 480, 380, 520, 430, 210, 180, 440, 1000);
}

// The hand-worked draft below: Vpk 416 and xs 160 make s a whole 384 (160, 384, 416).
lxPlTrikotaz_setting_c handWorked()
{
    return dress(150, 450, 350, 500, 410, 200, 165, 416, 900);
}

bool near(const QPointF &a, const QPointF &b, double eps = 1e-9)
{
    return std::abs(a.x() - b.x()) <= eps && std::abs(a.y() - b.y()) <= eps;
}

QString show(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

QString show(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QPointF pointNamed(const LekaloPoints &points, const QString &name)
{
    for (const LekaloPoint &p : points) {
        if (p.name == name)
            return QPointF(p.x, p.y);
    }
    return QPointF(qQNaN(), qQNaN());
}

// The points a path passes through, in order: move and line targets and the end of every
// curve (a curve's two controls are skipped). closeSubpath adds the line back to the start.
QVector<QPointF> vertices(const QPainterPath &path)
{
    QVector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToElement)
            i += 2;
        out.append(path.elementAt(i));
    }
    return out;
}

// One closed subpath, every coordinate finite.
bool closedAndFinite(const QPainterPath &path, QString *why)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) {
            *why = QStringLiteral("element %1 is not finite").arg(i);
            return false;
        }
    }
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    if (polygons.size() != 1 || polygons.first().size() < 3) {
        *why = QStringLiteral("%1 subpaths").arg(polygons.size());
        return false;
    }
    if (polygons.first().first() != polygons.first().last()) {
        *why = QStringLiteral("open: ") + show(polygons.first().first()) + show(polygons.first().last());
        return false;
    }
    return true;
}

struct NamedPoint
{
    const char *name;
    QPointF at;
};

void comparePoints(const LekaloPoints &points, const QVector<NamedPoint> &expected, double eps)
{
    QCOMPARE(points.size(), expected.size());
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].name, QString::fromLatin1(expected[i].name));
        QVERIFY2(near(QPointF(points[i].x, points[i].y), expected[i].at, eps),
                 qPrintable(points[i].name + QStringLiteral(" at ") + show(QPointF(points[i].x, points[i].y))));
    }
}

} // namespace

Q_DECLARE_METATYPE(lxPlTrikotaz_setting_c)

class TestLxPlatyeTrikotaz : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void handWorkedPoints();
    void handWorkedOutlineAndCurves();
    void handWorkedPlacementAndCaptions();
    void rebuildIsIdenticalAndTheAnnotationStays();
    void captionTexts_data();
    void captionTexts();
    void everyStandardSize();
    void recordConvertsToAndFromAPreset();
};

// Csh 180, Cg 480, Ct 380, Cb 520, Dst2 430, Vprz 210, SHpl 180, Vpk 440, Du 1000.
void TestLxPlatyeTrikotaz::workedExample()
{
    const KnittedDressFrame frame(example());
    QCOMPARE(frame.yT, 420.0);
    QCOMPARE(frame.yB, 635.0);
    QCOMPARE(frame.yG, 200.0);
    QCOMPARE(frame.xs, 175.0);
    QVERIFY(std::abs(frame.s - 403.702) < 5e-4);

    lxPlatyeTrikotaz lekalo;
    lekalo.setSettings(example());
    lekalo.buildLekalo();
    const LekaloPoints &back = lekalo.back()->points;
    const LekaloPoints &front = lekalo.front()->points;
    const double eps = 5e-4;   // the example gives three decimals
    const NamedPoint backPoints[] = {{"P", {175, 16.298}}, {"P3", {163, 126.519}}, {"P1", {175, 172.445}},
                                     {"G2", {235, 200}},   {"T1", {195, 420}},     {"B1", {255, 635}}};
    for (const NamedPoint &p : backPoints)
        QVERIFY2(near(pointNamed(back, p.name), p.at, eps), p.name);
    const NamedPoint frontPoints[] = {{"P5", {-175, 16.298}}, {"P6", {-175, 187.141}}, {"P8", {-155, 135.704}},
                                      {"G5", {-230, 200}},    {"T3", {-195, 420}},     {"B3", {-255, 635}}};
    for (const NamedPoint &p : frontPoints)
        QVERIFY2(near(pointNamed(front, p.name), p.at, eps), p.name);

    // The neck points end the first curve of each outline: back (67, 0), front (-53, 0).
    QCOMPARE(vertices(lekalo.back()->outline).at(2), QPointF(67, 0));
    QCOMPARE(vertices(lekalo.front()->outline).at(1), QPointF(-53, 0));
}

// Csh 150, Cg 450, Ct 350, Cb 500, Dst2 410, Vprz 200, SHpl 165, Vpk 416, Du 900:
//   yT = 410 - 10 = 400, yB = 400 + 205 = 605, yG = 200 - 10 = 190, xs = 165 - 5 = 160,
//   s = sqrt(416^2 - 160^2) = sqrt(147456) = 384, so P = (160, 400 - 384) = (160, 16).
//   Back armhole: d = 190 - 16 = 174, P3 = (160 - 12, 190 - 69.6), P1 = (160, 190 - 26.1).
//   G2 = ((450 - 20/2)/2, 190) = (220, 190), T1 = ((350 + 10)/2, 400) = (180, 400),
//   B1 = ((500 - 10)/2, 605) = (245, 605).
//   Front: P5 = (-160, |P - (160, 0)|) = (-160, 16), d' = 174, P8 = (-140, 190 - 60.9),
//   P6 = (-160, 190 - 12.18), G5 = (-(450 - 20)/2, 190) = (-215, 190), T3 = (-180, 400),
//   B3 = (-245, 605), H3 = (-245, 900).
void TestLxPlatyeTrikotaz::handWorkedPoints()
{
    lxPlatyeTrikotaz lekalo;
    lekalo.setSettings(handWorked());
    lekalo.buildLekalo();
    const double eps = 1e-9;
    comparePoints(lekalo.back()->points,
                  {{"G", {0, 190}},
                   {"P", {160, 16}},
                   {"P3", {148, 120.4}},
                   {"P1", {160, 163.9}},
                   {"G2", {220, 190}},
                   {"T1", {180, 400}},
                   {"B1", {245, 605}},
                   {"P", {160, 16}}},
                  eps);
    comparePoints(lekalo.front()->points,
                  {{"P8", {-140, 129.1}},
                   {"P5", {-160, 16}},
                   {"P6", {-160, 177.82}},
                   {"P4", {-160, 0}},
                   {"G5", {-215, 190}},
                   {"G3", {0, 190}},
                   {"G4", {-160, 190}},
                   {"T3", {-180, 400}},
                   {"T2", {0, 400}},
                   {"H3", {-245, 900}},
                   {"H2", {0, 900}},
                   {"B3", {-245, 605}}},
                  eps);
    QVERIFY(lekalo.pointList().isEmpty());   // the points belong to the pieces
}

void TestLxPlatyeTrikotaz::handWorkedOutlineAndCurves()
{
    lxPlatyeTrikotaz lekalo;
    lekalo.setSettings(handWorked());
    lekalo.buildLekalo();
    const QPainterPath &back = lekalo.back()->outline;
    const QPainterPath &front = lekalo.front()->outline;

    // Back: up the fold from the waist, neckline 25 deep to (150/3 + 7, 0), shoulder, armhole
    // through P3 and P1, side seam as two curves over the waist to the hip, straight down to
    // the hem, hem, up the fold. Front likewise from the neckline 70 deep to (7 - 50, 0).
    const QVector<QPointF> backVertices{{0, 400},    {0, 25},    {57, 0},    {160, 16},  {148, 120.4},
                                        {160, 163.9}, {220, 190}, {180, 400}, {245, 605}, {245, 900},
                                        {0, 900},    {0, 400}};
    const QVector<QPointF> frontVertices{{0, 70},      {-43, 0},     {-160, 16},   {-140, 129.1},
                                         {-160, 177.82}, {-215, 190}, {-180, 400}, {-245, 605},
                                         {-245, 900},  {0, 900},     {0, 70}};
    const QVector<QPointF> b = vertices(back);
    const QVector<QPointF> f = vertices(front);
    QCOMPARE(b.size(), backVertices.size());
    for (int i = 0; i < b.size(); ++i)
        QVERIFY2(near(b[i], backVertices[i], 1e-9), qPrintable(QString::number(i) + show(b[i])));
    QCOMPARE(f.size(), frontVertices.size());
    for (int i = 0; i < f.size(); ++i)
        QVERIFY2(near(f[i], frontVertices[i], 1e-9), qPrintable(QString::number(i) + show(f[i])));

    // The back side seam: the first two segments of the natural spline through G2 (220, 190),
    // T1 (180, 400), B1 (245, 605), Hb (245, 900).
    //   x: 4 M1 + M2 = 6 (245 - 360 + 220) = 630, M1 + 4 M2 = 6 (245 - 490 + 180) = -390
    //      -> M1 = 194, M2 = -146; b0 = -40 - 194/6 = -72.3333, c0 = 0;
    //      b1 = 65 - (-146 + 388)/6 = 24.6667, c1 = 97.
    //   y: 4 M1 + M2 = 6 (605 - 800 + 190) = -30, M1 + 4 M2 = 6 (900 - 1210 + 400) = 540
    //      -> M1 = -44, M2 = 146; b0 = 210 + 44/6 = 217.3333, c0 = 0;
    //      b1 = 205 - (146 - 88)/6 = 195.3333, c1 = -22.
    //   Controls: start + b/3 and start + 2b/3 + c/3.
    // Elements: move, line, quad as cubic (3), line, armhole (3 x 3), then the side seam.
    const int seam = 1 + 1 + 3 + 1 + 9;
    const double eps = 1e-9;
    QVERIFY2(near(back.elementAt(seam), {220 - 72.0 / 3 - 1.0 / 9, 190 + 217.0 / 3 + 1.0 / 9}, eps),
             qPrintable(show(back.elementAt(seam))));
    QVERIFY2(near(back.elementAt(seam + 1), {220 - 2 * (72 + 1.0 / 3) / 3, 190 + 2 * (217 + 1.0 / 3) / 3}, eps),
             qPrintable(show(back.elementAt(seam + 1))));
    QVERIFY2(near(back.elementAt(seam + 3), {180 + (24 + 2.0 / 3) / 3, 400 + (195 + 1.0 / 3) / 3}, eps),
             qPrintable(show(back.elementAt(seam + 3))));
    QVERIFY2(near(back.elementAt(seam + 4), {180 + 2 * (24 + 2.0 / 3) / 3 + 97.0 / 3,
                                             400 + 2 * (195 + 1.0 / 3) / 3 - 22.0 / 3}, eps),
             qPrintable(show(back.elementAt(seam + 4))));
    // Then the straight line down to the hem: the spline's third segment is not drawn.
    QCOMPARE(back.elementAt(seam + 6).type, QPainterPath::LineToElement);

    // The neckline: quadratic with its control in the corner (57, 25), stored as the cubic
    // with controls ((0, 25) + 2 (57, 25))/3 and ((57, 0) + 2 (57, 25))/3.
    QVERIFY(near(back.elementAt(2), {38, 25}));
    QVERIFY(near(back.elementAt(3), {57, 50.0 / 3}));

    // Control lines at the bust, waist and hip on both pieces, each from the side to the fold.
    const QVector<ControlLine> &bl = lekalo.back()->controlLines;
    const QVector<ControlLine> &fl = lekalo.front()->controlLines;
    QCOMPARE(bl.size(), 3);
    QCOMPARE(fl.size(), 3);
    QCOMPARE(vertices(bl[0].path), (QVector<QPointF>{{0, 190}, {220, 190}}));
    QCOMPARE(vertices(fl[0].path), (QVector<QPointF>{{-215, 190}, {0, 190}}));
    QCOMPARE(vertices(bl[1].path), (QVector<QPointF>{{0, 400}, {180, 400}}));
    QCOMPARE(vertices(fl[1].path), (QVector<QPointF>{{-180, 400}, {0, 400}}));
    QCOMPARE(vertices(bl[2].path), (QVector<QPointF>{{0, 605}, {245, 605}}));
    QCOMPARE(vertices(fl[2].path), (QVector<QPointF>{{-245, 605}, {0, 605}}));
}

// Every curve of the hand-worked draft stays within its knots' extent (each spline
// coordinate is monotonic on the drawn segments, or turns inside them: the back side seam's
// x dips to 178.4 between G2 and T1), so the back spans x 0 .. 245 (B1), y 0 .. 900, and the
// front x -245 .. 0. The front moves right by 245 + 245 = 490: its side seam meets the back's.
void TestLxPlatyeTrikotaz::handWorkedPlacementAndCaptions()
{
    lxPlatyeTrikotaz lekalo;
    lekalo.setSettings(handWorked());
    lekalo.setSizeName(QStringLiteral("44"));
    lekalo.buildLekalo();

    QCOMPARE(lekalo.back()->pos(), QPointF(0, 0));
    QCOMPARE(lekalo.front()->pos(), QPointF(490, 0));
    QCOMPARE(lekalo.boundingRect(), QRectF(0, 0, 490, 900));

    // A = (0, 0, 245 x 900), B = (245, 0, 245 x 900); captions 40 high.
    struct Placed
    {
        QPointF pos;
        double width;
        double rotation;
    };
    const Placed placed[] = {
        {{20, 450}, 245, 90},     // centre back: (A.x + 20, A.y + A.height/2), down the fold
        {{225, 860}, 245, -90},   // back side seam: (A.right - 20, A.bottom - 40), up the seam
        {{265, 655}, 245, 90},    // front side seam: (B.x + 20, B.bottom - B.width)
        {{470, 655}, 245, -90},   // centre front: (B.right - 20, B.bottom - B.width)
        {{0, 860}, 245, 0},       // back, cut 1: (A.x, A.bottom - 40)
        {{245, 860}, 245, 0},     // front, cut 1
    };
    const QVector<QGraphicsTextItem *> &labels = lekalo.labelList();
    QCOMPARE(labels.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(near(labels[i]->pos(), placed[i].pos), qPrintable(QString::number(i) + show(labels[i]->pos())));
        QCOMPARE(labels[i]->textWidth(), placed[i].width);
        QCOMPARE(labels[i]->rotation(), placed[i].rotation);
        QCOMPARE(labels[i]->parentItem(), static_cast<QGraphicsItem *>(&lekalo));
    }

    // The annotation, as shown (0.4 scale), starts at the back's middle (122.5) and ends 20
    // above the back's cut caption, whose rectangle takes the lowest 40: at 900 - 60 = 840.
    const QRectF shown = lekalo.annotation()->sceneBoundingRect();
    QVERIFY2(std::abs(shown.left() - 122.5) < 1e-9, qPrintable(show(shown)));
    QVERIFY2(std::abs(shown.bottom() - 840) < 1e-9, qPrintable(show(shown)));
    QVERIFY2(shown.right() < 245, qPrintable(show(shown)));   // on the back
    const QString text = lekalo.annotation()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("44 - Knitted dress\n(")));
    QVERIFY2(text.endsWith(QStringLiteral("Csh - 15\nCg - 45\nCt - 35\nCb - 50\nDst2 - 41\nSHpl - 16.5\n"
                                          "Vprz - 20\nVpk - 41.6\nDu - 90\n")),
             qPrintable(text));
}

void TestLxPlatyeTrikotaz::rebuildIsIdenticalAndTheAnnotationStays()
{
    lxPlatyeTrikotaz lekalo;
    lekalo.setSettings(handWorked());
    lekalo.buildLekalo();
    const QPainterPath back = lekalo.back()->outline;
    const QPainterPath front = lekalo.front()->outline;
    const QPointF placed = lekalo.annotation()->pos();

    // Another dress moves the pieces; the annotation stays where it was first put.
    lekalo.setSettings(example());
    lekalo.buildLekalo();
    QVERIFY(lekalo.back()->outline != back);
    QCOMPARE(lekalo.annotation()->pos(), placed);

    lekalo.setSettings(handWorked());
    lekalo.buildLekalo();
    QVERIFY(lekalo.back()->outline == back);
    QVERIFY(lekalo.front()->outline == front);
    QCOMPARE(lekalo.front()->pos(), QPointF(490, 0));
    QCOMPARE(lekalo.back()->points.size(), 8);
    QCOMPARE(lekalo.front()->points.size(), 12);
    QCOMPARE(lekalo.back()->controlLines.size(), 3);
    QCOMPARE(lekalo.labelList().size(), 6);
    QCOMPARE(lekalo.annotation()->pos(), placed);

    // The captions of the earlier builds are gone on the next turn of the event loop: the
    // pattern keeps its two pieces and six captions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lekalo.childItems().size(), 2 + 6);
}

void TestLxPlatyeTrikotaz::captionTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");

    QTest::newRow("source")
        << QString()
        << QStringList{"Середина спинки. Долевая. Сгиб", "Боковой шов", "Боковой шов",
                       "Середина переда. Долевая. Сгиб", "(1 деталь)", "(1 деталь)"}
        << QStringList{"Линия груди", "Линия талии", "Линия бедер"} << "Knitted dress";
    QTest::newRow("Russian")
        << ":/translations/velmora_ru.qm"
        << QStringList{"Середина спинки. Долевая. Сгиб", "Боковой шов", "Боковой шов",
                       "Середина переда. Долевая. Сгиб", "(1 деталь)", "(1 деталь)"}
        << QStringList{"Линия груди", "Линия талии", "Линия бедер"} << "Трикотажное платье";
    QTest::newRow("English")
        << ":/translations/velmora_en.qm"
        << QStringList{"Centre back. Grain line. Fold", "Side seam", "Side seam", "Centre front. Grain line. Fold",
                       "(cut 1)", "(cut 1)"}
        << QStringList{"Bust Line", "Waist line", "Hip Line"} << "Knitted dress";
}

void TestLxPlatyeTrikotaz::captionTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, lines);
    QFETCH(QString, name);

    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
    }
    lxPlatyeTrikotaz lekalo;
    lekalo.setSettings(example());
    lekalo.buildLekalo();
    QCoreApplication::removeTranslator(&translator);

    QStringList shown;
    for (QGraphicsTextItem *label : lekalo.labelList())
        shown << label->toPlainText();
    QCOMPARE(shown, captions);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lekalo.back()->controlLines[i].name, lines[i]);
        QCOMPARE(lekalo.front()->controlLines[i].name, lines[i]);
    }
    QCOMPARE(lekalo.name(), name);
}

// Every standard record: the checks the dialog makes hold (waist below the bust line,
// shoulder point above it, hem below the hip line), and the draft is finite and closed with
// its captions on the pieces.
void TestLxPlatyeTrikotaz::everyStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            const QString where = h + QLatin1Char('/') + it.key();
            const lxPlTrikotaz_setting_c s = PresetConversion<lxPlTrikotaz_setting_c>::fromPreset(it.value());
            const KnittedDressFrame frame(s);
            QVERIFY2(frame.yT > frame.yG && frame.yT - frame.s < frame.yG && s.Du > frame.yB, qPrintable(where));

            lxPlatyeTrikotaz lekalo;
            lekalo.setSettings(s);
            lekalo.buildLekalo();
            QString why;
            QVERIFY2(closedAndFinite(lekalo.back()->outline, &why), qPrintable(where + QStringLiteral(" back ") + why));
            QVERIFY2(closedAndFinite(lekalo.front()->outline, &why), qPrintable(where + QStringLiteral(" front ") + why));
            const QRectF r = lekalo.boundingRect();
            QVERIFY2(r.top() == 0 && r.bottom() == s.Du, qPrintable(where + show(r)));
            // The side seams touch: the front starts where the back ends.
            const QRectF back = lekalo.back()->mapRectToParent(lekalo.back()->boundingRect());
            const QRectF front = lekalo.front()->mapRectToParent(lekalo.front()->boundingRect());
            QVERIFY2(std::abs(front.left() - back.right()) < 1e-3, qPrintable(where));
            // Every caption starts on the pattern and keeps to one line (as high as "(1 деталь)"):
            // a fold caption wrapped on a narrow piece would put its second line past the fold.
            const qreal oneLine = lekalo.labelList().at(4)->boundingRect().height();
            for (QGraphicsTextItem *label : lekalo.labelList()) {
                QVERIFY2(r.contains(label->pos()), qPrintable(where + show(label->pos())));
                QVERIFY2(label->boundingRect().height() == oneLine, qPrintable(where + label->toPlainText()));
            }
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
}

void TestLxPlatyeTrikotaz::recordConvertsToAndFromAPreset()
{
    measure_c preset;
    preset.Csh = 181;
    preset.Cg = 482;
    preset.Ct = 383;
    preset.Cb = 524;
    preset.Dst2 = 435;
    preset.Vprz = 216;
    preset.SHpl = 187;
    preset.Vpk = 448;
    preset.Du_platya = 1009;
    preset.Du_skirt = 610;
    preset.Dst = 401;

    const lxPlTrikotaz_setting_c s = PresetConversion<lxPlTrikotaz_setting_c>::fromPreset(preset);
    QCOMPARE(s.Csh, 181.0);
    QCOMPARE(s.Cg, 482.0);
    QCOMPARE(s.Ct, 383.0);
    QCOMPARE(s.Cb, 524.0);
    QCOMPARE(s.Dst2, 435.0);
    QCOMPARE(s.Vprz, 216.0);
    QCOMPARE(s.SHpl, 187.0);
    QCOMPARE(s.Vpk, 448.0);
    QCOMPARE(s.Du, 1009.0);   // the dress length, not the skirt's
    QCOMPARE(s.Dst, 401.0);
    // The eases are the dress's own, never a preset's.
    QCOMPARE(s.Pg, -20.0);
    QCOMPARE(s.Pt, 10.0);
    QCOMPARE(s.Pb, -10.0);
    QCOMPARE(s.PDst2, -10.0);
    QCOMPARE(s.PVprz, -10.0);
    QCOMPARE(s.PSHpl, -5.0);

    // Back from a record as the dialog makes it (Dst 0: the dialog does not show it): the nine
    // fields go back, the preset's Dst and everything else stay.
    lxPlTrikotaz_setting_c edited = dress(170, 470, 370, 510, 420, 205, 175, 430, 990);
    measure_c target = preset;
    PresetConversion<lxPlTrikotaz_setting_c>::toPreset(target, edited);
    QCOMPARE(target.Csh, 170.0);
    QCOMPARE(target.Cg, 470.0);
    QCOMPARE(target.Ct, 370.0);
    QCOMPARE(target.Cb, 510.0);
    QCOMPARE(target.Dst2, 420.0);
    QCOMPARE(target.Vprz, 205.0);
    QCOMPARE(target.SHpl, 175.0);
    QCOMPARE(target.Vpk, 430.0);
    QCOMPARE(target.Du_platya, 990.0);
    QCOMPARE(target.Du_skirt, 610.0);
    QCOMPARE(target.Dst, 401.0);
}

QTEST_MAIN(TestLxPlatyeTrikotaz)
#include "tst_lxplatyetrikotaz.moc"
