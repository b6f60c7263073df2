// Orvanta: the classic dress's parameter dialog: fifteen measurements in centimetres and a
// presets panel.
#pragma once

#include "garments/classicdress/lxplatye.h"
#include "measure/lxparamdialog.h"

namespace Ui {
class LXplatyeSettings;
}

class LXplatyeSettings : public lxMeasureDialog<platye_setting_c>
{
    Q_OBJECT
public:
    explicit LXplatyeSettings(QWidget *parent = nullptr);
    ~LXplatyeSettings() override;

    platye_setting_c readSettings() const override;

protected:
    void setFields(const platye_setting_c &record) override;
    void retranslate() override;
    // A missing bust girth is not a plain wrong value: it is named by shapeRefusal().
    bool checkFields() override;
    std::optional<Refusal> shapeRefusal() const override;

private:
    QDoubleSpinBox *box(const QString &key) const;

    Ui::LXplatyeSettings *ui;
};
