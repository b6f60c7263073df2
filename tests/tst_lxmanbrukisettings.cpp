// Tests of the men's trousers' parameter dialog and of drafting through it: the form, the
// inside leg taken from the chosen preset, the bottom width, refusals, saving a preset, the
// hidden menu entry and the command line.
#include "app/mainwindow.h"
#include "garments/menstrousers/lxmanbruki.h"
#include "garments/menstrousers/lxmanbrukisettings.h"
#include "measure/exdblspinbox.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"
#include "pattern/lxlekaloitem.h"
#include "support/formhelpers.h"
#include "support/garmentdialog.h"
#include "support/modal.h"
#include "support/presetsettings.h"
#include "view/lxtabwidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using testsupport::onNextModal;

namespace {

using testsupport::answerName;
using testsupport::child;
using testsupport::clickOk;
using testsupport::field;
using testsupport::runDialog;

// Looks the entry up by its item data first and falls back to the shown text, so one helper serves
// both combo boxes. qFatal ends the whole test run, not just the current test, so a misspelt entry
// stops every test after it.
void choose(QWidget *dialog, const char *box, const QString &text)
{
    auto *combo = child<QComboBox>(dialog, box);
    // Sizes by their plain name (an edited entry shows "*" before it), heights by their text.
    int index = combo->findData(text);
    if (index < 0)
        index = combo->findText(text);
    if (index < 0)
        qFatal("no entry %s", qPrintable(text));
    combo->setCurrentIndex(index);
}


// Each saving test uses its own name and removes its preset before returning. A failed comparison
// returns early and leaves the preset behind, and initTestCase clears presets again on the next
// run.
const QString newPreset = QStringLiteral("men's trousers new");
const QString oldPreset = QStringLiteral("men's trousers old");

} // namespace

// QtTest runs the private slots in declaration order and feeds each test the rows of its _data
// slot; cleanup runs after every test.
class TestLxManBrukiSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void form();
    void texts_data();
    void texts();
    void insideLegAndBottomWidthFromThePreset_data();
    void insideLegAndBottomWidthFromThePreset();
    void refusals_data();
    void refusals();
    void savingANewPresetStartsFromTheChosenEntry();
    void savingOverAUserPresetKeepsItsOtherMeasurements();
    void hiddenMenuEntryStillDrafts();
    void commandLineExportsEveryFormat();

private:
    // A member, so it exists before initTestCase checks isValid and lasts for the whole run.
    testsupport::PrivateSettings settings;
};

void TestLxManBrukiSettings::initTestCase()
{
    QVERIFY(settings.isValid());
    // Starting with no user presets means the saving tests find only what they wrote themselves.
    testsupport::PrivateSettings::clearPresets(true);
}

void TestLxManBrukiSettings::cleanup()
{
    // QTRY_VERIFY keeps processing events until the timeout. A dialog or message box left open by
    // one test fails this check instead of catching the next test's modal handlers.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLxManBrukiSettings::form()
{
    lxManBrukiSettings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("lxManBrukiSettings"));
    // An exact size, so any change to the form's geometry must be made here too.
    QCOMPARE(dialog.size(), QSize(312, 227));
    auto *outer = child<QGridLayout>(&dialog, "gridLayout_2");
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), child<QDialogButtonBox>(&dialog, "buttonBox"));
    // The label and field of each grid row, top to bottom: waist, hip, side length, bottom width.
    const char *rows[][2] = {{"label_4", "dsbCt"}, {"label_3", "dsbCb"}, {"label_2", "dsbDbb"}, {"label", "dsbSHn"}};
    auto *grid = child<QGridLayout>(&dialog, "gridLayout");
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(grid->itemAtPosition(row, 0)->widget(), child<QLabel>(&dialog, rows[row][0]));
        ExDblSpinBox *box = field(&dialog, rows[row][1]);
        QCOMPARE(grid->itemAtPosition(row, 1)->widget(), box);
        // The fields show centimetres with one decimal, while the settings hold millimetres; later
        // tests set 40 and read 400.
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->maximum(), 999.0);
        QCOMPARE(box->singleStep(), 0.5);
    }
    QCOMPARE(dialog.findChildren<ExDblSpinBox *>().size(), 4);   // no field for the inside leg
}

void TestLxManBrukiSettings::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Both catalogues are read from Qt resources, so they must be built into the test binary.
    const QString en = QStringLiteral(":/translations/velmora_en.qm");
    const QString ru = QStringLiteral(":/translations/velmora_ru.qm");
    QTest::newRow("en title") << en << "lxManBrukiSettings" << "Narrow men's trousers" << "";
    QTest::newRow("en Cb") << en << "label_3" << "Half hip <i>(HC)</i>"
        << "Half hip. Wrap the tape measure around the fullest part of the hips.<br> Be sure to prevent "
           "yourself from drawing it too tightly.<br> Keep the tape measure parallel to the floor. <br>Mark "
           "the half measurement down on paper";
    QTest::newRow("ru title") << ru << "lxManBrukiSettings" << "Основа зауженных мужских брюк" << "";
    QTest::newRow("ru Ct") << ru << "label_4" << "Полуобхват талии <i>(Ст)</i>"
        << "Полуобхват талии измеряют по самому узкому месту талии.<br> Мерку записывают в половинном размере";
    QTest::newRow("ru SHn") << ru << "label" << "Ширина брюк внизу <i>(Шн)</i>"
        << "Желаемая ширина брюк внизу на уровне щиколотки. <br>Мерку записывают в половинном размере";
}

void TestLxManBrukiSettings::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    // The translator is installed only while the dialog and the pattern are constructed. The
    // checks still pass after it is removed, which shows both fetch their texts at construction.
    QCoreApplication::installTranslator(&translator);
    lxManBrukiSettings dialog;
    lxManBruki lekalo;
    QCoreApplication::removeTranslator(&translator);
    // The title row has no tooltip to check; it checks the pattern's translated name instead.
    if (widget == QLatin1String("lxManBrukiSettings")) {
        QCOMPARE(dialog.windowTitle(), text);
        QCOMPARE(lekalo.name(), catalogue.endsWith(QLatin1String("ru.qm")) ? QStringLiteral("Мужские брюки")
                                                                          : QStringLiteral("men's pants"));
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// The inside leg of the chosen size: Dn = 666 + 36 h - 2 s (h, s the height and size steps);
// the crotch line lies Dbb - Dn below the waist. The bottom width goes back to 20 cm on every
// choice, even after the user changed it (leaving the edited 146/40 without saving it).
void TestLxManBrukiSettings::insideLegAndBottomWidthFromThePreset_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("Dbb");
    QTest::addColumn<double>("Dn");
    QTest::newRow("146/42: 666 - 2") << "146" << "42" << 923.0 << 664.0;
    QTest::newRow("164/44: 666 + 108 - 4") << "164" << "44" << 1054.0 << 770.0;
    QTest::newRow("182/58: 666 + 216 - 18") << "182" << "58" << 1197.0 << 864.0;
}

void TestLxManBrukiSettings::insideLegAndBottomWidthFromThePreset()
{
    QFETCH(QString, height);
    QFETCH(QString, size);
    QFETCH(double, Dbb);
    QFETCH(double, Dn);

    lxManBruki lekalo;
    double bottom = 0;
    // The lambda runs while the dialog is shown, and runDialog returns the dialog's result, 1 for
    // accepted. Editing the bottom width first marks 146/40 as edited, so the prepared No answers
    // the message box raised when choose leaves that entry.
    QCOMPARE(runDialog(lekalo, [&](lxManBrukiSettings *d) {
                 field(d, "dsbSHn")->setValue(26);
                 testsupport::answerNextMessageBox(QMessageBox::No);
                 choose(d, "cbHeight", height);
                 choose(d, "cbSize", size);
                 // Read after both choices: the 26 typed before them is gone.
                 bottom = field(d, "dsbSHn")->value();
             }),
             1);
    QCOMPARE(bottom, 20.0);
    QCOMPARE(lekalo.currentSettings().SHn, 200.0);
    QCOMPARE(lekalo.currentSettings().Dbb, Dbb);
    QCOMPARE(lekalo.currentSettings().Dn, Dn);
    QCOMPARE(lekalo.front()->points[2].name, QStringLiteral("C1"));
    // C1 is the third point of the front. For 164/44 it lies 1054 - 770 = 284 below the waist.
    QCOMPARE(lekalo.front()->points[2].y, Dbb - Dn);

    // Typed values keep the inside leg of the chosen size; the next showing starts from it.
    QCOMPARE(runDialog(lekalo, [](lxManBrukiSettings *d) { field(d, "dsbCt")->setValue(40); }), 1);
    QCOMPARE(lekalo.currentSettings().Ct, 400.0);
    QCOMPARE(lekalo.currentSettings().Dn, Dn);
}

// 146/40 (Cb 420, Dn 666): the hip line reaches the waist line at Dbb = 666 + 42 + 30 = 738;
// the back darts touch at Ct = |T4 T3| + 45 = sqrt(180^2 + 49) + 45 = 225.136.
void TestLxManBrukiSettings::refusals_data()
{
    QTest::addColumn<double>("Ct");
    QTest::addColumn<double>("Dbb");
    QTest::addColumn<QString>("warning");
    // Dbb 66.6 cm equals Dn, 666 mm, so the crotch line would sit on the waist.
    QTest::newRow("side as long as the inside leg") << 30.4 << 66.6
        << "Длина брюк сбоку (Dbb): more than 73.8 cm: the side length is the inside leg (66.6 cm)";
    // The limit itself is refused: the hip line must lie strictly below the waist line.
    QTest::newRow("hip line on the waist line") << 30.4 << 73.8 << "Длина брюк сбоку (Dbb): more than 73.8 cm";
    QTest::newRow("hip line just below it") << 30.4 << 73.9 << "";
    // The limit 225.136 mm is shown rounded up to the field's one decimal, 22.6. So 22.5 is
    // refused and 22.6 passes.
    QTest::newRow("back darts overlap") << 22.5 << 92.1
        << "полуобхват талии (Ct): at least 22.6 cm: a smaller waist against these hips makes the back darts overlap";
    QTest::newRow("back darts apart") << 22.6 << 92.1 << "";
}

void TestLxManBrukiSettings::refusals()
{
    QFETCH(double, Ct);
    QFETCH(double, Dbb);
    QFETCH(QString, warning);

    lxManBruki lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    const int result = runDialog(lekalo, [&](lxManBrukiSettings *d) {
        choose(d, "cbHeight", QStringLiteral("146"));
        choose(d, "cbSize", QStringLiteral("40"));
        field(d, "dsbCt")->setValue(Ct);
        field(d, "dsbDbb")->setValue(Dbb);
        if (warning.isEmpty())
            return;
        // Prepared before clickOk, because the warning is modal and the click would not return
        // until it is answered. The dialog stays open after the warning, so reject closes it and
        // runDialog gives 0.
        seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        clickOk(d);
        d->reject();
    });
    if (warning.isEmpty()) {
        QCOMPARE(result, 1);
        // The field's centimetres times ten, the stored millimetres.
        QCOMPARE(lekalo.currentSettings().Dbb, Dbb * 10);
        return;
    }
    QCOMPARE(result, 0);
    QVERIFY(seen && seen->seen);
    // startsWith, so a row needs only the leading part of the warning.
    QVERIFY2(seen->text.startsWith(warning), qPrintable(seen->text));
}

// A new name: the preset is the entry the values were chosen from (164/44) with the four
// fields and its inside leg, so it drafts the same trousers again and serves other models.
void TestLxManBrukiSettings::savingANewPresetStartsFromTheChosenEntry()
{
    lxManBruki lekalo;
    runDialog(lekalo, [](lxManBrukiSettings *d) {
        choose(d, "cbHeight", QStringLiteral("164"));
        choose(d, "cbSize", QStringLiteral("44"));
        field(d, "dsbCt")->setValue(35.5);
        field(d, "dsbSHn")->setValue(22.5);
        // Prepared before the click, because pbSave asks for the name in a modal dialog.
        answerName(newPreset);
        child<QPushButton>(d, "pbSave")->click();
    });
    // Constructed anew rather than taken from instance(), so the values checked are the ones
    // saved.
    SizeStore fresh;
    const measure_c *stored = fresh.userRecord(newPreset);
    QVERIFY(stored);
    // 35.5 and 22.5 were typed; Cb, Dbb and Dn are 164/44's own values, left unedited.
    QCOMPARE(stored->Ct, 355.0);
    QCOMPARE(stored->Cb, 460.0);
    QCOMPARE(stored->Dbb, 1054.0);
    QCOMPARE(stored->SHn, 225.0);
    QCOMPARE(stored->Dn, 770.0);
    QCOMPARE(stored->Op, 269.0);        // the rest of 164/44
    QCOMPARE(stored->Du_skirt, 570.0);
    SizeStore::instance().removeUserPreset(newPreset);
}

// Saving over a user preset of that name writes the four fields and the inside leg into it;
// its other measurements, eases included, stay.
void TestLxManBrukiSettings::savingOverAUserPresetKeepsItsOtherMeasurements()
{
    // Dr and the two ease values have no field in this dialog, so they must come through the save
    // unchanged.
    measure_c mine;
    mine.Ct = 380;
    mine.Cb = 480;
    mine.Dbb = 1100;
    mine.Dn = 800;
    mine.Dr = 600;
    mine.Pt_platye = 20;
    mine.Pb_platye = 30;
    SizeStore::instance().saveUserPreset(oldPreset, mine);

    lxManBruki lekalo;
    runDialog(lekalo, [](lxManBrukiSettings *d) {
        choose(d, "cbSize", oldPreset);
        // Choosing the user preset also resets the bottom width to 20 cm, and that 200 is what
        // gets saved.
        QCOMPARE(field(d, "dsbSHn")->value(), 20.0);
        field(d, "dsbCb")->setValue(49);
        answerName(oldPreset);
        child<QPushButton>(d, "pbSave")->click();
    });
    // The inside leg comes from the chosen user preset, not from a standard size.
    QCOMPARE(lekalo.currentSettings().Dn, 800.0);
    SizeStore fresh;
    const measure_c *stored = fresh.userRecord(oldPreset);
    QVERIFY(stored);
    QCOMPARE(stored->Cb, 490.0);
    QCOMPARE(stored->Ct, 380.0);
    QCOMPARE(stored->SHn, 200.0);
    QCOMPARE(stored->Dn, 800.0);
    QCOMPARE(stored->Dr, 600.0);
    QCOMPARE(stored->Pt_platye, 20.0);
    QCOMPARE(stored->Pb_platye, 30.0);
    SizeStore::instance().removeUserPreset(oldPreset);
}

// The entry is not offered in the menu, yet its action drafts: the tab title has no size.
void TestLxManBrukiSettings::hiddenMenuEntryStillDrafts()
{
    // Triggered directly, because the action is hidden from the menu.
    MainWindow window;
    QAction *open = child<QAction>(&window, "action_manBruki");
    QVERIFY(!open->isVisible());
    // Registered before trigger, which shows the dialog modally and blocks until it closes.
    onNextModal([](QWidget *w) { clickOk(w); });
    open->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    // The dialog was accepted without choosing a size by name, and the title is an empty size
    // followed by " - " and the garment's name.
    QCOMPARE(tabs->tabText(0), QStringLiteral(" - Мужские брюки"));
    auto *lekalo = qobject_cast<lxManBruki *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    // 666 + 36·0 - 2·0: the first height and the first size.
    QCOMPARE(lekalo->currentSettings().Dn, 666.0);   // 146/40
    QVERIFY(!lekalo->front()->outline.isEmpty());
    window.close();
}

void TestLxManBrukiSettings::commandLineExportsEveryFormat()
{
    QTemporaryDir dir;
    // Each format is a separate run of the command-line program. The files live in a temporary
    // directory that is removed when the test ends.
    for (const char *format : {"pdf", "svg", "json"}) {
        const QString out = dir.filePath(QStringLiteral("m.") + QLatin1String(format));
        const testsupport::Run run =
            testsupport::runOrvanta({"export", "trousers-men", "--height", "182", "--size", "58", "-o", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(QFileInfo(out).size() > 0, qPrintable(run.err));
    }
    QFile json(dir.filePath(QStringLiteral("m.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonArray pieces = QJsonDocument::fromJson(json.readAll()).object().value("pieces").toArray();
    // The front and the back; the first piece in the array holds C1.
    QCOMPARE(pieces.size(), 2);
    // 182/58: Dbb 1197, Dn 864, the crotch line C1 at 333.
    bool found = false;
    for (const QJsonValue &p : pieces.at(0).toObject().value("points").toArray()) {
        if (p.toObject().value("name").toString() == QLatin1String("C1")) {
            QCOMPARE(p.toObject().value("y").toDouble(), 333.0);
            found = true;
        }
    }
    QVERIFY(found);

    // A side length the drafting refuses. The error must name the key in parentheses, as the
    // dialog's warning does.
    const testsupport::Run run =
        testsupport::runOrvanta({"export", "trousers-men", "--set", "Dbb=70", "-o", dir.filePath("x.svg")});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains(QStringLiteral("(Dbb)")), qPrintable(run.err));
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestLxManBrukiSettings)
#include "tst_lxmanbrukisettings.moc"
