// Tests of the set-in sleeve's parameter dialog and of drafting the sleeve through it: the
// form, its texts, refusing lengths that turn the sleeve inside out, the menu road and the
// command line.
#include "app/mainwindow.h"
#include "garments/setinsleeve/lxvrukavsettings.h"
#include "garments/setinsleeve/lxvtachnoyrukav.h"
#include "measure/exdblspinbox.h"
#include "measure/standartsizes.h"
#include "support/formhelpers.h"
#include "support/garmentdialog.h"
#include "support/modal.h"
#include "support/presetsettings.h"
#include "view/lxtabwidget.h"

#include <QGraphicsScene>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using testsupport::onNextModal;

namespace {

using testsupport::child;
using testsupport::Catalogue;

using testsupport::field;

// Resource paths of the English and Russian catalogues; texts loads one per row, and the refusal
// test loads the English one so its message texts compare as English.
const QString en = QStringLiteral(":/translations/velmora_en.qm");
const QString ru = QStringLiteral(":/translations/velmora_ru.qm");

} // namespace

// Each private slot runs as one test function; init and cleanup run around every one of them, and
// each *_data slot feeds rows to the slot of the same name.
class TestLXVRukavSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void form();
    void texts_data();
    void texts();
    void startsWithTheFirstPreset();
    void refusesAnInsideOutSleeve_data();
    void refusesAnInsideOutSleeve();
    void menuOpensTheSleeveInATab();
    void commandLineExports_data();
    void commandLineExports();

private:
    // A member, so it lives as long as the test object and spans every test function, not just one
    // case.
    testsupport::PrivateSettings settingsDir;
};

void TestLXVRukavSettings::init()
{
    // Runs before each test function, so no case sees presets saved by an earlier one.
    testsupport::PrivateSettings::clearPresets(true);
}

void TestLXVRukavSettings::cleanup()
{
    // QTRY_VERIFY retries until its timeout, so a window still closing passes, but a dialog or
    // message box left open by a failed case fails here instead of leaking into the next case.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLXVRukavSettings::form()
{
    lxVRukavSettings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("lxVRukavSettings"));
    QCOMPARE(dialog.maximumSize(), QSize(350, 238));
    QVERIFY(dialog.isModal());
    auto *outer = child<QGridLayout>(&dialog, "gridLayout");
    // Outer grid, top to bottom: the preset chooser in row 0, the inner grid of fields in row 1,
    // the button box in row 2.
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    auto *inner = child<QGridLayout>(&dialog, "gridLayout_2");
    QCOMPARE(outer->itemAtPosition(1, 0)->layout(), inner);
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), child<QDialogButtonBox>(&dialog, "buttonBox"));
    // Parallel arrays: index i is the field and its label on row i of the inner grid.
    const char *boxes[] = {"dsbOp", "dsbOz", "dsbDrl", "dsbDruk", "dsbCg"};
    const char *labels[] = {"label", "label_2", "label_3", "label_4", "label_5"};
    QList<QWidget *> stops;
    // Each row puts its label in column 0 and its spin box in column 1; each spin box takes one
    // decimal in steps of 0.5, up to 999.
    for (int row = 0; row < 5; ++row) {
        ExDblSpinBox *spin = field(&dialog, boxes[row]);
        QCOMPARE(inner->itemAtPosition(row, 0)->widget(), child<QLabel>(&dialog, labels[row]));
        QCOMPARE(inner->itemAtPosition(row, 1)->widget(), spin);
        QCOMPARE(spin->decimals(), 1);
        QCOMPARE(spin->maximum(), 999.0);
        QCOMPARE(spin->singleStep(), 0.5);
        QCOMPARE(spin->maximumSize(), QSize(75, 25));
        stops << spin;
    }
    // Tab order: the rows, then the buttons.
    stops << child<QDialogButtonBox>(&dialog, "buttonBox");
    // Passes only if focus moves through the widgets in this list order.
    QVERIFY(testsupport::tabVisits(stops));
}

void TestLXVRukavSettings::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // Title rows leave the tooltip empty; texts returns before it compares tooltips.
    QTest::newRow("en title") << en << "lxVRukavSettings" << "Set-in sleeve" << "";
    QTest::newRow("en Op, the upper arm") << en << "label" << "Upper Arm Circ <i>(UAC)</i>"
        << "Upper arm girth. Wrap a tape measure <br>around the thickest part of the upper arm";
    QTest::newRow("en Drl") << en << "label_3" << "Elbow Length <i> (ElL)</i>"
        << "Extend the tape measure from the shoulder-joint till the elbow.<br> Mark the whole number down on paper.";
    QTest::newRow("ru title") << ru << "lxVRukavSettings" << "Рукав для классического платья" << "";
    QTest::newRow("ru Druk") << ru << "label_4" << "длина рукава" << "Длина рукава";
    QTest::newRow("ru Cg") << ru << "label_5" << "Полуобхват груди" << "Полуобхват груди";
}

void TestLXVRukavSettings::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    // Created and checked as loaded before the dialog is built, so a missing resource fails here
    // rather than as a text mismatch.
    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    lxVRukavSettings dialog;
    // The title row compares only the window title; the toolTip column goes unused.
    if (widget == QLatin1String("lxVRukavSettings")) {
        QCOMPARE(dialog.windowTitle(), text);
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// 146/40: Op 247, Oz 148, Drdol 276, Dr 491, Cg 400.
void TestLXVRukavSettings::startsWithTheFirstPreset()
{
    // No setSettings and no buildLekalo: the settings come from the first preset, and the bounding
    // rect stays empty because nothing is drafted yet.
    lxVtachnoyRukav lekalo;
    const lxVtRukav_setting_c &s = lekalo.currentSettings();
    QCOMPARE(s.upperArm, 247.0);
    QCOMPARE(s.wrist, 148.0);
    QCOMPARE(s.elbowLength, 276.0);
    QCOMPARE(s.sleeveLength, 491.0);
    QCOMPARE(s.bust, 400.0);
    QCOMPARE(lekalo.sizeName(), QStringLiteral("40"));
    QVERIFY(lekalo.boundingRect().isEmpty());
    QVERIFY(!lekalo.icon().pixmap(32, 32).isNull());
    QCOMPARE(lekalo.name(), QStringLiteral("set-in sleeve"));
}

void TestLXVRukavSettings::refusesAnInsideOutSleeve_data()
{
    // Lengths in centimetres, as typed into the dialog; the drafted points are in millimetres,
    // hence Druk * 10 below.
    QTest::addColumn<double>("Drl");
    QTest::addColumn<double>("Druk");
    QTest::addColumn<double>("Cg");
    QTest::addColumn<QString>("refused");   // the red field; empty when accepted
    QTest::addColumn<QString>("text");

    // Elbow line yE = Drl + 2 cm; the sleeve must reach 2 cm below it: Druk >= Drl + 4 cm.
    QTest::newRow("wrist above the elbow line")
        << 33.0 << 35.0 << 44.0 << "dsbDruk"
        << "Sleeve Length (SlL) (Druk): at least 37 cm: the sleeve must reach 2 cm below the elbow line "
           "(elbow length + 4 cm)";
    // 36.5 cm is 0.5 short of 33 + 4 = 37 cm, so it gets the same message as the row above.
    QTest::newRow("wrist 1.5 cm below the elbow line")
        << 33.0 << 36.5 << 44.0 << "dsbDruk"
        << "Sleeve Length (SlL) (Druk): at least 37 cm: the sleeve must reach 2 cm below the elbow line "
           "(elbow length + 4 cm)";
    // Exactly 37 cm is accepted: the bound is inclusive.
    QTest::newRow("wrist 2 cm below the elbow line") << 33.0 << 37.0 << 44.0 << "" << "";
    // Cg 44: hc = 0.75 (110 + 40) + 10 = 122.5 mm. With Drl 5 the elbow rule asks only 9 cm.
    QTest::newRow("sleeve shorter than its cap")
        << 5.0 << 12.0 << 44.0 << "dsbDruk"
        << "Sleeve Length (SlL) (Druk): at least 12.3 cm: the sleeve must be longer than its cap height "
           "(12.25 cm for this bust girth)";
    // Cg 48: hc = 0.75 (120 + 40) + 10 = 130 mm, exactly the sleeve length.
    QTest::newRow("sleeve as long as its cap")
        << 5.0 << 13.0 << 48.0 << "dsbDruk"
        << "Sleeve Length (SlL) (Druk): at least 13.1 cm: the sleeve must be longer than its cap height "
           "(13 cm for this bust girth)";
    // The elbow line 7 cm down, above the cap's base at 12.25 cm: Drl > 10.25 cm.
    QTest::newRow("elbow above the cap's base")
        << 5.0 << 60.0 << 44.0 << "dsbDrl"
        << "Elbow Length (ElL) (Drl): at least 10.3 cm: the elbow must lie below the cap's base "
           "(cap height 12.25 cm, less 2 cm)";
    // 10.3 cm clears the 10.25 cm bound, and 60 cm is well past both the cap and the elbow rules.
    QTest::newRow("elbow just below the cap's base") << 10.3 << 60.0 << 44.0 << "" << "";
    // A zero bust is refused on its own field, before any length rule that depends on the cap
    // height.
    QTest::newRow("bust girth missing")
        << 33.0 << 60.0 << 0.0 << "dsbCg"
        << "Half bust (BC) (Cg): enter the half bust girth, more than 0 cm (presets saved by earlier versions "
           "do not hold it)";
}

void TestLXVRukavSettings::refusesAnInsideOutSleeve()
{
    QFETCH(double, Drl);
    QFETCH(double, Druk);
    QFETCH(double, Cg);
    QFETCH(QString, refused);
    QFETCH(QString, text);

    Catalogue language(en);
    lxVRukavSettings dialog;
    // Upper arm and wrist stay fixed at 28 and 16 cm for every row; only the three columns vary.
    field(&dialog, "dsbOp")->setValue(28);
    field(&dialog, "dsbOz")->setValue(16);
    field(&dialog, "dsbDrl")->setValue(Drl);
    field(&dialog, "dsbDruk")->setValue(Druk);
    field(&dialog, "dsbCg")->setValue(Cg);
    if (refused.isEmpty()) {
        // A warning would be a fault: the first turn of its loop closes it. Without one the
        // timer never fires (it goes with the dialog), so no watch outlives this case.
        bool warned = false;
        QTimer::singleShot(0, &dialog, [&warned]() {
            if (QWidget *w = QApplication::activeModalWidget()) {
                warned = true;
                w->close();
            }
        });
        // Called directly rather than through the OK button; on acceptance the dialog's result
        // becomes Accepted.
        dialog.accepting();
        QVERIFY(!warned);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Drafted without a fold: the front seam's elbow lies between the underarm and the wrist.
        lxVtachnoyRukav lekalo;
        // A fresh sleeve is drafted from the values the dialog accepted.
        lekalo.setSettings(dialog.readSettings());
        lekalo.buildLekalo();
        const LekaloPoints &points = lekalo.pointList();
        for (const LekaloPoint &p : points) {
            // For Drl 33, Druk 37, Cg 44: L3.y = 350 mm lies between the cap height of 122.5 and
            // 370.
            if (p.name == QLatin1String("L3"))
                QVERIFY(p.y > lekalo.currentSettings().capHeight() && p.y < Druk * 10);
        }
        return;
    }
    // Registered before accepting(), because the message box is modal and would block until
    // answered; the returned record keeps the box's title and text.
    auto seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
    dialog.accepting();
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Wrong yardsticks"));
    QCOMPARE(seen->text, text);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The refused field is marked with a red style sheet.
    QVERIFY(field(&dialog, qPrintable(refused))->styleSheet().contains(QStringLiteral("255, 0, 0")));
}

void TestLXVRukavSettings::menuOpensTheSleeveInATab()
{
    MainWindow window;
    // Set up before trigger(), because the action opens a modal dialog; the callback presses its
    // OK button so trigger() returns.
    onNextModal([](QWidget *w) { child<QDialogButtonBox>(w, "buttonBox")->button(QDialogButtonBox::Ok)->click(); });
    child<QAction>(&window, "vtrukav")->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    // No catalogue is installed in this case, so the tab shows the source name after the first
    // preset's size "40".
    QCOMPARE(tabs->tabText(0), QStringLiteral("40 - Втачной рукав"));
    QVERIFY(!tabs->tabIcon(0).pixmap(16, 16).isNull());
    auto *lekalo = qobject_cast<lxVtachnoyRukav *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    // The drafted piece lies wholly inside the scene rect.
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));
    QVERIFY(!lekalo->ownOutline().isEmpty());
    // Closed here so that cleanup finds no top-level widgets left.
    window.close();
}

void TestLXVRukavSettings::commandLineExports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("pdf") << "sleeve.pdf";
    QTest::newRow("svg") << "sleeve.svg";
    QTest::newRow("json") << "sleeve.json";
}

// Headless drafting; --set types into the fields by key. A refused length fails the export.
void TestLXVRukavSettings::commandLineExports()
{
    QFETCH(QString, file);
    // The directory and its contents are removed when it goes out of scope.
    QTemporaryDir dir;
    const QString out = dir.filePath(file);
    // Runs the program headless as "export sleeve-set-in", then the --set pairs, then "-o" and the
    // output path, and returns only the exit code.
    const auto run = [&](const QStringList &sets) {
        return testsupport::runOrvanta(QStringList{"export", "sleeve-set-in"} + sets + QStringList{"-o", out}).exitCode;
    };
    // Druk is typed in centimetres; the JSON holds it in millimetres, so 62 becomes 620.
    QCOMPARE(run({"--set", "Druk=62"}), 0);
    QVERIFY(QFileInfo(out).size() > 0);
    if (file.endsWith(QLatin1String(".json"))) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject draft = QJsonDocument::fromJson(f.readAll()).object();
        QCOMPARE(draft.value("parameters").toObject().value("Druk").toDouble(), 620.0);
    }
    // Removed so that the next check can tell whether the refused run wrote a file.
    QFile::remove(out);
    // A refused length gives a nonzero exit code and writes no file.
    QVERIFY(run({"--set", "Druk=20"}) != 0);
    QVERIFY(!QFile::exists(out));
}

// Creates the application object and runs every private slot of the test class in turn.
QTEST_MAIN(TestLXVRukavSettings)
#include "tst_lxvrukavsettings.moc"
