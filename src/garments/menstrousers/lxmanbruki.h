// Orvanta: narrow men's trousers, a front and a back trouser piece with two back darts.
#pragma once

#include "garments/garment.h"

class LXLekaloItem;
class lxManBrukiSettings;
class QWidget;

// The men's trousers' parameters: a full measurement record followed by the trousers' own
// fields, millimetres. The construction reads Ct, Cb, Dbb, SHn and Dn.
struct lxManBrukiSetting_c : public GarmentRecord<lxManBrukiSetting_c>
{
    double Ct = 360;     // half waist girth
    double Cb = 455;     // half hip girth
    double Dbb = 1050;   // side length, waist to floor
    double SHn = 200;    // half trouser width at the bottom
    double Dn = 770;     // inside leg, crotch to floor
    double Pt = 0;       // waist ease (not read)
    double Pb = 0;       // hip ease (not read)

    // Ct, Cb, Dbb and the inside leg Dn come from the preset (Dn keeps 770 when the preset
    // has none); the bottom width is a style choice, not a measurement, and stays 20 cm on
    // every choice. The four fields and Dn are written back.
    using F = lxManBrukiSetting_c;
    static constexpr RecordField<F> fields[] = {
        {"Ct", &F::Ct, &measure_c::Ct, BothWays},
        {"Cb", &F::Cb, &measure_c::Cb, BothWays},
        {"Dbb", &F::Dbb, &measure_c::Dbb, BothWays},
        {"SHn", &F::SHn, &measure_c::SHn, ToPreset},
        {"Dn", &F::Dn, &measure_c::Dn, BothWays | WhenSet},
        {"Pt", &F::Pt, &measure_c::Pt_platye, FromPreset},
        {"Pb", &F::Pb, &measure_c::Pb_platye, FromPreset},
    };

    // Depth of the hip line below the waist line: the rise Dbb - Dn less Cb/10 + 30.
    double hipLineDepth() const;
    // The shortest side length (exclusive) that puts the hip line below the waist line.
    double sideLengthLimit() const;
    // The smallest half waist (exclusive) whose back waist holds both darts apart: the back
    // waist from the centre back to the side is Ct + 43 less the front waist T4-T3, and its
    // darts (25 and 20 mm, centred at a half and three quarters of it) touch at 88 mm.
    double halfWaistLimit() const;
    // The front waist line from the side waist point T4 to the centre front T3 (single precision).
    double frontWaistLine() const;
};

class lxManBruki : public Garment<lxManBrukiSetting_c, lxManBrukiSettings>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxManBruki(QWidget *mainWindow = nullptr);

    void buildLekalo() override;

    // Both pieces' extent in the pattern, each edge rounded to a whole millimetre.
    QRectF boundingRect() const override;

    LXLekaloItem *front() const { return frontPiece; }
    LXLekaloItem *back() const { return backPiece; }

private:
    LXLekaloItem *frontPiece;
    LXLekaloItem *backPiece;
};
