// Orvanta: answers a model's parameter dialog with the command line's values.
#include "cli/dialogdriver.h"

#include "measure/exdblspinbox.h"
#include "measure/lxdblparam.h"
#include "measure/lxparamdialog.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>

namespace commandline {

// An lxParamDialog supplies its own key map. Any other dialog is searched for ExDblSpinBox
// children, keyed by object name with a leading "dsb" removed ("dsbSb" gives "Sb"). A box with no
// name left is skipped.
QMap<QString, QDoubleSpinBox *> dialogFields(QDialog *dialog)
{
    QMap<QString, QDoubleSpinBox *> fields;
    if (auto *params = qobject_cast<lxParamDialog *>(dialog)) {
        fields = params->fieldsByKey();
    } else {
        for (ExDblSpinBox *box : dialog->findChildren<ExDblSpinBox *>()) {
            QString key = box->objectName();
            if (key.startsWith(QLatin1String("dsb")))
                key = key.mid(3);
            if (!key.isEmpty())
                fields.insert(key, box);
        }
    }
    // A hidden field is not the user's to set (the flared skirts' eases keep the loaded value).
    for (auto it = fields.begin(); it != fields.end();)
        it = it.value()->isVisibleTo(dialog) ? std::next(it) : fields.erase(it);
    return fields;
}

namespace {

// The short names of a key: the text in the last parentheses of its label, in Russian and
// in English ("Полуобхват бедер <i>(Сб)</i>" gives "Сб").
QStringList shortNames(const QString &key)
{
    // Both translators are loaded once per process. If either fails, every call returns an empty
    // list, and only full keys and case-insensitive key matches resolve.
    static QTranslator ru, en;
    static const bool loaded = ru.load(QStringLiteral(":/translations/velmora_ru.qm"))
        && en.load(QStringLiteral(":/translations/velmora_en.qm"));
    // Captures the text inside the last parentheses, and only when no parenthesis follows them:
    // "Hip (half) (Сб)" gives "Сб".
    static const QRegularExpression lastParens(QStringLiteral("\\(([^()]*)\\)[^()]*$"));
    QStringList names;
    if (!loaded)
        return names;
    const QByteArray source = key.toUtf8();
    for (const QTranslator *t : {&ru, &en}) {
        // The label is looked up with the key as its source text, then turned from html into plain
        // text, so tags such as <i> do not end up inside the captured name.
        const QString label = QTextDocumentFragment::fromHtml(t->translate("lekaloparam", source.constData())).toPlainText();
        const QRegularExpressionMatch m = lastParens.match(label);
        if (m.hasMatch() && !m.captured(1).trimmed().isEmpty())
            names << m.captured(1).trimmed();
    }
    return names;
}

} // namespace

// An exact key wins at once. After that there are two passes. The case-sensitive pass matches
// short names only; the case-insensitive pass also matches whole keys. The first pass that finds
// anything decides: one match is returned, several are reported as candidates, and the second pass
// is not tried.
QString resolveKey(const QString &given, const QStringList &keys, QStringList *candidates)
{
    if (keys.contains(given))
        return given;
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        QStringList found;
        for (const QString &key : keys) {
            // The key itself is compared only in the case-insensitive pass, because exact equality
            // was already tested above.
            if (cs == Qt::CaseInsensitive && key.compare(given, cs) == 0)
                found << key;
            else if (shortNames(key).contains(given, cs) && !found.contains(key))
                found << key;
        }
        if (found.size() == 1)
            return found.first();
        if (found.size() > 1) {
            if (candidates)
                *candidates = found;
            return QString();
        }
    }
    return QString();
}

namespace {

// Windows the driver answers are never looked at: shown without a screen, they are laid out,
// run modally and answered as ever, but never painted.
class Unseen : public QObject
{
public:
    // Installed on the application, this filter sees every object's events; events of objects that
    // are not widgets pass through untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // Swallowing UpdateRequest for these windows skips their painting. Every other event is
        // still delivered.
        if (event->type() == QEvent::Show && w->isWindow())
            w->setAttribute(Qt::WA_DontShowOnScreen);
        // Nothing to paint for: the backing store is never brought up to date.
        return event->type() == QEvent::UpdateRequest && w->testAttribute(Qt::WA_DontShowOnScreen);
    }
};

} // namespace

// Stops polling and removes the filter before destroying it. unseen is empty when start never ran,
// and after an earlier stop.
void DialogDriver::stop()
{
    timer.stop();
    if (unseen)
        qApp->removeEventFilter(unseen.get());
    unseen.reset();
}

// A zero-interval timer fires whenever the event loop is idle, including inside the dialog's modal
// loop. That is how poll runs while showSettings blocks. start must come before the dialog opens,
// and stop after it returns.
void DialogDriver::start()
{
    unseen = std::make_unique<Unseen>();
    qApp->installEventFilter(unseen.get());
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this]() { poll(); });
    timer.start();
}

// Message boxes are recorded as warnings with their title and text, then closed with Ok so the
// code that showed them can continue.
void DialogDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        warnings << (box->windowTitle() + QStringLiteral(": ") + box->text());
        box->done(QMessageBox::Ok);
        return;
    }
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (!dialog)
        return;
    // driven holds QPointers, so a dialog deleted after closing never matches again. Seeing the
    // same dialog a second time means accepting did not close it.
    if (driven.contains(dialog)) {
        // The dialog refused OK (it showed its warning, now closed): give up.
        dialog->reject();
        return;
    }
    driven.append(dialog);
    // Rejecting makes the dialog's loop return, so the caller gets control back with failure set.
    if (auto f = fill(dialog)) {
        failure = f;
        dialog->reject();
        return;
    }
    if (inspectOnly) {
        dialog->reject();
        return;
    }
    // Queued: OK may answer with a warning box, whose own loop must still see this timer
    // (a timer never fires again while its previous timeout is being handled).
    QMetaObject::invokeMethod(dialog, "accepting", Qt::QueuedConnection);
}

// Without a preset, the height is matched by its shown text (e.g. "164") and the size by item
// data. Each choice must also exist in SizeStore. With a preset, only user records count.
std::optional<Failure> DialogDriver::choose(QComboBox *heightBox, QComboBox *sizeBox)
{
    if (o.preset.isEmpty()) {
        const int h = heightBox->findText(o.height);
        if (h < 0)
            return Failure{tr("unknown height \"%1\" (heights: %2)")
                               .arg(o.height, SizeStore::instance().heights().join(QStringLiteral(", ")))};
        heightBox->setCurrentIndex(h);
        SizeStore &store = SizeStore::instance();
        const int s = sizeBox->findData(o.size);
        if (s < 0 || !store.standardRecord(o.size))
            return Failure{tr("unknown size \"%1\" for height %2 (sizes: %3)")
                               .arg(o.size, o.height, QStringList(store.sizes().keys()).join(QStringLiteral(", ")))};
        sizeBox->setCurrentIndex(s);
    } else {
        const int s = sizeBox->findData(o.preset);
        if (s < 0 || !SizeStore::instance().userRecord(o.preset))
            return Failure{tr("no saved preset named \"%1\"").arg(o.preset)};
        sizeBox->setCurrentIndex(s);
    }
    return std::nullopt;
}

// The steps run in order: find the presets panel, reset an edited entry, choose the entry, reload
// it if needed, set annotation and fastening, then read or type the fields. Any failure returns
// before the later steps run.
std::optional<Failure> DialogDriver::fill(QDialog *dialog)
{
    auto *presets = dialog->findChild<standartSizes *>(QStringLiteral("presets"));
    if (!presets)
        return Failure{tr("the model's dialog has no measurement presets")};
    auto *heightBox = presets->findChild<QComboBox *>(QStringLiteral("cbHeight"));
    auto *sizeBox = presets->findChild<QComboBox *>(QStringLiteral("cbSize"));
    if (!heightBox || !sizeBox)
        return Failure{tr("the model's dialog has no height and size lists")};

    auto *reset = presets->findChild<QAbstractButton *>(QStringLiteral("pbReset"));
    if (reused && !reset)
        return Failure{tr("the model's dialog has no measurement presets")};
    if (reused && presets->isModified())
        reset->click();
    // loads counts the entries that choose actually loads. When a reused dialog already shows the
    // same entry, no signal fires, so the reset below reloads its values.
    int loads = 0;
    const QMetaObject::Connection counting =
        QObject::connect(presets, &standartSizes::measureChanged, [&loads]() { ++loads; });
    const std::optional<Failure> chosen = choose(heightBox, sizeBox);
    // Disconnected before returning, because the lambda holds a reference to the local loads.
    QObject::disconnect(counting);
    if (chosen)
        return chosen;
    if (reused && loads == 0)
        reset->click();
    height = heightBox->currentText();
    size = sizeBox->currentData().toString();
    if (auto *show = presets->findChild<QCheckBox *>(QStringLiteral("cbAnnotation")))
        show->setChecked(o.annotation);

    if (!o.fastening.isEmpty()) {
        // "elastic" selects rbElastic; any other non-empty value selects rbZipLock.
        const QString name = o.fastening == QLatin1String("elastic") ? QStringLiteral("rbElastic")
                                                                     : QStringLiteral("rbZipLock");
        auto *choice = dialog->findChild<QRadioButton *>(name);
        if (!choice || !choice->isVisibleTo(dialog))
            return Failure{QStringLiteral("--fastening: this model's dialog offers no zipper/elastic choice")};
        choice->click();
    }

    // The fields are read after the choice, so they hold the loaded entry's values.
    const QMap<QString, QDoubleSpinBox *> fields = dialogFields(dialog);
    auto *params = qobject_cast<lxParamDialog *>(dialog);
    if (inspectOnly) {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            const QString suffix = it.value()->suffix().trimmed();
            fieldList.append(FieldInfo{it.key(), params ? params->fieldLabel(it.value()) : QString(),
                                       suffix.isEmpty() ? QStringLiteral("cm") : suffix, it.value()->value()});
        }
        return std::nullopt;
    }
    // base keeps the values from before --set, so changed can list only the fields that were
    // really altered.
    QMap<QString, double> base;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        base.insert(it.key(), it.value()->value());
    for (const auto &[given, text] : o.fields) {
        QStringList candidates;
        const QString key = resolveKey(given, fields.keys(), &candidates);
        QDoubleSpinBox *box = fields.value(key);
        if (!box && !candidates.isEmpty())
            return Failure{tr("\"%1\" names more than one field (%2): use the key")
                               .arg(given, candidates.join(QStringLiteral(", ")))};
        if (!box)
            return Failure{tr("unknown key \"%1\" (this model's keys: %2)")
                               .arg(given, QStringList(fields.keys()).join(QStringLiteral(", ")))};
        bool ok = false;
        // A decimal comma is accepted: "44,5" is read as 44.5.
        const double cm = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || !qIsFinite(cm))
            return Failure{tr("%1: \"%2\" is not a number").arg(key, text)};
        if (cm <= 0)
            return Failure{tr("%1 must be greater than 0, got %2").arg(key, text)};
        // A value above the box's maximum is refused here instead of being clamped by setValue.
        if (cm > box->maximum())
            return Failure{tr("%1: %2 cm is more than the largest value %3 cm")
                               .arg(key, text).arg(box->maximum())};
        box->setValue(cm);
    }
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.value()->value() <= 0)
            return Failure{tr("%1 must be greater than 0 (the chosen measurements give %2)")
                               .arg(it.key()).arg(it.value()->value())};
        // Stored in millimetres: 44.5 cm becomes 445. A --set that repeats the loaded value is not
        // counted in changed.
        parameters.insert(it.key(), it.value()->value() * 10.0);
        if (it.value()->value() != base.value(it.key()))
            changed << it.key();
    }
    if (params) {
        // Only an lxParamDialog reports unusual measurements. With --strict, they become one
        // failure, one warning per line.
        measureWarnings = params->measurementWarnings();
        if (o.strict && !measureWarnings.isEmpty())
            return Failure{measureWarnings.join(QLatin1Char('\n'))};
    }
    return std::nullopt;
}

} // namespace commandline
