// Orvanta: the classic dress, a fitted back and front drafted on one grid with darts.
#pragma once

#include "garments/garment.h"

class LXLekaloItem;
class LXplatyeSettings;
class QWidget;

// The dress's parameters: a full measurement record followed by the fifteen lengths the
// dialog edits, all in millimetres. Girths marked half hold half the body measurement.
struct platye_setting_c : public GarmentRecord<platye_setting_c>
{
    double neck = 0.0;             // Csh, half neck girth
    double bust = 0.0;             // Cg, half bust girth
    double waist = 0.0;            // Ct, half waist girth
    double hip = 0.0;              // Cb, half hip girth
    double backWaistLength = 0.0;  // Dst, seventh cervical vertebra to the waist
    double backWidth = 0.0;        // SHs, half back width
    double frontWaistLength = 0.0; // Dpt, neck point over the bust to the waist
    double bustHeight = 0.0;       // Vg, neck point to the bust point
    double bustPoints = 0.0;       // CENg, half the distance between the bust points
    double shoulder = 0.0;         // Dpl, shoulder length
    double upperArm = 0.0;         // Or, upper-arm girth (annotation only)
    double wrist = 0.0;            // Oz, wrist girth (annotation only)
    double elbowLength = 0.0;      // Drdol, sleeve length to the elbow (annotation only)
    double sleeveLength = 0.0;     // Dr, sleeve length (annotation only)
    double length = 0.0;           // Du, seventh cervical vertebra to the hem

    // The allowances the construction adds (millimetres); fixed, listed in the annotation.
    static constexpr double Proyma = 70;                  // chest line below a quarter bust
    static constexpr double Srez_Proymy_Pereda = 50;      // front armhole above the chest line
    static constexpr double Srez_Gorloviny_Polochki = 15; // raises the front neck line
    static constexpr double Svobodnoe_Obleganie = 20;     // hip ease

    // In dialog order. Each comes from and goes back to the preset field of its key, except
    // Or (Op) and Du (Du_platya). The inherited part keeps its defaults.
    static constexpr RecordField<platye_setting_c> fields[] = {
        {"Csh", &platye_setting_c::neck, &measure_c::Csh, BothWays},
        {"Cg", &platye_setting_c::bust, &measure_c::Cg, BothWays},
        {"Ct", &platye_setting_c::waist, &measure_c::Ct, BothWays},
        {"Cb", &platye_setting_c::hip, &measure_c::Cb, BothWays},
        {"Dst", &platye_setting_c::backWaistLength, &measure_c::Dst, BothWays},
        {"SHs", &platye_setting_c::backWidth, &measure_c::SHs, BothWays},
        {"Dpt", &platye_setting_c::frontWaistLength, &measure_c::Dpt, BothWays},
        {"Vg", &platye_setting_c::bustHeight, &measure_c::Vg, BothWays},
        {"CENg", &platye_setting_c::bustPoints, &measure_c::CENg, BothWays},
        {"Dpl", &platye_setting_c::shoulder, &measure_c::Dpl, BothWays},
        {"Or", &platye_setting_c::upperArm, &measure_c::Op, BothWays},
        {"Oz", &platye_setting_c::wrist, &measure_c::Oz, BothWays},
        {"Drdol", &platye_setting_c::elbowLength, &measure_c::Drdol, BothWays},
        {"Dr", &platye_setting_c::sleeveLength, &measure_c::Dr, BothWays},
        {"Du", &platye_setting_c::length, &measure_c::Du_platya, BothWays},
    };
};

// The bust ease (millimetres) added to the half bust girth for the front's centre line.
// Above the last band of the table (520) its 45 continues.
double platyeBustEase(double halfBust);

class LXplatye : public Garment<platye_setting_c, LXplatyeSettings>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit LXplatye(QWidget *mainWindow = nullptr);

    void buildLekalo() override;
    QIcon icon() override;

    // The union of both pieces' scene rectangles, each edge rounded to whole millimetres.
    QRectF boundingRect() const override;

    LXLekaloItem *back() const { return backPiece; }
    LXLekaloItem *front() const { return frontPiece; }

private:
    LXLekaloItem *backPiece;
    LXLekaloItem *frontPiece;
};
