// Orvanta: classic women's trousers, a front and a back trouser piece, each cut twice.
#pragma once

#include "garments/garment.h"

class LXLekaloItem;
class lxBrukiSettings;
class QWidget;

// The women's trousers' parameters: a full measurement record followed by the trousers' own
// fields, millimetres. The construction reads only the own fields (they hide the base's
// fields of the same names).
struct lxBrukiSetting_c : public GarmentRecord<lxBrukiSetting_c>
{
    double Ct = 380;     // half waist girth
    double Cb = 520;     // half hip girth
    double Dbk = 560;    // waist to knee
    double Dbb = 1000;   // side length, waist to floor
    double SHn = 240;    // half trouser width at the bottom
    double Pt = 0;       // waist ease
    double Pb = 10;      // hip ease
    double Ok = 0;       // knee girth (not read)
    double Oshik = 0;    // ankle girth
    double Ob = 0;       // thigh girth (not read)

    // All ten come from the preset (Pt from Pt_platye, Pb from Pb_platye); the dialog shows
    // only the first five, and only those five are written back: a preset saved from the
    // trousers keeps its eases and girths that the trousers' dialog does not show.
    using F = lxBrukiSetting_c;
    static constexpr RecordField<F> fields[] = {
        {"Dbk", &F::Dbk, &measure_c::Dbk, BothWays},
        {"Ct", &F::Ct, &measure_c::Ct, BothWays},
        {"Cb", &F::Cb, &measure_c::Cb, BothWays},
        {"Dbb", &F::Dbb, &measure_c::Dbb, BothWays},
        {"SHn", &F::SHn, &measure_c::SHn, BothWays},
        {"Pt", &F::Pt, &measure_c::Pt_platye, FromPreset},
        {"Pb", &F::Pb, &measure_c::Pb_platye, FromPreset},
        {"Ok", &F::Ok, &measure_c::Ok, FromPreset},
        {"Oshik", &F::Oshik, &measure_c::Oshik, FromPreset},
        {"Ob", &F::Ob, &measure_c::Ob, FromPreset},
    };

    // Depth of the crotch line below the waist line: half the hip with its ease, plus 10.
    double crotchDepth() const { return (Cb + Pb) / 2 + 10; }
    // The half hip (millimetres) from which this waist leaves no room for the waist darts:
    // from there the two front waist darts overlap, and a little further on the back waist
    // (U long, starting E above the waist line) can no longer reach the waist line.
    double halfHipLimit() const;
};

class lxBruki : public Garment<lxBrukiSetting_c, lxBrukiSettings>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxBruki(QWidget *mainWindow = nullptr);

    void buildLekalo() override;
    QIcon icon() override;

    // Both pieces' extent in the pattern, each edge rounded to a whole millimetre.
    QRectF boundingRect() const override;

    LXLekaloItem *front() const { return frontPiece; }
    LXLekaloItem *back() const { return backPiece; }

private:
    LXLekaloItem *frontPiece;
    LXLekaloItem *backPiece;
};
