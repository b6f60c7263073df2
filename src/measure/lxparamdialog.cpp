// Orvanta: the behaviour every parameter dialog shares.
#include "measure/lxparamdialog.h"

#include "measure/exdblspinbox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QMessageBox>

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

void lxParamDialog::accepting()
{
    if (checkFields()) {
        accept();
        return;
    }
    const char *context = translationContext();
    QMessageBox::warning(this, QCoreApplication::translate(context, "Wrong parameters"),
                         QCoreApplication::translate(context, "Entered wrong parameters"),
                         QMessageBox::Ok);
}

void lxParamDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
