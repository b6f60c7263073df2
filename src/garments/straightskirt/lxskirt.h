// Orvanta: the straight skirt, front and back panel with one waist dart each.
#pragma once

#include "garments/garment.h"

class LXLekaloItem;
class StraightSkirt;
class QWidget;

// The straight skirt's parameters: a full measurement record followed by the four
// lengths the construction reads, all in millimetres.
struct lxskirt_settings_c : public GarmentRecord<lxskirt_settings_c>
{
    double halfWaist = 0.0;       // Ct
    double halfHip = 0.0;         // Cb
    double skirtLength = 0.0;     // Du, waist to hem
    double backWaistLength = 0.0; // Dst, seventh cervical vertebra to waist

    // In dialog order. Each comes from and goes back to the preset field of its key, the
    // length from Du_skirt; the inherited measurements keep their defaults, the construction
    // never reads them.
    static constexpr RecordField<lxskirt_settings_c> fields[] = {
        {"Ct", &lxskirt_settings_c::halfWaist, &measure_c::Ct, BothWays},
        {"Cb", &lxskirt_settings_c::halfHip, &measure_c::Cb, BothWays},
        {"Du", &lxskirt_settings_c::skirtLength, &measure_c::Du_skirt, BothWays},
        {"Dst", &lxskirt_settings_c::backWaistLength, &measure_c::Dst, BothWays},
    };
};

class LXskirt : public Garment<lxskirt_settings_c, StraightSkirt>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit LXskirt(QWidget *mainWindow = nullptr);

    void buildLekalo() override;
    QIcon icon() override;

    // The pieces' extent: the outline of the one piece item.
    QRectF boundingRect() const override;

    LXLekaloItem *lekaloItem() const { return item; }

private:
    LXLekaloItem *item;
};
