// Orvanta: a centimetre spin box that shows at once when its value is not usable.
#include "measure/exdblspinbox.h"

ExDblSpinBox::ExDblSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    connect(this, &QDoubleSpinBox::valueChanged, this, &ExDblSpinBox::checkChangedParam);
}

bool ExDblSpinBox::checkValue()
{
    const bool valid = value() > 0;
    const QString sheet = valid ? QString() : QStringLiteral("background-color: rgb(255, 0, 0);");
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    return valid;
}

void ExDblSpinBox::markRefused()
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
}

void ExDblSpinBox::checkChangedParam(double)
{
    checkValue();
}
