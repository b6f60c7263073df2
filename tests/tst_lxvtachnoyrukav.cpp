// Tests of the set-in sleeve's construction, drafted without showing its dialog.
// Expected values come from the drafting sheet's worked example or are worked out by hand
// in the comments (millimetres, y downwards, the top of the cap on y = 0).
#include "garments/setinsleeve/lxvtachnoyrukav.h"
#include "measure/sizestore.h"
#include "pattern/lxlekaloannotation.h"

#include <QGraphicsTextItem>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

lxVtRukav_setting_c sleeve(double Op, double Oz, double Drl, double Druk, double Cg)
{
    lxVtRukav_setting_c s;
    s.upperArm = Op;
    s.wrist = Oz;
    s.elbowLength = Drl;
    s.sleeveLength = Druk;
    s.bust = Cg;
    return s;
}

bool near(const QPointF &a, const QPointF &b, double eps)
{
    return std::abs(a.x() - b.x()) <= eps && std::abs(a.y() - b.y()) <= eps;
}

QString show(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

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

QVector<QPointF> vertices(const QPainterPath &path)
{
    QVector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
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

class TestLXVtachnoyRukav : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void handWorkedDraft();
    void outlineAndGrainLine();
    void captions();
    void annotation();
    void sleeveAsLongAsItsCap();
    void everyStandardSize();
    void recordConvertsToAndFromAPreset();
};

// Op 280, Oz 160, Drl 330, Druk 600, Cg 440: every number of the drafting sheet's example.
void TestLXVtachnoyRukav::workedExample()
{
    lxVtachnoyRukav lekalo;
    lekalo.setSettings(sleeve(280, 160, 330, 600, 440));
    lekalo.buildLekalo();
    const LekaloPoints &points = lekalo.pointList();
    // t = 150, hc = 122.5, w = 350, u = 58.333, yE = 350.
    QCOMPARE(lekalo.currentSettings().capHeight(), 122.5f);
    QCOMPARE(lekalo.currentSettings().elbowLine(), 350.0);
    const NamedPoint expected[] = {
        {"O", {0, 122.5}}, {"O1", {350, 122.5}}, {"A6", {58.33, 91.67}}, {"A7", {116.67, 18.83}},
        {"A3", {175, 0}}, {"A8", {233.33, 18.83}}, {"A9", {291.67, 102.08}}, {"O7", {330.56, 122.5}},
        {"H3", {195, 600}}, {"H4", {305, 600}}, {"H5", {85.35, 608.77}}, {"L3", {318.56, 350}},
        {"H6", {83.14, 600}}, {"L2", {175, 350}}, {"H2", {175, 600}},
    };
    for (const NamedPoint &e : expected) {
        const QPointF p = pointNamed(points, QString::fromLatin1(e.name));
        QVERIFY2(near(p, e.at, 0.006), qPrintable(QString::fromLatin1(e.name) + show(p)));
    }
    // The elbow dart: K = (22.22, 358.77) (e = 9.05 below Eb along the back seam), tip D = (80, 350),
    // Eb = (20, 350), the outline's last three corners before it closes.
    const QVector<QPointF> v = vertices(lekalo.ownOutline());
    QVERIFY(v.size() >= 4);
    QVERIFY2(near(v[v.size() - 4], {22.22, 358.77}, 0.006), qPrintable(show(v[v.size() - 4])));
    QCOMPARE(v[v.size() - 3], QPointF(80, 350));
    QCOMPARE(v[v.size() - 2], QPointF(20, 350));
    const QPointF H5 = pointNamed(points, "H5");
    const QPointF H6 = pointNamed(points, "H6");
    QVERIFY(std::abs(QLineF(H5, H6).length() - 9.05) < 0.006);
}

// Op 300, Oz 170, Drl 340, Druk 620, Cg 480.
//   t = 480/4 + 40 = 160, hc = 0.75 * 160 + 10 = 130; w = 370, u = 370/6 = 61.6667; yE = 360.
//   A6 = (u, 130 - (43.3333 - 10)) = (61.6667, 96.6667); A7 = (2u, 43.3333 - 22) = (123.3333, 21.3333);
//   A8 = (246.6667, 21.3333); A9 = (5u, 130 - 21.6667) = (308.3333, 108.3333);
//   O7 = (370 - 20.5556, 130) = (349.4444, 130); A3 = (185, 0).
//   H3 = (185 + 20, 620) = (205, 620); 30 + 85 = 115: H4 = (320, 620).
//   The lower centre line (185, 360) -> (205, 620) has direction (20, 260) / 260.7681; a quarter
//   turn clockwise on screen gives (-260, 20) / 260.7681, so H5 = H3 + 115 (-0.997054, 0.076696)
//   = (90.3387, 628.8201).
//   L3: O1 (370, 130) -> H4 (320, 620) meets y = 360 at s = 230/490, x = 370 - 50 s = 346.5306;
//   less 10: (336.5306, 360).
//   H6: H5 -> Eb (20, 360) meets y = 620 at s = 8.8201/268.8201 = 0.032810, x = 90.3387 - 70.3387 s
//   = 88.0309. e = |H5 H6| = 9.1170; K = Eb + (H5 - H6) = (22.3078, 368.8201) (H6 lies on the
//   line from Eb through H5, so K is Eb moved by the same vector).
void TestLXVtachnoyRukav::handWorkedDraft()
{
    lxVtachnoyRukav lekalo;
    lekalo.setSettings(sleeve(300, 170, 340, 620, 480));
    lekalo.buildLekalo();
    const LekaloPoints &points = lekalo.pointList();
    const NamedPoint expected[] = {
        {"O", {0, 130}},         {"A", {0, 0}},          {"O1", {370, 130}},      {"A6", {61.6667, 96.6667}},
        {"A7", {123.3333, 21.3333}}, {"A8", {246.6667, 21.3333}}, {"A9", {308.3333, 108.3333}},
        {"O7", {349.4444, 130}}, {"A3", {185, 0}},       {"L2", {185, 360}},      {"H2", {185, 620}},
        {"H5", {90.3387, 628.8201}}, {"L3", {336.5306, 360}}, {"L2", {185, 360}}, {"H3", {205, 620}},
        {"H4", {320, 620}},      {"H6", {88.0309, 620}},
    };
    QCOMPARE(points.size(), int(std::size(expected)));
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].name, QString::fromLatin1(expected[i].name));
        QVERIFY2(near(QPointF(points[i].x, points[i].y), expected[i].at, 1e-3),
                 qPrintable(points[i].name + show(QPointF(points[i].x, points[i].y))));
    }
    const QVector<QPointF> v = vertices(lekalo.ownOutline());
    QVERIFY2(near(v[v.size() - 4], {22.3078, 368.8201}, 1e-3), qPrintable(show(v[v.size() - 4])));
    // The wrist is 60 + Oz = 230 wide, half each side of H3.
    QVERIFY(std::abs(QLineF(pointNamed(points, "H3"), pointNamed(points, "H5")).length() - 115) < 1e-9);
    QVERIFY(std::abs(QLineF(pointNamed(points, "H3"), pointNamed(points, "H4")).length() - 115) < 1e-9);
}

// Cap from the back underarm point over A3 to O7, the underarm line to O1, front seam bent at
// the elbow, wrist, back seam with the dart, closed back to O. The grain line runs down the
// centre line inside the outline.
void TestLXVtachnoyRukav::outlineAndGrainLine()
{
    lxVtachnoyRukav lekalo;
    lekalo.setSettings(sleeve(280, 160, 330, 600, 440));
    lekalo.buildLekalo();
    const QPainterPath outline = lekalo.ownOutline();
    QCOMPARE(outline.toSubpathPolygons().size(), 1);
    const QVector<QPointF> v = vertices(outline);
    // Move to O, eight cubics through the cap, then straight lines.
    QCOMPARE(v.size(), 1 + 8 + 1 + 7 + 1);
    QCOMPARE(v.first(), QPointF(0, 122.5));
    QVERIFY(near(v[8], {330.5556, 122.5}, 1e-3));   // O7
    QCOMPARE(v[9], QPointF(350, 122.5));              // O1
    QCOMPARE(v.last(), v.first());                    // closed up the back seam
    QVERIFY(outline.boundingRect().top() <= 0);   // the cap reaches y = 0 at A3
    QCOMPARE(lekalo.boundingRect(), outline.boundingRect());

    const QPainterPath threads = lekalo.ownThreads();
    QCOMPARE(threads.elementCount(), 2);
    QVERIFY(near(threads.elementAt(0), {175, 0}, 1e-4));
    QVERIFY(near(threads.elementAt(1), {175, 600}, 1e-4));
}

// Captions: the grain line's name beside it, running up; the piece's name right of the
// centre below the middle; the cap's two halves named along their chords.
void TestLXVtachnoyRukav::captions()
{
    lxVtachnoyRukav lekalo;
    lekalo.setSettings(sleeve(280, 160, 330, 600, 440));
    lekalo.buildLekalo();
    const QRectF br = lekalo.ownOutline().boundingRect();   // (0, 0) to (350, 608.77)
    const QPointF c = br.center();
    const QVector<QGraphicsTextItem *> &labels = lekalo.labelList();
    QCOMPARE(labels.size(), 4);
    QCOMPARE(labels[0]->toPlainText(), QStringLiteral("Долевая нить"));
    QVERIFY(near(labels[0]->pos(), {155, 580}, 1e-4));
    QVERIFY(std::abs(labels[0]->textWidth() - (350 - 155)) < 1e-4);
    QCOMPARE(labels[0]->rotation(), -90.0);
    QCOMPARE(labels[1]->toPlainText(), QStringLiteral("Рукав\n2 детали"));
    QVERIFY(near(labels[1]->pos(), c + QPointF(20, 100), 1e-9));
    QVERIFY(std::abs(labels[1]->textWidth() - (br.right() - c.x() - 20)) < 1e-9);
    // A6 (58.33, 91.67) -> A7 (116.67, 18.83): chord 93.31 long, rising at 51.31 degrees.
    QCOMPARE(labels[2]->toPlainText(), QStringLiteral("к спинке"));
    QVERIFY(near(labels[2]->pos(), {58.333, 91.667}, 1e-3));
    QVERIFY(std::abs(labels[2]->textWidth() - 93.31) < 0.01);
    QVERIFY(std::abs(labels[2]->rotation() + 51.31) < 0.01);
    // A8 (233.33, 18.83) -> A9 (291.67, 102.08): 101.66 long, falling at 305.02 degrees.
    QCOMPARE(labels[3]->toPlainText(), QStringLiteral("к полочке"));
    QVERIFY(std::abs(labels[3]->textWidth() - 101.66) < 0.01);
    QVERIFY(std::abs(labels[3]->rotation() + 305.02) < 0.01);
    for (QGraphicsTextItem *label : labels)
        QCOMPARE(label->parentItem(), static_cast<QGraphicsItem *>(&lekalo));
}

void TestLXVtachnoyRukav::annotation()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/velmora_en.qm")));
    QCoreApplication::installTranslator(&translator);
    lxVtachnoyRukav lekalo;
    lekalo.setSettings(sleeve(280, 160, 330, 600, 440));
    lekalo.setSizeName(QStringLiteral("44"));
    lekalo.buildLekalo();
    QCoreApplication::removeTranslator(&translator);

    QStringList text = lekalo.annotation()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(text.first(), QStringLiteral("44 - Set-in sleeve"));
    text = text.mid(2);
    text.removeAll(QString());
    QCOMPARE(text, (QStringList{"Upper arm girth (UAG) - 28", "Wrist girth (WrG) - 16", "Sleeve length to elbow (SlE) - 33",
                                "Sleeve length (SlL) - 60", "Half bust (HB) - 44"}));
    // As shown (scaled): its top 100 above the sleeve's middle, centred between the back
    // seam's leftmost x = 0 and the grain line x = 3u = 175, so clear of the grain line.
    const QRectF shown = lekalo.annotation()->sceneBoundingRect();
    const QPointF c = lekalo.boundingRect().center();
    QVERIFY(std::abs(shown.center().x() - 87.5) < 1e-4);
    QVERIFY(shown.right() < 175);
    QVERIFY(std::abs(shown.top() - (c.y() - 100)) < 1e-9);
}

// A sleeve as long as its cap (the dialog refuses it; the construction still draws): the
// front seam O1 -> H4 runs along y = hc and never meets the elbow line, so L3 is (-10, 0).
// Druk 122.5 with Drl 330 also puts the wrist above the elbow; all stays finite.
void TestLXVtachnoyRukav::sleeveAsLongAsItsCap()
{
    lxVtachnoyRukav lekalo;
    lekalo.setSettings(sleeve(280, 160, 330, 122.5, 440));
    lekalo.buildLekalo();
    QCOMPARE(pointNamed(lekalo.pointList(), "L3"), QPointF(-10, 0));
    const QPainterPath outline = lekalo.ownOutline();
    for (int i = 0; i < outline.elementCount(); ++i)
        QVERIFY(std::isfinite(outline.elementAt(i).x) && std::isfinite(outline.elementAt(i).y));
    // The dart tip stays at x = 80 whatever the measurements.
    QCOMPARE(vertices(outline).at(vertices(outline).size() - 3).x(), 80.0);
}

// Every standard record drafts a finite, closed sleeve whose wrist lies below its elbow and
// its elbow below the cap's base, with the front seam bent inwards at the elbow.
void TestLXVtachnoyRukav::everyStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            const lxVtRukav_setting_c s = PresetConversion<lxVtRukav_setting_c>::fromPreset(it.value());
            lxVtachnoyRukav lekalo;
            lekalo.setSettings(s);
            lekalo.buildLekalo();
            const QString where = h + QLatin1Char('/') + it.key();
            const QPainterPath outline = lekalo.ownOutline();
            QCOMPARE(outline.toSubpathPolygons().size(), 1);
            for (int i = 0; i < outline.elementCount(); ++i)
                QVERIFY2(std::isfinite(outline.elementAt(i).x) && std::isfinite(outline.elementAt(i).y), qPrintable(where));
            const QVector<QPointF> v = vertices(outline);
            QVERIFY2(v.first() == v.last(), qPrintable(where));
            QVERIFY2(s.sleeveLength >= s.elbowLine() + 20 && s.elbowLine() > s.capHeight(), qPrintable(where));
            const QPointF L3 = pointNamed(lekalo.pointList(), "L3");
            const QPointF H4 = pointNamed(lekalo.pointList(), "H4");
            QVERIFY2(L3.x() > H4.x() && L3.x() < s.upperArm + 70, qPrintable(where + show(L3)));
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
}

void TestLXVtachnoyRukav::recordConvertsToAndFromAPreset()
{
    measure_c preset;
    preset.Op = 280;
    preset.Oz = 160;
    preset.Drdol = 330;
    preset.Dr = 600;
    preset.Cg = 440;
    const lxVtRukav_setting_c s = PresetConversion<lxVtRukav_setting_c>::fromPreset(preset);
    QCOMPARE(s.upperArm, 280.0);
    QCOMPARE(s.elbowLength, 330.0);   // Drl from Drdol
    QCOMPARE(s.sleeveLength, 600.0);  // Druk from Dr
    QCOMPARE(s.bust, 440.0);
    QCOMPARE(s.Op, 0.0);
    QCOMPARE(lxVtRukav_setting_c::parameterKeys(), (QStringList{"Op", "Oz", "Drl", "Druk", "Cg"}));

    lxVtRukav_setting_c edited = s;
    QVERIFY(edited.setParameter("Druk", 620));
    QVERIFY(!edited.setParameter("Dr", 1));
    measure_c back;
    PresetConversion<lxVtRukav_setting_c>::toPreset(back, edited);
    QCOMPARE(back.Dr, 620.0);
    QCOMPARE(back.Drdol, 330.0);
    QCOMPARE(back.Cg, 440.0);
}

QTEST_MAIN(TestLXVtachnoyRukav)
#include "tst_lxvtachnoyrukav.moc"
