// Orvanta: the men's trousers' parameter dialog: four lengths in centimetres and a presets panel.
#pragma once

#include "garments/menstrousers/lxmanbruki.h"
#include "measure/lxparamdialog.h"

namespace Ui {
class lxManBrukiSettings;
}

class lxManBrukiSettings : public lxMeasureDialog<lxManBrukiSetting_c>
{
    Q_OBJECT
public:
    explicit lxManBrukiSettings(QWidget *parent = nullptr);
    ~lxManBrukiSettings() override;

    // A default record with the four fields' values (millimetres) and the inside leg of the
    // record or preset loaded last: the form has no field for it.
    lxManBrukiSetting_c readSettings() const override;

protected:
    void setFields(const lxManBrukiSetting_c &record) override;
    // A side too short for the inside leg, and a waist too small for the back darts.
    std::optional<Refusal> shapeRefusal() const override;
    // Saves into the user's preset of that name when there is one, so that its other
    // measurements stay; a new preset starts from the entry the values were chosen from.
    void savePreset(const QString &name) override;
    void retranslate() override;

private:
    Ui::lxManBrukiSettings *ui;
    double insideLeg = lxManBrukiSetting_c().Dn;   // Dn, millimetres
};
