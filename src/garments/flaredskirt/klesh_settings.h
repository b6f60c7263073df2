// Orvanta: the flared skirts' parameter dialog: four lengths in centimetres, the fastening
// (sun and half sun only), two eases carried unseen, and a presets panel.
#pragma once

#include "garments/flaredskirt/lxskirtklesh.h"
#include "measure/lxparamdialog.h"

namespace Ui {
class Klesh_settings;
}

class Klesh_settings : public lxMeasureDialog<skirt_klesh_setting_c>
{
    Q_OBJECT
public:
    explicit Klesh_settings(QWidget *parent = nullptr);
    ~Klesh_settings() override;

    skirt_klesh_setting_c readSettings() const override;
    // The family member of the record loaded last (0 before the first load).
    int kind() const { return skirtKind; }

protected:
    // Shows the record; the zipper/elastic choice is offered for sun and half sun only.
    void setFields(const skirt_klesh_setting_c &record) override;
    // A preset fills the lengths (eases and fastening start again at 0); the kind stays.
    void loadPreset(int index) override;
    // The standard records as this family member shows them (see lxParamDialog).
    QVector<measurecheck::FieldValues> standardSamples() override;
    // Only the fields the user sees: the hidden eases are never refused.
    bool checkFields() override;
    // A hem above the hip line or a waist circle under 1 mm cannot be cut.
    std::optional<Refusal> shapeRefusal() const override;
    void retranslate() override;

private:
    Ui::Klesh_settings *ui;
    int skirtKind = 0;
};
