// Orvanta: the behaviour every parameter dialog shares.
#include "measure/lxparamdialog.h"

#include "measure/exdblspinbox.h"
#include "measure/lxdblparam.h"
#include "measure/sizestore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocumentFragment>

lxParamDialog::lxParamDialog(QWidget *parent) : QDialog(parent)
{
    // Many fields change at once when a preset is loaded: the warnings follow once after.
    warningTimer.setSingleShot(true);
    // With an interval of 0 the single-shot timer fires when the event loop is next free. Each
    // valueChanged restarts it, so a burst of changes from loading a preset ends in one
    // updateWarnings call.
    warningTimer.setInterval(0);
    connect(&warningTimer, &QTimer::timeout, this, &lxParamDialog::updateWarnings);
}

void lxParamDialog::connectParams(standartSizes *presets, QDialogButtonBox *buttonBox)
{
    // The panel may be null. presets() then returns null, and the panel wiring below and the
    // template's loadPreset and savePreset do nothing.
    panel = presets;
    if (buttonBox) {
        connect(buttonBox, &QDialogButtonBox::accepted, this, &lxParamDialog::accepting);
        // Cancel goes straight to reject. OK goes through accepting, which can keep the dialog
        // open.
        connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // The warnings stand under the fields: before the buttons in a column, in a row of
        // their own at the foot of a grid (the form's cells stay where they are).
        QWidget *holder = buttonBox->parentWidget();
        // Without a parent widget or a layout no warning label is made, and updateWarnings returns
        // at once.
        QLayout *layout = holder ? holder->layout() : nullptr;
        if (layout) {
            warningLabel = new QLabel(holder);
            warningLabel->setObjectName(QStringLiteral("measureWarnings"));
            warningLabel->setWordWrap(true);
            warningLabel->setTextFormat(Qt::PlainText);
            warningLabel->setStyleSheet(QStringLiteral("color: rgb(170, 85, 0);"));
            warningLabel->hide();
            if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
                // rowCount() is one past the last used row, so the label takes a new row that
                // spans every column.
                grid->addWidget(warningLabel, grid->rowCount(), 0, 1, grid->columnCount());
            } else if (auto *column = qobject_cast<QBoxLayout *>(layout)) {
                const int at = column->indexOf(buttonBox);
                // If the button box is not directly in this box layout, indexOf gives -1 and the
                // label is appended at the end.
                column->insertWidget(at < 0 ? column->count() : at, warningLabel);
            } else {
                // Other layout types get no label. Resetting the pointer to null makes
                // updateWarnings return early.
                delete warningLabel;
                warningLabel = nullptr;
            }
        }
    }
    connectSpinBoxes();
    if (panel) {
        // Only user edits reach the panel, because paramsChanged drops the changes made while
        // loading.
        connect(this, &lxParamDialog::measParamsChanged, panel, &standartSizes::userParamsChanged);
        connect(panel, &standartSizes::measureSave, this, &lxParamDialog::measureSave);
        connect(panel, &standartSizes::measureChanged, this, &lxParamDialog::measureChanged);
    }
}

void lxParamDialog::connectSpinBoxes()
{
    const auto boxes = findChildren<QDoubleSpinBox *>();
    for (QDoubleSpinBox *box : boxes) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &lxParamDialog::paramsChanged,
                Qt::UniqueConnection);
        connect(box, &QDoubleSpinBox::valueChanged, &warningTimer, qOverload<>(&QTimer::start),
                Qt::UniqueConnection);
    }
    // The timer is started here as well, so the values the form opens with get their warnings
    // without any box changing.
    warningTimer.start();
}

void lxParamDialog::paramsChanged()
{
    if (!isLoading())
        emit measParamsChanged();
}

void lxParamDialog::measureSave(const QString &name)
{
    savePreset(name);
}

void lxParamDialog::measureChanged(int index)
{
    loadPreset(index);
}

bool lxParamDialog::checkFields()
{
    // Every shown field is checked, so every wrong one turns red; a hidden field is not the
    // user's to correct. The field shapeRefusal() explains in its own words does not stop
    // the check here.
    const QDoubleSpinBox *later = fieldExplainedLater();
    bool valid = true;
    const auto boxes = findChildren<ExDblSpinBox *>();
    for (ExDblSpinBox *box : boxes) {
        if (!box->isVisibleTo(this))
            continue;
        // checkValue recolours the box even when its result is ignored, so the field that is
        // explained later still turns red when it is 0 or less.
        const bool ok = box->checkValue();
        if (box != later)
            valid = ok && valid;
    }
    return valid;
}

const char *lxParamDialog::translationContext() const
{
    // className() gives the most derived class, for example "lxBrukiSettings" for the trousers
    // dialog.
    return metaObject()->className();
}

std::optional<lxParamDialog::Refusal> lxParamDialog::shapeRefusal() const
{
    return std::nullopt;
}

QMap<QString, QDoubleSpinBox *> lxParamDialog::fieldsByKey() const
{
    QMap<QString, QDoubleSpinBox *> fields;
    const auto boxes = findChildren<ExDblSpinBox *>();
    for (ExDblSpinBox *box : boxes) {
        // A box inside an lxDblParam row is keyed by the row's name in the second loop, not by its
        // object name.
        if (qobject_cast<lxDblParam *>(box->parentWidget()))
            continue;
        QString key = box->objectName();
        // "dsbCt" becomes "Ct", and a box named "Ct" keeps "Ct". A box named exactly "dsb", or
        // with no name, gets no key.
        if (key.startsWith(QLatin1String("dsb")))
            key = key.mid(3);
        if (!key.isEmpty())
            fields.insert(key, box);
    }
    const auto rows = findChildren<lxDblParam *>();
    for (lxDblParam *row : rows)
        fields.insert(row->name(), row->spinBox());
    return fields;
}

QString lxParamDialog::fieldName(const QDoubleSpinBox *field) const
{
    if (!field)
        return QString();
    QString key = field->objectName();
    if (key.startsWith(QLatin1String("dsb")))
        key = key.mid(3);
    // For a row's spin box, the row's name replaces the key taken from the object name.
    if (auto *row = qobject_cast<const lxDblParam *>(field->parentWidget()))
        key = row->name();
    const QString text = fieldLabel(field);
    if (text.isEmpty())
        return key;
    // A label "Waist" with key "Ct" gives "Waist (Ct)". A label with no key gives the label alone.
    return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key);
}

QString lxParamDialog::fieldLabel(const QDoubleSpinBox *field) const
{
    if (!field)
        return QString();
    if (auto *row = qobject_cast<const lxDblParam *>(field->parentWidget()))
        return QTextDocumentFragment::fromHtml(row->label()->text()).toPlainText().simplified();

    // The field's label: the one that names it as its buddy, else the one left of it in its
    // grid row (the forms lay out label | field).
    const QLabel *label = nullptr;
    const auto labels = findChildren<QLabel *>();
    for (const QLabel *l : labels) {
        // The loop does not break, so if several labels name the field as their buddy, the last
        // one found wins.
        if (l->buddy() == field)
            label = l;
    }
    if (!label) {
        const auto grids = findChildren<QGridLayout *>();
        for (const QGridLayout *grid : grids) {
            const int index = grid->indexOf(field);
            if (index < 0)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            // A field in column 0 has nothing to its left, so it has no label. The first grid that
            // holds the field ends the search either way.
            if (column > 0) {
                if (QLayoutItem *left = grid->itemAtPosition(row, column - 1))
                    label = qobject_cast<const QLabel *>(left->widget());
            }
            break;
        }
    }
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified() : QString();
}

QVector<measurecheck::FieldValues>
lxParamDialog::sampleRecords(const QList<measure_c> &records, const std::function<void(const measure_c &)> &load,
                             const std::function<void()> &restore)
{
    // Everything setFields may touch, outside the presets panel, is put back as it was.
    const auto inPanel = [this](const QWidget *w) { return panel && panel->isAncestorOf(w); };
    QList<QPair<QDoubleSpinBox *, double>> numbers;
    for (QDoubleSpinBox *box : findChildren<QDoubleSpinBox *>())
        if (!inPanel(box))
            numbers.append({box, box->value()});
    QList<QPair<QComboBox *, int>> choices;
    for (QComboBox *box : findChildren<QComboBox *>())
        if (!inPanel(box))
            choices.append({box, box->currentIndex()});
    QList<QPair<QAbstractButton *, bool>> checks;
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        if (button->isCheckable() && !inPanel(button))
            checks.append({button, button->isChecked()});
    QList<QPair<QObject *, bool>> blocked;
    // blockSignals returns the earlier state. That state is kept so each widget, the panel's
    // included, goes back to exactly what it was. Meanwhile loading records sends nothing to the
    // panel or the warning timer.
    for (QWidget *w : findChildren<QWidget *>())
        blocked.append({w, w->blockSignals(true)});
    // The dialog's own signals are blocked as well, so measParamsChanged cannot be sent while
    // records are loaded.
    const bool blockedSelf = blockSignals(true);

    QVector<measurecheck::FieldValues> samples;
    {
        QScopedValueRollback<bool> guard(loading, true);
        const QMap<QString, QDoubleSpinBox *> fields = fieldsByKey();
        for (const measure_c &record : records) {
            load(record);
            measurecheck::FieldValues values;
            for (auto it = fields.cbegin(); it != fields.cend(); ++it)
                values.insert(it.key(), it.value()->value() * 10.0);
            samples.append(values);
        }
        restore();
        // The values are restored while signals are still blocked, so putting them back counts
        // neither as an edit nor as a change to warn about.
        for (const auto &[box, value] : numbers)
            box->setValue(value);
        for (const auto &[box, index] : choices)
            box->setCurrentIndex(index);
        for (const auto &[button, checked] : checks)
            button->setChecked(checked);
        if (restore)
            restore();
    }
    blockSignals(blockedSelf);
    // Signals are unblocked only after every value is back, so none of the restoring leaks out as
    // signals.
    for (const auto &[object, wasBlocked] : blocked)
        object->blockSignals(wasBlocked);
    return samples;
}

QStringList lxParamDialog::changedKeys()
{
    // Without a panel there is no chosen preset to compare with, so no key counts as changed.
    if (!panel)
        return {};
    const QVector<measurecheck::FieldValues> chosen = samplesOf({panel->measure(panel->currentIndex())});
    if (chosen.isEmpty())
        return {};
    QStringList keys;
    const QMap<QString, QDoubleSpinBox *> fields = fieldsByKey();
    // A field counts as changed only when it is shown and its millimetres differ exactly from what
    // the same fields display for the panel's current record.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // As the fields show them: one decimal of a centimetre.
        if (it.value()->isVisibleTo(this) && it.value()->value() * 10.0 != chosen.first().value(it.key()))
            keys << it.key();
    }
    return keys;
}

QStringList lxParamDialog::measurementWarnings()
{
    const QMap<QString, QDoubleSpinBox *> fields = fieldsByKey();
    if (fields.isEmpty())
        return {};
    // The standard records give the same ranges every time for one kind of dialog (its class
    // and title: one class may serve several models) with one set of fields: computed once
    // a process.
    static QHash<QString, QMap<QString, measurecheck::FieldRange>> rangeCache;
    // The key joins the class name, the title and the field keys. QMap keys come sorted, e.g.
    // "lxBrukiSettings|<title>|Cb,Ct,Dbb,Dbk,SHn". A translated title therefore makes a new entry.
    const QString cacheKey = QString::fromLatin1(metaObject()->className()) + QLatin1Char('|') + windowTitle()
        + QLatin1Char('|') + QStringList(fields.keys()).join(QLatin1Char(','));
    auto cached = rangeCache.constFind(cacheKey);
    // The first dialog of a kind samples every standard record. Later dialogs of that kind reuse
    // the stored ranges for the rest of the process.
    if (cached == rangeCache.cend())
        cached = rangeCache.insert(cacheKey, measurecheck::rangesFrom(samplesOf(SizeStore::instance().standardRecords())));

    measurecheck::FieldValues values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        values.insert(it.key(), it.value()->value() * 10.0);
    QStringList texts;
    for (const measurecheck::Warning &w : measurecheck::check(values, *cached))
        texts << measurecheck::describe(w, [&](const QString &key) { return fieldName(fields.value(key)); });
    return texts;
}

void lxParamDialog::updateWarnings()
{
    if (!warningLabel)
        return;
    const QStringList texts = measurementWarnings();
    const bool shown = !warningLabel->isHidden();
    // One paragraph a warning, each marked, so that two warnings do not read as one.
    warningLabel->setText(texts.size() > 1 ? QStringLiteral("• ") + texts.join(QStringLiteral("\n• ")) : texts.value(0));
    // Only a switch between no warnings and some warnings changes the size. If the label's
    // visibility already matches, only the text changes.
    if (texts.isEmpty() == !shown)
        return;
    // A form of fixed size grows by the warnings while they stand, and shrinks back after.
    if (!texts.isEmpty()) {
        // The form's limits and size are saved before it grows, so hiding the label can restore
        // them exactly.
        formMaximum = maximumSize();
        formSize = size();
        // The height cap is lifted so the resize below is not clamped by a fixed form size.
        setMaximumHeight(QWIDGETSIZE_MAX);
        warningLabel->show();
        // The dialog grows by the label's wrapped height at the current width, plus 6 pixels.
        resize(width(), height() + warningLabel->heightForWidth(width()) + 6);
    } else {
        warningLabel->hide();
        // The layout is recomputed without the hidden label before the saved limits and size
        // return.
        if (layout())
            layout()->activate();
        setMaximumSize(formMaximum);
        resize(formSize);
    }
}

void lxParamDialog::accepting()
{
    const char *context = translationContext();
    const QString title = QCoreApplication::translate(context, "Wrong parameters");
    // Fields of 0 or less are refused first, so shapeRefusal only ever sees values greater than
    // zero.
    if (!checkFields()) {
        QMessageBox::warning(this, title, QCoreApplication::translate(context, "Entered wrong parameters"),
                             QMessageBox::Ok);
        return;
    }
    if (const std::optional<Refusal> refusal = shapeRefusal()) {
        // Only an ExDblSpinBox can be shown red. A plain QDoubleSpinBox named by a refusal gets
        // the focus but no colour.
        if (auto *box = qobject_cast<ExDblSpinBox *>(refusal->field))
            box->markRefused();
        if (refusal->field)
            refusal->field->setFocus();
        QMessageBox::warning(this, title, tr("%1: %2").arg(fieldName(refusal->field), refusal->reason),
                             QMessageBox::Ok);
        return;
    }
    // The dialog is accepted only when both the field check and the shape check pass.
    accept();
}

void lxParamDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form is retranslated before the timer restarts, so the rebuilt warnings name the
        // fields with their new labels.
        retranslate();
        warningTimer.start();
    }
    QDialog::changeEvent(event);
}
