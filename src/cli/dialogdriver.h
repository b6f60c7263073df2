// Orvanta: answers a model's parameter dialog the way a user would, with the command
// line's values: the presets panel chooses the height and size or the user's preset, the
// fields named by --set are typed in, and the dialog is accepted through its own OK.
#pragma once

#include "cli/options.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class QComboBox;
class QDialog;
class QDoubleSpinBox;

namespace commandline {

// Fields of a parameter dialog by the key the annotation lists: spin boxes named by the
// key itself or "dsb" + key, and the generated rows of a script's dialog.
QMap<QString, QDoubleSpinBox *> dialogFields(QDialog *dialog);

// The field key a --set KEY names: the key itself, or the short name its label gives in
// either language ("Сб", "Ст", "Ди", "Дст1"; "HH", "HW" …), case aside when unambiguous.
// An empty string when nothing or more than one field matches (candidates then lists them).
QString resolveKey(const QString &given, const QStringList &keys, QStringList *candidates = nullptr);

// One field of a dialog as 'orvanta keys' lists it.
struct FieldInfo
{
    QString key;
    QString label;     // plain text in the current language
    QString unit;      // "cm" unless the field says otherwise
    double value = 0;  // as the dialog shows it
};

// Answers the model's dialog the way a user would, with the command line's values.
class DialogDriver
{
public:
    explicit DialogDriver(const ExportOptions &options)
        : o(options)
    {
    }

    std::optional<Failure> failure;
    QStringList warnings;
    QMap<QString, double> parameters;   // millimetres
    QString height;
    QString size;                       // the chosen entry's plain name (no "*")
    QStringList changed;                // keys whose value differs from the chosen entry's
    QStringList measureWarnings;        // values a body rarely has (see measurecheck.h)
    bool inspectOnly = false;           // read the fields (fieldList), then cancel
    // The dialog was answered before (a pattern kept across a batch): the chosen entry is
    // loaded afresh even when the selection stays, and an edited entry is reset first rather
    // than offered for saving.
    bool reused = false;
    QList<FieldInfo> fieldList;

    // Polls for modal widgets while the pattern runs its dialog: the parameter dialog is
    // filled in and accepted once; any message box is a failure, recorded and closed.
    void start();
    void stop();

private:
    void poll();
    std::optional<Failure> fill(QDialog *dialog);
    // Selects the options' height and size, or its preset, in the presets panel.
    std::optional<Failure> choose(QComboBox *heightBox, QComboBox *sizeBox);

    const ExportOptions &o;
    QTimer timer;
    QList<QPointer<QDialog>> driven;
    std::unique_ptr<QObject> unseen;   // keeps the driven windows off the (offscreen) screen
};

} // namespace commandline
