// Tests of the behaviour every parameter dialog inherits, on a small dialog built for the test.
#include "support/presetsettings.h"
#include "measure/lxdblparam.h"
#include "measure/sizestore.h"
#include "support/modal.h"
#include "support/probedialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

using testsupport::ProbeDialog;
using testsupport::probe_c;

namespace {
const QString red = QStringLiteral("background-color: rgb(255, 0, 0);");

// Marks every text of one context, so a test sees which context a text was looked up in.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *ctx, const char *source, const char *, int) const override
    {
        if (qstrcmp(ctx, context) != 0)
            return QString();
        return QStringLiteral("[%1] %2").arg(QLatin1String(ctx), QString::fromUtf8(source));
    }

private:
    const char *context;
};

// A dialog on the plain record, as for scripted models: generated rows over the panel's record.
class PlainDialog : public lxMeasureDialog<measure_c>
{
    Q_OBJECT
public:
    PlainDialog()
    {
        auto *layout = new QVBoxLayout(this);
        panel = new standartSizes(this);
        layout->addWidget(panel);
        row = new lxDblParam(this);
        row->setLabelName("Dn");
        layout->addWidget(row);
        connectParams(panel, nullptr);
    }
    measure_c readSettings() const override
    {
        measure_c r = panel->measure(panel->currentIndex());
        r.setValue(row->name(), row->value());
        return r;
    }
    standartSizes *panel;
    lxDblParam *row;

protected:
    void setFields(const measure_c &record) override { row->setValue(record.value(row->name()).toDouble()); }
};

// Refuses a length not longer than the waist: the shape the dialog cannot draft. The length
// sits in a grid row beside its label, as the garment forms lay it out.
class ShapeProbeDialog : public ProbeDialog
{
public:
    ShapeProbeDialog()
    {
        auto *grid = new QGridLayout;
        auto *label = new QLabel(QStringLiteral("skirt <i>length</i> "), this);
        grid->addWidget(label, 0, 0);
        grid->addWidget(length, 0, 1);
        static_cast<QBoxLayout *>(layout())->insertLayout(2, grid);
    }

protected:
    std::optional<Refusal> shapeRefusal() const override
    {
        if (length->value() <= waist->value())
            return Refusal{length, QStringLiteral("longer than %1 cm, please").arg(waist->value())};
        return std::nullopt;
    }
};

void pressOk(ProbeDialog *dialog)
{
    dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
}
} // namespace

class TestLxParamDialog : public QObject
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
        testsupport::PrivateSettings::clearPresets(true);
    }
    void cleanup()
    {
        testsupport::cancelModalDrivers();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // A new dialog shows the first entry of the first height: 146/40 has Ct 304, Du_skirt 500.
    void startsFromTheFirstPreset()
    {
        ProbeDialog dialog;
        QCOMPARE(dialog.waist->value(), 30.4);
        QCOMPARE(dialog.length->value(), 50.0);
        QVERIFY(!dialog.presets()->isModified());
        QCOMPARE(dialog.presets(), dialog.panel);
    }

    void acceptedDialogReplacesTheRecord()
    {
        ProbeDialog dialog;
        probe_c record;
        record.waist = 355;
        record.length = 600;
        record.Dn = 770; // inherited fields are not the dialog's: the result is a new record
        testsupport::onModal<ProbeDialog>([](ProbeDialog *d) {
            QCOMPARE(d->waist->value(), 35.5);
            QCOMPARE(d->length->value(), 60.0);
            d->length->setValue(45.5);
            pressOk(d);
        });
        QCOMPARE(dialog.execSettings(record), 1);
        QCOMPARE(record.waist, 355.0);
        QCOMPARE(record.length, 455.0);
        QCOMPARE(record.Dn, 0.0);
    }

    void rejectedDialogKeepsTheRecord()
    {
        ProbeDialog dialog;
        probe_c record;
        record.waist = 355;
        record.length = 600;
        testsupport::onModal<ProbeDialog>([](ProbeDialog *d) {
            d->waist->setValue(1);
            d->buttonBox->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialog.execSettings(record), 0);
        QCOMPARE(record.waist, 355.0);
    }

    // OK with a field not greater than 0 keeps the dialog open, shows the warning in the
    // dialog's own context, and colours every wrong field.
    void wrongValuesRefuseOk_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("untranslated") << false << "Wrong parameters" << "Entered wrong parameters";
        QTest::newRow("own context") << true << "[testsupport::ProbeDialog] Wrong parameters"
                                     << "[testsupport::ProbeDialog] Entered wrong parameters";
    }
    void wrongValuesRefuseOk()
    {
        QFETCH(bool, translated);
        QFETCH(QString, title);
        QFETCH(QString, text);
        MarkingTranslator marker("testsupport::ProbeDialog"); // the class name
        if (translated)
            QCoreApplication::installTranslator(&marker);

        ProbeDialog dialog;
        probe_c record;
        record.waist = 0;
        record.length = 0;
        auto seen = std::make_shared<testsupport::MessageBoxSeen>();
        auto stillOpen = std::make_shared<bool>(false);
        auto bothRed = std::make_shared<bool>(false);
        testsupport::onModal<ProbeDialog>([seen, stillOpen, bothRed](ProbeDialog *d) {
            testsupport::onModal<QMessageBox>([seen, stillOpen, bothRed, d](QMessageBox *box) {
                seen->seen = true;
                seen->title = box->windowTitle();
                seen->text = box->text();
                *bothRed = d->waist->styleSheet() == red && d->length->styleSheet() == red;
                QCOMPARE(box->parentWidget(), d);
                box->button(QMessageBox::Ok)->click();
                QTimer::singleShot(0, d, [d, stillOpen]() {
                    *stillOpen = d->isVisible();
                    d->reject();
                });
            });
            pressOk(d);
        });
        QCOMPARE(dialog.execSettings(record), 0);
        QCoreApplication::removeTranslator(&marker);
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, title);
        QCOMPARE(seen->text, text);
        QVERIFY(*bothRed);
        QVERIFY(*stillOpen);
    }

    void oneWrongFieldIsEnoughToRefuse()
    {
        ProbeDialog dialog;
        dialog.waist->setValue(0);
        auto seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        dialog.accepting();
        QVERIFY(seen->seen);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.waist->styleSheet(), red);
        QCOMPARE(dialog.length->styleSheet(), QString());
    }

    // Valid fields that give no sound shape: one warning names the field by its label and key,
    // the field turns red, the dialog stays open; a workable value is accepted.
    void shapeRefusalNamesTheField()
    {
        ShapeProbeDialog dialog;
        dialog.waist->setValue(30);
        dialog.length->setValue(30);
        auto seen = testsupport::answerNextMessageBox(QMessageBox::Ok);
        dialog.accepting();
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Wrong parameters"));
        QCOMPARE(seen->text, QStringLiteral("skirt length (Length): longer than 30 cm, please"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.length->styleSheet(), red);
        QCOMPARE(dialog.waist->styleSheet(), QString());

        dialog.length->setValue(30.5);
        QCOMPARE(dialog.length->styleSheet(), QString());
        dialog.accepting();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Values set by the program are not the user's edits; a typed value is.
    void loadedValuesDoNotMarkThePreset()
    {
        ProbeDialog dialog;
        QSignalSpy edits(&dialog, &lxParamDialog::measParamsChanged);
        probe_c record;
        record.waist = 400;
        dialog.measureChanged(3);
        dialog.loadSettings(record);
        dialog.on_measureReset(&record);
        QCOMPARE(edits.count(), 0);
        QVERIFY(!dialog.presets()->isModified());
        QCOMPARE(dialog.length->styleSheet(), red); // loaded 0 still shows as wrong

        dialog.waist->setValue(41);
        QCOMPARE(edits.count(), 1);
        QVERIFY(dialog.presets()->isModified());
    }

    // The panel asks the dialog to save: the dialog's own fields go into the preset fields they
    // come from, on top of the entry selected last.
    void savingWritesOwnFieldsIntoThePreset()
    {
        ProbeDialog dialog;
        dialog.waist->setValue(35.5);
        dialog.measureSave("Anna");
        const measure_c *saved = SizeStore::instance().userRecord("Anna");
        QVERIFY(saved);
        QCOMPARE(saved->Ct, 355.0);
        QCOMPARE(saved->Du_skirt, 500.0);
        QCOMPARE(saved->Dn, 666.0); // from 146/40, the entry the dialog shows
        QCOMPARE(saved->Cg, 400.0);
        QVERIFY(!saved->modified);
    }

    // The plain record is saved whole: the panel's record with the row's value.
    void plainRecordDialogSavesTheWholeRecord()
    {
        PlainDialog dialog;
        dialog.measureChanged(2); // 146/44
        QCOMPARE(dialog.row->value(), 662.0);
        QSignalSpy edits(&dialog, &lxParamDialog::measParamsChanged);
        dialog.row->setValue(700);
        QCOMPARE(edits.count(), 1);
        dialog.measureSave("Scripted");
        const measure_c *saved = SizeStore::instance().userRecord("Scripted");
        QVERIFY(saved);
        QCOMPARE(saved->Dn, 700.0);
        QCOMPARE(saved->Ct, 304.0); // the panel's current entry is still 146/40
    }

    void spinBoxesAddedLaterCanBeConnected()
    {
        ProbeDialog dialog;
        QSignalSpy edits(&dialog, &lxParamDialog::measParamsChanged);
        auto *late = new ExDblSpinBox(&dialog);
        late->setValue(3);
        QCOMPARE(edits.count(), 0);
        dialog.connectSpinBoxes();
        dialog.connectSpinBoxes(); // a second call adds nothing
        late->setValue(4);
        QCOMPARE(edits.count(), 1);
    }
};

QTEST_MAIN(TestLxParamDialog)
#include "tst_lxparamdialog.moc"
