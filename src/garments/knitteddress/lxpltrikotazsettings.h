// Orvanta: the knitted dress's parameter dialog: nine measurements in centimetres and a presets panel.
#pragma once

#include "garments/knitteddress/lxplatyetrikotaz.h"
#include "measure/lxparamdialog.h"

namespace Ui {
class lxPlTrikotazSettings;
}

class QCloseEvent;

class lxPlTrikotazSettings : public lxMeasureDialog<lxPlTrikotaz_setting_c>
{
    Q_OBJECT
public:
    explicit lxPlTrikotazSettings(QWidget *parent = nullptr);
    ~lxPlTrikotazSettings() override;

    // A default record with the nine fields of the form (the eases keep their defaults).
    lxPlTrikotaz_setting_c readSettings() const override;

public slots:
    // Closing the window from its frame offers to save edited values, then ends as Cancel.
    void closeEvent(QCloseEvent *event) override;

protected:
    void setFields(const lxPlTrikotaz_setting_c &record) override;
    void retranslate() override;
    // A shoulder slope too short for the shoulder, a shoulder point on or below the bust line,
    // a waist above the bust line or a hem above the hip line.
    std::optional<Refusal> shapeRefusal() const override;

private:
    Ui::lxPlTrikotazSettings *ui;
};
