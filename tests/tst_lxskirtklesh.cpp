// Tests of the flared skirts' construction, drafted without showing their dialog.
// Expected values are worked out by hand in the comments (millimetres, y downwards; the
// point of a circle of radius r at 270 + b degrees is (r sin b, r cos b)).
#include "garments/flaredskirt/lxskirtklesh.h"
#include "measure/sizestore.h"
#include "pattern/lxlekaloannotation.h"

#include <QGraphicsTextItem>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

skirt_klesh_setting_c skirt(int kind, double Ct, double Cb, double Du, double Dts, int fastening = 0,
                            double Pt = 0, double Pb = 0)
{
    skirt_klesh_setting_c s;
    s.setKind(kind);
    s.halfWaist = Ct;
    s.halfHip = Cb;
    s.skirtLength = Du;
    s.backWaistLength = Dts;
    s.fastening = fastening;
    s.waistEase = Pt;
    s.hipEase = Pb;
    return s;
}

// The point of the circle of radius r at 270 + b degrees.
QPointF polar(double r, double b)
{
    return {r * std::sin(qDegreesToRadians(b)), r * std::cos(qDegreesToRadians(b))};
}

// QPainterPath draws circles with cubics: its arc ends lie within 6e-4 r of the true circle.
bool near(const QPointF &a, const QPointF &b, double eps)
{
    return std::abs(a.x() - b.x()) <= eps && std::abs(a.y() - b.y()) <= eps;
}

QString show(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

// The points a path passes through, in order: move and line targets and the end of every
// curve (a curve's two controls are skipped).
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

// The outline is drawn as open strokes (centre line, hem and side seam; then the waist):
// they enclose the piece when every stroke's end meets the end of another stroke.
bool strokesClose(const QPainterPath &path)
{
    QVector<QPointF> ends;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            if (i > 0)
                ends << start << QPointF(path.elementAt(i - 1));
            start = e;
        }
    }
    if (path.elementCount() == 0)
        return false;
    ends << start << QPointF(path.elementAt(path.elementCount() - 1));
    while (!ends.isEmpty()) {
        const QPointF p = ends.takeFirst();
        int match = -1;
        for (int j = 0; j < ends.size() && match < 0; ++j) {
            if (near(ends[j], p, 1e-6))
                match = j;
        }
        if (match < 0)
            return false;
        ends.remove(match);
    }
    return true;
}

bool finite(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return false;
    }
    return true;
}

QPointF pointNamed(const LekaloPoints &points, const QString &name)
{
    for (const LekaloPoint &p : points) {
        if (p.name == name)
            return QPointF(p.x, p.y);
    }
    return QPointF(qQNaN(), qQNaN());
}

struct NamedPoint
{
    const char *name;
    QPointF at;
};

void checkPoints(const LekaloPoints &points, const QVector<NamedPoint> &expected, double eps)
{
    QCOMPARE(points.size(), expected.size());
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].name, QString::fromLatin1(expected[i].name));
        const QPointF p(points[i].x, points[i].y);
        QVERIFY2(near(p, expected[i].at, eps), qPrintable(points[i].name + show(p) + show(expected[i].at)));
    }
}

void checkVertices(const QPainterPath &path, const QVector<QPointF> &expected, double eps)
{
    const QVector<QPointF> got = vertices(path);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(near(got[i], expected[i], eps), qPrintable(QString::number(i) + show(got[i]) + show(expected[i])));
}

// Installs a catalogue for the life of the object.
struct Catalogue
{
    explicit Catalogue(const QString &file)
    {
        loaded = file.isEmpty() || translator.load(file);
        if (!file.isEmpty())
            QCoreApplication::installTranslator(&translator);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

} // namespace

Q_DECLARE_METATYPE(skirt_klesh_setting_c)

class TestLXskirtKlesh : public QObject
{
    Q_OBJECT
private slots:
    void kindTable_data();
    void kindTable();
    void kindRule_data();
    void kindRule();
    void waistRadius_data();
    void waistRadius();
    void handWorkedSun();
    void handWorkedDartedSkirt();
    void sideSeamOfASunIsFlat();
    void labels_data();
    void labels();
    void annotation_data();
    void annotation();
    void annotationPlace_data();
    void annotationPlace();
    void rebuildKeepsTheAnnotationWhereItWas();
    void everyKindDraftsEveryStandardSize();
    void recordConvertsToAndFromAPreset();
    void iconByKind();
};

void TestLXskirtKlesh::kindTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("k");
    QTest::newRow("0 sun") << 0 << 90.0 << 0.32;
    QTest::newRow("1 half sun") << 1 << 90.0 << 0.64;
    QTest::newRow("2 bell") << 2 << 47.4 << 1.2;
    QTest::newRow("3 flared with darts") << 3 << 40.9 << 1.4;
    QTest::newRow("4 medium bell") << 4 << 64.3 << 0.9;
    QTest::newRow("5 small bell") << 5 << 58.0 << 1.0;
}

// The table, and what it means on the drawing: the side seam's hem end H1 lies at 270 + alpha
// on the hem circle, and the waist circle's radius is trunc(k x Ct). With Ct 300.5 every
// k x Ct has a fraction (96.16, 192.32, 360.6, 420.7, 270.45, 300.5), so truncation shows.
void TestLXskirtKlesh::kindTable()
{
    QFETCH(int, kind);
    QFETCH(double, alpha);
    QFETCH(double, k);
    QCOMPARE(LXskirtKlesh::sectorAngle(kind), alpha);
    QCOMPARE(LXskirtKlesh::waistFactor(kind), k);

    LXskirtKlesh lekalo;
    lekalo.setSettings(skirt(kind, 300.5, 480, 600, 400));
    lekalo.buildLekalo();
    const double rW = std::floor(k * 300.5);
    const double rO = std::floor(k * 300.5 + 600);
    const LekaloPoints &points = lekalo.pointList();
    QCOMPARE(pointNamed(points, "T"), QPointF(0, rW));
    QCOMPARE(pointNamed(points, "H"), QPointF(0, rO));
    QVERIFY2(near(pointNamed(points, "H1"), polar(rO, alpha), 6e-4 * rO), qPrintable(show(pointNamed(points, "H1"))));
    QVERIFY(near(pointNamed(points, "T1"), polar(rW, alpha), 6e-4 * rW));
}

void TestLXskirtKlesh::kindRule_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("6 becomes sun") << 6 << 0;
    QTest::newRow("-1 becomes sun") << -1 << 0;
    QTest::newRow("INT_MIN becomes sun") << INT_MIN << 0;
}

void TestLXskirtKlesh::kindRule()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    skirt_klesh_setting_c s;
    QCOMPARE(s.kind, 1);           // a new record is a half sun
    QCOMPARE(s.fastening, 0);
    QCOMPARE(s.waistEase, 0.0);
    s.setKind(given);
    QCOMPARE(s.kind, stored);

    LXskirtKlesh lekalo;
    lekalo.setKind(given);
    QCOMPARE(lekalo.kind(), stored);
}

void TestLXskirtKlesh::waistRadius_data()
{
    QTest::addColumn<skirt_klesh_setting_c>("settings");
    QTest::addColumn<double>("rW");

    // Zipper: k (Ct + Pt). 0.32 x 353.1 = 112.992: drawn as 112.
    QTest::newRow("sun on zipper, 112.99 drawn as 112") << skirt(0, 353.1, 480, 600, 400) << 112.0;
    // 0.32 x (350 + 10) = 115.2.
    QTest::newRow("sun on zipper with ease") << skirt(0, 350, 480, 600, 400, 0, 10) << 115.0;
    // Elastic: k (Cb + Pt) = 0.32 x (480 + 10) = 156.8; the waist must pass over the hips.
    QTest::newRow("sun on elastic") << skirt(0, 350, 480, 600, 400, 1, 10) << 156.0;
    // 0.64 x 480 = 307.2.
    QTest::newRow("half sun on elastic") << skirt(1, 350, 480, 600, 400, 1) << 307.0;
    // Elastic with the waist larger than the hips: sized from the waist, 0.32 x (500 + 10)
    // = 163.2 (from the hips, 156.8, it would not pass over the waist).
    QTest::newRow("elastic, waist larger than hips") << skirt(0, 500, 480, 600, 400, 1, 10) << 163.0;
    // 1.4 x 350 = 490 exactly, though binary floating point computes 489.99999999999994.
    QTest::newRow("darted, an exact product is not cut short") << skirt(3, 350, 480, 600, 400) << 490.0;
    // 1.2 x 350.5 = 420.6; the hip ease plays no part.
    QTest::newRow("bell, hip ease ignored") << skirt(2, 350.5, 480, 600, 400, 0, 0, 50) << 420.0;
}

void TestLXskirtKlesh::waistRadius()
{
    QFETCH(skirt_klesh_setting_c, settings);
    QFETCH(double, rW);
    LXskirtKlesh lekalo;
    lekalo.setSettings(settings);
    lekalo.buildLekalo();
    QCOMPARE(pointNamed(lekalo.pointList(), "T"), QPointF(0, rW));
}

// Sun, Ct 353.1, Cb 480, Du 600.7, Dts 401, on a zipper:
//   Rw = 0.32 x 353.1 = 112.992          -> rW = 112
//   Rw + Dts/2 = 112.992 + 200.5 = 313.492 -> rH = 313
//   Rw + Du = 112.992 + 600.7 = 713.692    -> rO = 713
//   alpha = 90: B1 = (313, 0), B_center = 313 (sin 45, cos 45) = (221.3244, 221.3244),
//   H1 = (713, 0), T1 = (112, 0).
void TestLXskirtKlesh::handWorkedSun()
{
    LXskirtKlesh lekalo;
    lekalo.setSettings(skirt(0, 353.1, 480, 600.7, 401));
    lekalo.buildLekalo();

    checkPoints(lekalo.pointList(),
                {{"T", {0, 112}}, {"B", {0, 313}}, {"B1", {313, 0}}, {"B_center", {221.3244, 221.3244}},
                 {"H", {0, 713}}, {"H1", {713, 0}}, {"T1", {112, 0}}},
                1e-4);

    // Centre line T-B-H, the hem as one quarter arc to H1, the side seam up to T1; then the
    // waist as one quarter arc from T to T1.
    const QPainterPath outline = lekalo.ownOutline();
    checkVertices(outline, {{0, 112}, {0, 313}, {0, 713}, {713, 0}, {112, 0}, {0, 112}, {112, 0}}, 1e-9);
    // A quarter circle as one cubic has controls kappa r off its ends along the tangents,
    // kappa = 4 (sqrt 2 - 1) / 3 = 0.5522847: for the hem 0.5522847 x 713 = 393.7790.
    QVERIFY(near(outline.elementAt(3), {393.7790, 713}, 1e-3));
    QVERIFY(near(outline.elementAt(4), {713, 393.7790}, 1e-3));
    QVERIFY(strokesClose(outline));
    QVERIFY(lekalo.ownThreads().isEmpty());
    // The piece spans the quarter from the centre to the hem circle.
    QCOMPARE(lekalo.boundingRect(), QRectF(0, 0, 713, 713));
}

// Flared skirt with darts (kind 3), Ct 352.5, Du 600, Dts 400:
//   Rw = 1.4 x 352.5 = 493.5 -> rW = 493; rH = trunc(693.5) = 693; rO = trunc(1093.5) = 1093.
//   alpha = 40.9: sin 40.9 = 0.654741, cos 40.9 = 0.755853
//   B1 = 693 (sin, cos) 40.9 = (453.7354, 523.8065); B_center = 693 (sin, cos) 20.45 =
//   (242.1272, 649.3254); H1 = 1093 (sin, cos) 40.9 = (715.6317, 826.1478);
//   T1 = 493 (sin, cos) 40.9 = (322.7872, 372.6358).
//   Waist with darts: arc to 8.225 degrees, 493 (sin, cos) 8.225 = (70.5290, 487.9290); first
//   dart tip 693 at 10.225 = (123.0173, 681.9939); back at 493 at 12.225 = (104.3934, 481.8205);
//   arc to 19.45 = (164.1612, 464.8657); second tip 693 at 20.45 = (242.1272, 649.3254); back
//   at 493 at 21.45 = (180.2847, 458.8534); arc to 40.9 = T1.
void TestLXskirtKlesh::handWorkedDartedSkirt()
{
    LXskirtKlesh lekalo;
    lekalo.setSettings(skirt(3, 352.5, 480, 600, 400));
    lekalo.buildLekalo();

    // Qt's arcs end within 6e-4 r of the circle: 0.7 mm at most here.
    checkPoints(lekalo.pointList(),
                {{"T", {0, 493}}, {"B", {0, 693}}, {"B1", {453.7354, 523.8065}},
                 {"B_center", {242.1272, 649.3254}}, {"H", {0, 1093}}, {"H1", {715.6317, 826.1478}},
                 {"T1", {322.7872, 372.6358}}},
                0.7);

    const QPainterPath outline = lekalo.ownOutline();
    checkVertices(outline,
                  {{0, 493}, {0, 693}, {0, 1093}, {715.6317, 826.1478}, {322.7872, 372.6358},
                   {0, 493}, {70.5290, 487.9290}, {123.0173, 681.9939}, {104.3934, 481.8205},
                   {164.1612, 464.8657}, {242.1272, 649.3254}, {180.2847, 458.8534}, {322.7872, 372.6358}},
                  0.7);
    QVERIFY(strokesClose(outline));

    // The dart legs meet their tips on the hip circle and start on the waist circle (as
    // near as Qt's cubic circles come: 6e-4 r).
    const QVector<QPointF> v = vertices(outline);
    for (int i : {7, 10})
        QVERIFY2(std::abs(std::hypot(v[i].x(), v[i].y()) - 693) < 0.42, qPrintable(show(v[i])));
    for (int i : {6, 8, 9, 11})
        QVERIFY2(std::abs(std::hypot(v[i].x(), v[i].y()) - 493) < 0.3, qPrintable(show(v[i])));

    // Guide lines: hip arc, the undarted waist arc, the middle from the waist to the hem
    // (493 and 1093 at 20.45: (172.2492, 461.9299) to (381.8831, 1024.1163)) and the first
    // dart's axis (493 and 693 at 10.225: (87.5145, 485.1703) to (123.0173, 681.9939)).
    checkVertices(lekalo.ownThreads(),
                  {{0, 693}, {453.7354, 523.8065}, {0, 493}, {322.7872, 372.6358},
                   {172.2492, 461.9299}, {381.8831, 1024.1163}, {87.5145, 485.1703}, {123.0173, 681.9939}},
                  0.7);
    QVERIFY(lekalo.labelList().isEmpty());
}

// Sun and half sun: the side seam T1-H1 lies on y = 0 from x = rW to x = rO, and its label
// lies flat.
void TestLXskirtKlesh::sideSeamOfASunIsFlat()
{
    for (int kind : {0, 1}) {
        LXskirtKlesh lekalo;
        lekalo.setSettings(skirt(kind, 350, 480, 600, 400));
        lekalo.buildLekalo();
        const double rW = std::trunc(LXskirtKlesh::waistFactor(kind) * 350);
        QCOMPARE(pointNamed(lekalo.pointList(), "T1"), QPointF(rW, 0));
        QCOMPARE(pointNamed(lekalo.pointList(), "H1"), QPointF(std::trunc(rW + 600), 0));
        QCOMPARE(lekalo.labelList().at(1)->rotation(), 0.0);
    }
}

void TestLXskirtKlesh::labels_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("texts");

    const QString fold = QStringLiteral("сгиб либо шов (зависит от расположения на ткани)");
    const QString seam = QStringLiteral("шов");
    QTest::newRow("sun") << QString() << 0 << QStringList{"4 дет.", fold, fold};
    QTest::newRow("half sun") << QString() << 1 << QStringList{"2 дет.", fold, seam};
    QTest::newRow("bell") << QString() << 2 << QStringList{"2 дет.", seam, seam};
    QTest::newRow("darted: none") << QString() << 3 << QStringList{};
    QTest::newRow("medium bell: none") << QString() << 4 << QStringList{};
    QTest::newRow("small bell: none") << QString() << 5 << QStringList{};
    const QString en = QStringLiteral(":/translations/velmora_en.qm");
    const QString enFold = QStringLiteral("fold or seam (depending on the layout on the fabric)");
    QTest::newRow("sun, English") << en << 0 << QStringList{"cut 4", enFold, enFold};
    QTest::newRow("half sun, English") << en << 1 << QStringList{"cut 2", enFold, "seam"};
    QTest::newRow("bell, English") << en << 2 << QStringList{"cut 2", "seam", "seam"};
}

// Rectangles and angles by kind; bell, Ct 350, Du 600, Dts 400:
//   rW = 1.2 x 350 = 420, rH = 620, rO = 1020, alpha 47.4;
//   B_center = 620 (sin, cos) 23.7 = (249.2076, 567.7108); T1 = 420 (sin, cos) 47.4 =
//   (309.1608, 284.2879); the side label turned 90 - 47.4 = 42.6 degrees.
void TestLXskirtKlesh::labels()
{
    QFETCH(QString, catalogue);
    QFETCH(int, kind);
    QFETCH(QStringList, texts);

    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    LXskirtKlesh lekalo;
    lekalo.setSettings(skirt(kind, 350, 480, 600, 400));
    lekalo.buildLekalo();

    const QVector<QGraphicsTextItem *> &labels = lekalo.labelList();
    QStringList shown;
    for (QGraphicsTextItem *label : labels)
        shown << label->toPlainText();
    QCOMPARE(shown, texts);
    if (labels.isEmpty())
        return;

    const double alpha = LXskirtKlesh::sectorAngle(kind);
    const double rW = std::trunc(LXskirtKlesh::waistFactor(kind) * 350);
    const double rH = rW + 200;
    const double rO = rW + 600;
    QVERIFY(near(labels[0]->pos(), polar(rH, alpha / 2), 6e-4 * rH));
    QCOMPARE(labels[0]->textWidth(), 100.0);
    QCOMPARE(labels[0]->rotation(), 0.0);
    QVERIFY(near(labels[1]->pos(), polar(rW, alpha), 6e-4 * rW));
    QCOMPARE(labels[1]->textWidth(), 600.0);
    QCOMPARE(labels[1]->rotation(), 90 - alpha);
    QCOMPARE(labels[2]->pos(), QPointF(0, rO));
    QCOMPARE(labels[2]->textWidth(), 600.0);
    QCOMPARE(labels[2]->rotation(), -90.0);
    if (kind == 2) {
        QVERIFY(near(labels[0]->pos(), {249.2076, 567.7108}, 0.4));
        QVERIFY(near(labels[1]->pos(), {309.1608, 284.2879}, 0.3));
        QVERIFY(std::abs(labels[1]->rotation() - 42.6) < 1e-9);
    }
}

void TestLXskirtKlesh::annotation_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<skirt_klesh_setting_c>("settings");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");

    const QString en = QStringLiteral(":/translations/velmora_en.qm");
    const QString ru = QStringLiteral(":/translations/velmora_ru.qm");
    // Ct 345 prints 34.5, Pt 20 prints 2, Pb 0 prints 0: the eases are always listed.
    QTest::newRow("sun on zipper, English")
        << en << skirt(0, 345, 480, 600, 400, 0, 20) << "Flared Skirt"
        << QStringList{"Skirt sun", "on zipper", "Half waist (HW) - 34.5", "Half hip (HH) - 48",
                       "Back waist length 1 (BWL1) - 40", "Garment length (GL) - 60",
                       "Waist ease - 2", "Hip ease - 0"};
    QTest::newRow("sun on elastic, Russian")
        << ru << skirt(0, 345, 480, 600, 400, 1) << "Юбка клеш"
        << QStringList{"Юбка солнце", "на резинке", "Полуобхват талии (Ст) - 34.5", "Полуобхват бедер (Сб) - 48",
                       "Длина спины до талии 1 (Дст1) - 40", "Длина изделия (Ди) - 60",
                       "Прибавка по линии талии - 0", "Прибавка по линии бедер - 0"};
    // Kinds 2 to 5 name no fastening: their second line is empty.
    QTest::newRow("bell, English")
        << en << skirt(2, 345, 480, 600, 400, 1) << "Flared Skirt"
        << QStringList{"Skirt bell", "", "Half waist (HW) - 34.5", "Half hip (HH) - 48",
                       "Back waist length 1 (BWL1) - 40", "Garment length (GL) - 60",
                       "Waist ease - 0", "Hip ease - 0"};
    QTest::newRow("darted, English")
        << en << skirt(3, 345, 480, 600, 400) << "Flared Skirt"
        << QStringList{"Flared Skirt", "", "Half waist (HW) - 34.5", "Half hip (HH) - 48",
                       "Back waist length 1 (BWL1) - 40", "Garment length (GL) - 60",
                       "Waist ease - 0", "Hip ease - 0"};
    QTest::newRow("small bell, source")
        << QString() << skirt(5, 345, 480, 600, 400) << "Skirt klesh"
        << QStringList{"Small bell", "", "Ct - 34.5", "Cb - 48", "Dts - 40", "Du - 60", "Pt - 0", "Pb - 0"};
}

void TestLXskirtKlesh::annotation()
{
    QFETCH(QString, catalogue);
    QFETCH(skirt_klesh_setting_c, settings);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);

    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    LXskirtKlesh lekalo;
    lekalo.setSettings(settings);
    lekalo.setSizeName(QStringLiteral("46"));
    lekalo.buildLekalo();

    QCOMPARE(lekalo.name(), name);
    QStringList text = lekalo.annotation()->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(text.size() > 2);
    QCOMPARE(text.first(), QStringLiteral("46 - ") + name);
    text = text.mid(2);   // the header's two lines: size - name, (date)
    while (!text.isEmpty() && text.first().isEmpty())
        text.removeFirst();
    while (!text.isEmpty() && text.last().isEmpty())
        text.removeLast();
    text.removeAll(QString());   // the paragraph break after the fastening line
    if (lines.at(1).isEmpty())
        lines.removeAt(1);
    QCOMPARE(text, lines);
}

void TestLXskirtKlesh::annotationPlace_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("topLeft");

    // Ct 350, Du 600, Dts 400. Without guide lines x = 0; y = middle of the piece - 100.
    // Sun: rW 112, rO 712; the piece spans y 0 .. 712: 356 - 100 = 256. Its centre line
    // carries a label: the block starts right of it (x checked against the label below).
    QTest::newRow("sun, beside the centre line's label") << 0 << QPointF(0, 256);
    // Bell: rW 420, rO 1020, alpha 47.4: the piece spans y from T1.y = 420 cos 47.4 = 284.2879
    // to H.y = 1020: (284.2879 + 1020)/2 - 100 = 552.1440.
    QTest::newRow("bell, beside the centre line's label") << 2 << QPointF(0, 552.1440);
    // Medium bell: rW = 0.9 x 350 = 315, rO = 915, alpha 64.3: the piece spans y from
    // T1.y = 315 cos 64.3 = 136.6026 to H.y = 915: (136.6026 + 915)/2 - 100 = 425.8013.
    QTest::newRow("medium bell") << 4 << QPointF(0, 425.8013);
    // Darted: rW = 1.4 x 350 = 490, rH 690, rO 1090. The guide lines span x from 0 to the
    // hip arc's end, 690 sin 40.9 = 451.7712: x = 225.8856. The piece spans y from
    // T1.y = 490 cos 40.9 = 370.3682 to H.y = 1090: (370.3682 + 1090)/2 - 100 = 630.1841.
    QTest::newRow("darted: over the guide lines") << 3 << QPointF(225.8856, 630.1841);
}

void TestLXskirtKlesh::annotationPlace()
{
    QFETCH(int, kind);
    QFETCH(QPointF, topLeft);
    LXskirtKlesh lekalo;
    lekalo.setSettings(skirt(kind, 350, 480, 600, 400));
    lekalo.buildLekalo();
    const QRectF shown = lekalo.annotation()->sceneBoundingRect();
    if (!lekalo.labelList().isEmpty()) {
        // The centre line's label, turned up along x = 0, is as wide as its text is high.
        const QRectF label = lekalo.labelList().last()->sceneBoundingRect();
        QVERIFY2(std::abs(label.left()) < 1e-9 && label.width() > 10, qPrintable(show(label.topLeft())));
        topLeft.setX(label.right());
        QVERIFY(!shown.intersects(label));
    }
    QVERIFY2(near(shown.topLeft(), topLeft, 0.35), qPrintable(show(shown.topLeft())));
}

void TestLXskirtKlesh::rebuildKeepsTheAnnotationWhereItWas()
{
    LXskirtKlesh lekalo;
    lekalo.setSettings(skirt(0, 350, 480, 600, 400));
    lekalo.buildLekalo();
    const QPainterPath first = lekalo.ownOutline();
    const QPointF placed = lekalo.annotation()->pos();
    lekalo.setSettings(skirt(0, 400, 520, 800, 420));
    lekalo.buildLekalo();
    QVERIFY(lekalo.ownOutline() != first);
    QCOMPARE(lekalo.annotation()->pos(), placed);
    QCOMPARE(lekalo.pointList().size(), 7);   // cleared, not appended
    QCOMPARE(lekalo.labelList().size(), 3);
    lekalo.setSettings(skirt(0, 350, 480, 600, 400));
    lekalo.buildLekalo();
    QVERIFY(lekalo.ownOutline() == first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lekalo.childItems().size(), 3);
}

// Every kind drafts every standard record: finite, closed, the three circles in order.
void TestLXskirtKlesh::everyKindDraftsEveryStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            for (int kind = 0; kind <= 5; ++kind) {
                for (int fastening : {0, 1}) {
                    skirt_klesh_setting_c s = PresetConversion<skirt_klesh_setting_c>::fromPreset(it.value());
                    s.setKind(kind);
                    s.fastening = fastening;
                    LXskirtKlesh lekalo;
                    lekalo.setSettings(s);
                    lekalo.buildLekalo();
                    const QString where = QStringLiteral("%1/%2 kind %3 fastening %4").arg(h, it.key()).arg(kind).arg(fastening);
                    const LekaloPoints &p = lekalo.pointList();
                    const double rW = pointNamed(p, "T").y();
                    const double rH = pointNamed(p, "B").y();
                    const double rO = pointNamed(p, "H").y();
                    QVERIFY2(rW >= 1 && rW < rH && rH < rO, qPrintable(where));
                    QVERIFY2(finite(lekalo.ownOutline()) && finite(lekalo.ownThreads()), qPrintable(where));
                    QVERIFY2(strokesClose(lekalo.ownOutline()), qPrintable(where));
                    for (const LekaloPoint &q : p)
                        QVERIFY2(std::isfinite(q.x) && std::isfinite(q.y), qPrintable(where));
                    QVERIFY2(lekalo.boundingRect().isValid(), qPrintable(where));
                }
            }
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLXskirtKlesh::recordConvertsToAndFromAPreset()
{
    measure_c preset;
    preset.Ct = 328;
    preset.Cb = 460;
    preset.Du_skirt = 570;
    preset.Du_platya = 950;
    preset.Dst = 400;
    const skirt_klesh_setting_c s = PresetConversion<skirt_klesh_setting_c>::fromPreset(preset);
    QCOMPARE(s.halfWaist, 328.0);
    QCOMPARE(s.halfHip, 460.0);
    QCOMPARE(s.skirtLength, 570.0);
    QCOMPARE(s.backWaistLength, 400.0);
    QCOMPARE(s.waistEase, 0.0);
    QCOMPARE(s.hipEase, 0.0);
    QCOMPARE(s.fastening, 0);
    QCOMPARE(s.Ct, 0.0);   // the inherited measurements keep their defaults

    measure_c back = preset;
    PresetConversion<skirt_klesh_setting_c>::toPreset(back, skirt(0, 350, 480, 600, 410, 1, 20, 30));
    QCOMPARE(back.Ct, 350.0);
    QCOMPARE(back.Cb, 480.0);
    QCOMPARE(back.Du_skirt, 600.0);
    QCOMPARE(back.Dst, 410.0);
    QCOMPARE(back.Du_platya, 950.0);
}

void TestLXskirtKlesh::iconByKind()
{
    const QImage sun = QIcon(QStringLiteral(":/tools/Icons/tools/skirt_sun.png")).pixmap(32, 32).toImage();
    const QImage half = QIcon(QStringLiteral(":/tools/Icons/tools/skirt_halfsun.png")).pixmap(32, 32).toImage();
    const QImage bell = QIcon(QStringLiteral(":/tools/Icons/tools/skirt_bell.png")).pixmap(32, 32).toImage();
    QVERIFY(!sun.isNull() && !half.isNull() && !bell.isNull());
    const QImage expected[] = {sun, half, bell, bell, bell, bell};
    for (int kind = 0; kind <= 5; ++kind) {
        LXskirtKlesh lekalo;
        lekalo.setKind(kind);
        QCOMPARE(lekalo.icon().pixmap(32, 32).toImage(), expected[kind]);
    }
}

QTEST_MAIN(TestLXskirtKlesh)
#include "tst_lxskirtklesh.moc"
