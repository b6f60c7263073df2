// Orvanta: the behaviour every parameter dialog shares (presets panel wiring, validation,
// the load/read cycle). A garment dialog adds only its form, its fields and its record.
#pragma once

#include "measure/measure_c.h"
#include "measure/measurecheck.h"
#include "measure/standartsizes.h"

#include <QDialog>
#include <QScopedValueRollback>
#include <QTimer>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

// How a garment dialog derives from it (record lxskirt_settings_c with its PresetConversion,
// see measure_c.h; the form has a promoted standartSizes "presets" and a "buttonBox"):
//
//   class StraightSkirt : public lxMeasureDialog<lxskirt_settings_c>
//   {
//       Q_OBJECT
//   public:
//       explicit StraightSkirt(QWidget *parent = nullptr)
//           : lxMeasureDialog(parent), ui(new Ui::StraightSkirt)
//       {
//           ui->setupUi(this);
//           connectParams(ui->presets, ui->buttonBox);
//       }
//       lxskirt_settings_c readSettings() const override
//       {
//           lxskirt_settings_c r;
//           r.halfWaist = ui->Ct->value() * 10;   // the form shows centimetres
//           ...
//           return r;
//       }
//   protected:
//       void setFields(const lxskirt_settings_c &r) override
//       {
//           ui->Ct->setValue(r.halfWaist / 10);
//           ...
//       }
//       void retranslate() override { ui->retranslateUi(this); }
//   };
//
// The pattern then calls dialog->execSettings(settings) and reads dialog->presets() for the
// size name and the annotation check box. The warning on a wrong value is translated in the
// dialog's own context (its class name): "Wrong parameters" / "Entered wrong parameters".

// Measurements that are each valid but cannot give a sound shape together (a hem above the
// hip line, a dart wider than the waist) are refused by the dialog that knows the shape: it
// overrides shapeRefusal() and names the field to correct and why:
//
//   std::optional<Refusal> shapeRefusal() const override
//   {
//       if (ui->Du->value() <= hipDepth)
//           return Refusal{ui->Du, tr("at least %1 cm: the hem must lie below the hip line")
//                                      .arg(hipDepth + 0.1)};
//       return std::nullopt;
//   }
//
// OK then shows one warning in every dialog's words: the dialog's "Wrong parameters" title
// and "<field label> (<key>): <reason>", and the field turns red until it changes.
//
// Values that a body rarely has (far outside the standard sizes, a full girth typed into a
// half-girth field, a half hip smaller than the half waist) are only warned about: the
// warnings stand under the fields (label "measureWarnings") and OK still drafts. What is
// usual for a field is what the dialog itself shows for the 70 standard records, so every
// dialog gets the checks without code of its own (see measurecheck.h).

// The part that signals and slots need; lxMeasureDialog adds the record type.
class lxParamDialog : public QDialog
{
    Q_OBJECT
public:
    explicit lxParamDialog(QWidget *parent = nullptr);

    standartSizes *presets() const { return panel; }

signals:
    // The user changed a value (never sent for values the program loads).
    void measParamsChanged();

public slots:
    // Stores the dialog's values as the user preset name (the panel asked for it).
    void measureSave(const QString &name);
    // Loads the panel's record of preset index.
    void measureChanged(int index);
    // OK: accepts when every field is valid; otherwise every invalid field turns red and a
    // warning keeps the dialog open.
    void accepting();
    // Connects valueChanged of every spin box of the dialog (again) to paramsChanged; for
    // dialogs that create their fields later. Connecting twice has no effect.
    void connectSpinBoxes();
    // Answers a changed field: tells the panel, unless the program is loading the values.
    void paramsChanged();

    // How a field is named to the user: the text of its label, plain, and its key
    // ("полуобхват талии (Ct)"); the key alone for a field without a label.
    QString fieldName(const QDoubleSpinBox *field) const;
    // The text of a field's label, plain ("Полуобхват талии (Ст)"); empty without one.
    QString fieldLabel(const QDoubleSpinBox *field) const;
    // The value fields by the key the annotation lists: spin boxes named by the key itself or
    // "dsb" + key, and the rows of a script's dialog.
    QMap<QString, QDoubleSpinBox *> fieldsByKey() const;
    // Warnings about the values now in the fields, in plain words (see measurecheck.h).
    QStringList measurementWarnings();
    // Recomputes the warnings shown under the fields.
    void updateWarnings();

protected:
    // A field the construction cannot draft with, and why (plain text, translated by the
    // dialog; say what value works).
    struct Refusal
    {
        QDoubleSpinBox *field = nullptr;
        QString reason;
    };
    // Relations between fields that no shape satisfies; asked only once every field is
    // greater than zero. The default refuses nothing.
    virtual std::optional<Refusal> shapeRefusal() const;

    // Call once after setupUi: wires the button box, every spin box and the presets panel.
    void connectParams(standartSizes *presets, QDialogButtonBox *buttonBox);
    // Checks the fields; the default checks every ExDblSpinBox of the dialog (all of them,
    // so that every invalid one turns red).
    virtual bool checkFields();
    // The context of the warning's texts; the default is the dialog's class name.
    virtual const char *translationContext() const;
    virtual void loadPreset(int index) = 0;
    // What the fields show for each standard record (key -> millimetres); the dialog is left
    // as it was.
    virtual QVector<measurecheck::FieldValues> standardSamples() { return {}; }
    // Helper for standardSamples: loads each standard record with load, reads the fields,
    // and restores every field afterwards without a signal, then calls restore (when given),
    // still without a signal, for what the dialog keeps besides its fields.
    QVector<measurecheck::FieldValues> sampleStandardRecords(const std::function<void(const measure_c &)> &load,
                                                             const std::function<void()> &restore = {});
    virtual void savePreset(const QString &name) = 0;
    // Called on a change of language; a dialog retranslates its form here.
    virtual void retranslate() {}
    void changeEvent(QEvent *event) override;

    // True while values are set by the program (loading); edits then are not the user's.
    bool isLoading() const { return loading || !updatesEnabled(); }
    bool loading = false;

private:
    standartSizes *panel = nullptr;
    QLabel *warningLabel = nullptr;
    QSize formMaximum;   // the form's own limits, while warnings stand
    QSize formSize;
    QTimer warningTimer;
};

// R is the dialog's parameter record: measure_c itself or a garment record with its
// PresetConversion.
template <class R>
class lxMeasureDialog : public lxParamDialog
{
public:
    using Record = R;
    using lxParamDialog::lxParamDialog;

    // Shows record, runs the dialog modally and on acceptance replaces record with the
    // dialog's values. Returns the dialog result (1 accepted, 0 rejected).
    int execSettings(R &record)
    {
        loadSettings(record);
        const int result = exec();
        if (result == QDialog::Accepted)
            record = readSettings();
        return result;
    }

    // Shows record in the fields without counting it as an edit.
    void loadSettings(const R &record)
    {
        QScopedValueRollback<bool> guard(loading, true);
        setUpdatesEnabled(false);
        setFields(record);
        setUpdatesEnabled(true);
    }
    void on_measureReset(R *record)
    {
        if (record)
            loadSettings(*record);
    }

    // A record built from the fields (millimetres).
    virtual R readSettings() const = 0;

protected:
    // Sets every field from record (the fields show centimetres: value / 10).
    virtual void setFields(const R &record) = 0;

    void loadPreset(int index) override
    {
        if (presets())
            loadSettings(presets()->template measureAs<R>(index));
    }
    void savePreset(const QString &name) override
    {
        if (presets())
            presets()->save(name, readSettings());
    }
    QVector<measurecheck::FieldValues> standardSamples() override
    {
        // setFields may keep more than the fields show (a length carried unseen, values in
        // full): the dialog's own record goes back in after the samples.
        const R kept = readSettings();
        return sampleStandardRecords([this](const measure_c &m) { setFields(PresetConversion<R>::fromPreset(m)); },
                                     [this, kept]() { setFields(kept); });
    }
};
