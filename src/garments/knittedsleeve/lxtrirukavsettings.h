// Orvanta: the knitted sleeve's parameter dialog: five measurements in whole centimetres and a
// presets panel.
#pragma once

#include "garments/knittedsleeve/lxtrirukav.h"
#include "measure/lxparamdialog.h"

#include <array>

namespace Ui {
class lxTriRukavSettings;
}

class QCloseEvent;
class QDoubleSpinBox;

class lxTriRukavSettings : public lxMeasureDialog<lxTriRukavSettings_c>
{
    Q_OBJECT
public:
    explicit lxTriRukavSettings(QWidget *parent = nullptr);
    ~lxTriRukavSettings() override;

    // A default record with the five fields of the form, whole centimetres times 10: what
    // the sleeve is drafted with.
    lxTriRukavSettings_c readSettings() const override;
    // The record a preset is saved from: a field the user left as it was loaded gives the
    // loaded value in full (26.9 cm stays 26.9, not the 27 shown), a changed field what it shows.
    lxTriRukavSettings_c presetSettings() const;

protected:
    // Remembers each value in full, unless the record only brings back what a field already
    // shows (the pattern's record, rounded by this dialog when it was accepted).
    void setFields(const lxTriRukavSettings_c &record) override;
    // A preset chosen in the panel is remembered in full, whatever the fields showed before.
    void loadPreset(int index) override;
    void savePreset(const QString &name) override;
    void retranslate() override;
    // An upper arm too narrow for the cap, a sleeve that ends above the underarm.
    std::optional<Refusal> shapeRefusal() const override;
    // Closing the window from its frame offers to save edited values, then ends as Cancel.
    void closeEvent(QCloseEvent *event) override;

private:
    struct Field
    {
        QDoubleSpinBox *box;
        double lxTriRukavSettings_c::*value;
    };
    std::array<Field, 5> fields() const;

    Ui::lxTriRukavSettings *ui;
    lxTriRukavSettings_c loaded;          // the values last loaded, in full
    std::array<double, 5> shown{};        // what each field showed of them (centimetres)
    bool loadingPreset = false;
};
