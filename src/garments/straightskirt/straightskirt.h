// Orvanta: the straight skirt's parameter dialog: four lengths in centimetres and a presets panel.
#pragma once

#include "garments/straightskirt/lxskirt.h"
#include "measure/lxparamdialog.h"

namespace Ui {
class StraightSkirt;
}

class StraightSkirt : public lxMeasureDialog<lxskirt_settings_c>
{
    Q_OBJECT
public:
    explicit StraightSkirt(QWidget *parent = nullptr);
    ~StraightSkirt() override;

    lxskirt_settings_c readSettings() const override;

protected:
    void setFields(const lxskirt_settings_c &record) override;
    void retranslate() override;

private:
    Ui::StraightSkirt *ui;
};
