// Tests of the knitted sleeve's parameter dialog and of drafting the sleeve through it: the
// whole-centimetre form, presets saved without rounding what the user did not touch, the
// shapes it refuses, the menu road into a tab and the command line.
#include "app/mainwindow.h"
#include "garments/knittedsleeve/lxtrirukav.h"
#include "garments/knittedsleeve/lxtrirukavsettings.h"
#include "measure/exdblspinbox.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"
#include "support/formhelpers.h"
#include "support/garmentdialog.h"
#include "support/modal.h"
#include "view/lxtabwidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGraphicsScene>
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

#include <cmath>
#include <memory>

using testsupport::onNextModal;

namespace {

using testsupport::child;
using testsupport::clickOk;
using testsupport::Catalogue;

using testsupport::field;
using testsupport::runDialog;
using testsupport::saveAs;

void choose(QWidget *dialog, const QString &entry)
{
    // The preset panel's combo box is found by its object name and the entry by its exact text.
    auto *box = child<QComboBox>(dialog, "cbSize");
    const int index = box->findText(entry);
    // A missing entry stops the whole test run instead of leaving the previous preset in the
    // fields, which would let a row pass on the wrong values.
    if (index < 0)
        qFatal("no entry %s", qPrintable(entry));
    box->setCurrentIndex(index);
}

// Presets of the user: A measured to the millimetre, B in whole centimetres.
const QString presetA = QStringLiteral("sleeve test A");
// B differs from A by at most 1.1 cm per field, and the upper arm shows 27 cm for both (269 and
// 270 mm), so a dialog that kept the shown value could not tell them apart.
const QString presetB = QStringLiteral("sleeve test B");
// The name under which the dialog saves a preset; init removes it so each row reads back only its
// own save.
const QString savedName = QStringLiteral("sleeve test saved");

// Builds a preset record in millimetres; Op is the field the sleeve reads as its upper-arm girth
// Or (see recordConvertsToAndFromAPreset).
measure_c preset(double Dr, double Drdol, double Op, double Oz, double Vprz)
{
    measure_c m;
    m.Dr = Dr;
    m.Drdol = Drdol;
    m.Op = Op;
    m.Oz = Oz;
    m.Vprz = Vprz;
    m.Vpk = 433;   // not the sleeve's: must survive a save from its dialog
    return m;
}

} // namespace

// Each test drives the dialog through helpers that answer its modal windows, so the order is
// always: arm the answer, then open or click.
class TestLxTriRukavSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and data row: the two user presets are rewritten so a row
    // that saved or chose one starts from the same values, and the store refusing a save fails the
    // row.
    void init();
    void cleanup();
    void cleanupTestCase();

    void formLayout();
    void fields_data();
    void fields();
    void texts_data();
    void texts();
    void startsWithTheFirstPresetInWholeCentimetres();
    void savedPresetKeepsWhatTheUserDidNotChange_data();
    void savedPresetKeepsWhatTheUserDidNotChange();
    void refusesShapesThatCannotBeDrawn_data();
    void refusesShapesThatCannotBeDrawn();
    void closingFromTheFrameEndsAsCancel();
    void menuOpensTheSleeveInATabAndOptionsRedraftsIt();
    void commandLineExports_data();
    void commandLineExports();
    void commandLineRefusesANarrowUpperArm();
};

void TestLxTriRukavSettings::init()
{
    SizeStore &store = SizeStore::instance();
    store.removeUserPreset(savedName);
    QVERIFY(store.saveUserPreset(presetA, preset(583, 297, 269, 161, 214)));
    QVERIFY(store.saveUserPreset(presetB, preset(600, 300, 270, 160, 210)));
}

// Waits until every dialog and message box of the test has closed and been deleted, so no window
// is left over when the next test starts.
void TestLxTriRukavSettings::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The presets are written to the persistent store, so they are removed once after the last test.
void TestLxTriRukavSettings::cleanupTestCase()
{
    for (const QString &name : {presetA, presetB, savedName})
        SizeStore::instance().removeUserPreset(name);
}

void TestLxTriRukavSettings::formLayout()
{
    // A dialog built on its own, without a pattern behind it.
    lxTriRukavSettings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("lxTriRukavSettings"));
    QCOMPARE(dialog.size(), QSize(350, 265));
    QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
    // The outer grid holds three rows in one column: the preset panel, the grid of fields, the
    // buttons.
    auto *outer = child<QGridLayout>(&dialog, "gridLayout_2");
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    QCOMPARE(outer->itemAtPosition(1, 0)->layout(), child<QGridLayout>(&dialog, "gridLayout"));
    auto *buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(buttons->centerButtons());

    // Tab walks the five fields in row order, then the buttons.
    QList<QWidget *> stops;
    // The fields in their rows, top to bottom.
    for (const char *name : {"dsbDr", "dsbDrdol", "dsbOr", "dsbOz", "dsbVprz"})
        stops << field(&dialog, QLatin1String(name));
    stops << buttons;
    QVERIFY(testsupport::tabVisits(stops));
}

void TestLxTriRukavSettings::fields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");
    // Label names do not follow the row order (label_6 on row 0, label_7 on row 4), so each row
    // names its label explicitly.
    QTest::newRow("dsbDr") << "dsbDr" << "label_6" << 0;
    QTest::newRow("dsbDrdol") << "dsbDrdol" << "label_5" << 1;
    QTest::newRow("dsbOr") << "dsbOr" << "label_4" << 2;
    QTest::newRow("dsbOz") << "dsbOz" << "label_3" << 3;
    QTest::newRow("dsbVprz") << "dsbVprz" << "label_7" << 4;
}

void TestLxTriRukavSettings::fields()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(int, row);

    lxTriRukavSettings dialog;
    ExDblSpinBox *spin = field(&dialog, box);
    // No decimals with a step of 1 means the fields hold whole centimetres; the pattern works in
    // millimetres, ten times the shown value.
    QCOMPARE(spin->decimals(), 0);
    QCOMPARE(spin->minimum(), 0.0);
    QCOMPARE(spin->maximum(), 1000.0);
    QCOMPARE(spin->singleStep(), 1.0);
    QCOMPARE(spin->maximumWidth(), 75);
    auto *grid = child<QGridLayout>(&dialog, "gridLayout");
    auto *text = child<QLabel>(&dialog, qPrintable(label));
    QCOMPARE(grid->itemAtPosition(row, 0)->widget(), text);
    QCOMPARE(grid->itemAtPosition(row, 1)->widget(), spin);
    QCOMPARE(text->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void TestLxTriRukavSettings::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const QString en = QStringLiteral(":/translations/velmora_en.qm");
    const QString ru = QStringLiteral(":/translations/velmora_ru.qm");
    // Title rows compare the window title and have no tooltip.
    QTest::newRow("en title") << en << "title" << "Knitted sleeve" << "";
    QTest::newRow("ru title") << ru << "title" << "Рукав для платья из трикотажа" << "";
    QTest::newRow("en Dr") << en << "label_6" << "Sleeve Length <i>(SlL)</i>"
                           << "Extend the tape measure <br>from the shoulder-joint till the wrist";
    QTest::newRow("ru Dr") << ru << "label_6" << "Длина рукава <i>(Др)</i>"
                           << "Длину рукава  измеряют от плечевого сустава до кисти руки.";
    // The full girth of the upper arm, not of the shoulder.
    QTest::newRow("en Or") << en << "label_4" << "Upper arm girth <i>(ShC)</i>"
                           << "Wrap a tape measure <br>around the thickest part of the upper arm";
    QTest::newRow("ru Or") << ru << "label_4" << "Обхват плеча <i>(Оп)</i>"
                           << "Обхват плеча измеряют вокруг руки у подмышечной впадины.";
    QTest::newRow("ru Drdol") << ru << "label_5" << "Длина рукава до локтя <i>(Дрл)</i>"
                              << "Длину рукава до локтя измеряют<br> от плечевого сустава до локтя.";
}

void TestLxTriRukavSettings::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    // Loaded before the dialog is built, so its texts come from this catalogue.
    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    lxTriRukavSettings dialog;
    if (widget == QLatin1String("title")) {
        QCOMPARE(dialog.windowTitle(), text);
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// The first entry, 146/40: Dr 491, Drdol 276, Op 247, Oz 148, Vprz 187, shown as 49, 28, 25,
// 15 and 19 cm; the sleeve is drafted with those whole centimetres.
void TestLxTriRukavSettings::startsWithTheFirstPresetInWholeCentimetres()
{
    // A freshly made pattern already holds the first preset rounded to whole centimetres: 491 ->
    // 490, 276 -> 280, 247 -> 250, 148 -> 150, 187 -> 190 mm.
    lxTriRukav lekalo;
    const lxTriRukavSettings_c &s = lekalo.currentSettings();
    QCOMPARE(s.Dr, 490.0);
    QCOMPARE(s.Drdol, 280.0);
    QCOMPARE(s.Or, 250.0);
    QCOMPARE(s.Oz, 150.0);
    QCOMPARE(s.Vprz, 190.0);
    // POr and PVprz are not taken from the preset: 0 and -10 here, as in the preset conversion
    // test.
    QCOMPARE(s.POr, 0.0);
    QCOMPARE(s.PVprz, -10.0);
    QCOMPARE(lekalo.sizeName(), QStringLiteral("40"));
    // Settings are set but nothing is drafted until the dialog is accepted, so the drawing is
    // still empty.
    QVERIFY(lekalo.boundingRect().isEmpty());
    QVERIFY(!lekalo.icon().pixmap(32, 32).isNull());
}

// A preset's values are shown in whole centimetres, but a preset saved from the dialog keeps
// every value the user did not change as it was (A's 26.9 cm upper arm stays 26.9, not 27).
void TestLxTriRukavSettings::savedPresetKeepsWhatTheUserDidNotChange_data()
{
    QTest::addColumn<QStringList>("chosen");        // entries chosen in the panel, in order
    QTest::addColumn<bool>("acceptFirst");          // OK, then open the dialog again to save
    QTest::addColumn<QString>("edited");            // field set to 17 cm before saving
    QTest::addColumn<QVector<double>>("stored");    // Dr, Drdol, Op, Oz, Vprz of the saved preset

    QTest::newRow("one field changed") << QStringList{presetA} << false << "dsbOz"
                                       << QVector<double>{583, 297, 269, 170, 214};
    QTest::newRow("nothing changed") << QStringList{presetA} << false << ""
                                     << QVector<double>{583, 297, 269, 161, 214};
    // Accepting drafts with whole centimetres; the dialog shows the pattern's record again
    // when reopened, yet still saves A's values.
    QTest::newRow("saved after an accepted dialog") << QStringList{presetA} << true << ""
                                                    << QVector<double>{583, 297, 269, 161, 214};
    // B's whole 27 cm must not bring back A's 26.9 although the field shows 27 both times.
    QTest::newRow("another preset chosen after A") << QStringList{presetA, presetB} << false << ""
                                                   << QVector<double>{600, 300, 270, 160, 210};
}

void TestLxTriRukavSettings::savedPresetKeepsWhatTheUserDidNotChange()
{
    QFETCH(QStringList, chosen);
    QFETCH(bool, acceptFirst);
    QFETCH(QString, edited);
    QFETCH(QVector<double>, stored);

    lxTriRukav lekalo;
    // Records what the upper-arm field showed after the choices, so each row also proves the
    // display was the rounded 27 cm.
    double shownOr = 0;
    const auto chooseAll = [&](lxTriRukavSettings *dialog) {
        for (const QString &entry : chosen)
            choose(dialog, entry);
        shownOr = field(dialog, QStringLiteral("dsbOr"))->value();
    };
    // With acceptFirst the preset is chosen and accepted in a first dialog; the second one then
    // opens without choosing and only saves.
    if (acceptFirst) {
        QCOMPARE(runDialog(lekalo, chooseAll), 1);
        // Drafted with what the fields showed: 58, 30, 27, 16 and 21 cm.
        QCOMPARE(lekalo.currentSettings().Dr, 580.0);
        QCOMPARE(lekalo.currentSettings().Or, 270.0);
        QCOMPARE(lekalo.currentSettings().Vprz, 210.0);
    }
    runDialog(lekalo, [&](lxTriRukavSettings *dialog) {
        if (!acceptFirst)
            chooseAll(dialog);
        if (!edited.isEmpty())
            field(dialog, edited)->setValue(17);
        saveAs(dialog, savedName);
    }, false);
    QCOMPARE(shownOr, 27.0);

    SizeStore fresh;   // read back from the settings store
    const measure_c *saved = fresh.userRecord(savedName);
    QVERIFY(saved);
    QCOMPARE(saved->Dr, stored[0]);
    QCOMPARE(saved->Drdol, stored[1]);
    QCOMPARE(saved->Op, stored[2]);
    QCOMPARE(saved->Oz, stored[3]);
    QCOMPARE(saved->Vprz, stored[4]);
    // The saved name was removed in init, so Vpk 433 can only have come from the chosen preset's
    // record: the save copies that record and writes the sleeve's five fields over it.
    QCOMPARE(saved->Vpk, 433.0);
}

// Each row: the field set to `bad` (the others from preset B: Dr 60, Or 27, Oz 16, Vprz 21, so
// the cap is (210 - 10)/2 + 20 = 120 deep), the warning, then `fixed` is accepted.
void TestLxTriRukavSettings::refusesShapesThatCannotBeDrawn_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("bad");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fixed");

    // Or 3: f = 15, t = 10 + 7.5 = 17.5 > f: the cap's middle lies outside the underarm.
    QTest::newRow("upper arm under 4 cm") << "dsbOr" << 3.0
        << "Обхват плеча (Or): at least 4 cm: a narrower upper arm turns the sleeve cap inside out" << 4.0;
    // Dr 12: the hem on the underarm line 120.
    QTest::newRow("sleeve as long as the cap") << "dsbDr" << 12.0
        << "Длина рукава (Dr): at least 13 cm: the sleeve must reach below its cap, 12 cm deep" << 13.0;
    // Any length at or under the cap's 120 mm is refused with the same bound of 13 cm.
    QTest::newRow("sleeve shorter than the cap") << "dsbDr" << 5.0
        << "Длина рукава (Dr): at least 13 cm: the sleeve must reach below its cap, 12 cm deep" << 13.0;
}

void TestLxTriRukavSettings::refusesShapesThatCannotBeDrawn()
{
    QFETCH(QString, box);
    QFETCH(double, bad);
    QFETCH(QString, text);
    QFETCH(double, fixed);

    // Declared outside the lambda so the checks run after the dialog has closed.
    lxTriRukav lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    bool stayedOpen = false;
    QString style;
    const int result = runDialog(lekalo, [&](lxTriRukavSettings *dialog) {
        choose(dialog, presetB);
        field(dialog, box)->setValue(bad);
        // Armed before the click, since the warning appears while OK is being handled.
        seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        clickOk(dialog);
        stayedOpen = dialog->isVisible();
        style = field(dialog, box)->styleSheet();
        // Still inside the same dialog: the corrected value is set, and the result of 1 below
        // shows it was then accepted.
        field(dialog, box)->setValue(fixed);
    });
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Wrong parameters"));
    QCOMPARE(seen->text, text);
    QVERIFY(stayedOpen);
    // The refused field is marked red through its style sheet.
    QVERIFY(style.contains(QStringLiteral("255, 0, 0")));

    QCOMPARE(result, 1);
    const QPainterPath &outline = lekalo.sleeve()->outline;
    for (int i = 0; i < outline.elementCount(); ++i)
        QVERIFY(std::isfinite(outline.elementAt(i).x) && std::isfinite(outline.elementAt(i).y));
    // The underarm points stay outside the cap's middle, the hem below the underarm.
    const KnittedSleeveCap cap(lekalo.currentSettings());
    QVERIFY(cap.t <= cap.f);
    QVERIFY(lekalo.currentSettings().Dr > cap.h);
}

void TestLxTriRukavSettings::closingFromTheFrameEndsAsCancel()
{
    // Dr is changed from the starting 49 to 70 cm before the close.
    lxTriRukav lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> asked;
    const int result = runDialog(lekalo, [&](lxTriRukavSettings *dialog) {
        field(dialog, QStringLiteral("dsbDr"))->setValue(70);
        asked = testsupport::answerNextMessageBox(QMessageBox::No);
        dialog->close();
    });
    QCOMPARE(result, 0);
    QVERIFY(asked && asked->seen);
    // The dialog asks about the unsaved change; answering No ends it as a cancel, so the settings
    // keep Dr 490 and nothing is drafted.
    QCOMPARE(asked->text, QStringLiteral("Current param was modified"));
    QCOMPARE(lekalo.currentSettings().Dr, 490.0);
    QVERIFY(lekalo.sleeve()->outline.isEmpty());
}

void TestLxTriRukavSettings::menuOpensTheSleeveInATabAndOptionsRedraftsIt()
{
    MainWindow window;
    QAction *open = child<QAction>(&window, "action_triRukav");
    // The answer is registered before the action, because the action opens the dialog and waits on
    // it.
    onNextModal([](QWidget *w) { clickOk(w); });
    open->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    // The tab title joins the size name and the pattern's name with " - ".
    QCOMPARE(tabs->tabText(0), QStringLiteral("40 - Рукав трикотажный"));
    QVERIFY(!tabs->tabIcon(0).pixmap(16, 16).isNull());
    auto *lekalo = qobject_cast<lxTriRukav *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));
    // The block's position is kept to check that redrafting from Options does not move it.
    const QPointF placed = lekalo->annotation()->pos();

    onNextModal([](QWidget *w) {
        field(w, QStringLiteral("dsbDr"))->setValue(62);
        clickOk(w);
    });
    child<QAction>(&window, "actionShow_options")->trigger();
    // 62 cm is stored as 620 mm, and the drawing's bottom is the hem at Dr.
    QCOMPARE(lekalo->currentSettings().Dr, 620.0);
    QCOMPARE(lekalo->boundingRect().bottom(), 620.0);
    QCOMPARE(lekalo->annotation()->pos(), placed);

    // Cancelled at its first showing: nothing is left behind.
    onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    open->trigger();
    QCOMPARE(tabs->count(), 1);
    // Only the first pattern's dialog remains; QTRY waits because the cancelled one is deleted
    // later, not at once.
    QTRY_COMPARE(window.findChildren<lxTriRukavSettings *>().size(), 1);
    // Closing the window closes its tabs, so cleanup finds no top-level widget.
    window.close();
}

void TestLxTriRukavSettings::commandLineExports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("pdf") << "sleeve.pdf";
    // Only the JSON export is read back; PDF and SVG need only exist with some content.
    QTest::newRow("svg") << "sleeve.svg";
    QTest::newRow("json") << "sleeve.json";
}

// Height 164, size 44: Dr 552, Op 269, Oz 157, Vprz 208, shown and drafted as 550, 270, 160
// and 210: h = 200/2 + 20 = 120, f = 135, O1 = (-135, 120), H1 = (-80, 550).
void TestLxTriRukavSettings::commandLineExports()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString out = dir.filePath(file);
    const testsupport::Run run =
        testsupport::runOrvanta({"export", "sleeve-knitted", "--height", "164", "--size", "44", "-o", out});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.size() > 0);
    if (!file.endsWith(QLatin1String(".json")))
        return;
    const QJsonObject draft = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(draft.value("model").toString(), QStringLiteral("sleeve-knitted"));
    const QJsonArray pieces = draft.value("pieces").toArray();
    QCOMPARE(pieces.size(), 1);
    QMap<QString, QPointF> at;
    // Points are keyed by name, so their order in the file does not matter.
    for (const QJsonValue &v : pieces.at(0).toObject().value("points").toArray())
        at.insert(v.toObject().value("name").toString(),
                  QPointF(v.toObject().value("x").toDouble(), v.toObject().value("y").toDouble()));
    // O2 mirrors O1 across the centre line x = 0, and H lies on that line at the drafted length
    // 550.
    QCOMPARE(at.value("O1"), QPointF(-135, 120));
    QCOMPARE(at.value("O2"), QPointF(135, 120));
    QCOMPARE(at.value("H1"), QPointF(-80, 550));
    QCOMPARE(at.value("H"), QPointF(0, 550));
}

void TestLxTriRukavSettings::commandLineRefusesANarrowUpperArm()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("sleeve.svg"));
    // --set gives Or in centimetres: 3 cm is 30 mm, so f = 15 and t = 17.5, the shape the dialog
    // refuses.
    const testsupport::Run run =
        testsupport::runOrvanta({"export", "sleeve-knitted", "--lang", "en", "--set", "Or=3", "-o", out});
    QVERIFY(run.exitCode > 0);   // finished, and failed
    // A refused draft writes no file at all.
    QVERIFY(!QFile::exists(out));
    const QString &err = run.err;
    // Matched from "(Or)" on, so the field's name before it is not checked.
    QVERIFY2(err.contains(QStringLiteral("(Or): at least 4 cm: a narrower upper arm turns the sleeve cap inside out")),
             qPrintable(err));
}

QTEST_MAIN(TestLxTriRukavSettings)
#include "tst_lxtrirukavsettings.moc"
