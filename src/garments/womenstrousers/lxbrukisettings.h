// Orvanta: the women's trousers' parameter dialog: five lengths in centimetres and a presets panel.
#pragma once

#include "garments/womenstrousers/lxbruki.h"
#include "measure/lxparamdialog.h"

namespace Ui {
class lxBrukiSettings;
}

class lxBrukiSettings : public lxMeasureDialog<lxBrukiSetting_c>
{
    Q_OBJECT
public:
    explicit lxBrukiSettings(QWidget *parent = nullptr);
    ~lxBrukiSettings() override;

    // A default record with the five fields' values (millimetres): the eases and girths the
    // form does not show keep their defaults.
    lxBrukiSetting_c readSettings() const override;

protected:
    void setFields(const lxBrukiSetting_c &record) override;
    // Hips the waist darts have no room for, and a knee line outside the leg.
    std::optional<Refusal> shapeRefusal() const override;
    // Closed from its frame: offers to save edited values first, then ends as Cancel does.
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private:
    Ui::lxBrukiSettings *ui;
};
