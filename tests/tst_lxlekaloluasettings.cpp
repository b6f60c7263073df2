// Tests of the parameter dialog generated from a script's settings table, alone and on the
// road from showSettings to the build.
#include "measure/exdblspinbox.h"
#include "measure/lxdblparam.h"
#include "script/lxlekalolua.h"
#include "script/lxlekaloluasettings.h"
#include "support/modal.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Answers every message box that comes up (OK) and records "title|text", until destroyed.
class MessageCollector
{
public:
    // The constructor starts a 10 ms timer that checks the active modal widget. A QMessageBox
    // raised in a nested event loop, for example during setRows, is recorded as "title|text" and
    // closed through its OK button, so the test is never blocked.
    MessageCollector()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + QLatin1Char('|') + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start(10);
    }
    QStringList seen;

private:
    QTimer timer;
};

// Fails the calling test unless both combos exist and the given height and size can be selected.
// Tests call it before setRows or showSettings so that rows fall back to that preset's values.
void choosePreset(QWidget *dialog, const QString &height, const QString &size)
{
    auto *heights = dialog->findChild<QComboBox *>(QStringLiteral("cbHeight"));
    auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cbSize"));
    QVERIFY(heights && sizes);
    heights->setCurrentIndex(heights->findText(height));
    QCOMPARE(heights->currentText(), height);
    // The size may be stored as item data or only shown as text, so data is searched first and
    // text second.
    int index = sizes->findData(size);
    if (index < 0)
        index = sizes->findText(size);
    sizes->setCurrentIndex(index);
    // A missing size gives index -1. setCurrentIndex(-1) clears the selection, so this comparison
    // still passes and the QVERIFY below reports the miss.
    QCOMPARE(sizes->currentIndex(), index);
    QVERIFY(index >= 0);
}

// The standard record of a size, as the store gives it.
measure_c standard(const QString &height, const QString &size)
{
    // Switches the shared store to the requested height only long enough to read one record, then
    // restores the old height so later tests see the store unchanged. A size the store lacks
    // yields a default measure_c.
    SizeStore &store = SizeStore::instance();
    const QString before = store.height();
    store.setHeight(height);
    const measure_c *record = store.record(size);
    const measure_c copy = record ? *record : measure_c();
    store.setHeight(before);
    return copy;
}

// Joins "name=value" for each row with single spaces, in row order, for example "Cb=460 Ct=328".
// An empty list gives "".
QString rowsText(const QList<lxDblParam *> &rows)
{
    QStringList parts;
    for (const lxDblParam *row : rows)
        parts << QStringLiteral("%1=%2").arg(row->name()).arg(row->value());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class tst_lxLekaloLuaSettings : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void rowsAreMadeAnewEachTime();
    void choosingAPresetIsNoEdit();
    void readSettingsWritesRowsOverThePreset();
    void okWithAFieldAtZeroStaysOpen();
    void showSettingsBuildsWithEveryKey();
    void failingSettingsOpenWithoutRows();
    void cancelBuildsNothing();
};

// Each case gives the script's settings table, the expected rows in millimetres and the warnings
// setRows raises. A value of 0 or below takes the preset's value, a positive value is kept, and an
// unknown key produces one warning and no row.
void tst_lxLekaloLuaSettings::rows_data()
{
    // Preset 164/44: Cb 460, Ct 328, Dn 770, Vlt 1026 (mm).
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("warnings");

    // QVariantMap orders its keys, so Cb comes before Ct even though Ct is written first.
    QTest::newRow("zeros take the preset, Cb first")
        << QVariantMap{{QStringLiteral("Ct"), 0.0}, {QStringLiteral("Cb"), 0.0}} << "Cb=460 Ct=328" << QStringList();
    QTest::newRow("a value above 0 wins") << QVariantMap{{QStringLiteral("Ct"), 700.0}} << "Ct=700" << QStringList();
    QTest::newRow("a negative value takes the preset") << QVariantMap{{QStringLiteral("Dn"), -5.0}} << "Dn=770"
                                                       << QStringList();
    QTest::newRow("Cg and invented keys get no row")
        << QVariantMap{{QStringLiteral("Cg"), 0.0}, {QStringLiteral("Foo"), 10.0}, {QStringLiteral("Vlt"), 0.0}}
        << "Vlt=1026"
        << QStringList{QStringLiteral("Wrong parameters|parameter not exist Cg"),
                       QStringLiteral("Wrong parameters|parameter not exist Foo")};
    // Lower-case "ct" does not match the Ct measure and is reported like any invented key.
    QTest::newRow("keys are case-sensitive") << QVariantMap{{QStringLiteral("ct"), 0.0}} << ""
                                             << QStringList{QStringLiteral("Wrong parameters|parameter not exist ct")};
    QTest::newRow("no settings") << QVariantMap() << "" << QStringList();
}

void tst_lxLekaloLuaSettings::rows()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QString, rows);
    QFETCH(QStringList, warnings);
    lxLekaloLuaSettings dialog;
    choosePreset(&dialog, QStringLiteral("164"), QStringLiteral("44"));
    // The collector is created after the preset is chosen, so it records only the warnings from
    // setRows.
    MessageCollector messages;
    dialog.setRows(settings);
    QCOMPARE(rowsText(dialog.rowList()), rows);
    QCOMPARE(messages.seen, warnings);
    // The row shows centimetres.
    if (rows == QLatin1String("Ct=700"))
        QCOMPARE(dialog.rowList()[0]->spinBox()->value(), 70.0);
}

// Exactly one lxDblParam child after the second call shows that the rows from the first call were
// removed, not only dropped from rowList.
void tst_lxLekaloLuaSettings::rowsAreMadeAnewEachTime()
{
    lxLekaloLuaSettings dialog;
    choosePreset(&dialog, QStringLiteral("164"), QStringLiteral("44"));
    dialog.setRows({{QStringLiteral("Ct"), 0.0}, {QStringLiteral("Cb"), 0.0}});
    dialog.setRows({{QStringLiteral("Dn"), 0.0}});
    QCOMPARE(rowsText(dialog.rowList()), QStringLiteral("Dn=770"));
    QCOMPARE(dialog.findChildren<lxDblParam *>().size(), 1);
}

void tst_lxLekaloLuaSettings::choosingAPresetIsNoEdit()
{
    lxLekaloLuaSettings dialog;
    choosePreset(&dialog, QStringLiteral("164"), QStringLiteral("44"));
    dialog.setRows({{QStringLiteral("Ct"), 700.0}, {QStringLiteral("Cb"), 0.0}});
    standartSizes *panel = dialog.presets();

    // Another preset replaces every row, the script's own default as well.
    choosePreset(&dialog, QStringLiteral("164"), QStringLiteral("46"));
    const measure_c size46 = standard(QStringLiteral("164"), QStringLiteral("46"));
    // This guard makes the comparison meaningful: if size 46 had Ct 700 or none, keeping the
    // script's 700 would look like a replacement.
    QVERIFY(size46.Ct > 0 && size46.Ct != 700);
    QCOMPARE(rowsText(dialog.rowList()), QStringLiteral("Cb=%1 Ct=%2").arg(size46.Cb).arg(size46.Ct));
    QVERIFY(!panel->isModified());
    QCOMPARE(panel->sizeName(), QStringLiteral("46"));

    // A value typed by the user marks the preset as modified.
    QLineEdit *edit = dialog.rowList()[1]->spinBox()->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("50"));
    QCOMPARE(dialog.rowList()[1]->value(), 500.0);
    QVERIFY(panel->isModified());
    QCOMPARE(panel->sizeName(), QStringLiteral("*46"));
}

void tst_lxLekaloLuaSettings::readSettingsWritesRowsOverThePreset()
{
    lxLekaloLuaSettings dialog;
    choosePreset(&dialog, QStringLiteral("164"), QStringLiteral("44"));
    dialog.setRows({{QStringLiteral("Ct"), 700.0}});
    // readSettings starts from the preset record and overwrites only the fields that have rows.
    // Here Ct becomes 700 from its row, while Dn 770 and Cb 460 come from preset 164/44.
    const measure_c record = dialog.readSettings();
    QCOMPARE(record.Ct, 700.0);
    QCOMPARE(record.Dn, 770.0);
    QCOMPARE(record.Cb, 460.0);
}

void tst_lxLekaloLuaSettings::okWithAFieldAtZeroStaysOpen()
{
    lxLekaloLuaSettings dialog;
    choosePreset(&dialog, QStringLiteral("164"), QStringLiteral("44"));
    bool stayedOpen = false;
    QString warning;
    QString style;
    // The callback runs once execSettings shows the dialog. It sets the first row (Cb) to 0 and
    // arms the message-box answer before clicking OK, because the warning appears while the click
    // is handled. It then records whether the dialog stayed visible and the red style before
    // rejecting it.
    testsupport::onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<lxLekaloLuaSettings *>(w);
        QVERIFY(d);
        d->rowList()[0]->spinBox()->setValue(0);
        auto seen = testsupport::answerNextMessageBox();
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        warning = seen->title + QLatin1Char('|') + seen->text;
        stayedOpen = d->isVisible();
        style = d->rowList()[0]->spinBox()->styleSheet();
        d->reject();
    });
    // Both zeros take preset values, and the reject in the callback makes execSettings return 0.
    QCOMPARE(dialog.execSettings({{QStringLiteral("Ct"), 0.0}, {QStringLiteral("Cb"), 0.0}}), 0);
    QCOMPARE(warning, QStringLiteral("Wrong parameters|Entered wrong parameters"));
    QVERIFY(stayedOpen);
    QVERIFY(style.contains(QStringLiteral("255, 0, 0")));
}

void tst_lxLekaloLuaSettings::showSettingsBuildsWithEveryKey()
{
    // The script requests only Ct. initializePoints copies p.Ct and p.Dn into globals and draws
    // one line from (0, 0) to (p.Ct, 0).
    lxLekaloLua pattern("function getLekaloSettings() return {Ct = 0} end\n"
                        "function initializePoints(p)\n"
                        "  ct, dn = p.Ct, p.Dn\n"
                        "  local a = createLekalo(); move(a, {0, 0}); line(a, {p.Ct, 0})\n"
                        "end");
    // The preset is picked on the pattern's own dialog beforehand. The row shown as Ct=328 shows
    // that showSettings opens that same dialog with the preset still selected.
    choosePreset(pattern.settingsDialog(), QStringLiteral("164"), QStringLiteral("44"));
    QString shown;
    testsupport::onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<lxLekaloLuaSettings *>(w);
        QVERIFY(d);
        shown = rowsText(d->rowList());
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(pattern.showSettings(nullptr), 1);
    QCOMPARE(shown, QStringLiteral("Ct=328"));
    QString result;
    // Dn 770 comes from preset 164/44 even though the script never requested it. The piece's
    // bounding rect spans 328 mm because the line uses p.Ct.
    QVERIFY(pattern.runChunk("return ct .. ' ' .. dn", &result));
    QCOMPARE(result, QStringLiteral("328 770"));   // Dn was never asked for
    QCOMPARE(pattern.pieceList().size(), 1);
    QCOMPARE(pattern.pieceList()[0]->outline.boundingRect(), QRectF(0, 0, 328, 0));
    QCOMPARE(pattern.sizeName(), QStringLiteral("44"));
}

void tst_lxLekaloLuaSettings::failingSettingsOpenWithoutRows()
{
    QStringList warnings;
    // The third constructor argument receives each warning as a title and text, which the test
    // collects as "title|text".
    lxLekaloLua pattern("function getLekaloSettings() error('no settings') end\n"
                        "function initializePoints(p) createLekalo() end",
                        nullptr, [&](const QString &title, const QString &text) { warnings << title + '|' + text; });
    int rows = -1;
    testsupport::onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<lxLekaloLuaSettings *>(w);
        QVERIFY(d);
        // The dialog still opens when getLekaloSettings raises an error, with no rows. Rejecting
        // it makes showSettings return 0.
        rows = int(d->rowList().size());
        d->reject();
    });
    QCOMPARE(pattern.showSettings(nullptr), 0);
    QCOMPARE(rows, 0);
    QCOMPARE(warnings, QStringList{QStringLiteral("getLekaloSettings|function error")});
}

void tst_lxLekaloLuaSettings::cancelBuildsNothing()
{
    lxLekaloLua pattern("function getLekaloSettings() return {Ct = 0} end\n"
                        "function initializePoints(p) createLekalo() end");
    // Rejecting the dialog makes showSettings return 0 and leaves pieceList empty.
    testsupport::onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    QCOMPARE(pattern.showSettings(nullptr), 0);
    QVERIFY(pattern.pieceList().isEmpty());
}

QTEST_MAIN(tst_lxLekaloLuaSettings)
#include "tst_lxlekaloluasettings.moc"
