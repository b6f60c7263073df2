// The road every built-in garment's dialog test walks.
#include "support/garmentdialog.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

namespace testsupport {

// Goes through child, so a field name that no longer exists in the form ends the whole test
// program rather than returning null.
ExDblSpinBox *field(QWidget *dialog, const QString &name)
{
    return child<ExDblSpinBox>(dialog, qPrintable(name));
}

void answerName(const QString &name)
{
    // Queued before the question opens; any other modal widget that comes up first is rejected
    // instead, so the test does not hang on it.
    onNextModal([name](QWidget *w) {
        auto *ask = qobject_cast<QInputDialog *>(w);
        if (!ask) {
            qobject_cast<QDialog *>(w)->reject();
            return;
        }
        ask->setTextValue(name);
        ask->accept();
    });
}

void saveAs(QWidget *dialog, const QString &name)
{
    // Must be armed before the click, because the click runs the name question's exec() before
    // returning.
    answerName(name);
    child<QPushButton>(dialog, "pbSave")->click();
}

bool checkRows(QWidget *dialog, QGridLayout *grid, const QList<FormRow> &rows, const FieldLimits &limits,
               QString *message)
{
    // Writes "row N: what" into message and returns false, so each "return fail(...)" stops at the
    // first mismatch, e.g. "row 2: dsbWaist".
    const auto fail = [message](int row, const char *what) {
        *message = QStringLiteral("row %1: %2").arg(row).arg(QLatin1String(what));
        return false;
    };
    for (int row = 0; row < rows.size(); ++row) {
        auto *label = child<QLabel>(dialog, rows[row].label);
        ExDblSpinBox *box = field(dialog, QLatin1String(rows[row].field));
        // The list index is the grid row: the label must sit in column 0 and the field in column
        // 1.
        if (!grid->itemAtPosition(row, 0) || grid->itemAtPosition(row, 0)->widget() != label)
            return fail(row, rows[row].label);
        if (!grid->itemAtPosition(row, 1) || grid->itemAtPosition(row, 1)->widget() != box)
            return fail(row, rows[row].field);
        if (label->alignment() != (Qt::AlignRight | Qt::AlignVCenter))
            return fail(row, "label alignment");
        // Doubles are compared exactly, so the form must set the very values held in limits.
        if (box->decimals() != limits.decimals || box->minimum() != limits.minimum
            || box->maximum() != limits.maximum || box->singleStep() != limits.singleStep
            || box->maximumSize() != limits.maximumSize)
            return fail(row, "field limits");
    }
    return true;
}

bool tabVisits(const QList<QWidget *> &stops)
{
    QList<QWidget *> visited;
    QWidget *w = stops.first();
    // Walks the focus chain once around, from the first stop back to it, crediting each widget to
    // the stop it is or lies inside. A run of widgets inside one stop is recorded once, so stops A
    // and B with chain A1, A2, B give A, B.
    do {
        for (QWidget *stop : stops) {
            if ((stop == w || stop->isAncestorOf(w)) && (visited.isEmpty() || visited.last() != stop))
                visited.append(stop);
        }
        w = w->nextInFocusChain();
    } while (w != stops.first());
    // Only the first stops.size() visits count, so later repeats do not matter.
    return visited.mid(0, stops.size()) == stops;
}

QString orvantaPath()
{
    // With the variable unset this is just "/bin/orvanta".
    return qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta");
}

Run runOrvanta(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Both are removed so the child runs without a display, as the command line does.
    e.remove(QStringLiteral("DISPLAY"));
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(e);
    p.start(orvantaPath(), args);
    Run r;
    // 120000 ms is the two-minute limit; on timeout exitCode stays -1 and no output is read.
    if (!p.waitForFinished(120000))
        return r;
    // A crash is reported as -2, separate from any exit code the program returns.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = QString::fromUtf8(p.readAllStandardError());
    // Standard output is kept as raw bytes, while standard error is decoded as UTF-8 text.
    r.out = p.readAllStandardOutput();
    return r;
}

} // namespace testsupport
