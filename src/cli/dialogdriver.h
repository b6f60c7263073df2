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

class QDialog;
class QDoubleSpinBox;

namespace commandline {

// Fields of a parameter dialog by the key the annotation lists: spin boxes named by the
// key itself or "dsb" + key, and the generated rows of a script's dialog.
QMap<QString, QDoubleSpinBox *> dialogFields(QDialog *dialog);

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

    // Polls for modal widgets while the pattern runs its dialog: the parameter dialog is
    // filled in and accepted once; any message box is a failure, recorded and closed.
    void start();
    void stop() { timer.stop(); }

private:
    void poll();
    std::optional<Failure> fill(QDialog *dialog);

    const ExportOptions &o;
    QTimer timer;
    QList<QPointer<QDialog>> driven;
};

} // namespace commandline
