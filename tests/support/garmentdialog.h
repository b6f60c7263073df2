// The road every built-in garment's dialog test walks: the form's rows and tab order, running
// the dialog from the garment, a refused value, saving under a name, and the command line.
// Each garment's test keeps only its own cases (its fields, its limits, its numbers).
#pragma once

#include "measure/exdblspinbox.h"
#include "support/formhelpers.h"
#include "support/modal.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QGridLayout;

namespace testsupport {

// The value field of that object name.
ExDblSpinBox *field(QWidget *dialog, const QString &name);

// The parameter dialog type a garment keeps (its settingsDialog()).
template <class G>
using DialogOf = std::remove_pointer_t<decltype(std::declval<G &>().settingsDialog())>;

// Runs the garment's showSettings while edit works on its dialog, then presses OK (or
// Cancel) unless edit closed the dialog itself. Returns showSettings' result.
template <class G>
int runDialog(G &garment, std::function<void(DialogOf<G> *)> edit, bool ok = true)
{
    onNextModal([edit, ok](QWidget *w) {
        auto *dialog = qobject_cast<DialogOf<G> *>(w);
        if (!dialog) {
            qWarning("the active modal widget is not %s", DialogOf<G>::staticMetaObject.className());
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            return;
        }
        edit(dialog);
        if (!dialog->isVisible())
            return;
        if (ok)
            clickOk(dialog);
        else
            dialog->reject();
    });
    return garment.showSettings(nullptr);
}

// Answers the next name question (the presets panel's Save) with name.
void answerName(const QString &name);
// Saves the dialog's values through the panel's Save button under name.
void saveAs(QWidget *dialog, const QString &name);

// One row of a parameter form: the label and the field beside it in the grid.
struct FormRow
{
    const char *label;
    const char *field;
};
// The limits every field of a form shares (centimetres).
struct FieldLimits
{
    int decimals = 1;
    double minimum = 0;
    double maximum = 999;
    double singleStep = 0.5;
    QSize maximumSize = QSize(75, 25);
};
// Checks that row i of grid holds rows[i]'s label (right-aligned) in column 0 and its field,
// with limits, in column 1. Ends the test function on the first mismatch (QVERIFY style:
// call it through QVERIFY(checkRows(...))) and names it in message.
bool checkRows(QWidget *dialog, QGridLayout *grid, const QList<FormRow> &rows, const FieldLimits &limits,
               QString *message);
// True when Tab visits stops in this order (a stop counts when focus is on it or inside it).
bool tabVisits(const QList<QWidget *> &stops);

// What OK did with values that the dialog should refuse.
struct Refused
{
    int result = -1;                       // showSettings' result: 0 once the test cancelled
    std::shared_ptr<MessageBoxSeen> seen;  // the warning
    bool stayedOpen = false;               // OK left the dialog open
    QString style;                         // the named field's style sheet after OK
};
// Sets the fields (object name -> centimetres), presses OK expecting a warning that names
// the field refusedField, records what happened and cancels.
template <class G>
Refused offerRefused(G &garment, const QMap<QString, double> &values, const QString &refusedField)
{
    Refused r;
    r.result = runDialog<G>(garment, [&](DialogOf<G> *d) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            field(d, it.key())->setValue(it.value());
        r.seen = answerNextMessageBox(QMessageBox::Ok);
        clickOk(d);
        r.stayedOpen = d->isVisible();
        r.style = field(d, refusedField)->styleSheet();
        d->reject();
    });
    return r;
}

// The program built beside the tests, run headless as the command line runs.
struct Run
{
    int exitCode = -1;   // -1: did not finish in two minutes, -2: crashed
    QString err;
    QByteArray out;
};
Run runOrvanta(const QStringList &args);
QString orvantaPath();

} // namespace testsupport
