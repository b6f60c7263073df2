// Tests of the knitted trousers script the program carries, against hand-computed points.
#include "measure/lxdblparam.h"
#include "script/lxlekalolua.h"
#include "support/modal.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Reads the trousers script from the resources; if the resource cannot be opened it returns an
// empty array, which every caller passes on unchecked.
QByteArray script()
{
    QFile file(QStringLiteral(":/LUALekals/knitted-trousers.lua"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Height 164, size 44 (mm).
measure_c size164_44()
{
    // Nine measurements for height 164, size 44. points_data works from Cb, Dbb, Dbk, Dn and Vlt,
    // e.g. D = Dbb - Dn = 1054 - 770 = 284 and the knee y = Dbk - D = 572 - 284 = 288.
    measure_c m;
    m.setValue(QStringLiteral("Cb"), 460.0);
    m.setValue(QStringLiteral("Ct"), 328.0);
    m.setValue(QStringLiteral("Dbb"), 1054.0);
    m.setValue(QStringLiteral("Dbk"), 572.0);
    m.setValue(QStringLiteral("DbSp"), 1033.0);
    m.setValue(QStringLiteral("SHn"), 183.0);
    m.setValue(QStringLiteral("Ok"), 366.0);
    m.setValue(QStringLiteral("Dn"), 770.0);
    m.setValue(QStringLiteral("Vlt"), 1026.0);
    return m;
}

// Linear search that returns the first point with that name, or null when none has it; the pointer
// refers into the piece's own point list.
const LekaloPoint *findPoint(const LXLekaloItem *piece, const QString &name)
{
    for (const LekaloPoint &p : piece->points) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// Heights are matched by text. Sizes are matched first by item data, then by text when no item
// carries that data (findData gives -1). A value found neither way leaves index -1, so the combo
// has no current item.
void choosePreset(QWidget *dialog, const QString &height, const QString &size)
{
    auto *heights = dialog->findChild<QComboBox *>(QStringLiteral("cbHeight"));
    auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cbSize"));
    heights->setCurrentIndex(heights->findText(height));
    int index = sizes->findData(size);
    sizes->setCurrentIndex(index < 0 ? sizes->findText(size) : index);
}

// Joins the dialog's rows as "name=value" in rowList order. QString::arg prints 460.0 as "460",
// which is the form settingsKeepTheLastBuild expects.
QString rowsText(const lxLekaloLuaSettings *dialog)
{
    QStringList parts;
    for (const lxDblParam *row : dialog->rowList())
        parts << QStringLiteral("%1=%2").arg(row->name()).arg(row->value());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class tst_KnittedTrousers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void points_data();
    void points();
    void twoPiecesSideBySide();
    void outlinesAndLabels();
    void nameFollowsTheLanguage();
    void settingsKeepTheLastBuild();
    void contradictingMeasurementsAreReported();

private:
    // Built once in initTestCase and only read by points, twoPiecesSideBySide, outlinesAndLabels
    // and nameFollowsTheLanguage; the other slots construct their own pattern.
    std::unique_ptr<lxLekaloLua> drafted;
};

void tst_KnittedTrousers::initTestCase()
{
    drafted = std::make_unique<lxLekaloLua>(script());
    // A failed check in initTestCase ends the run, so no slot reads an unbuilt pattern.
    QVERIFY(drafted->build(size164_44().toMap()));
}

// Piece 0 is the front and piece 1 the back, as the labels in outlinesAndLabels show. Negative y
// lies above the crotch line R1.
void tst_KnittedTrousers::points_data()
{
    // W = Cb = 460, D = Dbb - Dn = 284; worked by hand from the drafting rules.
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("at");

    QTest::newRow("R1 crotch line") << 0 << "R1" << QPointF(0, 0);
    QTest::newRow("T1 waist, y = -D") << 0 << "T1" << QPointF(0, -284);
    QTest::newRow("B1 hip line, -D/3") << 0 << "B1" << QPointF(0, -284.0 / 3);
    QTest::newRow("K1 knee, Dbk - D") << 0 << "K1" << QPointF(0, 288);
    // Vlt - D = 1026 - 284 = 742.
    QTest::newRow("H1 hem, Vlt - D") << 0 << "H1" << QPointF(0, 742);
    // 0.2 × 460 = 92.
    QTest::newRow("R2 0.2 W") << 0 << "R2" << QPointF(92, 0);
    // A 30 mm step at 45 degrees moves 30 / √2 = 15√2 along each axis, upwards, so y is negative.
    QTest::newRow("R22 30 mm at 45 degrees") << 0 << "R22" << QPointF(92 + 15 * M_SQRT2, -15 * M_SQRT2);
    // -0.3 × 460 = -138.
    QTest::newRow("R3 -0.3 W") << 0 << "R3" << QPointF(-138, 0);
    QTest::newRow("B3") << 0 << "B3" << QPointF(-143, -284.0 / 3);
    QTest::newRow("R21") << 0 << "R21" << QPointF(138, 0);
    // The x is 92 - 214 = -122, where 214 is the length the Line2 row checks.
    QTest::newRow("T3 92 - 214") << 0 << "T3" << QPointF(-122, -284);
    QTest::newRow("T31 -284 - 21") << 0 << "T31" << QPointF(-122, -305);
    // T2 lies at (92, -284), so the middle of T2 and T31 is ((92 - 122) / 2, (-284 - 305) / 2) =
    // (-15, -294.5).
    QTest::newRow("T23 middle of T2-T31") << 0 << "T23" << QPointF(-15, -294.5);
    QTest::newRow("H2") << 0 << "H2" << QPointF(81.5, 742);
    QTest::newRow("K3") << 0 << "K3" << QPointF(-86.5, 288);

    QTest::newRow("H4") << 1 << "H4" << QPointF(101.5, 742);
    QTest::newRow("K5") << 1 << "K5" << QPointF(-106.5, 288);
    QTest::newRow("B5") << 1 << "B5" << QPointF(-169, -284.0 / 3);
    // -169 + 460 - 235 = 56, so |B2B3| works out as 235 here.
    QTest::newRow("B4 B5 + W - |B2B3|") << 1 << "B4" << QPointF(56, -284.0 / 3);
    QTest::newRow("B41") << 1 << "B41" << QPointF(56, -284.0 / 3 - 20);
    // From B41, 179.33 mm at 90 + atan(20/225) degrees.
    QTest::newRow("T4") << 1 << "T4" << QPointF(40.12186, -293.29569);
    QTest::newRow("R42") << 1 << "R42" << QPointF(171, 10);
    // The length is read from the y coordinate: T2 (92, -284) to T3 (-122, -284) is 214.
    QTest::newRow("Line2 |T2T3|") << 1 << "Line2" << QPointF(0, 214);
    // B3 (-143, -94.667) to T31 (-122, -305): √(21² + 210.333²) = √44681.1 = 211.37907.
    QTest::newRow("LineWidth |B3T31|") << 1 << "LineWidth" << QPointF(0, 211.37907);
    // V = (102, 4), |R4V| = sqrt(2132), turned to 45 degrees around R4.
    QTest::newRow("V1") << 1 << "V1" << QPointF(56 + std::sqrt(2132.0) / M_SQRT2, -std::sqrt(2132.0) / M_SQRT2);
}

// One row per call. A missing point fails with its name; a misplaced one fails with the position
// that was actually found. Both coordinates must lie within 1e-4.
void tst_KnittedTrousers::points()
{
    QFETCH(int, piece);
    QFETCH(QString, name);
    QFETCH(QPointF, at);
    const LekaloPoint *p = findPoint(drafted->pieceList()[piece], name);
    QVERIFY2(p, qPrintable(name));
    QVERIFY2(std::abs(p->x - at.x()) < 1e-4 && std::abs(p->y - at.y()) < 1e-4,
             qPrintable(QStringLiteral("%1 at (%2, %3)").arg(name).arg(p->x).arg(p->y)));
}

void tst_KnittedTrousers::twoPiecesSideBySide()
{
    const auto &pieces = drafted->pieceList();
    QCOMPARE(pieces.size(), 2);
    const QRectF front = pieces[0]->pieceSceneRect();
    const QRectF back = pieces[1]->pieceSceneRect();
    QCOMPARE(pieces[0]->pos(), QPointF(0, 0));
    // qFuzzyCompare compares relatively, which is enough at these coordinate sizes.
    QVERIFY(qFuzzyCompare(back.left(), front.right()));   // no gap
    QCOMPARE(pieces[1]->pos().y(), 0.0);
    // The pieces cross the crotch line and reach the hem.
    QVERIFY(front.top() < -284 && front.bottom() >= 742);
    QVERIFY(back.top() < -284 && back.bottom() >= 742);
    // The crossing of the back's crotch circles lies on both circles.
    const LekaloPoint *prov = findPoint(pieces[1], QStringLiteral("PROV1"));
    const LekaloPoint *t4 = findPoint(pieces[1], QStringLiteral("T4"));
    QVERIFY(prov && t4);
    // PROV1 lies 211.37907 (the LineWidth row) from B3 (-143, -284/3) and 214 (the Line2 row) from
    // T4, so it lies on both circles.
    QVERIFY(std::abs(std::hypot(prov->x + 143, prov->y + 284.0 / 3) - 211.37907) < 1e-3);
    QVERIFY(std::abs(std::hypot(prov->x - t4->x, prov->y - t4->y) - 214) < 1e-3);
}

void tst_KnittedTrousers::outlinesAndLabels()
{
    for (const LXLekaloItem *piece : drafted->pieceList()) {
        const QPainterPath &outline = piece->outline;
        // Closed: the outline ends where it started (H3 or H5).
        QCOMPARE(outline.elementAt(outline.elementCount() - 1).x, outline.elementAt(0).x);
        // The outline's last element must equal its first element in y as well as in x.
        QCOMPARE(outline.elementAt(outline.elementCount() - 1).y, outline.elementAt(0).y);
        QCOMPARE(piece->labels.size(), 2);
        QCOMPARE(piece->controlLines.size(), 2);
        QCOMPARE(piece->controlLines[0].name, QStringLiteral("Knee Line"));
        QCOMPARE(piece->controlLines[1].name, QStringLiteral("Hip Line"));
    }
    // Label 0 is the piece's caption; label 1 is the grain line, as nameFollowsTheLanguage reads
    // it.
    QCOMPARE(drafted->pieceList()[0]->labels[0]->toPlainText(), QStringLiteral("Front part (2 details)"));
    QCOMPARE(drafted->pieceList()[1]->labels[0]->toPlainText(), QStringLiteral("Back part (2 details)"));
    // The front's first curve starts at H2 and, through K2, ends at R21; the second runs on
    // to T2 without a detour to its direction point (178, 0).
    const QPainterPath &front = drafted->pieceList()[0]->outline;
    // Element 0 is the hem point mirrored from H2 (81.5, 742) across x = 0.
    QCOMPARE(QPointF(front.elementAt(0)), QPointF(-81.5, 742));
    QCOMPARE(QPointF(front.elementAt(1)), QPointF(81.5, 742));
    QVERIFY(front.boundingRect().right() < 178);
}

void tst_KnittedTrousers::nameFollowsTheLanguage()
{
    // Before any translator is installed the source texts apply.
    QCOMPARE(drafted->name(), QStringLiteral("Knitted Trousers"));
    QCOMPARE(drafted->menuPath(), QStringLiteral("Bruki|Knitted Trousers"));
    // The translator is installed only while one pattern is constructed and another is built.
    // Removing it before the comparisons shows that names, control lines and labels keep the
    // language they had at construction and build time.
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral(":/translations/velmora_ru.qm")));
    QCoreApplication::installTranslator(&ru);
    lxLekaloLua russian(script());
    lxLekaloLua built(script());
    QVERIFY(built.build(size164_44().toMap()));
    QCoreApplication::removeTranslator(&ru);
    QCOMPARE(russian.name(), QStringLiteral("Трикотажные"));
    QCOMPARE(built.pieceList()[0]->controlLines[0].name, QStringLiteral("Линия колен"));
    QCOMPARE(built.pieceList()[1]->labels[1]->toPlainText(), QStringLiteral("Долевая нить"));
}

void tst_KnittedTrousers::settingsKeepTheLastBuild()
{
    lxLekaloLua pattern(script());
    choosePreset(pattern.settingsDialog(), QStringLiteral("164"), QStringLiteral("44"));
    QString first;
    // The handler given to onNextModal records the rows and presses Ok.
    testsupport::onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<lxLekaloLuaSettings *>(w);
        QVERIFY(d);
        first = rowsText(d);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    // An accepted dialog returns 1 and builds the pattern, which is why two pieces exist
    // afterwards.
    QCOMPARE(pattern.showSettings(nullptr), 1);
    // Before the first build every row takes the preset's value (rows in key order).
    const QString size44 = QStringLiteral("Cb=460 Ct=328 DbSp=1033 Dbb=1054 Dbk=572 Dn=770 Ok=366 SHn=183 Vlt=1026");
    QCOMPARE(first, size44);
    QCOMPARE(pattern.pieceList().size(), 2);

    // Another preset chosen later: the dialog still shows the values of the build.
    choosePreset(pattern.settingsDialog(), QStringLiteral("164"), QStringLiteral("48"));
    // The dialog is now shown again after the size 48 preset has been chosen.
    QString second;
    testsupport::onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<lxLekaloLuaSettings *>(w);
        QVERIFY(d);
        second = rowsText(d);
        // Rejecting the dialog makes showSettings return 0 and skips the build.
        d->reject();
    });
    QCOMPARE(pattern.showSettings(nullptr), 0);
    QCOMPARE(second, size44);
    QCOMPARE(pattern.pieceList().size(), 2);   // a cancelled dialog leaves the drawing
}

void tst_KnittedTrousers::contradictingMeasurementsAreReported()
{
    // A very wide waist on wide hips: the back's crotch circles lie one inside the other.
    QStringList warnings;
    // The third argument collects only the title of each warning the script reports.
    lxLekaloLua pattern(script(), nullptr, [&](const QString &title, const QString &) { warnings << title; });
    measure_c m = size164_44();
    m.setValue(QStringLiteral("Cb"), 1000.0);
    // With Cb 1000 and Ct 3000 the script fails partway through drafting the back.
    m.setValue(QStringLiteral("Ct"), 3000.0);
    // build returns false, yet the pieces drawn before the error are kept.
    QVERIFY(!pattern.build(m.toMap()));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings[0].startsWith(QStringLiteral("error running function `initializePoints`: ")));
    // The front and the back's points up to the crossing stay.
    QCOMPARE(pattern.pieceList().size(), 2);
    // Line2 exists and PROV1 does not, so drafting stopped between these two points.
    QVERIFY(findPoint(pattern.pieceList()[1], QStringLiteral("Line2")));
    QVERIFY(!findPoint(pattern.pieceList()[1], QStringLiteral("PROV1")));
}

// Creates the application that the translator and dialog tests need, then runs the slots in their
// declared order, initTestCase first.
QTEST_MAIN(tst_KnittedTrousers)
#include "tst_knittedtrousers.moc"
