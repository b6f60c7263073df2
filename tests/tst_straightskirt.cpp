// Tests of the straight skirt's parameter dialog and of drafting the skirt through it:
// the form, its texts, refusing wrong values, presets, and the menu road into a tab.
#include "app/mainwindow.h"
#include "garments/straightskirt/lxskirt.h"
#include "garments/straightskirt/straightskirt.h"
#include "measure/exdblspinbox.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"
#include "support/formhelpers.h"
#include "support/garmentdialog.h"
#include "support/modal.h"
#include "view/lxtabwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

using testsupport::onNextModal;

namespace {

using testsupport::child;
using testsupport::clickOk;
using testsupport::Catalogue;
using testsupport::choose;

using testsupport::field;
using testsupport::runDialog;

// Name of the user preset saved by savingAPresetWritesTheSkirtFields. That test removes it before
// saving, so a leftover from an earlier run cannot pass the read-back. cleanupTestCase removes it
// again at the end.
const QString presetName = QStringLiteral("skirt test preset");

} // namespace

// Qt Test runs each private slot as a test function in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name, and cleanup runs after every test function.
class TestStraightSkirt : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void cleanupTestCase();

    void formLayout();
    void fields_data();
    void fields();
    void tabOrder();
    void texts_data();
    void texts();
    void startsWithTheFirstPreset();
    void standardSizeThroughThePanel();
    void typedCentimetresBecomeMillimetres();
    void refusesAValueNotAboveZero_data();
    void refusesAValueNotAboveZero();
    void cancelKeepsTheDraft();
    void annotationFollowsTheCheckBox();
    void savingAPresetWritesTheSkirtFields();
    void menuOpensTheSkirtInATabAndOptionsRedraftsIt();
    void cancelledFromTheMenuLeavesNothingBehind();
};

void TestStraightSkirt::cleanup()
{
    // Every test must close or destroy all of its top-level widgets. QTRY_VERIFY keeps processing
    // events until the list is empty or it times out, so deferred deletions posted by closed
    // dialogs can still run before the check fails.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestStraightSkirt::cleanupTestCase()
{
    // Runs once after the last test function, so the preset saved during the run does not remain
    // in the user's store.
    SizeStore::instance().removeUserPreset(presetName);
}

void TestStraightSkirt::formLayout()
{
    StraightSkirt dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("StraightSkirt"));
    // The size and the maximum size are equal, so the dialog cannot be made larger than 350 by
    // 215.
    QCOMPARE(dialog.size(), QSize(350, 215));
    QCOMPARE(dialog.maximumSize(), QSize(350, 215));
    QCOMPARE(dialog.presets()->objectName(), QStringLiteral("presets"));

    // The outer grid holds one item per row: the preset panel, then the nested grid of fields,
    // then the button box, in that order.
    auto *outer = child<QGridLayout>(&dialog, "gridLayout_2");
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    QCOMPARE(outer->itemAtPosition(1, 0)->layout(), child<QGridLayout>(&dialog, "gridLayout"));
    auto *buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons->orientation(), Qt::Horizontal);
    QVERIFY(buttons->centerButtons());
}

void TestStraightSkirt::fields_data()
{
    // Each row names a spin box, the label beside it and the row of the inner grid where both sit.
    // Each row's tag is the box name, so a failure names the field.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");

    QTest::newRow("Ct") << "Ct" << "label" << 0;
    QTest::newRow("Cb") << "Cb" << "label_2" << 1;
    QTest::newRow("Du") << "Du" << "label_4" << 2;
    QTest::newRow("dsbDst") << "dsbDst" << "label_9" << 3;
}

void TestStraightSkirt::fields()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(int, row);

    StraightSkirt dialog;
    ExDblSpinBox *spin = field(&dialog, qPrintable(box));
    // One decimal and a step of 0.5 mean the boxes show centimetres to the tenth, which is whole
    // millimetres in the pattern's record. The maximum of 999.0 is in the units the box shows.
    QCOMPARE(spin->decimals(), 1);
    QCOMPARE(spin->maximum(), 999.0);
    QCOMPARE(spin->singleStep(), 0.5);
    QCOMPARE(spin->maximumSize(), QSize(75, 25));
    auto *grid = child<QGridLayout>(&dialog, "gridLayout");
    auto *text = child<QLabel>(&dialog, qPrintable(label));
    // The label sits in column 0 and its box in column 1 of the same row, which pairs each text
    // with its field.
    QCOMPARE(grid->itemAtPosition(row, 0)->widget(), text);
    QCOMPARE(grid->itemAtPosition(row, 1)->widget(), spin);
    QCOMPARE(text->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

// Tab walks Ct, Cb, Du, dsbDst, then the buttons (a spin box's own line edit and the
// buttons inside the box count as their owner).
void TestStraightSkirt::tabOrder()
{
    StraightSkirt dialog;
    QVERIFY(testsupport::tabVisits({field(&dialog, "Ct"), field(&dialog, "Cb"), field(&dialog, "Du"),
                                    field(&dialog, "dsbDst"), child<QDialogButtonBox>(&dialog, "buttonBox")}));
}

void TestStraightSkirt::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const QString en = QStringLiteral(":/translations/velmora_en.qm");
    const QString ru = QStringLiteral(":/translations/velmora_ru.qm");
    // Title rows name the dialog itself and carry an empty tool tip. texts() sends them down a
    // separate branch that checks the window title and icon instead of a label.
    QTest::newRow("en title") << en << "StraightSkirt" << "Straight skirt" << "";
    QTest::newRow("en Ct") << en << "label" << "Half waist <i>(HW)</i>"
        << "You should measure the narrowest part of the waist.<br> Mark the half number down on paper";
    QTest::newRow("en Cb") << en << "label_2" << "Half hip <i>(HH)</i>"
        << "Wrap the tape measure around the fullest part of the hips. <br>Be sure to prevent yourself "
           "from drawing it too tightly. <br>Keep the tape measure parallel to the floor. <br>Mark the "
           "half measurement down on paper";
    QTest::newRow("en Du") << en << "label_4" << "Skirt length <i>(SkL)</i>"
        << "It is measured from the waistline down to the preferred, desired hemline";
    QTest::newRow("en Dst") << en << "label_9" << "Back waist length <i>(BWL1)</i>"
        << "It is measured from the seventh cervical vertebra to the waistline.<br> Mark the whole "
           "number down on paper";
    QTest::newRow("ru title") << ru << "StraightSkirt" << "Прямая юбка" << "";
    // The Russian tool tips are short measurement names rather than the English measuring
    // instructions, so each language keeps its own expected strings.
    QTest::newRow("ru Ct") << ru << "label" << "полуобхват талии" << "Полуобхват талии";
    QTest::newRow("ru Cb") << ru << "label_2" << "полуобхват бедер" << "Полуобхват бедер";
    QTest::newRow("ru Du") << ru << "label_4" << "длина юбки" << "Длина изделия";
    QTest::newRow("ru Dst") << ru << "label_9" << "длина спины до талии" << "Длина спины до талии";
}

void TestStraightSkirt::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    Catalogue language(catalogue);
    // If the catalogue failed to load, the dialog would show untranslated texts. Stopping here
    // reports the real cause instead of a text mismatch.
    QVERIFY(language.loaded);
    StraightSkirt dialog;
    if (widget == QLatin1String("StraightSkirt")) {
        QCOMPARE(dialog.windowTitle(), text);
        QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// A new skirt starts with the first entry of the panel: height 146, size 40, whose table row
// gives Ct 304, Cb 420, Du_skirt 500, Dst 365.
void TestStraightSkirt::startsWithTheFirstPreset()
{
    LXskirt lekalo;
    // currentSettings is the pattern's record in millimetres, read straight after construction and
    // before any dialog has been shown.
    const lxskirt_settings_c &s = lekalo.currentSettings();
    QCOMPARE(s.halfWaist, 304.0);
    QCOMPARE(s.halfHip, 420.0);
    QCOMPARE(s.skirtLength, 500.0);
    QCOMPARE(s.backWaistLength, 365.0);
    QCOMPARE(lekalo.sizeName(), QStringLiteral("40"));
    QVERIFY(lekalo.boundingRect().isEmpty());   // nothing is drafted before the dialog is accepted
    QVERIFY(!lekalo.icon().pixmap(32, 32).isNull());
}

// Height 164, size 44: Ct 328, Cb 460, Du 570, Dst 400.
//   R = 460/2 + 10 = 240, H = 200, w = 0.2 (460 - 328) = 26.4, q = 66,
//   front dart axis 120, back dart axis (240 + 460)/2 = 350.
void TestStraightSkirt::standardSizeThroughThePanel()
{
    LXskirt lekalo;
    // runDialog shows the pattern's dialog, runs the lambda on it and returns the dialog's result.
    // Without a third argument the dialog is accepted, which returns 1 and drafts the skirt.
    const int result = runDialog(lekalo, [](StraightSkirt *dialog) {
        // choose picks combo entries by their text. The height and size together select the
        // standard record whose values are checked below.
        choose(child<QComboBox>(dialog, "cbHeight"), QStringLiteral("164"));
        choose(child<QComboBox>(dialog, "cbSize"), QStringLiteral("44"));
    });
    QCOMPARE(result, 1);
    const lxskirt_settings_c &s = lekalo.currentSettings();
    QCOMPARE(s.halfWaist, 328.0);
    QCOMPARE(s.halfHip, 460.0);
    QCOMPARE(s.skirtLength, 570.0);
    QCOMPARE(s.backWaistLength, 400.0);

    // Each point's name is checked before its coordinate, so a change in the order of points fails
    // on the name rather than on a misleading number.
    const LekaloPoints &points = lekalo.lekaloItem()->points;
    const auto at = [&points](int i) { return QPointF(points[i].x, points[i].y); };
    QCOMPARE(points[0].name, QStringLiteral("B2"));
    QCOMPARE(at(0), QPointF(240, 200));
    QCOMPARE(points[2].name, QStringLiteral("P"));
    // P lies half of w to the left of the front dart axis: 26.4 / 2 = 13.2. A tolerance replaces
    // exact comparison because 0.2 × 132 is not exact in binary.
    QVERIFY(std::abs(at(2).x() - 106.8) < 1e-9);   // 120 - 13.2
    QCOMPARE(points[4].name, QStringLiteral("ZV"));
    // ZV mirrors P on the back dart axis, using the same half suppression of 13.2.
    QVERIFY(std::abs(at(4).x() - 363.2) < 1e-9);   // 350 + 13.2
    QCOMPARE(points[12].name, QStringLiteral("BV:V"));
    QCOMPARE(at(12), QPointF(273, -10));           // 240 + 66/2
    QCOMPARE(points[13].name, QStringLiteral("Half_PV_5"));
    QCOMPARE(at(13), QPointF(350, 380));           // 570 / 1.5
    // The rectangle spans x from 0 to the full hip of 460 and y from -10 to 570, the skirt length,
    // giving a height of 580.
    QCOMPARE(lekalo.boundingRect(), QRectF(0, -10, 460, 580));

    QCOMPARE(lekalo.sizeName(), QStringLiteral("44"));
    QVERIFY(lekalo.annotation()->toPlainText().startsWith(QStringLiteral("44 - ")));
}

void TestStraightSkirt::typedCentimetresBecomeMillimetres()
{
    LXskirt lekalo;
    const int result = runDialog(lekalo, [](StraightSkirt *dialog) {
        ExDblSpinBox *ct = field(dialog, "Ct");
        ct->setFocus();
        ct->selectAll();
        // The decimal point is taken from the box's own locale so that the typed text parses in
        // any locale. 45.5 cm must arrive in the record as 455 mm.
        QTest::keyClicks(ct, QStringLiteral("45") + ct->locale().decimalPoint() + QStringLiteral("5"));
        // Tab moves focus out of the box, which commits the typed text as its value before the
        // dialog is accepted.
        QTest::keyClick(ct, Qt::Key_Tab);
        // This value is set directly rather than typed, and it must still convert to exactly 328
        // mm in the record.
        field(dialog, "Du")->setValue(32.8);
    });
    QCOMPARE(result, 1);
    QCOMPARE(lekalo.currentSettings().halfWaist, 455.0);
    QCOMPARE(lekalo.currentSettings().skirtLength, 328.0);   // exactly, not 327.99999999999994
    const QStringList lines = lekalo.annotation()->toPlainText().split(QLatin1Char('\n'));
    // If the Ct line is missing, QVERIFY2 prints every annotation line joined by |. The annotation
    // shows values back in centimetres, as they were entered.
    QVERIFY2(lines.contains(QStringLiteral("Ct - 45.5")), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(lines.contains(QStringLiteral("Du - 32.8")));
}

void TestStraightSkirt::refusesAValueNotAboveZero_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("English, Ct")
        << ":/translations/velmora_en.qm" << "Ct" << "Wrong measurements" << "Some measurements are wrong: correct the fields marked red";
    QTest::newRow("Russian, dsbDst")
        << ":/translations/velmora_ru.qm" << "dsbDst" << "Ошибка в мерках" << "Мерки содержат ошибку";
}

void TestStraightSkirt::refusesAValueNotAboveZero()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, box);
    QFETCH(QString, title);
    QFETCH(QString, text);

    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    LXskirt lekalo;
    const lxskirt_settings_c before = lekalo.currentSettings();
    // offerRefused sets the named box to 0.0 and tries to accept the dialog. It records the
    // warning's title, text and buttons, whether the dialog stayed open, the style of the named
    // box and the final result.
    const testsupport::Refused r = testsupport::offerRefused(lekalo, {{box, 0.0}}, box);
    QCOMPARE(r.result, 0);
    QVERIFY(r.seen && r.seen->seen);
    QCOMPARE(r.seen->title, title);
    QCOMPARE(r.seen->text, text);
    QCOMPARE(r.seen->buttons.size(), 1);
    QVERIFY(r.stayedOpen);
    // The refused box is marked by a style sheet holding the colour 255, 0, 0, matching the
    // English warning's "fields marked red".
    QVERIFY(r.style.contains(QStringLiteral("255, 0, 0")));
    // Refused and then cancelled: the pattern's record is untouched and nothing was drafted.
    QCOMPARE(lekalo.currentSettings().halfWaist, before.halfWaist);
    QCOMPARE(lekalo.currentSettings().backWaistLength, before.backWaistLength);
    QVERIFY(lekalo.lekaloItem()->outline.isEmpty());
}

void TestStraightSkirt::cancelKeepsTheDraft()
{
    LXskirt lekalo;
    // An empty lambda accepts the dialog unchanged, giving a first draft whose outline and waist
    // act as the reference for the cancelled run.
    QCOMPARE(runDialog(lekalo, [](StraightSkirt *) {}), 1);
    const QPainterPath drafted = lekalo.lekaloItem()->outline;
    const double waist = lekalo.currentSettings().halfWaist;

    // Passing false makes runDialog cancel, so the result is 0. The Ct of 40 cm typed in the
    // dialog must reach neither the record nor the outline.
    QCOMPARE(runDialog(lekalo, [](StraightSkirt *d) { field(d, "Ct")->setValue(40); }, false), 0);
    QCOMPARE(lekalo.currentSettings().halfWaist, waist);
    QVERIFY(lekalo.lekaloItem()->outline == drafted);

    // The next showing starts from the pattern's record, not from what was typed and cancelled.
    double shown = 0;
    runDialog(lekalo, [&shown](StraightSkirt *d) { shown = field(d, "Ct")->value(); }, false);
    // The box shows the record's millimetres divided by ten, which means the cancelled 40 has been
    // dropped.
    QCOMPARE(shown, waist / 10);
}

void TestStraightSkirt::annotationFollowsTheCheckBox()
{
    LXskirt lekalo;
    // Both calls accept the dialog, so the check box is applied each time and the annotation's
    // visibility follows it in both directions.
    runDialog(lekalo, [](StraightSkirt *d) { child<QCheckBox>(d, "cbAnnotation")->setChecked(false); });
    QVERIFY(!lekalo.annotation()->isVisible());
    runDialog(lekalo, [](StraightSkirt *d) { child<QCheckBox>(d, "cbAnnotation")->setChecked(true); });
    QVERIFY(lekalo.annotation()->isVisible());
}

// Save in the panel asks for a name; the preset then holds the dialog's four values under
// the measurement keys the skirt reads them from.
void TestStraightSkirt::savingAPresetWritesTheSkirtFields()
{
    SizeStore::instance().removeUserPreset(presetName);
    LXskirt lekalo;
    runDialog(lekalo, [](StraightSkirt *dialog) {
        // Halves of a centimetre are exact in the store's single precision.
        field(dialog, "Ct")->setValue(35.5);
        field(dialog, "Cb")->setValue(48);
        field(dialog, "Du")->setValue(61.5);
        field(dialog, "dsbDst")->setValue(40.5);
        // pbSave opens a name prompt. The handler fills in the preset name and accepts the prompt,
        // and it rejects any other modal dialog so the test cannot wait on it.
        onNextModal([](QWidget *w) {
            auto *ask = qobject_cast<QInputDialog *>(w);
            if (!ask) {
                qobject_cast<QDialog *>(w)->reject();
                return;
            }
            ask->setTextValue(presetName);
            ask->accept();
        });
        // The click happens inside the still-open dialog, before runDialog accepts it.
        child<QPushButton>(dialog, "pbSave")->click();
    });

    // Read back from the settings store by a store built afresh.
    SizeStore fresh;
    // Reading through a new store keeps the check from resting on the singleton's copy in memory.
    const measure_c *stored = fresh.userRecord(presetName);
    QVERIFY(stored);
    // The stored values are millimetres: 35.5 cm becomes 355, and likewise for the other three
    // fields.
    QCOMPARE(stored->Ct, 355.0);
    QCOMPARE(stored->Cb, 480.0);
    QCOMPARE(stored->Du_skirt, 615.0);
    QCOMPARE(stored->Dst, 405.0);
    // The rest comes from the entry the values were edited from (146/40: Op 247).
    QCOMPARE(stored->Op, 247.0);
    QCOMPARE(stored->Du_platya, 850.0);

    // The saved preset is selected and reloads the same values.
    QCOMPARE(lekalo.sizeName(), presetName);
    QCOMPARE(lekalo.currentSettings().halfWaist, 355.0);
    QCOMPARE(lekalo.currentSettings().skirtLength, 615.0);
}

void TestStraightSkirt::menuOpensTheSkirtInATabAndOptionsRedraftsIt()
{
    MainWindow window;
    QAction *open = child<QAction>(&window, "action_simpleskirt");
    // The handler is installed before trigger because the action shows the skirt's dialog modally.
    // clickOk accepts it, so the skirt is drafted and placed in a tab.
    onNextModal([](QWidget *w) { clickOk(w); });
    open->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    // The window speaks Russian at start: size, " - ", the model's name.
    QCOMPARE(tabs->tabText(0), QStringLiteral("40 - Прямая юбка"));
    QVERIFY(!tabs->tabIcon(0).pixmap(16, 16).isNull());
    // The cast yields null unless the current tab holds a skirt, which QVERIFY then rejects.
    auto *lekalo = qobject_cast<LXskirt *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    QVERIFY(lekalo->scene());
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));   // the view may take in more
    const QPointF placed = lekalo->annotation()->pos();

    // Options: a longer skirt is redrafted in place; the annotation keeps its place.
    QAction *options = child<QAction>(&window, "actionShow_options");
    QVERIFY(options->isEnabled());
    onNextModal([](QWidget *w) {
        // 80 cm becomes 800 mm, and the bounding box's bottom follows the length, just as it ended
        // at 570 for a length of 570 earlier.
        field(w, "Du")->setValue(80);
        clickOk(w);
    });
    options->trigger();
    QCOMPARE(tabs->count(), 1);
    // Options redrafts the existing pattern in place: the tab count is unchanged and the tab holds
    // the same object.
    QCOMPARE(tabs->currentLekalo(), lekalo);
    QCOMPARE(lekalo->currentSettings().skirtLength, 800.0);
    QCOMPARE(lekalo->boundingRect().bottom(), 800.0);
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));   // the view may take in more
    QCOMPARE(lekalo->annotation()->pos(), placed);
    window.close();
}

// A skirt cancelled at its first showing is released with its dialog, although the dialog's
// parent is the window: opening and cancelling many times must not pile up dialogs.
void TestStraightSkirt::cancelledFromTheMenuLeavesNothingBehind()
{
    MainWindow window;
    QAction *open = child<QAction>(&window, "action_simpleskirt");
    for (int i = 0; i < 3; ++i) {
        // A fresh handler is installed for each opening, and it rejects the dialog at the skirt's
        // first showing.
        onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        open->trigger();
    }
    QCOMPARE(window.tabWidget()->count(), 0);
    // QTRY_VERIFY processes events while polling, so dialogs released through deferred deletion
    // get the chance to go before the check fails.
    QTRY_VERIFY(window.findChildren<StraightSkirt *>().isEmpty());
    QVERIFY(window.findChildren<LXskirt *>().isEmpty());
    window.close();
}

// QTEST_MAIN creates the application and runs the slots. The moc include supplies the Q_OBJECT
// code for a class declared in a .cpp file.
QTEST_MAIN(TestStraightSkirt)
#include "tst_straightskirt.moc"
