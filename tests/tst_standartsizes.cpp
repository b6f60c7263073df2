// Tests of the presets panel, driven through a small parameter dialog as a user would.
#include "support/presetsettings.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"
#include "support/probedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using testsupport::onModal;
using testsupport::ProbeDialog;

namespace {

// Same private settings store the panel's SizeStore reads, used to check what was written.
QSettings settings()
{
    return testsupport::PrivateSettings::store();
}

// Finds a child widget of the panel by its object name; the assert stops a test whose name no
// longer matches a widget.
template <class T = QWidget>
T *part(QWidget *panel, const char *name)
{
    T *w = panel->findChild<T *>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}
QComboBox *sizes(ProbeDialog &d) { return part<QComboBox>(d.panel, "cbSize"); }
QComboBox *heights(ProbeDialog &d) { return part<QComboBox>(d.panel, "cbHeight"); }
QPushButton *button(ProbeDialog &d, const char *name) { return part<QPushButton>(d.panel, name); }

// Entries are found by their data, which stays the plain name while the text may carry a leading
// '*'.
void select(ProbeDialog &d, const QString &name)
{
    const int index = sizes(d)->findData(name);
    // On failure QVERIFY2 returns from this helper only; the calling test goes on and fails at its
    // next check.
    QVERIFY2(index >= 0, qPrintable(name));
    sizes(d)->setCurrentIndex(index);
}

// Visible texts, including any '*' that marks an edited entry.
QStringList entryTexts(QComboBox *box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

// What a message box showed, and which button the test answered with.
struct Seen
{
    // Count of message boxes answered, with the texts of the last one.
    int boxes = 0;
    QString title, text, informative;
    // Count of name dialogs answered, and the text the last one opened with.
    int nameDialogs = 0;
    QString initialName;
};

// Answers the next message box with button; then, if next is set, lets it arrange the
// answer to whatever comes after.
void answerBox(std::shared_ptr<Seen> seen, QMessageBox::StandardButton button,
               std::function<void()> next = {})
{
    // The handler copies seen, so the counts stay reachable after this function returns.
    onModal<QMessageBox>([=](QMessageBox *box) {
        ++seen->boxes;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->informative = box->informativeText();
        // next runs before the click, so a dialog opened by that click already has its handler
        // set.
        if (next)
            next();
        box->button(button)->click();
    });
}

// Answers the next name dialog with text, or cancels it when text is null.
void answerName(std::shared_ptr<Seen> seen, const QString &text, std::function<void()> next = {})
{
    onModal<QInputDialog>([=](QInputDialog *dialog) {
        ++seen->nameDialogs;
        seen->initialName = dialog->textValue();
        if (next)
            next();
        // A null text cancels; an empty but non-null text is typed in and accepted, which the
        // empty-name test relies on.
        if (text.isNull()) {
            dialog->reject();
        } else {
            dialog->setTextValue(text);
            dialog->accept();
        }
    });
}

// A preset with Ct and Du_skirt set; the panel shows these as waist and length in centimetres, so
// 310 shows as 31.0.
measure_c preset(double ct)
{
    measure_c m;
    m.Ct = ct;
    m.Du_skirt = 640;
    return m;
}

} // namespace

// Each slot works on SizeStore::instance(), shared by every panel, so init must clear its presets.
class TestStandartSizes : public QObject
{
    Q_OBJECT
    testsupport::PrivateSettings settingsDir;

private slots:
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
    }
    void init()
    {
        // Unlike the store tests, this passes true; each slot then starts with no user preset.
        testsupport::PrivateSettings::clearPresets(true);
    }
    void cleanup()
    {
        // Drops handlers left by a test whose dialog never opened, so they cannot answer a later
        // test's dialog.
        testsupport::cancelModalDrivers();
        // Waits until every dialog and panel from the test is closed.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void startsAtTheFirstHeightAndSize()
    {
        // Saved in reverse order of name; the list below shows presets sorted after the ten sizes.
        SizeStore::instance().saveUserPreset("Zoe", preset(300));
        SizeStore::instance().saveUserPreset("Anna", preset(310));
        ProbeDialog d;
        QCOMPARE(entryTexts(heights(d)), QStringList({"146", "152", "158", "164", "170", "176", "182"}));
        QCOMPARE(heights(d)->currentText(), QStringLiteral("146"));
        // Opening a panel sets the shared store to the first height.
        QCOMPARE(SizeStore::instance().height(), QStringLiteral("146"));
        QCOMPARE(entryTexts(sizes(d)), QStringList({"40", "42", "44", "46", "48", "50", "52", "54", "56", "58",
                                                 "Anna", "Zoe"}));
        // Every entry's data equals its text while nothing is edited.
        for (int i = 0; i < sizes(d)->count(); ++i)
            QCOMPARE(sizes(d)->itemData(i).toString(), sizes(d)->itemText(i));
        // The first entry is selected and, being standard, cannot be deleted.
        QCOMPARE(d.panel->currentIndex(), 0);
        QCOMPARE(d.panel->sizeName(), QStringLiteral("40"));
        QVERIFY(!button(d, "pbDelete")->isEnabled());
        QVERIFY(!d.panel->isAnnotationChecked());
        QVERIFY(!d.panel->isModified());
    }

    void annotationCheckBox()
    {
        ProbeDialog d;
        part<QCheckBox>(d.panel, "cbAnnotation")->setChecked(true);
        QVERIFY(d.panel->isAnnotationChecked());
        part<QCheckBox>(d.panel, "cbAnnotation")->setChecked(false);
        QVERIFY(!d.panel->isAnnotationChecked());
    }

    void measureOfAnIndexWithoutARecord()
    {
        ProbeDialog d;
        // An index with no entry gives an empty measure dated today.
        const measure_c m = d.panel->measure(-1);
        QCOMPARE(m.Ct, 0.0);
        QCOMPARE(m.date, QDate::currentDate());
        // Index 2 is "44"; at 146 that is Ct 304 + 42 = 346.
        QCOMPARE(d.panel->measure(2).Ct, 346.0); // 146/44
    }

    void panelTexts_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("annotation");
        QTest::addColumn<QStringList>("buttons");   // Save, Delete, Reset
        QTest::newRow("en") << ":/translations/velmora_en.qm" << "Height" << "Size"
                            << "Show measurements on the pattern" << QStringList{"Save", "Delete", "Reset"};
        QTest::newRow("ru") << ":/translations/velmora_ru.qm" << "Ростовка" << "Размер"
                            << "Показать мерки на чертеже" << QStringList{"Сохранить", "Удалить", "Сбросить"};
    }
    void panelTexts()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, height);
        QFETCH(QString, size);
        QFETCH(QString, annotation);
        QFETCH(QStringList, buttons);
        ProbeDialog d;
        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        // The translator has to be installed while the panel is open; processEvents lets the panel
        // handle the change before its texts are read.
        QCoreApplication::installTranslator(&translator); // the panel retranslates itself
        QCoreApplication::processEvents();
        QCOMPARE(part<QLabel>(d.panel, "blRost")->text(), height);
        QCOMPARE(part<QLabel>(d.panel, "label_7")->text(), size);
        QCOMPARE(part<QLabel>(d.panel, "lbAnnotation")->text(), annotation);
        QCOMPARE(part<QLabel>(d.panel, "lbAnnotation")->alignment() & Qt::AlignRight, Qt::AlignRight);
        QCOMPARE((QStringList{button(d, "pbSave")->text(), button(d, "pbDelete")->text(), button(d, "pbReset")->text()}),
                 buttons);
        QCoreApplication::removeTranslator(&translator);
    }

    // One edit marks the entry once; Reset brings back the name and the stored values.
    void editMarksOnceAndResetRestores()
    {
        ProbeDialog d;
        select(d, "44");
        // The waist shows Ct in centimetres.
        QCOMPARE(d.waist->value(), 34.6); // 146/44: Ct 346 mm
        d.waist->setValue(36);
        // The first edit puts '*' before the name, and a second edit adds no other.
        QCOMPARE(d.panel->sizeName(), QStringLiteral("*44"));
        d.length->setValue(61);
        QCOMPARE(d.panel->sizeName(), QStringLiteral("*44"));
        QVERIFY(d.panel->isModified());

        QSignalSpy reset(d.panel, &standartSizes::measureReset);
        // Reset reloads the stored values and emits measureReset once.
        button(d, "pbReset")->click();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(d.panel->sizeName(), QStringLiteral("44"));
        QCOMPARE(d.waist->value(), 34.6);
        // Length shows Du_skirt, 500 mm at height 146.
        QCOMPARE(d.length->value(), 50.0);
        QVERIFY(!d.panel->isModified());
        // Reset clears the mark, so the next edit sets it again.
        d.waist->setValue(37); // marked again after a reset
        QCOMPARE(d.panel->sizeName(), QStringLiteral("*44"));
    }

    void loadedValuesNeverMark()
    {
        ProbeDialog d;
        select(d, "44");
        // Changing height and size loads values into the dialog; none of these loads may count as
        // an edit.
        heights(d)->setCurrentIndex(3);
        select(d, "50");
        button(d, "pbReset")->click();
        QVERIFY(!d.panel->isModified());
        for (const QString &t : entryTexts(sizes(d)))
            QVERIFY(!t.startsWith('*'));
    }

    void choosingAnotherEntryWhileModified_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("no: switch without saving") << false;
        QTest::newRow("yes: save under a new name") << true;
    }
    void choosingAnotherEntryWhileModified()
    {
        QFETCH(bool, save);
        ProbeDialog d;
        select(d, "44");
        d.waist->setValue(36);
        auto seen = std::make_shared<Seen>();
        if (save)
            answerBox(seen, QMessageBox::Yes, [seen] { answerName(seen, "Anna"); });
        else
            answerBox(seen, QMessageBox::No);
        select(d, "48");
        QCOMPARE(seen->boxes, 1);
        QCOMPARE(seen->text, QStringLiteral("Current param was modified"));
        QCOMPARE(seen->informative, QStringLiteral("Do you want to save your changes?"));
        QCOMPARE(seen->nameDialogs, save ? 1 : 0);
        if (save)
            QCOMPARE(seen->initialName, QStringLiteral("44"));

        QCOMPARE(d.panel->sizeName(), QStringLiteral("48"));
        QCOMPARE(d.waist->value(), 38.8); // 146/48: 304 + 84
        QVERIFY(!d.panel->isModified());
        // Once the switch is done no entry keeps the '*'.
        for (int i = 0; i < sizes(d)->count(); ++i)
            QCOMPARE(sizes(d)->itemText(i), sizes(d)->itemData(i).toString());
        const measure_c *anna = SizeStore::instance().userRecord("Anna");
        QCOMPARE(anna != nullptr, save);
        QCOMPARE(sizes(d)->findData("Anna") >= 0, save);
        if (save) {
            QCOMPARE(anna->Ct, 360.0);
            // Fields that were not edited come from 146/44: Dn 666 - 4 = 662.
            QCOMPARE(anna->Dn, 662.0); // the rest from 146/44
        }
    }

    // Answering Yes and then giving a standard name is refused; the name is asked again
    // until the user saves or cancels, so the edits are not dropped by the refusal.
    void refusedNameWhenLeavingAsksAgain()
    {
        ProbeDialog d;
        select(d, "44");
        d.waist->setValue(36);
        auto seen = std::make_shared<Seen>();
        // Yes, then name "44", then the refusal box, then name "Anna", each handler set before the
        // step that opens the next dialog.
        answerBox(seen, QMessageBox::Yes, [seen] {
            answerName(seen, "44", [seen] {
                answerBox(seen, QMessageBox::Ok, [seen] { answerName(seen, "Anna"); });
            });
        });
        select(d, "48");
        // Two boxes: the save question and the refusal, whose text is the last recorded.
        QCOMPARE(seen->boxes, 2);
        QCOMPARE(seen->text, QStringLiteral("System preset can't be changed"));
        QCOMPARE(seen->nameDialogs, 2);
        QVERIFY(SizeStore::instance().userRecord("Anna"));
        QCOMPARE(SizeStore::instance().userRecord("Anna")->Ct, 360.0);
    }

    void savingUnderAStandardNameIsRefused_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("name");
        QTest::newRow("146, current entry") << 0 << "44";
        // "58" is refused at 182 too: a standard name is refused at every height, not just the
        // current entry.
        QTest::newRow("182, another size") << 6 << "58";
    }
    void savingUnderAStandardNameIsRefused()
    {
        QFETCH(int, height);
        QFETCH(QString, name);
        ProbeDialog d;
        heights(d)->setCurrentIndex(height);
        select(d, "44");
        d.waist->setValue(36);
        auto seen = std::make_shared<Seen>();
        answerName(seen, name, [seen] { answerBox(seen, QMessageBox::Ok); });
        button(d, "pbSave")->click();
        QCOMPARE(seen->initialName, QStringLiteral("44"));
        QCOMPARE(seen->boxes, 1);
        QCOMPARE(seen->title, QStringLiteral("Orvanta"));
        QCOMPARE(seen->text, QStringLiteral("System preset can't be changed"));
        QVERIFY(SizeStore::instance().userPresetNames().isEmpty());
        // A refused save writes nothing.
        QVERIFY(settings().allKeys().isEmpty());
        QCOMPARE(d.panel->sizeName(), QStringLiteral("*44"));
        // The edits and the mark stay, so they are not lost.
        QVERIFY(d.panel->isModified());
    }

    void savingUnderANameWithASeparatorIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "Anna/summer";
        QTest::newRow("backslash") << "Anna\\summer";
    }
    void savingUnderANameWithASeparatorIsRefused()
    {
        QFETCH(QString, name);
        ProbeDialog d;
        // No entry was chosen, so the edit applies to the first entry, "40".
        d.waist->setValue(36);
        auto seen = std::make_shared<Seen>();
        answerName(seen, name, [seen] { answerBox(seen, QMessageBox::Ok); });
        button(d, "pbSave")->click();
        QCOMPARE(seen->title, QStringLiteral("Orvanta"));
        QCOMPARE(seen->text, QStringLiteral("Preset name can't contain \"/\" or \"\\\""));
        QVERIFY(SizeStore::instance().userPresetNames().isEmpty());
        QVERIFY(settings().allKeys().isEmpty());
        // Still only the ten standard sizes.
        QCOMPARE(sizes(d)->count(), 10);
    }

    void savingANewPresetSelectsIt()
    {
        ProbeDialog d;
        select(d, "44");
        d.waist->setValue(36);
        d.length->setValue(62.5);
        auto seen = std::make_shared<Seen>();
        answerName(seen, "Anna");
        button(d, "pbSave")->click();
        QCOMPARE(seen->nameDialogs, 1);
        QCOMPARE(d.panel->sizeName(), QStringLiteral("Anna"));
        // The new preset goes after the sizes; "44" keeps index 2.
        QCOMPARE(sizes(d)->itemText(2), QStringLiteral("44"));
        QVERIFY(!d.panel->isModified());
        QVERIFY(button(d, "pbDelete")->isEnabled());
        QCOMPARE(d.waist->value(), 36.0);
        QCOMPARE(d.length->value(), 62.5);

        SizeStore fresh; // what the next start of the program reads
        QVERIFY(fresh.userRecord("Anna"));
        QCOMPARE(fresh.userRecord("Anna")->Ct, 360.0);
        // 62.5 cm of length is stored as Du_skirt 625 mm.
        QCOMPARE(fresh.userRecord("Anna")->Du_skirt, 625.0);
        // Dst was not edited, so it keeps 146/44's 365 + 2 = 367.
        QCOMPARE(fresh.userRecord("Anna")->Dst, 367.0); // 146/44, the entry the values came from
    }

    void savingAnEditedUserPresetUnderItsOwnName()
    {
        SizeStore::instance().saveUserPreset("Anna", preset(310));
        ProbeDialog d;
        select(d, "Anna");
        d.waist->setValue(32);
        auto seen = std::make_shared<Seen>();
        answerName(seen, "Anna");
        button(d, "pbSave")->click();
        QCOMPARE(seen->initialName, QStringLiteral("Anna"));
        QCOMPARE(d.panel->sizeName(), QStringLiteral("Anna"));
        // Ten sizes plus the one preset; saving under its own name adds no second entry.
        QCOMPARE(sizes(d)->count(), 11);
        QCOMPARE(SizeStore::instance().userRecord("Anna")->Ct, 320.0);
        // Du_skirt keeps the preset's 640, not the standard value.
        QCOMPARE(SizeStore::instance().userRecord("Anna")->Du_skirt, 640.0);
    }

    // Cancelling (or an empty name) saves nothing; the values stay edited and marked, so a
    // later change of entry still offers to save them.
    void cancellingTheNameDialogSavesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << QString();
        QTest::newRow("empty name") << "";
    }
    void cancellingTheNameDialogSavesNothing()
    {
        QFETCH(QString, answer);
        ProbeDialog d;
        select(d, "44");
        d.waist->setValue(36);
        auto seen = std::make_shared<Seen>();
        answerName(seen, answer);
        button(d, "pbSave")->click();
        QCOMPARE(seen->nameDialogs, 1);
        QVERIFY(SizeStore::instance().userPresetNames().isEmpty());
        QVERIFY(settings().allKeys().isEmpty());
        QCOMPARE(sizes(d)->count(), 10);
        QCOMPARE(d.panel->sizeName(), QStringLiteral("*44"));
        QCOMPARE(d.waist->value(), 36.0);

        // The values are still marked, so leaving the entry asks about them.
        answerBox(seen, QMessageBox::No);
        select(d, "40");
        QCOMPARE(seen->boxes, 1);
        QCOMPARE(seen->text, QStringLiteral("Current param was modified"));
    }

    void deleteIsEnabledOnlyOnAUserPreset()
    {
        SizeStore::instance().saveUserPreset("Anna", preset(310));
        ProbeDialog d;
        select(d, "Anna");
        QVERIFY(button(d, "pbDelete")->isEnabled());
        QCOMPARE(d.waist->value(), 31.0);
        select(d, "44");
        QVERIFY(!button(d, "pbDelete")->isEnabled());
        select(d, "Anna");
        // Index 2 is height 158; the refill selects "40", so Delete turns off again.
        heights(d)->setCurrentIndex(2); // the refill selects the first standard size
        QCOMPARE(d.panel->sizeName(), QStringLiteral("40"));
        QVERIFY(!button(d, "pbDelete")->isEnabled());
    }

    void deleteRemovesThePreset_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteRemovesThePreset()
    {
        QFETCH(bool, confirm);
        SizeStore::instance().saveUserPreset("Anna", preset(310));
        SizeStore::instance().saveUserPreset("Zoe", preset(300));
        ProbeDialog d;
        select(d, "Anna");
        auto seen = std::make_shared<Seen>();
        // Whatever the answer, only one confirmation box is expected.
        answerBox(seen, confirm ? QMessageBox::Yes : QMessageBox::No);
        button(d, "pbDelete")->click();
        QCOMPARE(seen->title, QStringLiteral("Remove preset"));
        QCOMPARE(seen->text, QStringLiteral("Remove the preset \"Anna\"?"));
        QCOMPARE(sizes(d)->findData("Anna") >= 0, !confirm);
        QCOMPARE(SizeStore::instance().userRecord("Anna") != nullptr, !confirm);
        // Zoe's group remains either way.
        QCOMPARE(settings().childGroups().isEmpty(), false);
        QCOMPARE(settings().contains("measure/Anna/Ct"), !confirm);
        if (confirm) {
            // With a later entry after the deleted one, that entry is selected and loaded.
            QCOMPARE(d.panel->sizeName(), QStringLiteral("Zoe")); // the next entry, loaded
            QCOMPARE(d.waist->value(), 30.0);
            QVERIFY(button(d, "pbDelete")->isEnabled());
            // A refill after the deletion no longer lists Anna.
            heights(d)->setCurrentIndex(1);
            QCOMPARE(sizes(d)->findData("Anna"), -1);
        }
    }

    // Deleting an edited preset does not offer to save the edits back under the deleted name.
    void deletingAnEditedPresetDoesNotAskToSaveIt()
    {
        SizeStore::instance().saveUserPreset("Anna", preset(310));
        ProbeDialog d;
        select(d, "Anna");
        d.waist->setValue(32);
        auto seen = std::make_shared<Seen>();
        answerBox(seen, QMessageBox::Yes);
        button(d, "pbDelete")->click();
        // The one box is the delete confirmation; no save question comes first.
        QCOMPARE(seen->boxes, 1);
        QVERIFY(!SizeStore::instance().userRecord("Anna"));
        // Anna was the last entry, so the selection goes to the entry before it, the last standard
        // size.
        QCOMPARE(d.panel->sizeName(), QStringLiteral("58"));
        QVERIFY(!d.panel->isModified());
    }

    // After a height change the entry the refill selected is the one an edit marks and a
    // later change of entry unmarks.
    void heightChangeMarksTheEntryItSelected()
    {
        ProbeDialog d;
        select(d, "50");
        heights(d)->setCurrentIndex(1); // 152
        QCOMPARE(d.panel->sizeName(), QStringLiteral("40"));
        // 152/40 is h 1, s 0: 304 - 6 = 298 mm.
        QCOMPARE(d.waist->value(), 29.8); // 152/40: 304 - 6
        d.waist->setValue(30);
        QCOMPARE(d.panel->sizeName(), QStringLiteral("*40"));
        auto seen = std::make_shared<Seen>();
        answerBox(seen, QMessageBox::No);
        // Answering No leaves the edit unsaved and clears the mark from every entry.
        select(d, "44");
        QCOMPARE(seen->boxes, 1);
        for (int i = 0; i < sizes(d)->count(); ++i)
            QCOMPARE(sizes(d)->itemText(i), sizes(d)->itemData(i).toString());
    }

    void heightChangeWhileModifiedAsks()
    {
        ProbeDialog d;
        select(d, "44");
        d.waist->setValue(36);
        auto seen = std::make_shared<Seen>();
        answerBox(seen, QMessageBox::Yes, [seen] { answerName(seen, "Anna"); });
        // Changing height asks about the edit before the list is refilled.
        heights(d)->setCurrentIndex(4); // 170
        QCOMPARE(seen->boxes, 1);
        QCOMPARE(SizeStore::instance().userRecord("Anna")->Ct, 360.0);
        // The preset saved during the switch appears at the end of the refilled list.
        QCOMPARE(entryTexts(sizes(d)).last(), QStringLiteral("Anna"));
        // 170/40 is h 4, s 0: 304 - 24 = 280 mm.
        QCOMPARE(d.waist->value(), 28.0); // 170/40: 304 - 24 mm
        QVERIFY(!d.panel->isModified());
    }

    // The height is the store's: another panel's lookups follow the height chosen last.
    void aSavedPresetReachesOtherPanelsOnTheirNextRefill()
    {
        ProbeDialog first;
        ProbeDialog second;
        // No entry selected, so the edit is made on "40" at 146.
        first.waist->setValue(36);
        auto seen = std::make_shared<Seen>();
        answerName(seen, "Anna");
        first.panel->findChild<QPushButton *>("pbSave")->click();
        // The second panel's list is not refilled by the first panel's save.
        QCOMPARE(sizes(second)->findData("Anna"), -1);
        heights(second)->setCurrentIndex(1);
        // A height change refills the list from the store, which now holds Anna.
        QVERIFY(sizes(second)->findData("Anna") >= 0);
        ProbeDialog third;
        // A panel opened after the save lists the preset from the start.
        QVERIFY(sizes(third)->findData("Anna") >= 0);
    }
};

QTEST_MAIN(TestStandartSizes)
#include "tst_standartsizes.moc"
