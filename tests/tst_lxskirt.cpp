// Tests of the straight skirt's construction, drafted without showing its dialog.
// Expected values are worked out by hand in the comments (millimetres, y downwards).
#include "garments/straightskirt/lxskirt.h"
#include "measure/sizestore.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QGraphicsTextItem>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

lxskirt_settings_c skirt(double Ct, double Cb, double Du, double Dst)
{
    lxskirt_settings_c s;
    s.halfWaist = Ct;
    s.halfHip = Cb;
    s.skirtLength = Du;
    s.backWaistLength = Dst;
    return s;
}

bool near(const QPointF &a, const QPointF &b, double eps = 1e-9)
{
    return std::abs(a.x() - b.x()) <= eps && std::abs(a.y() - b.y()) <= eps;
}

bool near(const QRectF &a, const QRectF &b, double eps = 1e-9)
{
    return near(a.topLeft(), b.topLeft(), eps) && near(a.bottomRight(), b.bottomRight(), eps);
}

QString show(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

QString show(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The point of that name; "name#n" picks the n-th of a repeated name (counting from 0:
// "P" and "Half_PV_5" are stored twice, the back's Half_PV_5 is "Half_PV_5#1").
QPointF pointNamed(const LekaloPoints &points, const QString &key)
{
    const QString name = key.section(QLatin1Char('#'), 0, 0);
    int occurrence = key.section(QLatin1Char('#'), 1, 1).toInt();
    for (const LekaloPoint &p : points) {
        if (p.name == name && occurrence-- == 0)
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

struct NamedPoint
{
    const char *name;
    QPointF at;
};

} // namespace

Q_DECLARE_METATYPE(lxskirt_settings_c)

class TestLXskirt : public QObject
{
    Q_OBJECT
private slots:
    void handWorkedDraft();
    void outlineFollowsTheDraftingOrder();
    void edgeCases_data();
    void edgeCases();
    void rebuildIsIdenticalAndTheAnnotationStays();
    void absurdValuesAreDrawnWithoutHarm_data();
    void absurdValuesAreDrawnWithoutHarm();
    void labelTexts_data();
    void labelTexts();
    void everyStandardSize();
    void annotationListsTheParametersInCentimetres_data();
    void annotationListsTheParametersInCentimetres();
    void recordConvertsToAndFromAPreset();
    void parametersByKey();
};

// Ct 350, Cb 480, Du 600, Dst 400:
//   R = 480/2 + 10 = 250 (side seam), H = 400/2 = 200 (hip line),
//   w = 0.2 (480 - 350) = 26 (dart width), q = (480 - 350)/2 = 65 (side reduction),
//   front dart axis R/2 = 125, back dart axis (250 + 480)/2 = 365.
void TestLXskirt::handWorkedDraft()
{
    LXskirt lekalo;
    lekalo.setSettings(skirt(350, 480, 600, 400));
    lekalo.setSizeName(QStringLiteral("44"));
    lekalo.buildLekalo();

    const NamedPoint expected[] = {
        {"B2", {250, 200}},         // (R, H)
        {"T2", {250, 0}},           // (R, 0)
        {"P", {112, 0}},            // 125 - 26/2
        {"Z", {352, 0}},            // 365 - 13
        {"ZV", {378, 0}},           // 365 + 13
        {"5", {250, 160}},          // (R, H - 40)
        {"Half_PV_5", {125, 200}},  // front dart axis on the hip line
        {"Half_PV", {125, 80}},     // front dart tip, 80 below the waist
        {"Half_ZV", {365, 110}},    // back dart tip, 110 below the waist
        {"P", {112, 0}},
        {"V", {138, 0}},            // 125 + 13
        {"BV:B", {217.5, -10}},     // (250 - 65/2, -10)
        {"BV:V", {282.5, -10}},     // (250 + 65/2, -10)
        {"Half_PV_5", {365, 400}},  // (365, 600 / 1.5)
        {"ZV:Z", {352, 0}},
        {"ZV:V", {378, 0}},
        {"T1", {480, 0}},           // centre back at the waist
        {"H2", {250, 600}},         // side seam at the hem
    };
    const LekaloPoints &points = lekalo.lekaloItem()->points;
    QCOMPARE(points.size(), int(std::size(expected)));
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].name, QString::fromLatin1(expected[i].name));
        QVERIFY2(near(QPointF(points[i].x, points[i].y), expected[i].at),
                 qPrintable(points[i].name + QStringLiteral(" at ") + show(QPointF(points[i].x, points[i].y))));
    }

    // Every curve stays between its ends here (each spline coordinate is monotonic on its
    // segment), so the extent runs from the centre front x = 0 to the centre back x = Cb and
    // from the raised side waist y = -10 to the hem y = Du.
    QVERIFY2(near(lekalo.boundingRect(), QRectF(0, -10, 480, 610)), qPrintable(show(lekalo.boundingRect())));

    // Labels sit on each panel's extent: front (0, -10, 250 x 610), back (250, -10, 230 x 610),
    // both with vertical centre cy = -10 + 610/2 = 295.
    const QVector<QGraphicsTextItem *> &labels = lekalo.lekaloItem()->labels;
    QCOMPARE(labels.size(), 5);
    struct Placed { QPointF pos; double width; double rotation; };
    const Placed placed[] = {
        {{0, 275}, 250, 0},      // front name: (br.x, cy - 20), br.width
        {{250, 275}, 230, 0},    // back name
        {{20, 255}, 230, 90},    // front fold: (br.x + 20, cy - 40), br.width - 20, turned down
        {{480, -10}, 610, 90},   // back fold: memo up the centre back from (480, 600) to (480, -10)
        {{270, 315}, 210, 90},   // side seam: (br.x + 20, cy + 20), br.width - 20
    };
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(near(labels[i]->pos(), placed[i].pos), qPrintable(QString::number(i) + show(labels[i]->pos())));
        QCOMPARE(labels[i]->textWidth(), placed[i].width);
        QCOMPARE(labels[i]->rotation(), placed[i].rotation);
    }

    // The hip line, dotted across both panels at y = H.
    const QVector<ControlLine> &lines = lekalo.lekaloItem()->controlLines;
    QCOMPARE(lines.size(), 2);
    QCOMPARE(vertices(lines[0].path), (QVector<QPointF>{{0, 200}, {250, 200}}));
    QCOMPARE(vertices(lines[1].path), (QVector<QPointF>{{250, 200}, {480, 200}}));

    // The annotation is centred on the pieces (centre x 480/2 = 240) with its top 100 above
    // their middle (295 - 100 = 195), as it is shown (scaled).
    const QRectF shown = lekalo.annotation()->sceneBoundingRect();
    QVERIFY2(std::abs(shown.center().x() - 240) < 1e-9, qPrintable(show(shown)));
    QVERIFY2(std::abs(shown.top() - 195) < 1e-9, qPrintable(show(shown)));
    QVERIFY(lekalo.annotation()->toPlainText().startsWith(QStringLiteral("44 - Skirt\n(")));
}

// The outline passes through its points in drafting order; the curves' controls are checked
// where a wrong spline segment or a flipped normal would show.
void TestLXskirt::outlineFollowsTheDraftingOrder()
{
    LXskirt lekalo;
    lekalo.setSettings(skirt(350, 480, 600, 400));
    lekalo.buildLekalo();
    const QPainterPath &outline = lekalo.lekaloItem()->outline;

    // Front: centre front waist, dart down to its tip and up, raised side waist, side seam
    // over the hip to "5", hem, back up the fold. Back: from "5" up to the raised side waist,
    // the dart, centre back, hem, and up the side seam to "5".
    const QVector<QPointF> expected{
        {0, 0}, {112, 0}, {125, 80}, {138, 0}, {217.5, -10}, {250, 160}, {250, 600}, {0, 600}, {0, 0},
        {250, 160}, {282.5, -10}, {352, 0}, {365, 110}, {378, 0}, {480, 0}, {480, 600}, {250, 600}, {250, 160}};
    const QVector<QPointF> got = vertices(outline);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(near(got[i], expected[i]), qPrintable(QString::number(i) + show(got[i])));

    // Left leg of the front dart: segment 0 of the natural spline through (112, 0), (125, 80),
    // (125, 200). x: M1 = 6 (125 - 250 + 112) / 4 = -19.5, b0 = 13 + 19.5/6 = 16.25, c0 = 0;
    // y: M1 = 6 (200 - 160 + 0) / 4 = 60, b0 = 80 - 10 = 70, c0 = 0.
    // Controls: start + b/3 = (117.41667, 23.33333), start + 2b/3 + c/3 = (122.83333, 46.66667).
    QVERIFY(near(outline.elementAt(2), {112 + 16.25 / 3, 70.0 / 3}));
    QVERIFY(near(outline.elementAt(3), {112 + 2 * 16.25 / 3, 140.0 / 3}));
    // Right leg: segment 1 of (125, 200), (125, 80), (138, 0).
    // x: M1 = 6 (138 - 250 + 125) / 4 = 19.5, b1 = 13 - 39/6 = 6.5, c1 = 9.75;
    // y: M1 = 6 (0 - 160 + 200) / 4 = 60, b1 = -80 - 120/6 = -100, c1 = 30.
    // Controls: (125 + 6.5/3, 80 - 100/3), (125 + 13/3 + 9.75/3, 80 - 200/3 + 10).
    QVERIFY(near(outline.elementAt(5), {125 + 6.5 / 3, 80 - 100.0 / 3}));
    QVERIFY(near(outline.elementAt(6), {125 + 13.0 / 3 + 3.25, 80 - 200.0 / 3 + 10}));
    // Front waist from V (138, 0) to BV:B (217.5, -10) through the point 5 below the chord's
    // middle (177.75, -5): chord (79.5, -10), length 80.12646; the normal towards the hem is
    // (10, 79.5) / 80.12646, so the control is (178.37402, -0.03911). As a cubic the controls
    // are V + 2/3 (N - V) = (164.91601, -0.02607) and BV:B + 2/3 (N - BV:B) = (191.41601, -3.35940).
    QVERIFY2(near(outline.elementAt(8), {164.91601, -0.02607}, 1e-4), qPrintable(show(outline.elementAt(8))));
    QVERIFY2(near(outline.elementAt(9), {191.41601, -3.35940}, 1e-4), qPrintable(show(outline.elementAt(9))));
}

void TestLXskirt::edgeCases_data()
{
    QTest::addColumn<lxskirt_settings_c>("settings");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<QPointF>>("at");
    QTest::addColumn<QRectF>("extent");

    // Ct = Cb: w = q = 0. Both dart legs meet at the axis, both side waist points at (R, -10).
    QTest::newRow("Ct = Cb: degenerate darts")
        << skirt(480, 480, 600, 400)
        << QStringList{"P", "V", "Z", "ZV", "BV:B", "BV:V"}
        << QVector<QPointF>{{125, 0}, {125, 0}, {365, 0}, {365, 0}, {250, -10}, {250, -10}}
        << QRectF(0, -10, 480, 610);
    // Ct 500 > Cb 480: w = -4, q = -10. V left of P, BV:B right of R, BV:V left of it; the
    // front reaches x = 255 and the back starts at 245, the whole still spans 0 .. 480.
    QTest::newRow("Ct > Cb: legs swap")
        << skirt(500, 480, 600, 400)
        << QStringList{"P", "V", "Z", "ZV", "BV:B", "BV:V"}
        << QVector<QPointF>{{127, 0}, {123, 0}, {367, 0}, {363, 0}, {255, -10}, {245, -10}}
        << QRectF(0, -10, 480, 610);
    // Du 100 < H - 40 = 160: "5" lies below the hem. The side seam through (217.5, -10),
    // (250, 160), (250, 100) has y(s) = -10 + 227.5 s - 57.5 s^3 on its first segment, rising
    // all the way to 160 at "5", so the outline reaches y = 160, below the hem.
    QTest::newRow("short skirt: Du < H - 40")
        << skirt(350, 480, 100, 400)
        << QStringList{"5", "H2", "Half_PV_5"}
        << QVector<QPointF>{{250, 160}, {250, 100}, {125, 200}}
        << QRectF(0, -10, 480, 170);
    // Du 150 < 165: the back dart's third point (365, 150/1.5 = 100) lies above its tip
    // (365, 110). Dst 200 keeps "5" (250, 60) above the hem.
    QTest::newRow("Du < 165: back dart point above the tip")
        << skirt(350, 480, 150, 200)
        << QStringList{"Half_ZV", "Half_PV_5#1", "5", "H2"}
        << QVector<QPointF>{{365, 110}, {365, 100}, {250, 60}, {250, 150}}
        << QRectF(0, -10, 480, 160);
}

void TestLXskirt::edgeCases()
{
    QFETCH(lxskirt_settings_c, settings);
    QFETCH(QStringList, names);
    QFETCH(QVector<QPointF>, at);
    QFETCH(QRectF, extent);

    LXskirt lekalo;
    lekalo.setSettings(settings);
    lekalo.buildLekalo();

    const LekaloPoints &points = lekalo.lekaloItem()->points;
    for (int i = 0; i < names.size(); ++i) {
        const QPointF p = pointNamed(points, names[i]);
        QVERIFY2(near(p, at[i]), qPrintable(names[i] + show(p)));
    }
    QVERIFY2(near(lekalo.boundingRect(), extent), qPrintable(show(lekalo.boundingRect())));

    // Drawn without complaint: both panels, every coordinate finite.
    const QPainterPath &outline = lekalo.lekaloItem()->outline;
    QCOMPARE(outline.toSubpathPolygons().size(), 2);
    for (int i = 0; i < outline.elementCount(); ++i)
        QVERIFY(std::isfinite(outline.elementAt(i).x) && std::isfinite(outline.elementAt(i).y));
    QCOMPARE(lekalo.lekaloItem()->labels.size(), 5);
    QCOMPARE(lekalo.lekaloItem()->controlLines.size(), 2);
}

// Values no dialog allows (a record set from elsewhere): drafting must not crash or hang.
void TestLXskirt::absurdValuesAreDrawnWithoutHarm_data()
{
    QTest::addColumn<lxskirt_settings_c>("settings");
    QTest::newRow("hip near the limit of double") << skirt(350, 1e308, 600, 400);
    QTest::newRow("every value near the limit") << skirt(1e308, 1.7e308, 1.7e308, 1.7e308);
    QTest::newRow("infinite length") << skirt(350, 480, qInf(), 400);
    QTest::newRow("tiny values") << skirt(1e-300, 2e-300, 1e-300, 1e-300);
}

void TestLXskirt::absurdValuesAreDrawnWithoutHarm()
{
    QFETCH(lxskirt_settings_c, settings);
    LXskirt lekalo;
    lekalo.setSettings(settings);
    lekalo.buildLekalo();
    lekalo.buildLekalo();
    QCOMPARE(lekalo.lekaloItem()->labels.size(), 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLXskirt::rebuildIsIdenticalAndTheAnnotationStays()
{
    LXskirt lekalo;
    lekalo.setSettings(skirt(350, 480, 600, 400));
    lekalo.buildLekalo();
    const QPainterPath firstOutline = lekalo.lekaloItem()->outline;
    const LekaloPoints firstPoints = lekalo.lekaloItem()->points;
    const QPointF firstPlace = lekalo.annotation()->pos();

    // A bigger skirt moves the pieces' centre, yet the annotation stays where it was put.
    lekalo.setSettings(skirt(400, 560, 800, 420));
    lekalo.buildLekalo();
    QVERIFY(lekalo.lekaloItem()->outline != firstOutline);
    QCOMPARE(lekalo.annotation()->pos(), firstPlace);

    lekalo.setSettings(skirt(350, 480, 600, 400));
    lekalo.buildLekalo();
    QVERIFY(lekalo.lekaloItem()->outline == firstOutline);
    const LekaloPoints &again = lekalo.lekaloItem()->points;
    QCOMPARE(again.size(), firstPoints.size());
    for (int i = 0; i < again.size(); ++i) {
        QCOMPARE(again[i].name, firstPoints[i].name);
        QCOMPARE(again[i].x, firstPoints[i].x);
        QCOMPARE(again[i].y, firstPoints[i].y);
    }
    QCOMPARE(lekalo.annotation()->pos(), firstPlace);
    QCOMPARE(lekalo.lekaloItem()->controlLines.size(), 2);

    // The labels of the earlier builds are released on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lekalo.lekaloItem()->childItems().size(), 5);
}

void TestLXskirt::labelTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("hipLine");

    // No catalogue: the Russian source texts themselves.
    QTest::newRow("source")
        << QString() << QStringList{"Переднее полотнище\n(1 деталь)", "Заднее полотнище\n(1 деталь)",
                                    "сгиб", "сгиб", "Боковой шов"}
        << QStringLiteral("Линия бедер");
    QTest::newRow("English")
        << QStringLiteral(":/translations/velmora_en.qm")
        << QStringList{"Front panel\n(cut 1)", "Back panel\n(cut 1)", "fold", "fold", "Side seam"}
        << QStringLiteral("Hip line");
}

void TestLXskirt::labelTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, labels);
    QFETCH(QString, hipLine);

    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
    }
    LXskirt lekalo;
    lekalo.setSettings(skirt(350, 480, 600, 400));
    lekalo.buildLekalo();
    QCoreApplication::removeTranslator(&translator);

    QStringList shown;
    for (QGraphicsTextItem *label : lekalo.lekaloItem()->labels)
        shown << label->toPlainText();
    QCOMPARE(shown, labels);
    QCOMPARE(lekalo.lekaloItem()->controlLines[0].name, hipLine);
    QCOMPARE(lekalo.lekaloItem()->controlLines[1].name, hipLine);
}

// Every standard record drafts a finite skirt exactly Cb wide, from the raised side waist
// (y = -10) to the hem (y = Du). The top holds because the side seam's first spline segment
// rises monotonically when its start slope 1.5 H - 47.5 - Du/4 is positive: H >= 182.5 and
// Du <= 630 in the table give at least 68.75.
void TestLXskirt::everyStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            const lxskirt_settings_c s = PresetConversion<lxskirt_settings_c>::fromPreset(it.value());
            LXskirt lekalo;
            lekalo.setSettings(s);
            lekalo.buildLekalo();
            const QString where = h + QLatin1Char('/') + it.key();
            const QRectF r = lekalo.boundingRect();
            QVERIFY2(near(r, QRectF(0, -10, s.halfHip, s.skirtLength + 10)), qPrintable(where + show(r)));
            const QPainterPath &outline = lekalo.lekaloItem()->outline;
            for (int i = 0; i < outline.elementCount(); ++i) {
                QVERIFY2(std::isfinite(outline.elementAt(i).x) && std::isfinite(outline.elementAt(i).y),
                         qPrintable(where));
            }
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
}

void TestLXskirt::annotationListsTheParametersInCentimetres_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");

    // Ct 455 mm prints 45.5, Du 600 prints 60, the 10 mm raise of the side waist prints 1.
    QTest::newRow("English")
        << QStringLiteral(":/translations/velmora_en.qm") << QStringLiteral("Skirt")
        << QStringList{"Half hip (HH) - 48", "Half waist (HW) - 45.5", "Garment length (GL) - 60",
                       "Back waist length 1 (BWL1) - 40", "Shift along the waist line - 1"};
    QTest::newRow("Russian")
        << QStringLiteral(":/translations/velmora_ru.qm") << QStringLiteral("Прямая юбка")
        << QStringList{"Полуобхват бедер (Сб) - 48", "Полуобхват талии (Ст) - 45.5",
                       "Длина изделия (Ди) - 60", "Длина спины до талии 1 (Дст1) - 40",
                       "Смещение по линии талии - 1"};
}

void TestLXskirt::annotationListsTheParametersInCentimetres()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);

    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QCoreApplication::installTranslator(&translator);
    LXskirt lekalo;
    lekalo.setSettings(skirt(455, 480, 600, 400));
    lekalo.setSizeName(QStringLiteral("46"));
    lekalo.buildLekalo();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(lekalo.name(), name);
    QStringList text = lekalo.annotation()->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(text.size() > lines.size());
    QCOMPARE(text.first(), QStringLiteral("46 - ") + name);
    // Header (two lines), then the parameters in their order.
    text = text.mid(2);
    while (!text.isEmpty() && text.last().isEmpty())
        text.removeLast();
    while (!text.isEmpty() && text.first().isEmpty())
        text.removeFirst();
    QCOMPARE(text, lines);
}

void TestLXskirt::recordConvertsToAndFromAPreset()
{
    measure_c preset;
    preset.Ct = 328;
    preset.Cb = 460;
    preset.Du_skirt = 570;
    preset.Du_platya = 950;
    preset.Dst = 400;
    preset.Op = 269;
    const lxskirt_settings_c s = PresetConversion<lxskirt_settings_c>::fromPreset(preset);
    QCOMPARE(s.halfWaist, 328.0);
    QCOMPARE(s.halfHip, 460.0);
    QCOMPARE(s.skirtLength, 570.0);
    QCOMPARE(s.backWaistLength, 400.0);
    // The inherited measurements are not carried over: the construction never reads them.
    QCOMPARE(s.Ct, 0.0);
    QCOMPARE(s.Op, 0.0);

    measure_c back = preset;
    PresetConversion<lxskirt_settings_c>::toPreset(back, skirt(350, 480, 600, 410));
    QCOMPARE(back.Ct, 350.0);
    QCOMPARE(back.Cb, 480.0);
    QCOMPARE(back.Du_skirt, 600.0);
    QCOMPARE(back.Dst, 410.0);
    QCOMPARE(back.Du_platya, 950.0);   // the dress length is not the skirt's
    QCOMPARE(back.Op, 269.0);
}

void TestLXskirt::parametersByKey()
{
    lxskirt_settings_c s = skirt(350, 480, 600, 400);
    QCOMPARE(lxskirt_settings_c::parameterKeys(), (QStringList{"Ct", "Cb", "Du", "Dst"}));
    QCOMPARE(s.parameter("Du"), 600.0);
    QVERIFY(s.setParameter("Dst", 420));
    QCOMPARE(s.backWaistLength, 420.0);
    QVERIFY(!s.setParameter("Du_skirt", 1));   // the measurement key is not the skirt's
    QCOMPARE(s.parameter("ct"), 0.0);
    QCOMPARE(s.skirtLength, 600.0);
}

QTEST_MAIN(TestLXskirt)
#include "tst_lxskirt.moc"
