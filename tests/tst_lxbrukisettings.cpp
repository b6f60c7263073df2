// Tests of the women's trousers' parameter dialog and of drafting the trousers through it:
// the form, its texts, the measurements it refuses, presets, the menu road and the command line.
#include "app/mainwindow.h"
#include "garments/womenstrousers/lxbruki.h"
#include "garments/womenstrousers/lxbrukisettings.h"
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

#include <memory>

using testsupport::onNextModal;

namespace {

using testsupport::Catalogue;
using testsupport::child;
using testsupport::clickOk;
using testsupport::field;
using testsupport::runDialog;

void choose(QWidget *dialog, const char *box, const QString &text)
{
    testsupport::choose(child<QComboBox>(dialog, box), text);
}


const QString presetName = QStringLiteral("trousers test preset");

} // namespace

class TestLxBrukiSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void form();
    void texts_data();
    void texts();
    void standardSizeThroughThePanel();
    void refusals_data();
    void refusals();
    void savingAPresetKeepsWhatTheDialogDoesNotShow();
    void closingFromTheFrameOffersToSaveEdits();
    void menuOpensTheTrousersInATab();
    void commandLineExportsEveryFormat();

private:
    testsupport::PrivateSettings settings;
};

void TestLxBrukiSettings::initTestCase()
{
    QVERIFY(settings.isValid());
    testsupport::PrivateSettings::clearPresets(true);
}

void TestLxBrukiSettings::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// 385 x 262; the panel, the five rows (label right-aligned left of its field) and the
// centred OK/Cancel; fields in centimetres with one decimal; tab order top to bottom.
void TestLxBrukiSettings::form()
{
    lxBrukiSettings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("lxBrukiSettings"));
    QCOMPARE(dialog.size(), QSize(385, 262));
    auto *outer = child<QGridLayout>(&dialog, "gridLayout_2");
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    QCOMPARE(outer->itemAtPosition(1, 0)->layout(), child<QGridLayout>(&dialog, "gridLayout"));
    auto *buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(buttons->centerButtons());

    const QList<testsupport::FormRow> rows{{"label_5", "dsbDbk"}, {"label_4", "dsbCt"}, {"label_3", "dsbCb"},
                                           {"label_2", "dsbDbb"}, {"label", "dsbSHn"}};
    QString mismatch;
    QVERIFY2(testsupport::checkRows(&dialog, child<QGridLayout>(&dialog, "gridLayout"), rows, {}, &mismatch),
             qPrintable(mismatch));
    QList<QWidget *> stops;
    for (const testsupport::FormRow &row : rows)
        stops << field(&dialog, QLatin1String(row.field));
    QVERIFY(testsupport::tabVisits(stops << buttons));
}

void TestLxBrukiSettings::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const QString en = QStringLiteral(":/translations/velmora_en.qm");
    const QString ru = QStringLiteral(":/translations/velmora_ru.qm");
    QTest::newRow("source title") << QString() << "lxBrukiSettings" << "lxBrukiSettings" << "";
    QTest::newRow("en title") << en << "lxBrukiSettings" << "Basic trousers" << "";
    QTest::newRow("en Dbk") << en << "label_5" << "Knee Length <i>(KL)</i>" << " The distance from waistline to knee";
    QTest::newRow("en Ct") << en << "label_4" << "Half waist <i>(WC)</i>"
        << "Half waist. You should measure the narrowest part of the waist.<br> Mark the half number down on paper";
    QTest::newRow("en SHn") << en << "label" << "Half bottom width <i>(WTB)</i>"
        << "The desired width of pants at the bottom of the ankle.<br>Mark the half number down on paper";
    QTest::newRow("ru title") << ru << "lxBrukiSettings" << "Основа классических женских брюк" << "";
    QTest::newRow("ru Dbk") << ru << "label_5" << "Расстояние от талии до колена <i>(Дтк)</i>"
        << "Расстояние от линии талии до коленной чашки";
    QTest::newRow("ru Cb") << ru << "label_3" << "Полуобхват бедер <i>(Сб)</i>"
        << "Полуобхват бедер измеряют горизонтально по наиболее <br>выступающим точкам ягодиц, учитывая "
           "выпуклость живота.<br> Мерку записывают в половинном размере";
    QTest::newRow("ru Dbb") << ru << "label_2" << "Длина сбоку <i>(Дсб)</i>"
        << "Расстояние от линии талии до пола сбоку,<br> измеряем от талии по боковой поверхности бедра<br> "
           "через наиболее выступающую область бедра<br> и далее вертикально до пола";
}

void TestLxBrukiSettings::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    std::unique_ptr<Catalogue> language;
    if (!catalogue.isEmpty()) {
        language = std::make_unique<Catalogue>(catalogue);
        QVERIFY(language->loaded);
    }
    lxBrukiSettings dialog;
    if (widget == QLatin1String("lxBrukiSettings")) {
        QCOMPARE(dialog.windowTitle(), text);
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// A new pattern starts with 146/40 (Ct 304, Cb 420, Dbk 499, Dbb 921, SHn 164); choosing
// 164/44 gives Ct 328, Cb 460, Dbk 572, Dbb 1054, SHn 183 and the eases keep their defaults.
void TestLxBrukiSettings::standardSizeThroughThePanel()
{
    lxBruki lekalo;
    QCOMPARE(lekalo.currentSettings().Dbk, 499.0);
    QCOMPARE(lekalo.currentSettings().SHn, 164.0);
    QCOMPARE(lekalo.sizeName(), QStringLiteral("40"));
    QVERIFY(lekalo.boundingRect().isEmpty());   // nothing is drafted before the dialog is accepted

    QCOMPARE(runDialog(lekalo, [](lxBrukiSettings *d) {
                 choose(d, "cbHeight", QStringLiteral("164"));
                 choose(d, "cbSize", QStringLiteral("44"));
             }),
             1);
    const lxBrukiSetting_c &s = lekalo.currentSettings();
    QCOMPARE(s.Ct, 328.0);
    QCOMPARE(s.Cb, 460.0);
    QCOMPARE(s.Dbk, 572.0);
    QCOMPARE(s.Dbb, 1054.0);
    QCOMPARE(s.SHn, 183.0);
    QCOMPARE(s.Pb, 10.0);
    QCOMPARE(s.Pt, 0.0);
    // S = 470, w = 245: the crotch line and the hem of the front.
    QCOMPARE(lekalo.front()->points[1].name, QStringLiteral("Y1"));
    QCOMPARE(lekalo.front()->points[1].y, 245.0);
    QVERIFY(lekalo.annotation()->toPlainText().startsWith(QStringLiteral("44 - ")));
    QVERIFY(!lekalo.icon().pixmap(16, 16).isNull());
}

// Measurements each above zero that no sound pair of pieces fits are refused with the field
// named; the values just inside each limit are drafted.
//   Hips: the front darts overlap from Cb = 2.5 Ct + 115 (Ct 38 cm: 106.5 cm); the back waist
//   has no real root from Cb = 5 Ct + 490 (Ct 30 cm: 199 cm), which lies beyond the first limit.
//   Knee: below the crotch line (Cb 52 cm: (520 + 10)/2 + 10 = 275 mm) and above the hem.
void TestLxBrukiSettings::refusals_data()
{
    QTest::addColumn<QVector<double>>("values");   // Dbk, Ct, Cb, Dbb, SHn in centimetres
    QTest::addColumn<QString>("warning");          // empty: accepted

    QTest::newRow("hips at the dart limit") << QVector<double>{60, 38, 106.5, 105, 24}
        << "полуобхват бедер (Cb): less than 106.5 cm: with a half waist of 38 cm";
    QTest::newRow("hips just inside") << QVector<double>{60, 38, 106, 105, 24} << "";
    QTest::newRow("hips 5 Ct + 48.1") << QVector<double>{100, 30, 198.1, 120, 24}
        << "полуобхват бедер (Cb): less than 86.5 cm";
    QTest::newRow("hips at the back waist's root") << QVector<double>{120, 30, 199, 150, 24}
        << "полуобхват бедер (Cb): less than 86.5 cm";
    QTest::newRow("knee on the crotch line") << QVector<double>{27.5, 38, 52, 100, 24}
        << "Длина брюк до колена (Dbk): more than 27.5 cm";
    QTest::newRow("knee just below it") << QVector<double>{28, 38, 52, 100, 24} << "";
    QTest::newRow("knee on the hem") << QVector<double>{100, 38, 52, 100, 24}
        << "Длина брюк до колена (Dbk): less than 100 cm";
    QTest::newRow("knee below the hem") << QVector<double>{101, 38, 52, 100, 24}
        << "Длина брюк до колена (Dbk): less than 100 cm";
    QTest::newRow("knee just above it") << QVector<double>{99.5, 38, 52, 100, 24} << "";
}

void TestLxBrukiSettings::refusals()
{
    QFETCH(QVector<double>, values);
    QFETCH(QString, warning);

    lxBruki lekalo;
    const char *boxes[] = {"dsbDbk", "dsbCt", "dsbCb", "dsbDbb", "dsbSHn"};
    QMap<QString, double> fields;
    for (int i = 0; i < 5; ++i)
        fields.insert(QLatin1String(boxes[i]), values[i]);
    if (warning.isEmpty()) {
        QCOMPARE(runDialog(lekalo, [&](lxBrukiSettings *d) {
                     for (auto it = fields.cbegin(); it != fields.cend(); ++it)
                         field(d, it.key())->setValue(it.value());
                 }),
                 1);
        QCOMPARE(lekalo.currentSettings().Cb, values[2] * 10);
        QVERIFY(!lekalo.front()->outline.isEmpty());
        return;
    }
    const QString key = warning.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
    const testsupport::Refused r = testsupport::offerRefused(lekalo, fields, QStringLiteral("dsb") + key);
    QCOMPARE(r.result, 0);
    QVERIFY(r.seen && r.seen->seen);
    QCOMPARE(r.seen->title, QStringLiteral("Wrong parameters"));
    QVERIFY2(r.seen->text.startsWith(warning), qPrintable(r.seen->text));
    QVERIFY(r.stayedOpen);
    QVERIFY(r.style.contains(QStringLiteral("255, 0, 0")));
    QVERIFY(lekalo.front()->outline.isEmpty());   // refused, then cancelled: nothing drafted
}
// Saved over a user preset that carries eases and girths the dialog does not show: the five
// fields change, the rest stays as it was.
void TestLxBrukiSettings::savingAPresetKeepsWhatTheDialogDoesNotShow()
{
    measure_c mine = *SizeStore::instance().standardRecord(QStringLiteral("40"));
    mine.Pt_platye = 20;
    mine.Pb_platye = 30;
    mine.Oshik = 240;
    mine.Ob = 560;
    mine.Ok = 350;
    SizeStore::instance().saveUserPreset(presetName, mine);

    lxBruki lekalo;
    runDialog(lekalo, [](lxBrukiSettings *d) {
        choose(d, "cbSize", presetName);
        field(d, "dsbDbk")->setValue(58.5);
        field(d, "dsbSHn")->setValue(21.5);
        onNextModal([](QWidget *w) {
            auto *ask = qobject_cast<QInputDialog *>(w);
            if (!ask) {
                qobject_cast<QDialog *>(w)->reject();
                return;
            }
            ask->setTextValue(presetName);
            ask->accept();
        });
        child<QPushButton>(d, "pbSave")->click();
    });

    SizeStore fresh;   // read back from the settings store
    const measure_c *stored = fresh.userRecord(presetName);
    QVERIFY(stored);
    QCOMPARE(stored->Dbk, 585.0);
    QCOMPARE(stored->SHn, 215.0);
    QCOMPARE(stored->Ct, mine.Ct);
    QCOMPARE(stored->Pt_platye, 20.0);
    QCOMPARE(stored->Pb_platye, 30.0);
    QCOMPARE(stored->Oshik, 240.0);
    QCOMPARE(stored->Ob, 560.0);
    QCOMPARE(stored->Ok, 350.0);
    // The construction still uses its own eases, not the dress eases of the preset.
    QCOMPARE(lekalo.currentSettings().Pb, 10.0);
    QCOMPARE(lekalo.currentSettings().Dbk, 585.0);
    SizeStore::instance().removeUserPreset(presetName);
}

// Closed from its frame after an edit, the dialog offers to save; closing the tab closes the
// hidden dialog without asking anything.
void TestLxBrukiSettings::closingFromTheFrameOffersToSaveEdits()
{
    lxBruki lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    const int result = runDialog(lekalo, [&seen](lxBrukiSettings *d) {
        field(d, "dsbCt")->setValue(36);
        seen = testsupport::answerNextMessageBox(QMessageBox::No);
        d->close();
    });
    QCOMPARE(result, 0);
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->text, QStringLiteral("Current param was modified"));

    // Still modified (the answer was No), but hidden: nothing is asked.
    QVERIFY(lekalo.settingsDialog()->presets()->isModified());
    bool asked = false;
    onNextModal(
        [&asked](QWidget *w) {
            asked = true;
            if (auto *box = qobject_cast<QMessageBox *>(w))
                box->done(QMessageBox::No);
        },
        200);
    lekalo.closeSettings();
    QTest::qWait(300);
    QVERIFY(!asked);
}

void TestLxBrukiSettings::menuOpensTheTrousersInATab()
{
    MainWindow window;
    QAction *open = child<QAction>(&window, "action_Bruki");
    QVERIFY(open->isVisible());
    QVERIFY(!open->icon().isNull());
    onNextModal([](QWidget *w) { clickOk(w); });
    open->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("40 - Классические брюки"));
    QVERIFY(!tabs->tabIcon(0).pixmap(16, 16).isNull());
    auto *lekalo = qobject_cast<lxBruki *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));
    const QPointF placed = lekalo->annotation()->pos();

    onNextModal([](QWidget *w) {
        field(w, "dsbDbb")->setValue(110);
        clickOk(w);
    });
    child<QAction>(&window, "actionShow_options")->trigger();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(lekalo->currentSettings().Dbb, 1100.0);
    QCOMPARE(lekalo->boundingRect().bottom(), 1105.0);   // the back hem is 5 lower at the crease
    QCOMPARE(lekalo->annotation()->pos(), placed);
    window.close();
}

// Every format, and --set by the fields' keys; a refused value fails with the field named.
void TestLxBrukiSettings::commandLineExportsEveryFormat()
{
    QTemporaryDir dir;
    for (const char *format : {"pdf", "svg", "json"}) {
        const QString out = dir.filePath(QStringLiteral("w.") + QLatin1String(format));
        const testsupport::Run run = testsupport::runOrvanta(
            {"export", "trousers-women", "--height", "164", "--size", "44", "--set", "Dbk=60", "-o", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(QFileInfo(out).size() > 0, qPrintable(run.err));
    }
    QFile json(dir.filePath(QStringLiteral("w.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject draft = QJsonDocument::fromJson(json.readAll()).object();
    const QJsonArray pieces = draft.value("pieces").toArray();
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(draft.value("parameters").toObject().value("Dbk").toDouble(), 600.0);
    // K = (m, Dbk) with m = 0.3 (460 + 10) - 5 = 136.
    bool found = false;
    for (const QJsonValue &p : pieces.at(0).toObject().value("points").toArray()) {
        if (p.toObject().value("name").toString() == QLatin1String("K")) {
            QCOMPARE(p.toObject().value("x").toDouble(), 136.0);
            QCOMPARE(p.toObject().value("y").toDouble(), 600.0);
            found = true;
        }
    }
    QVERIFY(found);

    const QString refused = dir.filePath(QStringLiteral("refused.pdf"));
    const testsupport::Run run = testsupport::runOrvanta({"export", "trousers-women", "--set", "Dbk=20", "-o", refused});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains(QStringLiteral("(Dbk)")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(refused));
}

QTEST_MAIN(TestLxBrukiSettings)
#include "tst_lxbrukisettings.moc"
