// Tests of the classic dress's parameter dialog and of drafting the dress through it: the
// form, its texts, refusals, presets with the bust girth, the menu road and the command line.
#include "app/mainwindow.h"
#include "garments/classicdress/lxplatye.h"
#include "garments/classicdress/lxplatyesettings.h"
#include "measure/exdblspinbox.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"
#include "support/formhelpers.h"
#include "support/garmentdialog.h"
#include "support/modal.h"
#include "support/presetsettings.h"
#include "view/lxtabwidget.h"

#include <QGraphicsScene>
#include <QComboBox>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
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

using testsupport::onNextModal;

namespace {

using testsupport::child;
using testsupport::clickOk;
using testsupport::Catalogue;
using testsupport::choose;

using testsupport::field;

// Translation catalogues loaded through Catalogue by the texts, refusal, preset and message tests;
// en and ru let one data table check both languages.
const QString en = QStringLiteral(":/translations/velmora_en.qm");
const QString ru = QStringLiteral(":/translations/velmora_ru.qm");

} // namespace

// Each private slot is a Qt Test function; init runs before each one and cleanup after each one.
class TestLXplatyeSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formLayout();
    void fields_data();
    void fields();
    void tabOrder();
    void texts_data();
    void texts();
    void startsWithTheFirstPreset();
    void refusesAValueNotAboveZero();
    void presetWithoutTheBustGirthAsksForIt_data();
    void presetWithoutTheBustGirthAsksForIt();
    void savingAPresetKeepsTheBustGirth();
    void menuOpensTheDressInATab();
    void commandLineExports_data();
    void commandLineExports();

private:
    // A member, so it lives as long as the test object and is in place for every test function.
    testsupport::PrivateSettings settingsDir;
};

void TestLXplatyeSettings::init()
{
    // Clears the presets before every test, so one test's saved preset cannot turn up in the next.
    testsupport::PrivateSettings::clearPresets(true);
}

void TestLXplatyeSettings::cleanup()
{
    // QTRY_VERIFY keeps processing events until the timeout, so windows closed or deleted late
    // still count, while a dialog or window a test leaves open fails that test instead of
    // disturbing the next.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLXplatyeSettings::formLayout()
{
    LXplatyeSettings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LXplatyeSettings"));
    // The size equals the minimum size, so the dialog cannot start out smaller than its form.
    QCOMPARE(dialog.size(), QSize(376, 534));
    QCOMPARE(dialog.minimumSize(), QSize(376, 534));
    auto *outer = child<QGridLayout>(&dialog, "gridLayout_2");
    // The outer grid stacks three rows in column 0: the preset chooser, the inner grid of
    // measurement fields, then the button box.
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    QCOMPARE(outer->itemAtPosition(1, 0)->layout(), child<QGridLayout>(&dialog, "gridLayout"));
    auto *buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(buttons->centerButtons());
    // Fifteen matches the rows of fields_data and the tab stops in tabOrder, so a field added or
    // removed shows up here first.
    QCOMPARE(dialog.findChildren<ExDblSpinBox *>().size(), 15);
}

void TestLXplatyeSettings::fields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");
    // Grid rows are not consecutive: rows 1, 3, 5, 7, 11, 14 and 20 are not checked here, so only
    // the listed rows must hold a label in column 0 and its spin box in column 1.
    const struct { const char *box, *label; int row; } rows[] = {
        {"dsbCsh", "label_6", 0}, {"dsbCg", "label_5", 2}, {"dsbCt", "label_4", 4}, {"dsbCb", "label_3", 6},
        {"dsbDst", "label_2", 8}, {"dsbSHs", "label", 9}, {"dsbDpt", "label_7", 10}, {"dsbVg", "label_8", 12},
        {"dsbCENg", "label_9", 13}, {"dsbDpl", "label_10", 15}, {"dsbOr", "label_11", 16},
        {"dsbOz", "label_12", 17}, {"dsbDrdol", "label_13", 18}, {"dsbDr", "label_14", 19}, {"dsbDu", "label_15", 21},
    };
    for (const auto &r : rows)
        QTest::newRow(r.box) << r.box << r.label << r.row;
}

void TestLXplatyeSettings::fields()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(int, row);
    LXplatyeSettings dialog;
    // field looks the spin box up by object name, so a renamed box makes this data row fail.
    ExDblSpinBox *spin = field(&dialog, qPrintable(box));
    // Every measurement box allows one decimal, steps of 0.5 and at most 999, in the units the
    // dialog shows: 44 typed here later becomes 440 in the settings.
    QCOMPARE(spin->decimals(), 1);
    QCOMPARE(spin->maximum(), 999.0);
    QCOMPARE(spin->singleStep(), 0.5);
    QCOMPARE(spin->maximumSize(), QSize(75, 25));
    auto *grid = child<QGridLayout>(&dialog, "gridLayout");
    auto *text = child<QLabel>(&dialog, qPrintable(label));
    QCOMPARE(grid->itemAtPosition(row, 0)->widget(), text);
    QCOMPARE(grid->itemAtPosition(row, 1)->widget(), spin);
    QCOMPARE(text->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void TestLXplatyeSettings::tabOrder()
{
    LXplatyeSettings dialog;
    QList<QWidget *> stops;
    for (const char *name : {"dsbCsh", "dsbCg", "dsbCt", "dsbCb", "dsbDst", "dsbSHs", "dsbDpt", "dsbVg", "dsbCENg",
                             "dsbDpl", "dsbOr", "dsbOz", "dsbDrdol", "dsbDr", "dsbDu"})
        stops << field(&dialog, name);
    stops << child<QDialogButtonBox>(&dialog, "buttonBox");
    // The expected stops follow the order of fields_data and end on the button box; tabVisits
    // decides whether focus moves through them in that order.
    QVERIFY(testsupport::tabVisits(stops));
}

void TestLXplatyeSettings::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // Title rows carry an empty tool tip that texts never reads, because it returns before
    // comparing tool tips.
    QTest::newRow("en title") << en << "LXplatyeSettings" << "Classic dress basis" << "";
    QTest::newRow("en Cg, a half girth") << en << "label_5" << "Half bust <i>(BC)</i>"
        << "Bust Circ. This measurement is defined the size of the figure. <br>Wrap a tape measure around your "
           "bust. Take it around your back,<br> across your shoulder blades and under your arms.<br> It should "
           "wrap around the fullest part of your bust.<br> Note the measured half number";
    QTest::newRow("en Dpt") << en << "label_7" << "Front Waist Length<i>(FWL)</i>"
        << "Extend the tape measure from the top of shoulder at the base of the neck,<br> over the fullest part "
           "of your bust to the waistline.<br> Mark the whole number down on paper";
    QTest::newRow("en Or, the upper arm") << en << "label_11" << "Upper Arm Circ <i>(UAC)</i>"
        << "Upper arm girth. Wrap a tape measure <br>around the thickest part of the upper arm";
    QTest::newRow("ru title") << ru << "LXplatyeSettings" << "Основа классического платья" << "";
    QTest::newRow("ru Csh") << ru << "label_6" << "полуобхват шеи" << "Полуобхват шеи";
    QTest::newRow("ru Dpt") << ru << "label_7" << "Длина переда до талии" << "Длина переда до талии";
    QTest::newRow("ru Du") << ru << "label_15" << "длина изделия" << "Длина изделия";
}

void TestLXplatyeSettings::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    // The catalogue is loaded before the dialog is built, so the texts the dialog sets as it is
    // constructed come from that language.
    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    LXplatyeSettings dialog;
    // The widget named like the dialog stands for the dialog itself: its window title and a
    // non-empty 16 px icon are checked instead of a label.
    if (widget == QLatin1String("LXplatyeSettings")) {
        QCOMPARE(dialog.windowTitle(), text);
        QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// Height 146, size 40 of the standard table: Csh 164, Cg 400, Ct 304, Cb 420, Dst 365, SHs 162,
// Dpt 393, Vg 231, CENg 89, Dpl 123, Op 247, Oz 148, Drdol 276, Dr 491, Du_platya 850.
void TestLXplatyeSettings::startsWithTheFirstPreset()
{
    LXplatye lekalo;
    const platye_setting_c &s = lekalo.currentSettings();
    // The expected values must stay in the same order as parameterKeys(); each is the dialog's
    // centimetre value times ten, as the preset table above lists it.
    const double expected[] = {164, 400, 304, 420, 365, 162, 393, 231, 89, 123, 247, 148, 276, 491, 850};
    const QStringList keys = platye_setting_c::parameterKeys();
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(s.parameter(keys[i]), expected[i]);
    QCOMPARE(lekalo.sizeName(), QStringLiteral("40"));
    // No outline exists before settings are accepted, so the bounding rect is empty.
    QVERIFY(lekalo.boundingRect().isEmpty());
    QVERIFY(!lekalo.icon().pixmap(32, 32).isNull());
    QCOMPARE(lekalo.name(), QStringLiteral("Classic dress"));
}

// Every field must be above zero, the sleeve measurements too although only the annotation
// shows them.
void TestLXplatyeSettings::refusesAValueNotAboveZero()
{
    Catalogue language(ru);
    LXplatyeSettings dialog;
    // Only the upper-arm girth is zeroed; every other field keeps its preset value, so the refusal
    // can only come from this field.
    field(&dialog, "dsbOr")->setValue(0);
    // The answer is queued before accepting, because the modal message box would otherwise block
    // the test; seen records the box's title and text.
    auto seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
    dialog.accepting();
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Ошибочные размеры"));
    QCOMPARE(seen->text, QStringLiteral("Мерки содержат ошибку"));
    // After the refusal the result is still Rejected, and the offending box is marked with a red
    // style sheet.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(field(&dialog, "dsbOr")->styleSheet().contains(QStringLiteral("255, 0, 0")));
}

void TestLXplatyeSettings::presetWithoutTheBustGirthAsksForIt_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << en
        << "Half bust (BC) (Cg): enter the half bust girth, more than 0 cm (presets saved by earlier versions do "
           "not hold it)";
    QTest::newRow("Russian") << ru
        << "полуобхват груди (Cg): введите полуобхват груди, больше 0 см (в пресетах, сохранённых прежними "
           "версиями, его нет)";
}

// A preset stored before the bust girth was kept: choosing it leaves the bust girth empty, and
// OK names that field instead of a general complaint. Filled in, the dress is drafted.
void TestLXplatyeSettings::presetWithoutTheBustGirthAsksForIt()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, text);
    {
        QSettings s = testsupport::PrivateSettings::store();
        // Every key that measure_c::keys() returns is written as 400 under the preset "Older"; the
        // test expects the bust girth field to come up as 0 for this preset.
        for (const QString &key : measure_c::keys())
            s.setValue("measure/Older/" + key, SizeStore::encodeValue(QDate(2019, 5, 6), 400));
        // The dress length is overwritten with 1000, which the drafted settings must then show as
        // their length.
        s.setValue("measure/Older/Du_platya", SizeStore::encodeValue(QDate(2019, 5, 6), 1000));
        // The settings object is synced and closed by the end of this block before the store
        // reloads its user presets.
        s.sync();
    }
    SizeStore::instance().loadUserPresets();
    Catalogue language(catalogue);

    LXplatye lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    bool stayedOpen = false;
    QString style;
    double shownBust = -1;
    // Runs when the dialog opens modally inside showSettings: pick "Older", then the first OK must
    // be refused with the field-specific message and the dialog left open, then 44 typed and a
    // second OK accepts.
    onNextModal([&](QWidget *w) {
        choose(child<QComboBox>(w, "cbSize"), QStringLiteral("Older"));
        shownBust = field(w, "dsbCg")->value();
        seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        clickOk(w);
        stayedOpen = w->isVisible();
        style = field(w, "dsbCg")->styleSheet();
        field(w, "dsbCg")->setValue(44);
        clickOk(w);
    });
    // showSettings returns 1 only after the second OK is accepted; the values below were captured
    // inside the callback.
    QCOMPARE(lekalo.showSettings(nullptr), 1);
    QCOMPARE(shownBust, 0.0);
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->text, text);
    QVERIFY(stayedOpen);
    QVERIFY(style.contains(QStringLiteral("255, 0, 0")));
    // 44 cm becomes 440, while the length 1000 comes straight from the stored preset.
    QCOMPARE(lekalo.currentSettings().bust, 440.0);
    QCOMPARE(lekalo.currentSettings().length, 1000.0);
    // A non-empty front outline shows the dress was drafted with the filled-in bust girth.
    QVERIFY(!lekalo.front()->outline.isEmpty());
}

// Saving from the dialog writes its fields into the preset, the bust girth included, and a
// store read afresh (the next start of the program) has it.
void TestLXplatyeSettings::savingAPresetKeepsTheBustGirth()
{
    const QString name = QStringLiteral("dress test preset");
    LXplatye lekalo;
    onNextModal([&](QWidget *w) {
        field(w, "dsbCg")->setValue(46.5);
        field(w, "dsbOr")->setValue(29);
        field(w, "dsbDu")->setValue(105);
        // Queued before pbSave is clicked, so it answers the name prompt the click opens; any
        // other modal dialog appearing here is rejected instead.
        onNextModal([&](QWidget *ask) {
            auto *input = qobject_cast<QInputDialog *>(ask);
            if (!input) {
                qobject_cast<QDialog *>(ask)->reject();
                return;
            }
            input->setTextValue(name);
            input->accept();
        });
        child<QPushButton>(w, "pbSave")->click();
        clickOk(w);
    });
    QCOMPARE(lekalo.showSettings(nullptr), 1);

    SizeStore fresh;
    const measure_c *stored = fresh.userRecord(name);
    QVERIFY(stored);
    // Saved values are the fields times ten: 46.5 gives 465, 29 gives 290, 105 gives 1050.
    QCOMPARE(stored->Cg, 465.0);
    QCOMPARE(stored->Op, 290.0);          // Or is kept as the upper-arm girth
    QCOMPARE(stored->Du_platya, 1050.0);  // Du as the dress length
    QCOMPARE(stored->Du_skirt, 500.0);    // the skirt length of the entry it came from (146/40)
    // After saving, the dress reports the new preset's name as its size.
    QCOMPARE(lekalo.sizeName(), name);
}

void TestLXplatyeSettings::menuOpensTheDressInATab()
{
    MainWindow window;
    // Accepting the dialog with its defaults drafts the first preset, size 40.
    onNextModal([](QWidget *w) { clickOk(w); });
    child<QAction>(&window, "action_Platye")->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("40 - Классическое платье"));
    QVERIFY(!tabs->tabIcon(0).pixmap(16, 16).isNull());
    auto *lekalo = qobject_cast<LXplatye *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    QVERIFY(lekalo->scene());
    // The scene rect must enclose the whole dress, so the drafted pattern lies inside the view.
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));
    QVERIFY(child<QAction>(&window, "actionShow_options")->isEnabled());

    // Cancelled: nothing more opens and the dress's dialog goes with it.
    onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    child<QAction>(&window, "action_Platye")->trigger();
    QCOMPARE(tabs->count(), 1);
    // QTRY_COMPARE waits until the cancelled dress's dialog is gone and only the first dress's
    // dialog is left under the window.
    QTRY_COMPARE(window.findChildren<LXplatyeSettings *>().size(), 1);
    window.close();
}

void TestLXplatyeSettings::commandLineExports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("pdf") << "dress.pdf";
    QTest::newRow("svg") << "dress.svg";
    QTest::newRow("json") << "dress.json";
}

// The command line drafts the dress headless; --set types into the dialog's fields by key.
void TestLXplatyeSettings::commandLineExports()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString out = dir.filePath(file);
    // Runs the program as a separate process; --set takes centimetres, so Cg=45 should come out as
    // 450 and Du=100 as 1000.
    const testsupport::Run run = testsupport::runOrvanta(
        {"export", "dress-classic", "--height", "164", "--size", "44", "--set", "Cg=45", "--set", "Du=100", "-o", out});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(QFileInfo(out).size() > 0);
    // PDF and SVG are only checked for a non-empty file; the JSON export is also read back.
    if (!file.endsWith(QLatin1String(".json")))
        return;
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject draft = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(draft.value("pieces").toArray().size(), 2);
    QCOMPARE(draft.value("parameters").toObject().value("Cg").toDouble(), 450.0);
    // Cg 450: e = 25, the centre front at W = 475; the hem at Du = 1000.
    for (const QJsonValue &v : draft.value("pieces").toArray().at(1).toObject().value("points").toArray()) {
        if (v.toObject().value("name").toString() == QLatin1String("H1")) {
            QCOMPARE(v.toObject().value("y").toDouble(), 1000.0);
            return;
        }
    }
    QFAIL("no H1 in the front piece");
}

// QTEST_MAIN creates the application and runs every private slot; the moc include below is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestLXplatyeSettings)
#include "tst_lxplatyesettings.moc"
