// Tests of the men's trousers' construction, drafted without showing the dialog.
// Expected values are worked out by hand in the comments (millimetres, y downwards).
#include "garments/menstrousers/lxmanbruki.h"
#include "measure/sizestore.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QtTest>

#include <cmath>

namespace {

lxManBrukiSetting_c trousers(double Ct, double Cb, double Dbb, double SHn, double Dn = 770)
{
    lxManBrukiSetting_c s;
    s.Ct = Ct;
    s.Cb = Cb;
    s.Dbb = Dbb;
    s.SHn = SHn;
    s.Dn = Dn;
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

// The first point of that name in piece.
QPointF pointNamed(const LXLekaloItem *piece, const QString &name)
{
    for (const LekaloPoint &p : piece->points) {
        if (p.name == name)
            return QPointF(p.x, p.y);
    }
    return QPointF(qQNaN(), qQNaN());
}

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

void comparePoints(const LXLekaloItem *piece, const QVector<NamedPoint> &expected, double eps)
{
    for (const NamedPoint &e : expected) {
        const QPointF at = pointNamed(piece, QString::fromLatin1(e.name));
        QVERIFY2(near(at, e.at, eps), qPrintable(QString::fromLatin1(e.name) + show(at)));
    }
}

} // namespace

class TestLxManBruki : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void handWorkedDraft();
    void outlinesFollowTheDraftingOrder();
    void placementAndNothingElse();
    void bottomWidthMovesMoreThanTheHem();
    void limits_data();
    void limits();
    void rebuildIsIdentical();
    void everyStandardSize();
    void recordConvertsToAndFromAPreset_data();
    void recordConvertsToAndFromAPreset();
};

// The record defaults (Ct 360, Cb 455, Dbb 1050, SHn 200, Dn 770): S = 280, yK = 608,
// yB = 204.5, a1 = 222.5, e1 = 55.5, u = 139, c = 90, Wb = 384.5, and the table of points.
void TestLxManBruki::workedExample()
{
    lxManBruki lekalo;
    lekalo.setSettings(lxManBrukiSetting_c());
    lekalo.buildLekalo();
    const LXLekaloItem *f = lekalo.front();
    QCOMPARE(pointNamed(f, "C1"), QPointF(0, 280));     // S
    QCOMPARE(pointNamed(f, "K1"), QPointF(0, 608));     // yK
    QCOMPARE(pointNamed(f, "B1"), QPointF(0, 204.5));   // yB
    QCOMPARE(pointNamed(f, "B2").x(), 222.5);           // a1
    QCOMPARE(pointNamed(f, "B3").x(), 278.0);           // a1 + e1
    QCOMPARE(pointNamed(f, "T").x(), 139.0);            // u
    QCOMPARE(pointNamed(f, "H3").x(), 229.0);           // u + c
    QCOMPARE(pointNamed(lekalo.back(), "B5").x() - pointNamed(lekalo.back(), "B6").x(), 384.5);   // Wb

    // The table is given to four decimals.
    comparePoints(f, {{"B1_3", {0, 242.25}}, {"K_6", {24.4513, 608}}, {"K3", {39.4513, 608}},
                      {"K4", {238.5487, 608}}, {"T3", {207.5, 0}}, {"C3", {273.1780, 280}},
                      {"T10", {130.1880, 0}}, {"T11", {147.8120, 0}}, {"C2_9", {229, 257.9110}},
                      {"C2_1", {226.3194, 256.5707}}, {"C3_9", {240.0445, 263.4332}}},
                  1e-4);
    // midNormalPoint(C3_9, M, 5) is the third knot of the front crotch curve, which runs from C3.
    const QPainterPath &outline = f->outline;
    const QVector<QPointF> front = vertices(outline);
    const int c3 = front.indexOf(pointNamed(f, "C3"), 1);
    QVERIFY(c3 > 0);
    QVERIFY2(near(front[c3 + 2], {227.7111, 249.1305}, 1e-4), qPrintable(show(front[c3 + 2])));

    comparePoints(lekalo.back(),
                  {{"B5", {331.25, 219.5}}, {"B6", {-53.25, 219.5}}, {"T6", {-93.8016, 2.8007}},
                   {"B7", {204.25, 219.5}}, {"B7T4.p2()", {83.25, -249}}, {"T7", {139, -33.1415}},
                   {"C5", {317.9289, 290.6852}}, {"T9", {-63.9712, -1.8048}}, {"T7_16", {52.0097, 76.4145}},
                   {"T7_15", {-1.7847, 64.4828}}, {"T7_13_1", {25.6549, -15.6422}},
                   {"T7_13_2", {50.3622, -19.4567}}, {"T7_14_1", {-23.1113, -8.1132}},
                   {"T7_14_2", {-3.3455, -11.1648}}},
                  1e-4);
}

// Ct 400, Cb 500, Dbb 1080, SHn 220, Dn 790:
//   S = 1080 - 790 = 290; Kh = 79 - 20 + 395 = 454, yK = 626; yB = 290 - (50 + 30) = 210;
//   a1 = 245, e1 = 60, u = 152.5, c = 100, Wb = 280 + (205 - 60) = 425.
void TestLxManBruki::handWorkedDraft()
{
    lxManBruki lekalo;
    lekalo.setSettings(trousers(400, 500, 1080, 220, 790));
    lekalo.buildLekalo();

    const QVector<NamedPoint> front{
        {"H1", {0, 1080}}, {"K1", {0, 626}}, {"C1", {0, 290}}, {"B1", {0, 210}}, {"B2", {245, 210}},
        {"B3", {305, 210}}, {"B", {152.5, 210}}, {"T", {152.5, 0}}, {"C", {152.5, 290}}, {"K", {152.5, 626}},
        {"H", {152.5, 1080}}, {"H3", {252.5, 1080}}, {"H4", {52.5, 1080}}, {"H3_1", {252.5, 1040}},
        {"H4_1", {52.5, 1040}},
        {"B1_3", {0, 250}},                     // 210 + (290 - 210)/2
        {"H3_3", {247.5, 1080}}, {"H4_4", {57.5, 1080}},
        // (0, 250) + t (57.5, 830) on y = 626: t = 376/830, x = 26.04819.
        {"K_6", {26.04819, 626}},
        {"K3", {41.04819, 626}},
        {"K4", {263.95181, 626}},               // 152.5 + (152.5 - 41.04819)
        {"T3", {230, 0}},
        {"T4", {10, -7}},
        // (305, 210) + t (-57.5, 870) on y = 290: t = 80/870, x = 305 - 5.28736.
        {"C3", {299.71264, 290}},
        // |T4 T3| = sqrt(220^2 + 7^2) = 220.11133, w = 220.11133 - 200 = 20.11133.
        {"T10", {142.44433, 0}}, {"T11", {162.55567, 0}}, {"T10_V_T10", {152.5, 80}},
        {"C2_9", {252.5, 266.39368}},           // h = (299.71264 - 252.5)/2 = 23.60632
        // T3 + t (15, 210) = C2_9 + s (47.21264, 23.60632): s = -0.0762607, t = 1.2599683.
        {"C2_1", {248.89953, 264.59344}},
        {"C2", {252.5, 290}},
        {"C3_9", {264.30316, 272.29526}},       // C2_9 + (C3 - C2_9)/4
    };
    comparePoints(lekalo.front(), front, 1e-4);

    const QVector<NamedPoint> back{
        {"C2", {252.5, 290}}, {"H5", {272.5, 1080}}, {"H6", {32.5, 1080}}, {"K6", {21.04819, 626}},
        {"K5", {283.95181, 626}}, {"B4", {152.5, 225}}, {"C1_12", {-30, 290}},
        {"B5", {365, 225}}, {"B6", {-60, 225}},  // u -+ Wb/2, yB + 15
        // |T4 K3| = sqrt(31.04819^2 + 633^2) = 633.76098, |K6 B6| = sqrt(81.04819^2 + 401^2) = 409.10859.
        {"T6", {-104.50573, 4.80019}},
        {"B7", {220, 225}},                      // -60 + 280
        {"B7T4.p2()", {90, -275}},               // B7 + 2 (225 - 290, -30 - 220)
        // x = 152.5 on B7 + t (-130, -500): t = 67.5/130, y = 225 - 259.61538.
        {"T7", {152.5, -34.61538}},
        // K5 + (B5 - K5) (|K4 C3| - 7) / |K5 B5|, |K4 C3| = sqrt(35.76083^2 + 336^2) = 337.89766.
        {"C5", {349.50570, 301.66074}},
        // T7 + (220.11133 - 443) d, d = (257.00573, -39.41557) / 260.01083.
        {"T9", {-67.81277, -0.82721}},
        {"T7_16", {56.74487, 76.18080}}, {"T7_15", {-1.36516, 64.85898}},
        // L = 222.88867: 0.5 + 12/L, 0.5 - 13/L, 0.75 + 10/L, 0.75 - 10/L of T7 -> T9.
        {"T7_13_1", {30.48230, -15.90219}}, {"T7_13_2", {55.19338, -19.69200}},
        {"T7_14_1", {-22.61901, -7.75833}}, {"T7_14_2", {-2.85015, -10.79018}},
    };
    comparePoints(lekalo.back(), back, 1e-4);
    QCOMPARE(lekalo.back()->points.size(), 22);
    QCOMPARE(lekalo.front()->points.size(), 32);
}

void TestLxManBruki::outlinesFollowTheDraftingOrder()
{
    lxManBruki lekalo;
    lekalo.setSettings(trousers(400, 500, 1080, 220, 790));
    lekalo.buildLekalo();
    const LXLekaloItem *f = lekalo.front();
    const LXLekaloItem *b = lekalo.back();
    const auto at = [](const LXLekaloItem *piece, const char *name) { return pointNamed(piece, name); };

    const QVector<QPointF> got = vertices(f->outline);
    QCOMPARE(got.size(), 18);
    const QVector<QPointF> frontStart{at(f, "T4"), at(f, "B1_3"), at(f, "K3"), at(f, "H4_1"), at(f, "H4"),
                                      at(f, "H3"), at(f, "H3_1"), at(f, "K4"), at(f, "C3"), at(f, "C3_9")};
    QCOMPARE(got.mid(0, 10), frontStart);
    // Then the unnamed knot, M = mid(B2, C2_1) = (246.94977, 237.29672), B2 and the waist.
    QVERIFY(near(got[11], {246.94977, 237.29672}, 1e-4));
    const QVector<QPointF> frontEnd{at(f, "B2"), at(f, "T3"), at(f, "T11"), at(f, "T10_V_T10"), at(f, "T10"),
                                    at(f, "T4")};
    QCOMPARE(got.mid(12), frontEnd);

    const QVector<QPointF> backOrder{at(b, "T9"), at(b, "B6"), at(b, "K6"), at(b, "H6"), at(b, "H5"),
                                     at(b, "K5"), at(b, "C5"), pointNamed(f, "C2_9"), at(b, "B7"), at(b, "T7"),
                                     at(b, "T7_13_1"), at(b, "T7_16"), at(b, "T7_13_2"), at(b, "T7_14_1"),
                                     at(b, "T7_15"), at(b, "T7_14_2"), at(b, "T9")};
    QCOMPARE(vertices(b->outline), backOrder);
    QCOMPARE(outlineFault(f->outline), QString());
    QCOMPARE(outlineFault(b->outline), QString());
}

// The back touches the front's right side at the same height; no caption, grain line,
// control line or annotation text.
void TestLxManBruki::placementAndNothingElse()
{
    lxManBruki lekalo;
    lekalo.setSettings(lxManBrukiSetting_c());
    lekalo.buildLekalo();
    const QRectF F = lekalo.front()->pieceSceneRect();
    QCOMPARE(lekalo.back()->pos().y(), 0.0);
    QVERIFY(std::abs(lekalo.back()->pieceSceneRect().left() - F.right()) < 1e-4);
    const QRectF all = lekalo.boundingRect();
    for (double v : {all.x(), all.y(), all.width(), all.height()})
        QCOMPARE(v, std::round(v));
    for (const LXLekaloItem *piece : {lekalo.front(), lekalo.back()}) {
        QVERIFY(piece->labels.isEmpty());
        QVERIFY(piece->threads.isEmpty());
        QVERIFY(piece->controlLines.isEmpty());
    }
    QVERIFY(lekalo.annotation()->toPlainText().isEmpty());
    QCOMPARE(lekalo.sizeName(), QString());
    QVERIFY(lekalo.icon().isNull());
}

// A wider bottom moves the hem and the knee, and with them the crotch point (C3 lies on the
// line from B3 to H3_3), the back crotch (C5 is the front inside-leg chord along) and the
// back waist with its darts (T9 lies on the line from T6, which hangs from the side knee).
// The waist, hip and crease points stay.
// SHn 240 against the worked example: c = 110, H3_3 = (244, 1050); C3 on (278, 204.5) +
// t (-34, 845.5) at y = 280: t = 75.5 / 845.5 = 0.0892963, C3 = (274.96393, 280);
// B1_3 -> H4_4 = (34, 1050) crosses y = 608 at x = 34 * 365.75 / 807.75 = 15.39523.
void TestLxManBruki::bottomWidthMovesMoreThanTheHem()
{
    lxManBruki narrow;
    narrow.setSettings(lxManBrukiSetting_c());
    narrow.buildLekalo();
    lxManBruki wide;
    wide.setSettings(trousers(360, 455, 1050, 240));
    wide.buildLekalo();

    const QStringList frontStays{"T3", "T4", "T10", "T11", "B1", "B2", "B3", "B", "T", "C", "B1_3"};
    for (const QString &name : frontStays)
        QCOMPARE(pointNamed(wide.front(), name), pointNamed(narrow.front(), name));
    for (const char *name : {"B5", "B6", "B7", "T7", "B7T4.p2()"})
        QCOMPARE(pointNamed(wide.back(), name), pointNamed(narrow.back(), name));

    comparePoints(wide.front(), {{"H3", {249, 1050}}, {"H4", {29, 1050}}, {"K_6", {15.39523, 608}},
                                 {"C3", {274.96393, 280}}},
                  1e-4);
    for (const char *name : {"C2_9", "C2_1", "C3_9"})
        QVERIFY2(pointNamed(wide.front(), name) != pointNamed(narrow.front(), name), qPrintable(name));
    for (const char *name : {"T6", "C5", "T9", "T7_16", "T7_15", "T7_13_1", "T7_14_2"})
        QVERIFY2(!near(pointNamed(wide.back(), name), pointNamed(narrow.back(), name), 0.1), qPrintable(name));
}

// Limits the dialog refuses from: the hip line below the waist line from a side length of
// Dn + Cb/10 + 30 on; the back darts apart above a half waist of |T4 T3| + 45.
void TestLxManBruki::limits_data()
{
    QTest::addColumn<double>("Cb");
    QTest::addColumn<double>("Dn");
    QTest::addColumn<double>("sideLimit");
    QTest::addColumn<double>("waistLimit");
    // |T4 T3| = sqrt(197.5^2 + 7^2) = 197.62401.
    QTest::newRow("worked example") << 455.0 << 770.0 << 845.5 << 242.62401;
    // |T4 T3| = sqrt(180^2 + 49) = 180.13606.
    QTest::newRow("146/40") << 420.0 << 666.0 << 738.0 << 225.13606;
}

void TestLxManBruki::limits()
{
    QFETCH(double, Cb);
    QFETCH(double, Dn);
    QFETCH(double, sideLimit);
    QFETCH(double, waistLimit);
    lxManBrukiSetting_c s = trousers(360, Cb, sideLimit, 200, Dn);
    QCOMPARE(s.sideLengthLimit(), sideLimit);
    QVERIFY(std::abs(s.hipLineDepth()) < 1e-4);
    QVERIFY(std::abs(s.halfWaistLimit() - waistLimit) < 1e-4);

    // At the waist limit the two darts' inner legs meet on the waist line.
    s = trousers(waistLimit, Cb, 1050, 200, Dn);
    lxManBruki lekalo;
    lekalo.setSettings(s);
    lekalo.buildLekalo();
    const LXLekaloItem *b = lekalo.back();
    QVERIFY(std::abs(QLineF(pointNamed(b, "T7"), pointNamed(b, "T9")).length() - 88) < 1e-3);
    QVERIFY(near(pointNamed(b, "T7_13_1"), pointNamed(b, "T7_14_2"), 1e-3));
}

void TestLxManBruki::rebuildIsIdentical()
{
    lxManBruki lekalo;
    lekalo.setSettings(lxManBrukiSetting_c());
    lekalo.buildLekalo();
    const QPainterPath front = lekalo.front()->outline;
    const QPainterPath back = lekalo.back()->outline;
    const QPointF placed = lekalo.back()->pos();
    lekalo.setSettings(trousers(400, 500, 1080, 220, 790));
    lekalo.buildLekalo();
    QVERIFY(lekalo.back()->outline != back);
    lekalo.setSettings(lxManBrukiSetting_c());
    lekalo.buildLekalo();
    QVERIFY(lekalo.front()->outline == front);
    QVERIFY(lekalo.back()->outline == back);
    QCOMPARE(lekalo.back()->pos(), placed);
    QCOMPARE(lekalo.front()->points.size(), 32);
}

// Every standard record, with its own inside leg and the bottom width the dialog gives (20 cm),
// drafts both pieces with finite points and closed outlines, and passes the dialog's limits.
void TestLxManBruki::everyStandardSize()
{
    SizeStore &store = SizeStore::instance();
    const QString height = store.height();
    int drafted = 0;
    for (const QString &h : store.heights()) {
        store.setHeight(h);
        const SizeStore::SizeMap sizes = store.sizes();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            const lxManBrukiSetting_c s = PresetConversion<lxManBrukiSetting_c>::fromPreset(it.value());
            const QString where = h + QLatin1Char('/') + it.key();
            QVERIFY2(s.hipLineDepth() > 0 && s.Ct > s.halfWaistLimit(), qPrintable(where));
            lxManBruki lekalo;
            lekalo.setSettings(s);
            lekalo.buildLekalo();
            QCOMPARE(pointFault(lekalo.front()) + pointFault(lekalo.back()), QString());
            const QString fault = outlineFault(lekalo.front()->outline) + outlineFault(lekalo.back()->outline);
            QVERIFY2(fault.isEmpty(), qPrintable(where + QLatin1Char(' ') + fault));
            // The crotch line lies the rise below the waist: Dbb - Dn of this size.
            QCOMPARE(pointNamed(lekalo.front(), "C1").y(), it.value().Dbb - it.value().Dn);
            ++drafted;
        }
    }
    store.setHeight(height);
    QCOMPARE(drafted, 70);
}

void TestLxManBruki::recordConvertsToAndFromAPreset_data()
{
    QTest::addColumn<double>("presetDn");
    QTest::addColumn<double>("Dn");
    QTest::newRow("the preset's inside leg") << 806.0 << 806.0;
    QTest::newRow("a preset without one keeps 770") << 0.0 << 770.0;
}

void TestLxManBruki::recordConvertsToAndFromAPreset()
{
    QFETCH(double, presetDn);
    QFETCH(double, Dn);
    measure_c preset;
    preset.Ct = 328;
    preset.Cb = 460;
    preset.Dbb = 1054;
    preset.SHn = 183;
    preset.Dn = presetDn;
    preset.Pt_platye = 15;
    preset.Pb_platye = 25;
    const lxManBrukiSetting_c s = PresetConversion<lxManBrukiSetting_c>::fromPreset(preset);
    QCOMPARE(s.Ct, 328.0);
    QCOMPARE(s.Cb, 460.0);
    QCOMPARE(s.Dbb, 1054.0);
    QCOMPARE(s.SHn, 200.0);   // the bottom width is the model's, not the preset's
    QCOMPARE(s.Dn, Dn);
    QCOMPARE(lxManBrukiSetting_c().Dn, 770.0);

    measure_c back = preset;
    PresetConversion<lxManBrukiSetting_c>::toPreset(back, trousers(400, 500, 1080, 220, 790));
    QCOMPARE(back.Ct, 400.0);
    QCOMPARE(back.Cb, 500.0);
    QCOMPARE(back.Dbb, 1080.0);
    QCOMPARE(back.SHn, 220.0);
    QCOMPARE(back.Dn, 790.0);
    QCOMPARE(back.Pt_platye, 15.0);   // eases the dialog does not show stay
    QCOMPARE(back.Pb_platye, 25.0);
}

QTEST_MAIN(TestLxManBruki)
#include "tst_lxmanbruki.moc"
