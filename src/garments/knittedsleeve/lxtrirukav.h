// Orvanta: the knitted sleeve, one symmetric piece with a cap drafted from the upper-arm girth.
#pragma once

#include "garments/garment.h"

class LXLekaloItem;
class lxTriRukavSettings;
class QWidget;

// The knitted sleeve's parameters, millimetres. Dr, Drdol, Oz and Vprz hide the inherited
// fields of the same name (through a measure_c reference the base fields, at their defaults).
struct lxTriRukavSettings_c : public GarmentRecord<lxTriRukavSettings_c>
{
    double Dr = 0;      // sleeve length, shoulder joint to wrist
    double Drdol = 0;   // shoulder joint to elbow; listed, not drafted with
    double Or = 0;      // upper-arm girth, full
    double POr = 0;     // upper-arm ease
    double Oz = 0;      // wrist girth, full
    double Vprz = 0;    // armhole height at the back
    double PVprz = -10; // ease to the armhole depth

    // Dr, Drdol, Oz and Vprz come from and go back to the preset's fields of the same name,
    // Or from and to the upper-arm girth Op; the eases are the sleeve's own.
    using F = lxTriRukavSettings_c;
    static constexpr RecordField<F> fields[] = {
        {"Dr", &F::Dr, &measure_c::Dr, BothWays},
        {"Drdol", &F::Drdol, &measure_c::Drdol, BothWays},
        {"Or", &F::Or, &measure_c::Op, BothWays},
        {"Oz", &F::Oz, &measure_c::Oz, BothWays},
        {"Vprz", &F::Vprz, &measure_c::Vprz, BothWays},
        {"POr", &F::POr, nullptr, NotInPreset},
        {"PVprz", &F::PVprz, nullptr, NotInPreset},
    };
};

// The cap's height and half widths, millimetres, from the top of the cap at y = 0.
struct KnittedSleeveCap
{
    explicit KnittedSleeveCap(const lxTriRukavSettings_c &s);

    double h;   // cap height: the underarm line
    double f;   // half the sleeve's width at the underarm
    double t;   // half the cap's width halfway up
};

class lxTriRukav : public Garment<lxTriRukavSettings_c, lxTriRukavSettings>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxTriRukav(QWidget *mainWindow = nullptr);

    void buildLekalo() override;
    QIcon icon() override;

    // The sleeve piece's outline and grain line.
    QRectF boundingRect() const override;

    LXLekaloItem *sleeve() const { return sleevePiece; }

private:
    LXLekaloItem *sleevePiece;
};
