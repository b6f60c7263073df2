// Tests of the knitted sleeve's construction, drafted without showing its dialog.
// Expected values are worked out by hand in the comments (millimetres, y downwards).
#include "garments/knittedsleeve/lxtrirukav.h"
#include "measure/sizestore.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QGraphicsTextItem>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

lxTriRukavSettings_c sleeve(double Dr, double Drdol, double Or, double Oz, double Vprz)
{
    lxTriRukavSettings_c s;
    s.Dr = Dr;
    s.Drdol = Drdol;
    s.Or = Or;
    s.Oz = Oz;
    s.Vprz = Vprz;
    return s;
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

// The points a path passes through, in order (a curve's two controls are skipped).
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

class TestLxTriRukav : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void handWorkedDraft();
    void elbowLengthOnlyChangesTheAnnotation();
    void rebuildIsIdenticalAndTheAnnotationStays();
    void captionTexts_data();
    void captionTexts();
    void everyStandardSize();
    void recordConvertsToAndFromAPreset();
};

// Dr 600, Or 280, Oz 160, Vprz 210: h = 120, f = 140 and the points of the example.
void TestLxTriRukav::workedExample()
{
    const lxTriRukavSettings_c s = sleeve(600, 300, 280, 160, 210);
    const KnittedSleeveCap cap(s);
    QCOMPARE(cap.h, 120.0);
    QCOMPARE(cap.f, 140.0);

    lxTriRukav lekalo;
    lekalo.setSettings(s);
    lekalo.buildLekalo();
    const LekaloPoints &points = lekalo.sleeve()->points;
    const double eps = 5e-4;   // the example gives three decimals
    const NamedPoint expected[] = {{"O1", {-140, 120}},          {"O2", {140, 120}},          {"A2", {-80, 60}},
                                   {"A3", {80, 60}},             {"C2", {-57.071, 22.929}},   {"C3", {-105.757, 94.243}},
                                   {"P2", {57.071, 22.929}},     {"P3", {102.929, 97.071}},   {"H1", {-80, 600}},
                                   {"H2", {80, 600}}};
    for (const NamedPoint &p : expected)
        QVERIFY2(near(pointNamed(points, p.name), p.at, eps), p.name);
    // Q is where the "to back" caption starts.
    QVERIFY2(near(lekalo.labelList().at(2)->pos(), {-95.858, 104.142}, eps), qPrintable(show(lekalo.labelList().at(2)->pos())));
}

// Dr 580, Drdol 300, Or 300, Oz 180, Vprz 230:
//   h = (230 - 10)/2 + 20 = 130, f = 300/2 = 150, t = 10 + 75 = 85;
//   O1 = (-150, 130), O2 = (150, 130), A2 = (-85, 65), A3 = (85, 65).
//   Each cap chord is 65 across and 65 high (length 65 sqrt 2), so an offset d off its middle
//   moves d/sqrt 2 = 0.70711 d along each axis:
//   C2: L (-20, 0) -> A2, middle (-52.5, 32.5), d -10, normal (65, 65)/|.| -> (-59.57107, 25.42893);
//   C3: O1 -> A2, middle (-117.5, 97.5), d -6, normal (-65, -65)/|.| -> (-113.25736, 101.74264);
//   P2: R (20, 0) -> A3, middle (52.5, 32.5), d 10, normal (65, -65)/|.| -> (59.57107, 25.42893);
//   P3: A3 -> O2, middle (117.5, 97.5), d -10, normal (65, -65)/|.| -> (110.42893, 104.57107);
//   Q: O1 -> A2, d -20 -> (-103.35786, 111.64214).
void TestLxTriRukav::handWorkedDraft()
{
    lxTriRukav lekalo;
    lekalo.setSettings(sleeve(580, 300, 300, 180, 230));
    lekalo.setSizeName(QStringLiteral("44"));
    lekalo.buildLekalo();

    const double r = 1 / std::sqrt(2.0);
    const NamedPoint expected[] = {
        {"O1", {-150, 130}},
        {"O", {0, 130}},
        {"C2", {-52.5 - 10 * r, 32.5 - 10 * r}},
        {"A2", {-85, 65}},
        {"C3", {-117.5 + 6 * r, 97.5 + 6 * r}},
        {"A", {0, 0}},
        {"P2", {52.5 + 10 * r, 32.5 - 10 * r}},
        {"A3", {85, 65}},
        {"P3", {117.5 - 10 * r, 97.5 + 10 * r}},
        {"O2", {150, 130}},
        {"H", {0, 580}},
        {"H1", {-90, 580}},
        {"H2", {90, 580}},
    };
    const LekaloPoints &points = lekalo.sleeve()->points;
    QCOMPARE(points.size(), int(std::size(expected)));
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].name, QString::fromLatin1(expected[i].name));
        QVERIFY2(near(QPointF(points[i].x, points[i].y), expected[i].at, 1e-5),
                 qPrintable(points[i].name + show(QPointF(points[i].x, points[i].y))));
    }

    // The outline: the cap as one curve through its nine points, the front seam, the hem and
    // the back seam closing at the back underarm.
    const QVector<QPointF> v = vertices(lekalo.sleeve()->outline);
    QCOMPARE(v.size(), 1 + 8 + 3);
    for (int i = 0; i < 9; ++i) {
        static const char *const cap[] = {"O1", "C3", "A2", "C2", "A", "P2", "A3", "P3", "O2"};
        QVERIFY2(near(v[i], pointNamed(points, QLatin1String(cap[i])), 1e-9), cap[i]);
    }
    QCOMPARE(v[9], QPointF(90, 580));
    QCOMPARE(v[10], QPointF(-90, 580));
    QCOMPARE(v[11], QPointF(-150, 130));
    QCOMPARE(vertices(lekalo.sleeve()->threads), (QVector<QPointF>{{0, 0}, {0, 580}}));

    // The cap spline's x rises on every segment (no turning point inside one), so the outline
    // spans x -150 .. 150. Its y falls to A and rises after it; the back hollow (6) and the
    // front one (10) differ, so the curve is not quite symmetric and dips 0.00015 above A just
    // before it (segment C2 -> A at s = 0.998): the top is 0 to within 2e-4.
    const QRectF extent = lekalo.boundingRect();
    QVERIFY2(near(extent.topLeft(), {-150, 0}, 2e-4), qPrintable(show(extent)));
    QVERIFY2(extent.top() < 0, qPrintable(show(extent)));
    QVERIFY2(near(extent.bottomRight(), {150, 580}, 1e-9), qPrintable(show(extent)));

    // Captions. Grain line: from (H.x - 20, H.y - 20) to the outline's bottom right, reading up;
    // sleeve: from (R.x + R.width/2 + 20, h) to the bottom right; "to back" from Q towards C2:
    // (43.78680, -86.21320), length sqrt 9350 = 96.69540 at 63.07445 degrees; "to front" from P2
    // towards P3: (50.85786, 79.14214), length sqrt 8850 = 94.07444 at 302.72538 degrees.
    struct Placed
    {
        QPointF pos;
        double width;
        double rotation;
    };
    const Placed placed[] = {
        {{-20, 560}, 170, -90},
        {{20, 130}, 130, 0},
        {{-117.5 + 20 * r, 97.5 + 20 * r}, std::sqrt(9350.0), -63.07445},
        {{52.5 + 10 * r, 32.5 - 10 * r}, std::sqrt(8850.0), -302.72538},
    };
    const QVector<QGraphicsTextItem *> &labels = lekalo.labelList();
    QCOMPARE(labels.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(near(labels[i]->pos(), placed[i].pos, 1e-5), qPrintable(QString::number(i) + show(labels[i]->pos())));
        QVERIFY2(std::abs(labels[i]->textWidth() - placed[i].width) < 1e-5, qPrintable(QString::number(labels[i]->textWidth())));
        QVERIFY2(std::abs(labels[i]->rotation() - placed[i].rotation) < 1e-5, qPrintable(QString::number(labels[i]->rotation())));
    }

    // The annotation as shown (0.4 scale) is centred on the centre line, its top 50 above the
    // sleeve's middle: 580/2 - 50 = 240 (less half the cap's dip above A).
    const QRectF shown = lekalo.annotation()->sceneBoundingRect();
    QVERIFY2(std::abs(shown.center().x()) < 1e-9, qPrintable(show(shown)));
    QVERIFY2(std::abs(shown.top() - 240) < 1e-4, qPrintable(show(shown)));
    const QString text = lekalo.annotation()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("44 - Knitted sleeve\n(")));
    QVERIFY2(text.endsWith(QStringLiteral("Dr - 58\nDrdol - 30\nOr - 30\nOz - 18\nVprz - 23\n")), qPrintable(text));
}

void TestLxTriRukav::elbowLengthOnlyChangesTheAnnotation()
{
    lxTriRukav lekalo;
    lekalo.setSettings(sleeve(580, 300, 300, 180, 230));
    lekalo.buildLekalo();
    const QPainterPath outline = lekalo.sleeve()->outline;
    lekalo.setSettings(sleeve(580, 345, 300, 180, 230));
    lekalo.buildLekalo();
    QVERIFY(lekalo.sleeve()->outline == outline);
    QVERIFY(lekalo.annotation()->toPlainText().contains(QStringLiteral("Drdol - 34.5\n")));
}

void TestLxTriRukav::rebuildIsIdenticalAndTheAnnotationStays()
{
    lxTriRukav lekalo;
    lekalo.setSettings(sleeve(580, 300, 300, 180, 230));
    lekalo.buildLekalo();
    const QPainterPath outline = lekalo.sleeve()->outline;
    const QPointF placed = lekalo.annotation()->pos();

    lekalo.setSettings(sleeve(640, 320, 330, 190, 250));
    lekalo.buildLekalo();
    QVERIFY(lekalo.sleeve()->outline != outline);
    QCOMPARE(lekalo.annotation()->pos(), placed);

    lekalo.setSettings(sleeve(580, 300, 300, 180, 230));
    lekalo.buildLekalo();
    QVERIFY(lekalo.sleeve()->outline == outline);
    QCOMPARE(lekalo.sleeve()->points.size(), 13);
    QCOMPARE(lekalo.labelList().size(), 4);
    QCOMPARE(lekalo.annotation()->pos(), placed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lekalo.childItems().size(), 1 + 4);   // the piece and four captions
}

void TestLxTriRukav::captionTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("name");

    QTest::newRow("source") << QString()
                            << QStringList{"Долевая нить", "Рукав\n2 детали", "к спинке", "к полочке"}
                            << "Knitted sleeve";
    QTest::newRow("Russian") << ":/translations/velmora_ru.qm"
                             << QStringList{"Долевая нить", "Рукав\n2 детали", "к спинке", "к полочке"}
                             << "Рукав трикотажный";
    QTest::newRow("English") << ":/translations/velmora_en.qm"
                             << QStringList{"Grain line", "Sleeve\n(cut 2)", "to back", "to front"}
                             << "Knitted sleeve";
}

void TestLxTriRukav::captionTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, captions);
    QFETCH(QString, name);

    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
    }
    lxTriRukav lekalo;
    lekalo.setSettings(sleeve(600, 300, 280, 160, 210));
    lekalo.buildLekalo();
    QCoreApplication::removeTranslator(&translator);

    QStringList shown;
    for (QGraphicsTextItem *label : lekalo.labelList())
        shown << label->toPlainText();
    QCOMPARE(shown, captions);
    QCOMPARE(lekalo.name(), name);
}

// Every standard record as the dialog hands it on (whole centimetres): the cap fits the
// upper arm, the sleeve reaches below the cap, the outline is finite and closed, and the
// captions start on the piece.
void TestLxTriRukav::everyStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            const QString where = h + QLatin1Char('/') + it.key();
            lxTriRukavSettings_c s = PresetConversion<lxTriRukavSettings_c>::fromPreset(it.value());
            for (double *v : {&s.Dr, &s.Drdol, &s.Or, &s.Oz, &s.Vprz})
                *v = std::round(*v / 10) * 10;
            const KnittedSleeveCap cap(s);
            QVERIFY2(cap.t <= cap.f && s.Dr > cap.h, qPrintable(where));

            lxTriRukav lekalo;
            lekalo.setSettings(s);
            lekalo.buildLekalo();
            const QPainterPath &outline = lekalo.sleeve()->outline;
            for (int i = 0; i < outline.elementCount(); ++i)
                QVERIFY2(std::isfinite(outline.elementAt(i).x) && std::isfinite(outline.elementAt(i).y), qPrintable(where));
            const QList<QPolygonF> polygons = outline.toSubpathPolygons();
            QCOMPARE(polygons.size(), 1);
            QVERIFY2(polygons.first().first() == polygons.first().last(), qPrintable(where));
            const QRectF r = lekalo.boundingRect();
            // The top within a hair of the cap's top A (see the hand-worked draft).
            QVERIFY2(std::abs(r.top()) < 1e-3 && r.bottom() == s.Dr && r.left() == -s.Or / 2 && r.right() == s.Or / 2,
                     qPrintable(where + show(r)));
            for (QGraphicsTextItem *label : lekalo.labelList())
                QVERIFY2(r.contains(label->pos()), qPrintable(where + show(label->pos())));
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
}

void TestLxTriRukav::recordConvertsToAndFromAPreset()
{
    measure_c preset;
    preset.Dr = 601;
    preset.Drdol = 302;
    preset.Op = 283;
    preset.Oz = 164;
    preset.Vprz = 215;
    preset.Vpk = 440;

    const lxTriRukavSettings_c s = PresetConversion<lxTriRukavSettings_c>::fromPreset(preset);
    QCOMPARE(s.Dr, 601.0);
    QCOMPARE(s.Drdol, 302.0);
    QCOMPARE(s.Or, 283.0);   // the upper-arm girth
    QCOMPARE(s.Oz, 164.0);
    QCOMPARE(s.Vprz, 215.0);
    QCOMPARE(s.POr, 0.0);
    QCOMPARE(s.PVprz, -10.0);

    measure_c target = preset;
    PresetConversion<lxTriRukavSettings_c>::toPreset(target, sleeve(590, 310, 270, 150, 220));
    QCOMPARE(target.Dr, 590.0);
    QCOMPARE(target.Drdol, 310.0);
    QCOMPARE(target.Op, 270.0);
    QCOMPARE(target.Oz, 150.0);
    QCOMPARE(target.Vprz, 220.0);
    QCOMPARE(target.Vpk, 440.0);   // not the sleeve's
}

QTEST_MAIN(TestLxTriRukav)
#include "tst_lxtrirukav.moc"
