// Tests of the women's trousers' construction, drafted without showing the dialog.
// Expected values are worked out by hand in the comments (millimetres, y downwards).
#include "garments/womenstrousers/lxbruki.h"
#include "measure/sizestore.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QGraphicsTextItem>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

lxBrukiSetting_c trousers(double Ct, double Cb, double Dbk, double Dbb, double SHn)
{
    lxBrukiSetting_c s;
    s.Ct = Ct;
    s.Cb = Cb;
    s.Dbk = Dbk;
    s.Dbb = Dbb;
    s.SHn = SHn;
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

// The point of that name in piece; "name#n" picks the n-th of a repeated name.
QPointF pointNamed(const LXLekaloItem *piece, const QString &key)
{
    const QString name = key.section(QLatin1Char('#'), 0, 0);
    int occurrence = key.section(QLatin1Char('#'), 1, 1).toInt();
    for (const LekaloPoint &p : piece->points) {
        if (p.name == name && occurrence-- == 0)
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

// Every coordinate finite, one subpath per piece, ending where it started.
QString outlineFault(const QPainterPath &outline)
{
    if (outline.isEmpty())
        return QStringLiteral("empty outline");
    for (int i = 0; i < outline.elementCount(); ++i) {
        if (!std::isfinite(outline.elementAt(i).x) || !std::isfinite(outline.elementAt(i).y))
            return QStringLiteral("coordinate %1 is not finite").arg(i);
    }
    const QList<QPolygonF> parts = outline.toSubpathPolygons();
    if (parts.size() != 1)
        return QStringLiteral("%1 subpaths").arg(parts.size());
    if (parts.first().first() != parts.first().last())
        return QStringLiteral("open outline");
    return QString();
}

QString pointFault(const LXLekaloItem *piece)
{
    for (const LekaloPoint &p : piece->points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return p.name + QStringLiteral(" is not finite");
    }
    return QString();
}

struct NamedPoint
{
    const char *name;
    QPointF at;
};

} // namespace

Q_DECLARE_METATYPE(lxBrukiSetting_c)

class TestLxBruki : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void handWorkedDraft();
    void outlinesFollowTheDraftingOrder();
    void grainLinesCaptionsAndControlLines();
    void placement();
    void backDartsKeepTheirWidth_data();
    void backDartsKeepTheirWidth();
    void bottomWidthEdges_data();
    void bottomWidthEdges();
    void noBackWaistStillDraftsFiniteLines();
    void halfHipLimit_data();
    void halfHipLimit();
    void rebuildIsIdenticalAndTheAnnotationStays();
    void everyStandardSize();
    void texts_data();
    void texts();
    void recordConvertsToAndFromAPreset();
};

// The defaults (Ct 380, Cb 520, Dbk 560, Dbb 1000, SHn 240, Pt 0, Pb 10, Oshik 0):
// S = 530, w = 275, B1 = (0, 183.33), B2 = T2.x = 255, Y3.x = 308, m = 154, H1.x = 44,
// H2.x = 264, T0.x = 245, T4.x = 15, T5.x = 79.5, E = 43, U = 230, H3.x = 24, H4.x = 284.
void TestLxBruki::workedExample()
{
    lxBruki lekalo;
    lekalo.setSettings(lxBrukiSetting_c());
    lekalo.buildLekalo();
    const LXLekaloItem *front = lekalo.front();
    const LXLekaloItem *back = lekalo.back();

    QCOMPARE(pointNamed(front, "T1"), QPointF(0, 0));
    QCOMPARE(pointNamed(front, "Y1"), QPointF(0, 275));                  // w
    QVERIFY(near(pointNamed(front, "B1"), {0, 183.33}, 0.01));
    QVERIFY(near(pointNamed(front, "B2"), {255, 183.33}, 0.01));
    QCOMPARE(pointNamed(front, "T2").x(), 255.0);
    QCOMPARE(pointNamed(front, "Y3").x(), 308.0);
    QCOMPARE(pointNamed(front, "T").x(), 154.0);                         // m
    QCOMPARE(pointNamed(front, "H1"), QPointF(44, 1000));                // the hem spans 44 .. 264
    QCOMPARE(pointNamed(front, "H2"), QPointF(264, 1000));
    QCOMPARE(pointNamed(front, "T0").x(), 245.0);
    QCOMPARE(pointNamed(front, "T4").x(), 15.0);
    QCOMPARE(pointNamed(front, "T5").x(), 79.5);
    QCOMPARE(pointNamed(back, "T5").y(), -43.0);                         // E above the waist line
    // U; the root of U^2 - E^2 is taken in single precision.
    QVERIFY(std::abs(QLineF(pointNamed(back, "T5"), pointNamed(back, "T7")).length() - 230) < 1e-4);
    QCOMPARE(pointNamed(back, "H3").x(), 24.0);
    QCOMPARE(pointNamed(back, "H4").x(), 284.0);
}

// Ct 350, Cb 490, Dbk 580, Dbb 1040, SHn 220 (Pt 0, Pb 10, Oshik 0):
//   S = 500, w = 260, B1.y = 260 - 260/3 = 173.333, B2.x = 250 - 10 = 240, Y3.x = 240 + 50,
//   m = 290/2 = 145, b = 200, h = 100.
//   Back: Y5 = (240 + 100 + 10, 260) = (350, 260), E = 50 - 10 = 40, U = 175 + 40 = 215,
//   root = sqrt(215^2 - 40^2) = sqrt(44625) = 211.24630, f = 10/215.
void TestLxBruki::handWorkedDraft()
{
    lxBruki lekalo;
    lekalo.setSettings(trousers(350, 490, 580, 1040, 220));
    lekalo.buildLekalo();

    const NamedPoint front[] = {
        {"T1", {0, 0}},
        {"Y1", {0, 260}},
        {"B1", {0, 173.33333}},
        {"B2", {240, 173.33333}},
        {"T2", {240, 0}},
        {"Y2", {240, 260}},
        {"Y3", {290, 260}},                     // Y2.x + 0.1 S
        {"Y", {145, 260}},
        {"T", {145, 0}},
        {"B", {145, 173.33333}},
        {"K", {145, 580}},
        {"H", {145, 1040}},
        {"H1", {45, 1040}},                     // m - h
        {"H2", {245, 1040}},                    // m + h
        {"K1", {45, 580}},
        {"K2", {245, 580}},
        {"Y21", {265, 260}},                    // 240 + 50/2
        {"Y21_K2", {255, 420}},                 // ((265 + 245)/2, (260 + 580)/2)
        {"D", {265, 216.66667}},                // mid(B2, Y3)
        {"D1", {252.5, 238.33333}},             // mid(Y2, D)
        {"T0", {230, 0}},
        {"T4", {15, 0}},                        // 230 - (350/2 + 40)
        {"T_1", {135, 0}},
        {"T_2", {155, 0}},
        {"T_3", {145, 100}},
        {"T5", {75, 0}},                        // 135 + (15 - 135)/2
        {"T5_1", {65, 0}},
        {"T5_2", {85, 0}},
        {"T5_3", {75, 80}},
        // mid(Y1, K1) = (22.5, 420); K1 - Y1 = (45, 320), length sqrt(104425) = 323.14857;
        // 6 (320, -45) / 323.14857 = (5.94154, -0.83553).
        {"Y1_K1_1", {28.44154, 419.16447}},
    };
    const LXLekaloItem *f = lekalo.front();
    QCOMPARE(f->points.size(), int(std::size(front)));
    for (int i = 0; i < f->points.size(); ++i) {
        const QPointF at(f->points[i].x, f->points[i].y);
        QCOMPARE(f->points[i].name, QString::fromLatin1(front[i].name));
        QVERIFY2(near(at, front[i].at, 1e-4), qPrintable(f->points[i].name + show(at)));
    }

    const NamedPoint back[] = {
        {"H3", {25, 1040}},
        {"H4", {265, 1040}},
        {"H5", {145, 1045}},
        {"K3", {25, 580}},
        {"K4", {265, 580}},
        // mid(Y5, K4) = (307.5, 420); K4 - Y5 = (-85, 320), length sqrt(109625) = 331.09666;
        // -6 (320, 85) / 331.09666 = (-5.79891, -1.54034).
        {"Y5_K4_1", {301.70109, 418.45966}},
        // Y5 + t (K4 - Y5) = Y2 + s (50, 10): 320 t = 10 s and 350 - 85 t = 240 + 1600 t,
        // t = 110 / 1685 = 0.0652819: (350 - 5.54896, 260 + 20.89021).
        {"Y51", {344.45104, 280.89021}},
        {"D2", {246.25, 249.16667}},            // mid(D1, Y2)
        {"T21", {176.35, 0}},                   // 145 + 95 * 0.33
        {"T5", {176.35, -40}},
        // T5 + t (Y2 - T5) on y = 173.333: t = 213.333/300, x = 176.35 + 63.65 t.
        {"B3", {221.61222, 173.33333}},
        {"B4", {-38.38778, 173.33333}},         // B3.x - (500 - 240)
        {"T7", {-34.89630, 0}},                 // 176.35 - 211.24630
        // T5 + t (T7 - T5), T7 - T5 = (-211.24630, 40); t = 0.33, 0.33 -+ f.
        {"T5_V1", {106.63872, -26.8}},
        {"T5_V1_1", {116.46413, -28.66047}},
        {"T5_V1_2", {96.81331, -24.93953}},
        // The dart's legs are 20 apart; the unit normal (3.72093, 19.65082)/20 times 100.
        {"T5_V1_3", {125.24337, 71.45409}},
        {"T5_V2", {36.92744, -13.6}},
        {"T5_V2_1", {46.75285, -15.46047}},
        {"T5_V2_2", {27.10203, -11.73953}},
        {"T5_V2_3", {51.81116, 65.00328}},      // the same normal times 80
        // B4 + 0.66 (K3 - B4) = (3.44815, 441.73333); mid (-17.46981, 307.53333), 6 units off
        // along (-268.4, 41.83593) / 271.64096.
        {"B4_1", {-23.39823, 308.45740}},
        {"B4_2", {9.69351, 442.84260}},
    };
    const LXLekaloItem *b = lekalo.back();
    QCOMPARE(b->points.size(), int(std::size(back)));
    for (int i = 0; i < b->points.size(); ++i) {
        const QPointF at(b->points[i].x, b->points[i].y);
        QCOMPARE(b->points[i].name, QString::fromLatin1(back[i].name));
        // E, U and the root are single precision: 1e-3 covers their rounding.
        QVERIFY2(near(at, back[i].at, 1e-3), qPrintable(b->points[i].name + show(at)));
    }
}

// Each outline passes through its points in drafting order and ends where it began.
void TestLxBruki::outlinesFollowTheDraftingOrder()
{
    lxBruki lekalo;
    lekalo.setSettings(trousers(350, 490, 580, 1040, 220));
    lekalo.buildLekalo();
    const LXLekaloItem *f = lekalo.front();
    const LXLekaloItem *b = lekalo.back();
    const auto at = [](const LXLekaloItem *piece, const char *name) { return pointNamed(piece, name); };

    const QVector<QPointF> frontOrder{
        at(f, "T4"), at(f, "T5_1"), at(f, "T5_3"), at(f, "T5_2"), at(f, "T_1"), at(f, "T_3"), at(f, "T_2"),
        at(f, "T0"), at(f, "B2"), at(f, "D1"), at(f, "Y3"), at(f, "Y21_K2"), at(f, "K2"), at(f, "H2"),
        at(f, "H"), at(f, "H1"), at(f, "K1"), at(f, "Y1_K1_1"), at(f, "Y1"), at(f, "B1"), at(f, "T4")};
    QCOMPARE(vertices(f->outline), frontOrder);

    const QPointF crotchGuide(290, 270);   // (Y3.x, Y3.y + 10)
    const QVector<QPointF> backOrder{
        at(b, "T7"), at(b, "T5_V2_2"), at(b, "T5_V2_3"), at(b, "T5_V2_1"), at(b, "T5_V1_2"), at(b, "T5_V1_3"),
        at(b, "T5_V1_1"), at(b, "T5"), at(b, "B3"), at(b, "D2"), crotchGuide, at(b, "Y51"), at(b, "Y5_K4_1"),
        at(b, "K4"), at(b, "H4"), at(b, "H5"), at(b, "H3"), at(b, "K3"), at(b, "B4_2"), at(b, "B4_1"),
        at(b, "B4"), at(b, "T7")};
    QCOMPARE(vertices(b->outline), backOrder);
    QCOMPARE(outlineFault(f->outline), QString());
    QCOMPARE(outlineFault(b->outline), QString());
}

void TestLxBruki::grainLinesCaptionsAndControlLines()
{
    lxBruki lekalo;
    lekalo.setSettings(trousers(350, 490, 580, 1040, 220));
    lekalo.buildLekalo();
    const LXLekaloItem *f = lekalo.front();
    const LXLekaloItem *b = lekalo.back();

    // Grain lines up the creases from the hem to the hip line (y = 173.333).
    QCOMPARE(f->threads.elementCount(), 2);
    QCOMPARE(QPointF(f->threads.elementAt(0)), QPointF(145, 1040));
    QVERIFY(near(f->threads.elementAt(1), {145, 173.33333}, 1e-4));
    QCOMPARE(QPointF(b->threads.elementAt(0)), QPointF(145, 1045));
    QVERIFY(near(b->threads.elementAt(1), {145, 173.33333}, 1e-4));

    // Front: grain caption at H turned up, as long as the line (1040 - 173.333); the piece's
    // name at Y along Y1-Y (width 145). Back: grain caption at H5 along the line drawn down
    // (angle 270); the piece's name in the rectangle from B4_1 to (H5.x, D2.y), normalised.
    QCOMPARE(f->labels.size(), 2);
    QCOMPARE(f->labels[0]->pos(), QPointF(145, 1040));
    QCOMPARE(f->labels[0]->rotation(), -90.0);
    QVERIFY(std::abs(f->labels[0]->textWidth() - 866.66667) < 1e-4);
    QCOMPARE(f->labels[1]->pos(), QPointF(145, 260));
    QCOMPARE(f->labels[1]->textWidth(), 145.0);
    QCOMPARE(f->labels[1]->rotation(), 0.0);
    QCOMPARE(b->labels.size(), 2);
    QCOMPARE(b->labels[0]->pos(), QPointF(145, 1045));
    QCOMPARE(b->labels[0]->rotation(), 270.0);
    QVERIFY(std::abs(b->labels[0]->textWidth() - 871.66667) < 1e-4);
    QVERIFY2(near(b->labels[1]->pos(), {-23.39823, 249.16667}, 1e-4), qPrintable(show(b->labels[1]->pos())));
    QVERIFY(std::abs(b->labels[1]->textWidth() - (145 + 23.39823)) < 1e-4);

    // Hip and knee lines on both pieces, in this order: front hip, back hip, front knee, back knee.
    QCOMPARE(f->controlLines.size(), 2);
    QCOMPARE(b->controlLines.size(), 2);
    QCOMPARE(vertices(f->controlLines[0].path), (QVector<QPointF>{pointNamed(f, "B1"), pointNamed(f, "B2")}));
    QCOMPARE(vertices(f->controlLines[1].path), (QVector<QPointF>{{45, 580}, {245, 580}}));
    QCOMPARE(vertices(b->controlLines[0].path), (QVector<QPointF>{pointNamed(b, "B4"), pointNamed(b, "B3")}));
    QCOMPARE(vertices(b->controlLines[1].path), (QVector<QPointF>{{25, 580}, {265, 580}}));
}

// The back touches the front's right side at the same height; the pattern's extent is whole
// millimetres; the annotation is centred on the front, its top 100 above the front's middle.
void TestLxBruki::placement()
{
    lxBruki lekalo;
    lekalo.setSettings(trousers(350, 490, 580, 1040, 220));
    lekalo.setSizeName(QStringLiteral("44"));
    lekalo.buildLekalo();
    const QRectF F = lekalo.front()->pieceSceneRect();
    const QRectF R = lekalo.back()->boundingRect();
    QCOMPARE(lekalo.back()->pos().y(), 0.0);
    QVERIFY(std::abs(lekalo.back()->pos().x() - (F.right() - R.x())) < 1e-4);
    QVERIFY(std::abs(lekalo.back()->pieceSceneRect().left() - F.right()) < 1e-4);

    // The front reaches at least from the side x = 0 to the crotch point x = 290 and from the
    // waist to the hem (the side seam curves a little outside its knots).
    QVERIFY(F.left() <= 0 && F.right() >= 290 && F.top() <= 0 && F.bottom() >= 1040);
    const QRectF all = lekalo.boundingRect();
    for (double v : {all.x(), all.y(), all.width(), all.height()})
        QCOMPARE(v, std::round(v));
    QVERIFY(all.contains(F.toAlignedRect().adjusted(1, 1, -1, -1)));

    const QRectF shown = lekalo.annotation()->sceneBoundingRect();
    QVERIFY2(std::abs(shown.center().x() - F.center().x()) < 1e-9, qPrintable(show(shown.center())));
    QVERIFY(std::abs(shown.top() - (F.center().y() - 100)) < 1e-9);
    const QStringList lines = lekalo.annotation()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("44 - women's pants"));
    QVERIFY2(lines.contains(QStringLiteral("Dbk - 58")) && lines.contains(QStringLiteral("Ct - 35"))
                 && lines.contains(QStringLiteral("Cb - 49")) && lines.contains(QStringLiteral("Dbb - 104"))
                 && lines.contains(QStringLiteral("SHn - 22")),
             qPrintable(lines.join(QLatin1Char('|'))));
}

// f = 10 / U is a fraction of the back waist, which is U long: each dart is 20 mm wide for
// any waist, 100 and 80 deep.
void TestLxBruki::backDartsKeepTheirWidth_data()
{
    QTest::addColumn<double>("Ct");
    QTest::addColumn<double>("Cb");
    QTest::newRow("small waist") << 250.0 << 420.0;
    QTest::newRow("defaults") << 380.0 << 520.0;
    QTest::newRow("large waist") << 520.0 << 560.0;
}

void TestLxBruki::backDartsKeepTheirWidth()
{
    QFETCH(double, Ct);
    QFETCH(double, Cb);
    lxBruki lekalo;
    lekalo.setSettings(trousers(Ct, Cb, 560, 1000, 240));
    lekalo.buildLekalo();
    const LXLekaloItem *b = lekalo.back();
    const double width1 = QLineF(pointNamed(b, "T5_V1_1"), pointNamed(b, "T5_V1_2")).length();
    const double width2 = QLineF(pointNamed(b, "T5_V2_1"), pointNamed(b, "T5_V2_2")).length();
    QVERIFY2(std::abs(width1 - 20) < 1e-3, qPrintable(QString::number(width1)));
    QVERIFY2(std::abs(width2 - 20) < 1e-3, qPrintable(QString::number(width2)));
    QVERIFY(std::abs(QLineF(pointNamed(b, "T5_V1"), pointNamed(b, "T5_V1_3")).length() - 100) < 1e-3);
    QVERIFY(std::abs(QLineF(pointNamed(b, "T5_V2"), pointNamed(b, "T5_V2_3")).length() - 80) < 1e-3);
}

// SHn 20 gives b = 0, not less than Oshik / 2 = 0: H1, H and H2 meet, a hem of no width.
// Below that the other branch gives h = Oshik / 4 = 0 too. Drafted without harm either way.
void TestLxBruki::bottomWidthEdges_data()
{
    QTest::addColumn<double>("SHn");
    QTest::newRow("SHn 20: b = 0") << 20.0;
    QTest::newRow("SHn 10: b < 0") << 10.0;
}

void TestLxBruki::bottomWidthEdges()
{
    QFETCH(double, SHn);
    lxBruki lekalo;
    lekalo.setSettings(trousers(380, 520, 560, 1000, SHn));
    lekalo.buildLekalo();
    QCOMPARE(pointNamed(lekalo.front(), "H1"), QPointF(154, 1000));
    QCOMPARE(pointNamed(lekalo.front(), "H2"), QPointF(154, 1000));
    QCOMPARE(pointNamed(lekalo.back(), "H3"), QPointF(134, 1000));
    QCOMPARE(outlineFault(lekalo.front()->outline), QString());
    QCOMPARE(outlineFault(lekalo.back()->outline), QString());
}

// The dialog refuses hips for which U <= E; a record set without it (U 230 against E 0.1 (5000 + 10) - 10 = 491)
// gets a back waist straight down from the centre back instead of nine points that are not numbers.
void TestLxBruki::noBackWaistStillDraftsFiniteLines()
{
    lxBruki lekalo;
    lekalo.setSettings(trousers(380, 5000, 3000, 4000, 240));
    lekalo.buildLekalo();
    QCOMPARE(pointFault(lekalo.front()), QString());
    QCOMPARE(pointFault(lekalo.back()), QString());
    QCOMPARE(outlineFault(lekalo.back()->outline), QString());
    QCOMPARE(pointNamed(lekalo.back(), "T7").x(), pointNamed(lekalo.back(), "T21").x());
}

// Where the hips leave the waist no room (Pt 0, Pb 10): the front darts overlap from
// Cb = 2.5 Ct + 115, the back waist ends from Cb = 5 Ct + 490; the smaller one counts.
void TestLxBruki::halfHipLimit_data()
{
    QTest::addColumn<double>("Ct");
    QTest::addColumn<double>("limit");
    QTest::newRow("defaults: 2.5 * 380 + 115") << 380.0 << 1065.0;
    QTest::newRow("no waist: 125 - 10") << 0.0 << 115.0;
}

void TestLxBruki::halfHipLimit()
{
    QFETCH(double, Ct);
    QFETCH(double, limit);
    lxBrukiSetting_c s;
    s.Ct = Ct;
    QCOMPARE(s.halfHipLimit(), limit);

    // At the limit the side dart's right leg reaches the crease dart's left leg; just below it
    // a gap remains.
    s.Cb = limit;
    lxBruki lekalo;
    lekalo.setSettings(s);
    lekalo.buildLekalo();
    QVERIFY(std::abs(pointNamed(lekalo.front(), "T5_2").x() - pointNamed(lekalo.front(), "T_1").x()) < 1e-9);
    s.Cb = limit - 5;
    lekalo.setSettings(s);
    lekalo.buildLekalo();
    QVERIFY(pointNamed(lekalo.front(), "T5_2").x() < pointNamed(lekalo.front(), "T_1").x());
}

void TestLxBruki::rebuildIsIdenticalAndTheAnnotationStays()
{
    lxBruki lekalo;
    lekalo.setSettings(lxBrukiSetting_c());
    lekalo.buildLekalo();
    const QPainterPath front = lekalo.front()->outline;
    const QPainterPath back = lekalo.back()->outline;
    const QPointF backPlace = lekalo.back()->pos();
    const QPointF placed = lekalo.annotation()->pos();

    lekalo.setSettings(trousers(300, 600, 700, 1100, 300));
    lekalo.buildLekalo();
    QVERIFY(lekalo.front()->outline != front);
    QVERIFY(lekalo.back()->pos() != backPlace);   // the back is placed again at every build
    QCOMPARE(lekalo.annotation()->pos(), placed);

    lekalo.setSettings(lxBrukiSetting_c());
    lekalo.buildLekalo();
    QVERIFY(lekalo.front()->outline == front);
    QVERIFY(lekalo.back()->outline == back);
    QCOMPARE(lekalo.back()->pos(), backPlace);
    QCOMPARE(lekalo.annotation()->pos(), placed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lekalo.front()->childItems().size(), 2);
    QCOMPARE(lekalo.back()->childItems().size(), 2);
}

// Every standard record drafts both pieces with finite points and closed outlines, the back
// to the right of the front.
void TestLxBruki::everyStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            // The dialog's record: the five measurements, eases at their defaults.
            const lxBrukiSetting_c p = PresetConversion<lxBrukiSetting_c>::fromPreset(it.value());
            const lxBrukiSetting_c s = trousers(p.Ct, p.Cb, p.Dbk, p.Dbb, p.SHn);
            const QString where = h + QLatin1Char('/') + it.key();
            QVERIFY2(s.Cb < s.halfHipLimit() && s.Dbk > s.crotchDepth() && s.Dbk < s.Dbb, qPrintable(where));
            lxBruki lekalo;
            lekalo.setSettings(s);
            lekalo.buildLekalo();
            QCOMPARE(pointFault(lekalo.front()) + pointFault(lekalo.back()), QString());
            const QString fault = outlineFault(lekalo.front()->outline) + outlineFault(lekalo.back()->outline);
            QVERIFY2(fault.isEmpty(), qPrintable(where + QLatin1Char(' ') + fault));
            QVERIFY2(lekalo.back()->pieceSceneRect().left() >= lekalo.front()->pieceSceneRect().right() - 1e-4,
                     qPrintable(where));
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
}

void TestLxBruki::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("source") << QString() << "women's pants"
        << QStringList{"long thread", "Front detail\n2 pats", "long thread", "Back detail\n2 pats"}
        << QStringList{"Линия бедер", "Линия колен", "Линия бедер", "Линия колен"};
    QTest::newRow("English") << ":/translations/velmora_en.qm" << "women's pants"
        << QStringList{"Grain line", "Front\n(cut 2)", "Grain line", "Back\n(cut 2)"}
        << QStringList{"Hip Line", "Knee Line", "Hip Line", "Knee Line"};
    QTest::newRow("Russian") << ":/translations/velmora_ru.qm" << "Классические брюки"
        << QStringList{"Долевая нить", "Передняя часть \n(2 детали)", "Долевая нить", "Задняя часть \n(2 детали)"}
        << QStringList{"Линия бедер", "Линия колен", "Линия бедер", "Линия колен"};
}

void TestLxBruki::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, name);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, lines);

    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
    }
    lxBruki lekalo;
    lekalo.setSettings(lxBrukiSetting_c());
    lekalo.buildLekalo();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(lekalo.name(), name);
    QStringList shown;
    for (const LXLekaloItem *piece : {lekalo.front(), lekalo.back()}) {
        for (QGraphicsTextItem *label : piece->labels)
            shown << label->toPlainText();
    }
    QCOMPARE(shown, labels);
    QStringList names;
    for (const LXLekaloItem *piece : {lekalo.front(), lekalo.back()}) {
        for (const ControlLine &line : piece->controlLines)
            names << line.name;
    }
    QCOMPARE(names, lines);
}

void TestLxBruki::recordConvertsToAndFromAPreset()
{
    measure_c preset;
    preset.Ct = 328;
    preset.Cb = 460;
    preset.Dbk = 572;
    preset.Dbb = 1054;
    preset.SHn = 183;
    preset.Pt_platye = 15;
    preset.Pb_platye = 25;
    preset.Ok = 366;
    preset.Oshik = 240;
    preset.Ob = 550;
    preset.Dn = 770;
    const lxBrukiSetting_c s = PresetConversion<lxBrukiSetting_c>::fromPreset(preset);
    QCOMPARE(s.Ct, 328.0);
    QCOMPARE(s.Cb, 460.0);
    QCOMPARE(s.Dbk, 572.0);
    QCOMPARE(s.Dbb, 1054.0);
    QCOMPARE(s.SHn, 183.0);
    QCOMPARE(s.Pt, 15.0);
    QCOMPARE(s.Pb, 25.0);
    QCOMPARE(s.Ok, 366.0);
    QCOMPARE(s.Oshik, 240.0);
    QCOMPARE(s.Ob, 550.0);
    QCOMPARE(s.measure_c::Ct, 0.0);   // the inherited part keeps its defaults

    // Written back: the five fields the dialog shows; the eases and girths it does not show
    // stay as the preset had them.
    measure_c back = preset;
    PresetConversion<lxBrukiSetting_c>::toPreset(back, trousers(350, 490, 580, 1040, 220));
    QCOMPARE(back.Ct, 350.0);
    QCOMPARE(back.Cb, 490.0);
    QCOMPARE(back.Dbk, 580.0);
    QCOMPARE(back.Dbb, 1040.0);
    QCOMPARE(back.SHn, 220.0);
    QCOMPARE(back.Pt_platye, 15.0);
    QCOMPARE(back.Pb_platye, 25.0);
    QCOMPARE(back.Oshik, 240.0);
    QCOMPARE(back.Ok, 366.0);
    QCOMPARE(back.Ob, 550.0);
}

QTEST_MAIN(TestLxBruki)
#include "tst_lxbruki.moc"
