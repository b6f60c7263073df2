// Orvanta: the knitted dress, a close-fitting back and front without darts, each cut on the fold.
#pragma once

#include "garments/garment.h"

class LXLekaloItem;
class lxPlTrikotazSettings;
class QWidget;

// The knitted dress's parameters, millimetres. The own fields carry the names of the
// measurements they come from and hide the inherited fields of the same name: through this
// record `Ct` is the dress's half waist, through a measure_c reference the base field (which
// keeps its default). The eases are fixed: knitwear is drafted smaller than the body, except
// at the waist.
struct lxPlTrikotaz_setting_c : public GarmentRecord<lxPlTrikotaz_setting_c>
{
    double Csh = 0;     // half neck girth
    double Cg = 0;      // half bust girth
    double Pg = -20;    // bust ease
    double Ct = 0;      // half waist girth
    double Pt = 10;     // waist ease
    double Cb = 0;      // half hip girth
    double Pb = -10;    // hip ease
    double Dst2 = 0;    // back waist length 2: neck base over the blade to the waist
    double PDst2 = -10; // ease to the back waist length
    double Vprz = 0;    // armhole height at the back
    double PVprz = -10; // ease to the armhole depth
    double SHpl = 0;    // half shoulder width
    double PSHpl = -5;  // ease to the shoulder width
    double Vpk = 0;     // oblique shoulder height: waist at the spine to the shoulder point
    double Du = 0;      // dress length from the neck base
    double Dst = 0;     // back waist length 1; carried, never drafted with

    // The fields come from the preset's fields of the same name (the length from
    // Du_platya). Saving writes the nine fields the dialog edits back; the preset's Dst,
    // which the dialog does not show, keeps its value. The eases are the dress's own.
    using F = lxPlTrikotaz_setting_c;
    static constexpr RecordField<F> fields[] = {
        {"Csh", &F::Csh, &measure_c::Csh, BothWays},
        {"Cg", &F::Cg, &measure_c::Cg, BothWays},
        {"Ct", &F::Ct, &measure_c::Ct, BothWays},
        {"Cb", &F::Cb, &measure_c::Cb, BothWays},
        {"Dst2", &F::Dst2, &measure_c::Dst2, BothWays},
        {"SHpl", &F::SHpl, &measure_c::SHpl, BothWays},
        {"Vprz", &F::Vprz, &measure_c::Vprz, BothWays},
        {"Vpk", &F::Vpk, &measure_c::Vpk, BothWays},
        {"Du", &F::Du, &measure_c::Du_platya, BothWays},
        {"Dst", &F::Dst, &measure_c::Dst, FromPreset},
        {"Pg", &F::Pg, nullptr, NotInPreset},
        {"Pt", &F::Pt, nullptr, NotInPreset},
        {"Pb", &F::Pb, nullptr, NotInPreset},
        {"PDst2", &F::PDst2, nullptr, NotInPreset},
        {"PVprz", &F::PVprz, nullptr, NotInPreset},
        {"PSHpl", &F::PSHpl, nullptr, NotInPreset},
    };
};

// The lengths of the draft that the measurements decide, millimetres, y downwards from the
// neck base. The dialog checks them before anything is drawn.
struct KnittedDressFrame
{
    explicit KnittedDressFrame(const lxPlTrikotaz_setting_c &s);

    double yT;  // waist line
    double yB;  // hip line
    double yG;  // bust line, at the depth of the armhole
    double xs;  // shoulder point's distance from the fold
    // The shoulder point's height above the waist: the oblique shoulder height Vpk is the
    // hypotenuse from the waist at the fold to the shoulder point, xs its horizontal leg.
    // NaN when Vpk < xs.
    double s;
    // The least Vpk that puts the shoulder point above the bust line.
    double leastVpk() const;
};

class lxPlatyeTrikotaz : public Garment<lxPlTrikotaz_setting_c, lxPlTrikotazSettings>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxPlatyeTrikotaz(QWidget *mainWindow = nullptr);

    void buildLekalo() override;
    QIcon icon() override;

    // Both pieces as placed side by side, each edge rounded outwards to a whole millimetre.
    QRectF boundingRect() const override;

    LXLekaloItem *back() const { return backPiece; }
    LXLekaloItem *front() const { return frontPiece; }

private:
    LXLekaloItem *backPiece;
    LXLekaloItem *frontPiece;
};
