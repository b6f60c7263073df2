// Tests of the flared skirts' parameter dialog and of drafting a flared skirt through it:
// the form, its texts, the zipper/elastic choice, refusing values that give no sound
// shape, the menu road into a tab and the command line.
#include "app/mainwindow.h"
#include "garments/flaredskirt/klesh_settings.h"
#include "garments/flaredskirt/lxskirtklesh.h"
#include "measure/exdblspinbox.h"
#include "pattern/lxlekaloannotation.h"
#include "support/formhelpers.h"
#include "support/garmentdialog.h"
#include "support/modal.h"
#include "view/lxtabwidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using testsupport::onNextModal;

namespace {

using testsupport::child;
using testsupport::clickOk;
using testsupport::Catalogue;
using testsupport::choose;

using testsupport::field;
using testsupport::runDialog;

// Paths into the resource file for the two translation catalogues; tests that compare texts
// install one through Catalogue and check its loaded flag first.
const QString english = QStringLiteral(":/translations/velmora_en.qm");
const QString russian = QStringLiteral(":/translations/velmora_ru.qm");

using testsupport::Run;

// Forwards the arguments to the command-line tool through the shared support runner; callers read
// exitCode and the captured stderr text err from the returned Run.
Run orvanta(const QStringList &args)
{
    return testsupport::runOrvanta(args);
}

} // namespace

// Each slot builds its own dialog, skirt or main window, so no state passes between tests. A slot
// ending in _data supplies the rows for the slot of the same name, as QtTest pairs them.
class TestKleshSettings : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void formLayout();
    void fields_data();
    void fields();
    void tabOrder();
    void texts_data();
    void texts();
    void newSkirtStartsOnAZipperFromTheFirstPreset();
    void fasteningIsOfferedForSunAndHalfSunOnly_data();
    void fasteningIsOfferedForSunAndHalfSunOnly();
    void hiddenEasesAreCarriedAndNeverRefused();
    void refusesAValueNotAboveZero_data();
    void refusesAValueNotAboveZero();
    void refusesAShapeThatCannotBeCut_data();
    void refusesAShapeThatCannotBeCut();
    void aPresetKeepsTheKindAndResetsEasesAndFastening();
    void samplingTheStandardSizesKeepsTheKind_data();
    void samplingTheStandardSizesKeepsTheKind();
    void cancelKeepsTheDraft();
    void menuOpensEveryKindInATab_data();
    void menuOpensEveryKindInATab();
    void commandLineExports_data();
    void commandLineExports();
    void commandLineFasteningAndRefusals_data();
    void commandLineFasteningAndRefusals();
};

// QtTest calls this after every test function. QTRY_VERIFY keeps processing events until no
// top-level widget is left, so a dialog or window left open fails the test that left it instead of
// the next one.
void TestKleshSettings::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The outer grid stacks three things in column 0: the presets widget in row 0, the inner field
// grid in row 1 and the centred Ok/Cancel box in row 2. The size and maximum size are exact
// numbers, so any change to the form must update them here.
void TestKleshSettings::formLayout()
{
    Klesh_settings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("Klesh_settings"));
    QCOMPARE(dialog.size(), QSize(287, 302));
    QCOMPARE(dialog.maximumSize(), QSize(350, 500));
    auto *outer = child<QGridLayout>(&dialog, "gridLayout_2");
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    auto *grid = child<QGridLayout>(&dialog, "gridLayout");
    QCOMPARE(outer->itemAtPosition(1, 0)->layout(), grid);
    auto *buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(buttons->centerButtons());

    // Row 0: the two radio buttons side by side across both columns; the form selects elastic.
    auto *radios = child<QHBoxLayout>(&dialog, "horizontalLayout");
    // These start values can never equal the expected {0, 0, 2}, so the comparison fails if
    // getItemPosition never writes them.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(radios), &row, &column, &rowSpan, &columnSpan);
    // The radio row must sit at row 0, column 0 and span both columns. The row span is fetched but
    // not compared.
    QCOMPARE(QVector<int>({row, column, columnSpan}), QVector<int>({0, 0, 2}));
    QCOMPARE(radios->itemAt(0)->widget(), child<QRadioButton>(&dialog, "rbZipLock"));
    QCOMPARE(radios->itemAt(1)->widget(), child<QRadioButton>(&dialog, "rbElastic"));
    // The bare form has elastic checked while its kind is 0. A newly made skirt still ends up on a
    // zipper, because loading its first preset sets the radios; see the next tests.
    QVERIFY(child<QRadioButton>(&dialog, "rbElastic")->isChecked());
    QCOMPARE(dialog.kind(), 0);
}

// There is one row per spin box, giving its label's object name, its grid row and its limits. Pt
// and Pb are the eases: whole numbers up to 9999 in steps of 1, and hidden. Of the shown fields,
// only Cb is capped at 75 by 25 pixels.
void TestKleshSettings::fields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<bool>("shown");

    // QWIDGETSIZE_MAX means no limit, so QSize(100, any) caps only the width at 100.
    const int any = QWIDGETSIZE_MAX;
    QTest::newRow("Ct") << "Ct" << "label" << 1 << 1 << 999.0 << 0.5 << QSize(100, any) << true;
    QTest::newRow("Cb") << "Cb" << "label_2" << 2 << 1 << 999.0 << 0.5 << QSize(75, 25) << true;
    QTest::newRow("Dts") << "Dts" << "label_3" << 3 << 1 << 999.0 << 0.5 << QSize(100, any) << true;
    QTest::newRow("Du") << "Du" << "label_4" << 4 << 1 << 999.0 << 0.5 << QSize(100, any) << true;
    QTest::newRow("Pt hidden") << "Pt" << "label_5" << 5 << 0 << 9999.0 << 1.0 << QSize(100, any) << false;
    QTest::newRow("Pb hidden") << "Pb" << "label_6" << 6 << 0 << 9999.0 << 1.0 << QSize(100, any) << false;
}

// Each label must sit in column 0 and its spin box in column 1 of the same grid row, with the
// label right-aligned and vertically centred.
void TestKleshSettings::fields()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(int, row);
    QFETCH(int, decimals);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(QSize, maxSize);
    QFETCH(bool, shown);

    Klesh_settings dialog;
    ExDblSpinBox *spin = field(&dialog, qPrintable(box));
    QCOMPARE(spin->decimals(), decimals);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->singleStep(), step);
    QCOMPARE(spin->maximumSize(), maxSize);
    auto *grid = child<QGridLayout>(&dialog, "gridLayout");
    auto *text = child<QLabel>(&dialog, qPrintable(label));
    QCOMPARE(grid->itemAtPosition(row, 0)->widget(), text);
    QCOMPARE(grid->itemAtPosition(row, 1)->widget(), spin);
    QCOMPARE(text->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // isVisibleTo asks whether the widget would be shown along with the dialog. The dialog is
    // never shown here, so plain isVisible would be false for every field, even the ones that
    // should show.
    QCOMPARE(spin->isVisibleTo(&dialog), shown);
    QCOMPARE(text->isVisibleTo(&dialog), shown);
}

// The expected stops keep the hidden eases Pt and Pb in the chain, after Du and before the button
// box.
void TestKleshSettings::tabOrder()
{
    Klesh_settings dialog;
    const QList<QWidget *> stops{field(&dialog, "Ct"), field(&dialog, "Cb"), field(&dialog, "Dts"),
                                 field(&dialog, "Du"), field(&dialog, "Pt"), field(&dialog, "Pb"),
                                 child<QDialogButtonBox>(&dialog, "buttonBox")};
    QVERIFY(testsupport::tabVisits(stops));
}

// The widget column names an object. "Klesh_settings" stands for the dialog itself, whose title is
// checked, and an empty tool tip means the label has none. In the "no entry" row the English
// catalogue has no translation for the Pt label, so its Russian source text is expected.
void TestKleshSettings::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("en title") << english << "Klesh_settings" << "Measurements" << "";
    QTest::newRow("en zipper") << english << "rbZipLock" << "on zipper" << "";
    QTest::newRow("en elastic") << english << "rbElastic" << "on elastic" << "";
    QTest::newRow("en Ct") << english << "label" << "Half waist"
        << "You should measure the narrowest part of the waist. <br>  Mark the half number down on paper.";
    QTest::newRow("en Cb") << english << "label_2" << "Half hip"
        << "Wrap the tape measure around the fullest part of the hips.<br> Be sure to prevent yourself from "
           "drawing it too tightly.<br> Keep the tape measure parallel to the floor. <br>Mark the half "
           "measurement down on paper.";
    QTest::newRow("en Dts") << english << "label_3" << "Back Waist Length 1 <i>(BWL1)</i>"
        << "It is measured from the seventh cervical vertebra to the waistline. <br>Mark the whole number down on paper.";
    QTest::newRow("en Du") << english << "label_4" << "Clothing length <i>(ClL)</i>"
        << "It is measured from the waistline down to the preferred, desired hemline.";
    QTest::newRow("en Pt, no entry") << english << "label_5" << "прибавка к полуобхвату талии" << "";
    QTest::newRow("ru title") << russian << "Klesh_settings" << "Мерки" << "";
    QTest::newRow("ru zipper") << russian << "rbZipLock" << "на молнии" << "";
    QTest::newRow("ru elastic") << russian << "rbElastic" << "на резинке" << "";
    QTest::newRow("ru Ct") << russian << "label" << "полуобхват талии" << "Полуобхват талии";
    QTest::newRow("ru Cb") << russian << "label_2" << "полуобхват бедер" << "Полуобхват бедер";
    QTest::newRow("ru Dts") << russian << "label_3" << "длина спинки до талии " << "Длина спины до талии";
    QTest::newRow("ru Du") << russian << "label_4" << "длина юбки" << "Длина изделия";
    QTest::newRow("ru Pb") << russian << "label_6" << "прибавка к полуобхвату бедер" << "";
}

// There are three branches. The dialog name checks the title and that the icon renders at 16 by
// 16. A radio button checks its text only. Anything else must be a label, and its text and tool
// tip are both checked.
void TestKleshSettings::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    Klesh_settings dialog;
    if (widget == QLatin1String("Klesh_settings")) {
        QCOMPARE(dialog.windowTitle(), text);
        QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
        return;
    }
    // findChild returns null when the name belongs to a label, so labels fall through to the last
    // branch.
    if (auto *radio = dialog.findChild<QRadioButton *>(widget)) {
        QCOMPARE(radio->text(), text);
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// The panel starts on height 146, size 40: Ct 304, Cb 420, Du_skirt 500, Dst 365. The form
// selects elastic, but loading that first preset (the dialog's kind still 0) selects the
// zipper: every new skirt starts on a zipper, as kind 0 until its opener sets the kind.
void TestKleshSettings::newSkirtStartsOnAZipperFromTheFirstPreset()
{
    LXskirtKlesh lekalo;
    // A reference to the skirt's own record, read before any dialog has run. The values are in
    // millimetres, while the fields show centimetres.
    const skirt_klesh_setting_c &s = lekalo.currentSettings();
    QCOMPARE(s.halfWaist, 304.0);
    QCOMPARE(s.halfHip, 420.0);
    QCOMPARE(s.skirtLength, 500.0);
    QCOMPARE(s.backWaistLength, 365.0);
    QCOMPARE(s.waistEase, 0.0);
    QCOMPARE(s.fastening, 0);
    QCOMPARE(s.kind, 0);
    QVERIFY(child<QRadioButton>(lekalo.settingsDialog(), "rbZipLock")->isChecked());
    QCOMPARE(lekalo.name(), QStringLiteral("Skirt klesh"));   // no catalogue installed
    QCOMPARE(lekalo.sizeName(), QStringLiteral("40"));
    QVERIFY(lekalo.boundingRect().isEmpty());   // nothing drafted before the dialog is accepted
}

// The row names give the kinds: 0 sun, 1 half sun, 2 bell, 3 darted, 4 medium bell and 5 small
// bell. Only 0 and 1 should show the zipper/elastic radios.
void TestKleshSettings::fasteningIsOfferedForSunAndHalfSunOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("offered");
    QTest::newRow("sun") << 0 << true;
    QTest::newRow("half sun") << 1 << true;
    QTest::newRow("bell") << 2 << false;
    QTest::newRow("darted") << 3 << false;
    QTest::newRow("medium bell") << 4 << false;
    QTest::newRow("small bell") << 5 << false;
}

// Choosing elastic where it is offered: 146/40, sun: the waist circle is sized from the half
// hip, 0.32 x 420 = 134.4 -> 134 (on a zipper 0.32 x 304 = 97.28 -> 97).
void TestKleshSettings::fasteningIsOfferedForSunAndHalfSunOnly()
{
    QFETCH(int, kind);
    QFETCH(bool, offered);
    LXskirtKlesh lekalo;
    lekalo.setKind(kind);
    // These start as the opposite of the expected visibility, so the comparisons fail if the
    // callback never ran.
    bool zipShown = !offered, elasticShown = !offered;
    // The callback runs while the dialog is up. A result of 1 means it was accepted. Elastic is
    // clicked only where it is offered, so for the bell kinds the fastening must stay at its 0.
    QCOMPARE(runDialog(lekalo, [&](Klesh_settings *d) {
                 zipShown = child<QRadioButton>(d, "rbZipLock")->isVisible();
                 elasticShown = child<QRadioButton>(d, "rbElastic")->isVisible();
                 if (offered)
                     child<QRadioButton>(d, "rbElastic")->click();
             }),
             1);
    QCOMPARE(zipShown, offered);
    QCOMPARE(elasticShown, offered);
    QCOMPARE(lekalo.kind(), kind);
    // Fastening 1 is elastic and 0 is the zipper, so only sun and half sun should end up on 1.
    QCOMPARE(lekalo.currentSettings().fastening, offered ? 1 : 0);
    // Only the sun row checks the draft. The first point's y is the waist radius worked out above,
    // and the annotation text must name the elastic fastening.
    if (kind == 0) {
        QCOMPARE(lekalo.pointList().first().y, 134.0);
        QVERIFY(lekalo.annotation()->toPlainText().contains(QStringLiteral("на резинке")));
    }
}

// The eases are not shown: a 0 there is not refused, and a value the record brings is
// carried through the dialog unchanged.
void TestKleshSettings::hiddenEasesAreCarriedAndNeverRefused()
{
    LXskirtKlesh lekalo;
    lekalo.setKind(0);
    // The first run accepts the default record, whose hidden eases are 0. This shows a 0 ease is
    // not refused the way a 0 in a shown field is.
    QCOMPARE(runDialog(lekalo, [](Klesh_settings *) {}), 1);
    QCOMPARE(lekalo.currentSettings().waistEase, 0.0);

    // The record is copied and given eases of 20 and 30 mm, then set back, so the second run must
    // carry these values through the hidden fields untouched.
    skirt_klesh_setting_c s = lekalo.currentSettings();
    s.waistEase = 20;
    s.hipEase = 30;
    lekalo.setSettings(s);
    QCOMPARE(runDialog(lekalo, [](Klesh_settings *) {}), 1);
    QCOMPARE(lekalo.currentSettings().waistEase, 20.0);
    QCOMPARE(lekalo.currentSettings().hipEase, 30.0);
    // 0.32 x (304 + 20) = 103.68 -> 103
    QCOMPARE(lekalo.pointList().first().y, 103.0);
}

// Each row gives the catalogue, the field set to 0, and the message-box title and text expected in
// that language.
void TestKleshSettings::refusesAValueNotAboveZero_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("English, Ct") << english << "Ct" << "Wrong measurements" << "There is an error in measurements";
    QTest::newRow("Russian, Dts") << russian << "Dts" << "Ошибочные размеры" << "Мерки содержат ошибку";
}

void TestKleshSettings::refusesAValueNotAboveZero()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, box);
    QFETCH(QString, title);
    QFETCH(QString, text);

    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    LXskirtKlesh lekalo;
    // Kind 2, the bell, offers no fastening choice, so only the zeroed field can cause the
    // refusal.
    lekalo.setKind(2);
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    bool stayedOpen = false;
    const int result = runDialog(lekalo, [&](Klesh_settings *d) {
        field(d, qPrintable(box))->setValue(0);
        // The answer is armed before clickOk, because the message box opens modally while OK is
        // handled and would otherwise block the test.
        seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        clickOk(d);
        // This is read after clickOk returns, so it shows whether the refusal kept the dialog up.
        // The explicit reject then closes it, and runDialog reports 0.
        stayedOpen = d->isVisible();
        d->reject();
    });
    QCOMPARE(result, 0);
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->title, title);
    QCOMPARE(seen->text, text);
    QVERIFY(stayedOpen);
    // A refused first run must leave no outline drafted.
    QVERIFY(lekalo.ownOutline().isEmpty());
}

// Each value is written as key=centimetres and typed into that field before OK is pressed. An
// empty message means the dialog must accept.
void TestKleshSettings::refusesAShapeThatCannotBeCut_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("elastic");
    QTest::addColumn<QStringList>("values");   // key=centimetres
    QTest::addColumn<QString>("message");      // empty: accepted

    const QString waist = QStringLiteral("at least %1 cm: the waist circle must be at least 1 mm in radius");
    const QString hem = QStringLiteral("at least %1 cm: the hem must not lie above the hip line (half the back waist length)");
    // The hip line lies Dts/2 below the waist: Dts 40 needs Du >= 20.
    QTest::newRow("hem above the hip line") << 2 << false << QStringList{"Dts=40", "Du=19.9"}
        << "Clothing length (ClL) (Du): " + hem.arg("20");
    // At Dts 40 the hip line lies 20 cm below the waist, so Du 20 puts the hem exactly on it, and
    // this boundary is accepted.
    QTest::newRow("hem on the hip line") << 2 << false << QStringList{"Dts=40", "Du=20"} << QString();
    // Dts 40.5: the hip line 202.5 mm down, so Du at least 20.3 cm in the field's tenths.
    QTest::newRow("hem above an odd hip line") << 0 << false << QStringList{"Dts=40.5", "Du=20.2"}
        << "Clothing length (ClL) (Du): " + hem.arg("20.3");
    // Sun: 0.32 x 3 mm = 0.96 -> 0; 0.32 x 4 = 1.28 -> 1.
    QTest::newRow("sun, waist under 1 mm") << 0 << false << QStringList{"Ct=0.3"} << "Half waist (Ct): " + waist.arg("0.4");
    QTest::newRow("sun, waist of 1 mm") << 0 << false << QStringList{"Ct=0.4"} << QString();
    // Half sun: 0.64 x 1 = 0.64 -> 0; 0.64 x 2 = 1.28.
    QTest::newRow("half sun, waist under 1 mm") << 1 << false << QStringList{"Ct=0.1"} << "Half waist (Ct): " + waist.arg("0.2");
    // On elastic the larger girth decides, and its field is named: Cb 0.3 over Ct 0.2.
    QTest::newRow("sun on elastic, from the hips") << 0 << true << QStringList{"Ct=0.2", "Cb=0.3"}
        << "Half hip (Cb): " + waist.arg("0.4");
    // Medium bell: 0.9 x 1 = 0.9 -> 0.
    QTest::newRow("medium bell, waist under 1 mm") << 4 << false << QStringList{"Ct=0.1"} << "Half waist (Ct): " + waist.arg("0.2");
}

void TestKleshSettings::refusesAShapeThatCannotBeCut()
{
    QFETCH(int, kind);
    QFETCH(bool, elastic);
    QFETCH(QStringList, values);
    QFETCH(QString, message);

    Catalogue language(english);
    QVERIFY(language.loaded);
    LXskirtKlesh lekalo;
    lekalo.setKind(kind);
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    QString refusedStyle;
    // The field the message names: "<label> (<key>): at least ...".
    const QString refusedKey = QRegularExpression(QStringLiteral("\\((\\w+)\\): at least")).match(message).captured(1);
    const int result = runDialog(lekalo, [&](Klesh_settings *d) {
        // Elastic is chosen before any values are typed, so the check on OK already knows which
        // girth sizes the waist circle.
        if (elastic)
            child<QRadioButton>(d, "rbElastic")->click();
        for (const QString &v : values)
            field(d, qPrintable(v.section(QLatin1Char('='), 0, 0)))->setValue(v.section(QLatin1Char('='), 1).toDouble());
        if (message.isEmpty())
            return;   // OK below must accept
        seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        clickOk(d);
        // The named field's style sheet is read after the refusal and before the reject. The
        // refused field must be marked with the RGB red 255, 0, 0.
        refusedStyle = field(d, qPrintable(refusedKey))->styleSheet();
        d->reject();
    });
    // An accepted row must return 1 and leave a drafted outline.
    if (message.isEmpty()) {
        QCOMPARE(result, 1);
        QVERIFY(!lekalo.ownOutline().isEmpty());
        return;
    }
    QCOMPARE(result, 0);
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Wrong measurements"));
    QCOMPARE(seen->text, message);
    QVERIFY(refusedStyle.contains(QStringLiteral("255, 0, 0")));
    QVERIFY(lekalo.ownOutline().isEmpty());
}

// Another entry of the panel fills the lengths; the eases and the fastening start again at 0
// (the radio buttons follow for a half sun), the kind stays what the opener set.
void TestKleshSettings::aPresetKeepsTheKindAndResetsEasesAndFastening()
{
    LXskirtKlesh lekalo;
    // The half sun starts on elastic with a 20 mm waist ease, so the test can show that both are
    // reset once another preset is picked.
    lekalo.setKind(1);
    skirt_klesh_setting_c s = lekalo.currentSettings();
    s.fastening = 1;
    s.waistEase = 20;
    lekalo.setSettings(s);
    bool elasticAtFirst = false;
    QCOMPARE(runDialog(lekalo, [&](Klesh_settings *d) {
                 // This is read before any preset is chosen. It confirms that the record's
                 // fastening of 1 reached the radios when the dialog opened.
                 elasticAtFirst = child<QRadioButton>(d, "rbElastic")->isChecked();
                 // The height is chosen first, then the size; together the two combo boxes pick
                 // the 164/44 entry, whose half waist is 328 mm and back waist length 400 mm.
                 choose(child<QComboBox>(d, "cbHeight"), QStringLiteral("164"));
                 choose(child<QComboBox>(d, "cbSize"), QStringLiteral("44"));
             }),
             1);
    QVERIFY(elasticAtFirst);
    const skirt_klesh_setting_c &now = lekalo.currentSettings();
    QCOMPARE(now.kind, 1);
    QCOMPARE(now.fastening, 0);
    QCOMPARE(now.waistEase, 0.0);
    QCOMPARE(now.halfWaist, 328.0);
    QCOMPARE(now.backWaistLength, 400.0);
    QCOMPARE(lekalo.sizeName(), QStringLiteral("44"));
    // Half sun 164/44 on a zipper: rW = 0.64 x 328 = 209.92 -> 209; rO = trunc(209.92 + 570) = 779.
    QCOMPARE(lekalo.pointList().first().y, 209.0);
    QCOMPARE(lekalo.pointList().at(4).y, 779.0);
}

void TestKleshSettings::samplingTheStandardSizesKeepsTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("sun") << 0;
    QTest::newRow("bell") << 2;
    QTest::newRow("small bell") << 5;
}

// The measurement checks read the fields for every standard record; the dialog is left a
// dialog of the same family member, with the same fastening choice on offer.
void TestKleshSettings::samplingTheStandardSizesKeepsTheKind()
{
    QFETCH(int, kind);
    // The dialog is built on its own, with no skirt, so the kind comes only from the record loaded
    // below.
    Klesh_settings dialog;
    // A title of its own: the ranges are sampled here, not taken from an earlier dialog's.
    dialog.setWindowTitle(QStringLiteral("sampled as kind %1").arg(kind));
    // The record is read out of the fields, given the kind, and loaded back. This sets the kind
    // and the radio visibility the same way a skirt's record would.
    skirt_klesh_setting_c record = dialog.readSettings();
    record.kind = kind;
    dialog.loadSettings(record);
    auto *elastic = child<QRadioButton>(&dialog, "rbElastic");
    // Visibility is captured before the warnings run, so the comparison afterwards catches any
    // change the sampling leaves behind.
    const bool offered = elastic->isVisibleTo(&dialog);
    dialog.measurementWarnings();
    QCOMPARE(dialog.readSettings().kind, kind);
    QCOMPARE(elastic->isVisibleTo(&dialog), offered);
}

void TestKleshSettings::cancelKeepsTheDraft()
{
    LXskirtKlesh lekalo;
    lekalo.setKind(0);
    // The first run is accepted and drafts the default sun; its outline is kept to compare against
    // after the cancel.
    QCOMPARE(runDialog(lekalo, [](Klesh_settings *) {}), 1);
    const QPainterPath drafted = lekalo.ownOutline();
    // Ct is set to 40 cm, which is 400 mm against the record's 304. The run returns 0, so neither
    // the record nor the outline may change.
    QCOMPARE(runDialog(lekalo, [](Klesh_settings *d) { field(d, "Ct")->setValue(40); }, false), 0);
    QCOMPARE(lekalo.currentSettings().halfWaist, 304.0);
    QVERIFY(lekalo.ownOutline() == drafted);
}

// The action column holds object names in the main window; the medium and small bells are reached
// through hidden actions. A tab title is the size, 40 from the first preset, then the skirt's
// name, which stays English for those two kinds.
void TestKleshSettings::menuOpensEveryKindInATab_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");

    QTest::newRow("sun") << "act_Skirt_sun" << 0 << "40 - Юбка солнце" << "skirt_sun.png";
    QTest::newRow("half sun") << "act_Skirt_half" << 1 << "40 - Юбка полусолнце" << "skirt_halfsun.png";
    QTest::newRow("bell") << "act_Skirt_kolokol" << 2 << "40 - Юбка клеш" << "skirt_bell.png";
    QTest::newRow("medium bell (hidden)") << "act_MediumBell" << 4 << "40 - Skirt middle bell" << "skirt_bell.png";
    QTest::newRow("small bell (hidden)") << "act_SmallBell" << 5 << "40 - Skirt low bell" << "skirt_bell.png";
}

void TestKleshSettings::menuOpensEveryKindInATab()
{
    QFETCH(QString, action);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, icon);

    MainWindow window;
    QAction *open = child<QAction>(&window, qPrintable(action));
    // A cancelled first showing leaves no tab and no skirt behind.
    onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    open->trigger();
    QCOMPARE(window.tabWidget()->count(), 0);
    // QTRY_VERIFY keeps processing events while it polls, so a dialog removed only once the event
    // loop runs still passes.
    QTRY_VERIFY(window.findChildren<Klesh_settings *>().isEmpty());

    onNextModal([](QWidget *w) { clickOk(w); });
    open->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), title);
    // The icons are compared as rendered 16 by 16 images, because QIcon has no equality operator.
    const QImage expected = QIcon(QStringLiteral(":/tools/Icons/tools/") + icon).pixmap(16, 16).toImage();
    QCOMPARE(tabs->tabIcon(0).pixmap(16, 16).toImage(), expected);
    auto *lekalo = qobject_cast<LXskirtKlesh *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    QCOMPARE(lekalo->kind(), kind);
    QVERIFY(lekalo->scene());
    // The scene must exist and its rectangle must hold the whole drafted outline.
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));

    // Options redrafts in place with a longer skirt: the hem circle grows by 10 cm.
    const double hem = lekalo->pointList().at(4).y;
    onNextModal([](QWidget *w) {
        field(w, "Du")->setValue(field(w, "Du")->value() + 10);
        clickOk(w);
    });
    child<QAction>(&window, "actionShow_options")->trigger();
    // The same skirt must still be current, which shows Options redrafts it rather than opening a
    // new tab.
    QCOMPARE(tabs->currentLekalo(), lekalo);
    QCOMPARE(lekalo->pointList().at(4).y, hem + 100);
    QCOMPARE(lekalo->kind(), kind);
    // Closing the window lets cleanup find no top-level widgets.
    window.close();
}

void TestKleshSettings::commandLineExports_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("waistRadius");

    // 164/44: Ct 328. Sun 0.32 x 328 = 104.96 -> 104; half sun 209.92 -> 209; bell 393.6 -> 393;
    // medium bell 0.9 x 328 = 295.2 -> 295; small bell 328.
    QTest::newRow("sun json") << "skirt-sun" << "json" << "Юбка солнце" << 104.0;
    QTest::newRow("sun svg") << "skirt-sun" << "svg" << "" << 0.0;
    QTest::newRow("sun pdf") << "skirt-sun" << "pdf" << "" << 0.0;
    QTest::newRow("half sun json") << "skirt-halfsun" << "json" << "Юбка полусолнце" << 209.0;
    QTest::newRow("bell json") << "skirt-bell" << "json" << "Юбка клеш" << 393.0;
    QTest::newRow("medium bell json") << "skirt-medium-bell" << "json" << "Skirt middle bell" << 295.0;
    QTest::newRow("small bell json") << "skirt-small-bell" << "json" << "Skirt low bell" << 328.0;
}

void TestKleshSettings::commandLineExports()
{
    QFETCH(QString, model);
    QFETCH(QString, format);
    QFETCH(QString, name);
    QFETCH(double, waistRadius);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("skirt.") + format);
    // The arguments always include --lang ru, which gives Russian names for the sun, half sun and
    // bell. The medium and small bells keep English names.
    const Run r = orvanta({"export", model, "--lang", "ru", "-o", out});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Every format must write a non-empty file before anything else is checked.
    QVERIFY(QFileInfo(out).size() > 0);
    if (format != QLatin1String("json"))
        return;
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject draft = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(draft.value("model").toString(), model);
    QCOMPARE(draft.value("name").toString(), name);
    // The first point must be named T, and its y must be the waist radius.
    const QJsonObject T = draft.value("points").toArray().at(0).toObject();
    QCOMPARE(T.value("name").toString(), QStringLiteral("T"));
    QCOMPARE(T.value("y").toDouble(), waistRadius);
    QCOMPARE(draft.value("pieces").toArray().size(), 1);
    // The hidden eases are not the command line's: only the four shown fields are listed.
    QCOMPARE(draft.value("parameters").toObject().keys(), (QStringList{"Cb", "Ct", "Dts", "Du"}));
}

void TestKleshSettings::commandLineFasteningAndRefusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // Exit code 0 is success, 1 a refused model or value, and 2 an unusable option value, as the
    // rows show. An empty error string is contained in any stderr, so it passes trivially.
    QTest::addColumn<QString>("error");   // part of stderr
    QTest::addColumn<double>("waistRadius");

    // Elastic on a sun, 164/44: 0.32 x Cb 460 = 147.2 -> 147.
    QTest::newRow("sun on elastic") << QStringList{"skirt-sun", "--fastening", "elastic"} << 0 << "" << 147.0;
    // The half sun on a zipper gives the same radius as its default: 0.64 x 328 = 209.92, which
    // becomes 209.
    QTest::newRow("half sun on zipper") << QStringList{"skirt-halfsun", "--fastening", "zipper"} << 0 << "" << 209.0;
    QTest::newRow("a bell has no choice") << QStringList{"skirt-bell", "--fastening", "elastic"} << 1
        << "offers no zipper/elastic choice" << 0.0;
    QTest::newRow("unknown fastening") << QStringList{"skirt-sun", "--fastening", "velcro"} << 2
        << "--fastening needs zipper or elastic" << 0.0;
    // 164/44: Dts 40, so the skirt must be at least 20 cm long.
    QTest::newRow("hem above the hip line") << QStringList{"skirt-sun", "--lang", "en", "--set", "Du=19"} << 1
        << "(Du): at least 20 cm" << 0.0;
    // The hidden eases cannot be set from the command line; Pt is refused as an unknown key.
    QTest::newRow("hidden ease is no key") << QStringList{"skirt-medium-bell", "--set", "Pt=2"} << 1
        << "unknown key \"Pt\"" << 0.0;
}

void TestKleshSettings::commandLineFasteningAndRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QFETCH(double, waistRadius);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("skirt.json"));
    // The model and its options go between "export" and the output path, which is always a .json
    // file in a temporary directory that is removed afterwards.
    const Run r = orvanta(QStringList{"export"} + args + QStringList{"-o", out});
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
    QVERIFY2(r.err.contains(error), qPrintable(r.err));
    // The output file must exist exactly when the run succeeds, so a refusal must not leave a
    // partial file behind.
    QCOMPARE(QFileInfo::exists(out), exitCode == 0);
    if (exitCode != 0)
        return;
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject draft = QJsonDocument::fromJson(f.readAll()).object();
    // On success only the first point's y, the waist radius, is compared.
    QCOMPARE(draft.value("points").toArray().at(0).toObject().value("y").toDouble(), waistRadius);
}

// QTEST_MAIN creates the application object and runs every private slot in order. The moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestKleshSettings)
#include "tst_klesh_settings.moc"
