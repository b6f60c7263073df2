// Orvanta: the behaviour every parameter dialog shares.
#include "measure/lxparamdialog.h"

#include "measure/exdblspinbox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocumentFragment>

lxParamDialog::lxParamDialog(QWidget *parent) : QDialog(parent) {}

void lxParamDialog::connectParams(standartSizes *presets, QDialogButtonBox *buttonBox)
{
    panel = presets;
    if (buttonBox) {
        connect(buttonBox, &QDialogButtonBox::accepted, this, &lxParamDialog::accepting);
        connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    connectSpinBoxes();
    if (panel) {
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
    }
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
    bool valid = true;
    const auto boxes = findChildren<ExDblSpinBox *>();
    for (ExDblSpinBox *box : boxes)
        valid = box->checkValue() && valid; // every box is checked, so every wrong one turns red
    return valid;
}

const char *lxParamDialog::translationContext() const
{
    return metaObject()->className();
}

std::optional<lxParamDialog::Refusal> lxParamDialog::shapeRefusal() const
{
    return std::nullopt;
}

QString lxParamDialog::fieldName(const QDoubleSpinBox *field) const
{
    if (!field)
        return QString();
    QString key = field->objectName();
    if (key.startsWith(QLatin1String("dsb")))
        key = key.mid(3);

    // The field's label: the one that names it as its buddy, else the one left of it in its
    // grid row (the forms lay out label | field).
    const QLabel *label = nullptr;
    const auto labels = findChildren<QLabel *>();
    for (const QLabel *l : labels) {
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
            if (column > 0) {
                if (QLayoutItem *left = grid->itemAtPosition(row, column - 1))
                    label = qobject_cast<const QLabel *>(left->widget());
            }
            break;
        }
    }
    const QString text = label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified()
                               : QString();
    if (text.isEmpty())
        return key;
    return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key);
}

void lxParamDialog::accepting()
{
    const char *context = translationContext();
    const QString title = QCoreApplication::translate(context, "Wrong parameters");
    if (!checkFields()) {
        QMessageBox::warning(this, title, QCoreApplication::translate(context, "Entered wrong parameters"),
                             QMessageBox::Ok);
        return;
    }
    if (const std::optional<Refusal> refusal = shapeRefusal()) {
        if (auto *box = qobject_cast<ExDblSpinBox *>(refusal->field))
            box->markRefused();
        if (refusal->field)
            refusal->field->setFocus();
        QMessageBox::warning(this, title, tr("%1: %2").arg(fieldName(refusal->field), refusal->reason),
                             QMessageBox::Ok);
        return;
    }
    accept();
}

void lxParamDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
