// Tests of the knitted dress's parameter dialog and of drafting the dress through it: the form,
// its texts, the shapes it refuses, presets, the menu road into a tab and the command line.
#include "app/mainwindow.h"
#include "garments/knitteddress/lxplatyetrikotaz.h"
#include "garments/knitteddress/lxpltrikotazsettings.h"
#include "measure/exdblspinbox.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"
#include "support/formhelpers.h"
#include "support/garmentdialog.h"
#include "support/modal.h"
#include "view/lxtabwidget.h"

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

// The hand-worked dress of the construction tests, in centimetres as the dialog shows it:
// waist line 40, hip line 60.5, bust line 19, shoulder point 16 from the fold and 1.6 below
// the top line.
const QMap<QString, double> handWorked{{"dsbCsh", 15},   {"dsbCg", 45},   {"dsbCt", 35},
                                       {"dsbCb", 50},    {"dsbDst2", 41}, {"dsbVprz", 20},
                                       {"dsbSHpl", 16.5}, {"dsbVpk", 41.6}, {"dsbDu", 90}};

void fill(QWidget *dialog, const QMap<QString, double> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        field(dialog, it.key())->setValue(it.value());
}

const QString presetName = QStringLiteral("knitted dress test preset");

} // namespace

class TestLxPlTrikotazSettings : public QObject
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
    void refusesShapesThatCannotBeDrawn_data();
    void refusesShapesThatCannotBeDrawn();
    void refusalInRussian();
    void savingAPresetWritesTheDressFields();
    void closingFromTheFrameEndsAsCancel();
    void menuOpensTheDressInATabAndOptionsRedraftsIt();
    void cancelledFromTheMenuLeavesNothingBehind();
    void commandLineExports_data();
    void commandLineExports();
    void commandLineRefusesAShortShoulderSlope();
};

void TestLxPlTrikotazSettings::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLxPlTrikotazSettings::cleanupTestCase()
{
    SizeStore::instance().removeUserPreset(presetName);
}

void TestLxPlTrikotazSettings::formLayout()
{
    lxPlTrikotazSettings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("lxPlTrikotazSettings"));
    QCOMPARE(dialog.size(), QSize(350, 387));
    QCOMPARE(dialog.presets()->objectName(), QStringLiteral("presets"));
    auto *outer = child<QGridLayout>(&dialog, "gridLayout_2");
    QCOMPARE(outer->itemAtPosition(0, 0)->widget(), dialog.presets());
    QCOMPARE(outer->itemAtPosition(1, 0)->layout(), child<QGridLayout>(&dialog, "gridLayout"));
    auto *buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(outer->itemAtPosition(2, 0)->widget(), buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons->orientation(), Qt::Horizontal);
    QVERIFY(buttons->centerButtons());
}

void TestLxPlTrikotazSettings::fields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");

    const char *const rows[][2] = {{"dsbCsh", "label_6"},  {"dsbCg", "label_5"},   {"dsbCt", "label_4"},
                                   {"dsbCb", "label_3"},   {"dsbDst2", "label_2"}, {"dsbSHpl", "label"},
                                   {"dsbVprz", "label_7"}, {"dsbVpk", "label_15"}, {"dsbDu", "label_8"}};
    for (int i = 0; i < 9; ++i)
        QTest::newRow(rows[i][0]) << rows[i][0] << rows[i][1] << i;
}

void TestLxPlTrikotazSettings::fields()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(int, row);

    lxPlTrikotazSettings dialog;
    ExDblSpinBox *spin = field(&dialog, box);
    QCOMPARE(spin->decimals(), 1);
    QCOMPARE(spin->minimum(), 0.0);
    QCOMPARE(spin->maximum(), 999.0);
    QCOMPARE(spin->singleStep(), 0.5);
    QCOMPARE(spin->maximumSize(), QSize(75, 25));
    auto *grid = child<QGridLayout>(&dialog, "gridLayout");
    auto *text = child<QLabel>(&dialog, qPrintable(label));
    QCOMPARE(grid->itemAtPosition(row, 0)->widget(), text);
    QCOMPARE(grid->itemAtPosition(row, 1)->widget(), spin);
    QCOMPARE(text->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void TestLxPlTrikotazSettings::tabOrder()
{
    lxPlTrikotazSettings dialog;
    QList<QWidget *> stops;
    for (const char *name : {"dsbCsh", "dsbCg", "dsbCt", "dsbCb", "dsbDst2", "dsbSHpl", "dsbVprz", "dsbVpk", "dsbDu"})
        stops << field(&dialog, QLatin1String(name));
    stops << child<QDialogButtonBox>(&dialog, "buttonBox");
    QVERIFY(testsupport::tabVisits(stops));
}

void TestLxPlTrikotazSettings::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const QString en = QStringLiteral(":/translations/velmora_en.qm");
    const QString ru = QStringLiteral(":/translations/velmora_ru.qm");
    QTest::newRow("source title") << QString() << "title" << "Trokotaz platye" << "";
    QTest::newRow("en title") << en << "title" << "Knitted Dress" << "";
    QTest::newRow("ru title") << ru << "title" << "Основа платья из трикотажа" << "";
    // A half girth is named as one.
    QTest::newRow("en Csh") << en << "label_6" << "Half neck <i>(NC)</i>"
        << "Wrap the measuring tape around the neck, beginning at the place where the neck meets shoulders.<br>"
           "Note the measured half number";
    QTest::newRow("ru Csh") << ru << "label_6" << "Полуобхват шеи <i>(Сш)</i>"
        << "Полуобхват шеи измеряют по ее основанию. <br> Мерку записывают в половинном размере";
    QTest::newRow("en SHpl") << en << "label" << "Half shoulder width <i>(BShW)</i>"
        << "Back Shoulder Width.<br> Extend the tape measure <br>from the outer edge of the right shoulder <br>"
           "to the outer edge of the left shoulder.<br> Keep the tape parallel to the floor.<br> Note the half "
           "number down on paper";
    // Measured from the neck base as the Russian says, not from the seventh vertebra.
    QTest::newRow("en Vprz") << en << "label_7" << "Armhole Height Back <i>(AHB)</i>"
        << "Measure from the highest point of the shoulder seam at the base of the neck<br> down to the horizontal "
           "line through the back corners of the armpits.<br> Mark the whole number down on paper";
    QTest::newRow("ru Vprz") << ru << "label_7" << "Высота проймы сзади <i>(Впр)</i>"
        << "Измеряют от высшей точки проектируемого <br> плечевого шва у основания шеи до горизонтали, <br> "
           "проходящей на уровне задних углов подмышечных впадин ";
    QTest::newRow("ru Vpk") << ru << "label_15" << "Высота плеча косая <i>(Впк)</i>"
        << "Расстояние от точки пересечения линии талии<br> с позвоночником до плечевой точки";
    QTest::newRow("ru Du") << ru << "label_8" << "Длина изделия <i>(Ди)</i>"
        << "Измеряют от седьмого (выступающего) шейного позвонка<br> до требуемой длины. Мерку записывают полностью";
}

void TestLxPlTrikotazSettings::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    Catalogue language(catalogue);
    QVERIFY(language.loaded);
    lxPlTrikotazSettings dialog;
    if (widget == QLatin1String("title")) {
        QCOMPARE(dialog.windowTitle(), text);
        return;
    }
    auto *label = child<QLabel>(&dialog, qPrintable(widget));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
}

// A new dress starts with the panel's first entry, height 146 and size 40: Csh 164, Cg 400,
// Ct 304, Cb 420, Dst2 390, Vprz 187, SHpl 168, Vpk 394 and the dress length 850.
void TestLxPlTrikotazSettings::startsWithTheFirstPreset()
{
    lxPlatyeTrikotaz lekalo;
    const lxPlTrikotaz_setting_c &s = lekalo.currentSettings();
    QCOMPARE(s.Csh, 164.0);
    QCOMPARE(s.Cg, 400.0);
    QCOMPARE(s.Ct, 304.0);
    QCOMPARE(s.Cb, 420.0);
    QCOMPARE(s.Dst2, 390.0);
    QCOMPARE(s.Vprz, 187.0);
    QCOMPARE(s.SHpl, 168.0);
    QCOMPARE(s.Vpk, 394.0);
    QCOMPARE(s.Du, 850.0);
    QCOMPARE(s.Dst, 0.0);   // the dialog does not show it
    QCOMPARE(lekalo.sizeName(), QStringLiteral("40"));
    QVERIFY(lekalo.boundingRect().isEmpty());   // nothing is drafted before the dialog is accepted
    QVERIFY(!lekalo.icon().pixmap(32, 32).isNull());
}

// Each row starts from the hand-worked dress (waist line yT = 400, hip line yB = 605, bust
// line yG = 190, shoulder point xs = 160 from the fold), breaks it with `bad`, expects OK to
// be refused naming `refused` and the least value that works, then OK to accept `fixed`.
void TestLxPlTrikotazSettings::refusesShapesThatCannotBeDrawn_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("bad");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fixed");

    // Vpk 15 < xs 16 cm: no shoulder point at all (the square root of a negative number).
    // The least Vpk that lifts the shoulder point above the bust line:
    // sqrt(160^2 + (400 - 190)^2) = sqrt(69700) = 264.008 mm, so 26.5 cm.
    QTest::newRow("shoulder slope shorter than the shoulder's distance from the fold")
        << "dsbVpk" << 15.0 << "dsbVpk"
        << "Высота плеча косая (Vpk): at least 26.5 cm: the oblique shoulder height must be longer than the "
           "shoulder point's distance from the fold, 16 cm"
        << 26.5;
    // Vpk = xs: the shoulder point lies on the fold's waist line, s = 0.
    QTest::newRow("shoulder slope as long as the shoulder's distance") << "dsbVpk" << 16.0 << "dsbVpk"
        << "Высота плеча косая (Vpk): at least 26.5 cm: the shoulder point must lie above the bust line" << 26.5;
    // Vpk 26.4: s = sqrt(264^2 - 160^2) = sqrt(44096) = 209.99, the shoulder point 190.01 down,
    // just below the bust line at 190.
    QTest::newRow("shoulder point just below the bust line") << "dsbVpk" << 26.4 << "dsbVpk"
        << "Высота плеча косая (Vpk): at least 26.5 cm: the shoulder point must lie above the bust line" << 26.5;
    // Dst2 20 = Vprz 20: the waist line 190 is the bust line.
    QTest::newRow("waist on the bust line") << "dsbDst2" << 20.0 << "dsbDst2"
        << "длина спины до талии 2 (Dst2): at least 20.1 cm: the waist must lie below the bust line" << 20.1;
    // Du 60.5: the hem on the hip line 605.
    QTest::newRow("hem on the hip line") << "dsbDu" << 60.5 << "dsbDu"
        << "Длина изделия (Du): at least 60.6 cm: the hem must lie below the hip line" << 60.6;
    QTest::newRow("hem above the hip line") << "dsbDu" << 40.0 << "dsbDu"
        << "Длина изделия (Du): at least 60.6 cm: the hem must lie below the hip line" << 60.6;
}

void TestLxPlTrikotazSettings::refusesShapesThatCannotBeDrawn()
{
    QFETCH(QString, box);
    QFETCH(double, bad);
    QFETCH(QString, refused);
    QFETCH(QString, text);
    QFETCH(double, fixed);

    lxPlatyeTrikotaz lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    bool stayedOpen = false;
    QString style;
    const int result = runDialog(lekalo, [&](lxPlTrikotazSettings *dialog) {
        fill(dialog, handWorked);
        field(dialog, box)->setValue(bad);
        seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        clickOk(dialog);   // returns once the warning is answered
        stayedOpen = dialog->isVisible();
        style = field(dialog, refused)->styleSheet();
        field(dialog, refused)->setValue(fixed);
    });
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Wrong parameters"));
    QCOMPARE(seen->text, text);
    QVERIFY(stayedOpen);
    QVERIFY(style.contains(QStringLiteral("255, 0, 0")));

    // The least value accepted: a finite, closed draft.
    QCOMPARE(result, 1);
    for (const LXLekaloItem *piece : {lekalo.back(), lekalo.front()}) {
        const QPainterPath &outline = piece->outline;
        QVERIFY(!outline.isEmpty());
        for (int i = 0; i < outline.elementCount(); ++i)
            QVERIFY(std::isfinite(outline.elementAt(i).x) && std::isfinite(outline.elementAt(i).y));
        const QList<QPolygonF> polygons = outline.toSubpathPolygons();
        QCOMPARE(polygons.size(), 1);
        QCOMPARE(polygons.first().first(), polygons.first().last());
    }
}

// The same refusal in Russian: the field's Russian label and key, the reason in Russian.
void TestLxPlTrikotazSettings::refusalInRussian()
{
    Catalogue language(QStringLiteral(":/translations/velmora_ru.qm"));
    QVERIFY(language.loaded);
    lxPlatyeTrikotaz lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    runDialog(lekalo, [&](lxPlTrikotazSettings *dialog) {
        fill(dialog, handWorked);
        field(dialog, QStringLiteral("dsbDu"))->setValue(50);
        seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        clickOk(dialog);
        dialog->reject();
    });
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Ошибочные размеры"));
    QCOMPARE(seen->text, QStringLiteral("Длина изделия (Ди) (Du): не меньше 60.6 см: низ платья должен лежать ниже линии бедер"));
}

// Save in the panel: the preset holds the nine values under the measurements they come from
// (the length as the dress length); the preset's Dst, which the dialog does not show, and
// every other measurement stay as they were in the entry the values were edited from.
void TestLxPlTrikotazSettings::savingAPresetWritesTheDressFields()
{
    SizeStore::instance().removeUserPreset(presetName);
    lxPlatyeTrikotaz lekalo;
    runDialog(lekalo, [](lxPlTrikotazSettings *dialog) {
        fill(dialog, handWorked);
        onNextModal([](QWidget *w) {
            auto *ask = qobject_cast<QInputDialog *>(w);
            if (!ask) {
                qobject_cast<QDialog *>(w)->reject();
                return;
            }
            ask->setTextValue(presetName);
            ask->accept();
        });
        child<QPushButton>(dialog, "pbSave")->click();
    });

    const measure_c *saved = SizeStore::instance().userRecord(presetName);
    QVERIFY(saved);
    QCOMPARE(saved->Cg, 450.0);   // kept in the running program
    SizeStore fresh;              // read back from the settings store
    const measure_c *stored = fresh.userRecord(presetName);
    QVERIFY(stored);
    QCOMPARE(stored->Csh, 150.0);
    QCOMPARE(stored->Ct, 350.0);
    QCOMPARE(stored->Cb, 500.0);
    QCOMPARE(stored->Dst2, 410.0);
    QCOMPARE(stored->Vprz, 200.0);
    QCOMPARE(stored->SHpl, 165.0);
    QCOMPARE(stored->Vpk, 416.0);
    QCOMPARE(stored->Du_platya, 900.0);
    // From the entry 146/40: Dst 365, skirt length 500, upper-arm girth 247.
    QCOMPARE(stored->Dst, 365.0);
    QCOMPARE(stored->Du_skirt, 500.0);
    QCOMPARE(stored->Op, 247.0);

    QCOMPARE(lekalo.sizeName(), presetName);
    QCOMPARE(lekalo.currentSettings().Vpk, 416.0);
}

// Closing the window from its frame ends as Cancel; edited values are offered for saving first.
void TestLxPlTrikotazSettings::closingFromTheFrameEndsAsCancel()
{
    lxPlatyeTrikotaz lekalo;
    std::shared_ptr<testsupport::MessageBoxSeen> asked;
    const int result = runDialog(lekalo, [&](lxPlTrikotazSettings *dialog) {
        field(dialog, QStringLiteral("dsbDu"))->setValue(99);
        asked = testsupport::answerNextMessageBox(QMessageBox::No);
        dialog->close();
    });
    QCOMPARE(result, 0);
    QVERIFY(asked && asked->seen);
    QCOMPARE(asked->text, QStringLiteral("Current param was modified"));
    QCOMPARE(lekalo.currentSettings().Du, 850.0);
    QVERIFY(lekalo.back()->outline.isEmpty());
}

void TestLxPlTrikotazSettings::menuOpensTheDressInATabAndOptionsRedraftsIt()
{
    MainWindow window;
    QAction *open = child<QAction>(&window, "actionTrikotaz");
    onNextModal([](QWidget *w) { clickOk(w); });
    open->trigger();
    lxTabWidget *tabs = window.tabWidget();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("40 - Трикотажное платье"));
    QVERIFY(!tabs->tabIcon(0).pixmap(16, 16).isNull());
    auto *lekalo = qobject_cast<lxPlatyeTrikotaz *>(tabs->currentLekalo());
    QVERIFY(lekalo);
    QVERIFY(lekalo->scene());
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));
    QVERIFY(lekalo->annotation()->toPlainText().startsWith(QStringLiteral("40 - Трикотажное платье")));
    const QPointF placed = lekalo->annotation()->pos();

    QAction *options = child<QAction>(&window, "actionShow_options");
    QVERIFY(options->isEnabled());
    onNextModal([](QWidget *w) {
        field(w, QStringLiteral("dsbDu"))->setValue(110);
        clickOk(w);
    });
    options->trigger();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(lekalo->currentSettings().Du, 1100.0);
    QCOMPARE(lekalo->boundingRect().bottom(), 1100.0);
    QVERIFY(lekalo->scene()->sceneRect().contains(lekalo->boundingRect()));
    QCOMPARE(lekalo->annotation()->pos(), placed);
    window.close();
}

void TestLxPlTrikotazSettings::cancelledFromTheMenuLeavesNothingBehind()
{
    MainWindow window;
    QAction *open = child<QAction>(&window, "actionTrikotaz");
    for (int i = 0; i < 2; ++i) {
        onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        open->trigger();
    }
    QCOMPARE(window.tabWidget()->count(), 0);
    QTRY_VERIFY(window.findChildren<lxPlTrikotazSettings *>().isEmpty());
    QVERIFY(window.findChildren<lxPlatyeTrikotaz *>().isEmpty());
    window.close();
}

void TestLxPlTrikotazSettings::commandLineExports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("pdf") << "dress.pdf";
    QTest::newRow("svg") << "dress.svg";
    QTest::newRow("json") << "dress.json";
}

// Height 164, size 44: Csh 175, Cg 440, Ct 328, Cb 460, Dst2 430, Vprz 208, SHpl 183, Vpk 429,
// length 950. yT = 420, yB = 635, yG = 198, xs = 178, s = sqrt(429^2 - 178^2) = sqrt(152357)
// = 390.32935, P = (178, 29.67065); G2 = ((440 - 10)/2, 198) = (215, 198), T1 = (169, 420),
// B1 = (225, 635); the front is moved right by 225 + 225 = 450.
void TestLxPlTrikotazSettings::commandLineExports()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString out = dir.filePath(file);
    const testsupport::Run run =
        testsupport::runOrvanta({"export", "dress-knitted", "--height", "164", "--size", "44", "-o", out});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.size() > 0);
    if (!file.endsWith(QLatin1String(".json")))
        return;
    const QJsonObject draft = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(draft.value("model").toString(), QStringLiteral("dress-knitted"));
    const QJsonArray pieces = draft.value("pieces").toArray();
    QCOMPARE(pieces.size(), 2);
    const auto at = [](const QJsonObject &piece, const char *name) {
        for (const QJsonValue &v : piece.value("points").toArray()) {
            if (v.toObject().value("name").toString() == QLatin1String(name))
                return QPointF(v.toObject().value("x").toDouble(), v.toObject().value("y").toDouble());
        }
        return QPointF(qQNaN(), qQNaN());
    };
    const QJsonObject back = pieces.at(0).toObject();
    QVERIFY(std::abs(at(back, "P").x() - 178) < 1e-9 && std::abs(at(back, "P").y() - 29.67065) < 1e-5);
    QCOMPARE(at(back, "G2"), QPointF(215, 198));
    QCOMPARE(at(back, "T1"), QPointF(169, 420));
    QCOMPARE(at(back, "B1"), QPointF(225, 635));
    const QJsonArray frontPos = pieces.at(1).toObject().value("position").toArray();
    QCOMPARE(frontPos.at(0).toDouble(), 450.0);
}

// Refused as in the dialog, without waiting for anyone: the warning is the failure's reason.
void TestLxPlTrikotazSettings::commandLineRefusesAShortShoulderSlope()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("dress.svg"));
    const testsupport::Run run =
        testsupport::runOrvanta({"export", "dress-knitted", "--lang", "en", "--set", "Vpk=15", "-o", out});
    QVERIFY(run.exitCode > 0);   // finished, and failed
    QVERIFY(!QFile::exists(out));
    const QString &err = run.err;
    // 164/44: xs = 183 - 5 = 178, waist 430 - 10 = 420, bust line 208 - 10 = 198; the least Vpk
    // is sqrt(178^2 + 222^2) = sqrt(80968) = 284.55 mm, so 28.5 cm.
    QVERIFY2(err.contains(QStringLiteral("Wrong yardsticks: ")), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("(Vpk): at least 28.5 cm: the oblique shoulder height must be longer")),
             qPrintable(err));
}

QTEST_MAIN(TestLxPlTrikotazSettings)
#include "tst_lxpltrikotazsettings.moc"
