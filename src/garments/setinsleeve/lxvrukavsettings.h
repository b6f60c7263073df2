// Orvanta: the set-in sleeve's parameter dialog: five measurements in centimetres and a
// presets panel.
#pragma once

#include "garments/setinsleeve/lxvtachnoyrukav.h"
#include "measure/lxparamdialog.h"

namespace Ui {
class lxVRukavSettings;
}

class lxVRukavSettings : public lxMeasureDialog<lxVtRukav_setting_c>
{
    Q_OBJECT
public:
    explicit lxVRukavSettings(QWidget *parent = nullptr);
    ~lxVRukavSettings() override;

    lxVtRukav_setting_c readSettings() const override;

protected:
    void setFields(const lxVtRukav_setting_c &record) override;
    void retranslate() override;
    // A missing bust girth is not a plain wrong value: it is named by shapeRefusal().
    bool checkFields() override;
    // Lengths that would turn the lower sleeve inside out: a wrist above the elbow line or
    // the underarm line, an elbow above the underarm line.
    std::optional<Refusal> shapeRefusal() const override;

private:
    QDoubleSpinBox *box(const QString &key) const;

    Ui::lxVRukavSettings *ui;
};
