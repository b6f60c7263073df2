// Orvanta: a centimetre spin box that shows at once when its value is not usable.
#pragma once

#include <QDoubleSpinBox>

// A measurement must be greater than 0; an invalid box has a red background. The colour
// follows every change of the value, typed or set by the program.
class ExDblSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit ExDblSpinBox(QWidget *parent = nullptr);

    // Recolours the box from its current value and tells whether that value is valid.
    bool checkValue();
    // Shows the box red although its value is greater than 0: the dialog cannot draft with
    // it. The next change of the value recolours it as usual.
    void markRefused();

private slots:
    void checkChangedParam(double);
};
