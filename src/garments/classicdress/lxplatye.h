// Orvanta: the classic dress, a fitted back and front drafted on one grid with darts.
#pragma once

#include "measure/measure_c.h"
#include "pattern/lxlekalo.h"

#include <QPointer>
#include <QStringList>

class LXLekaloItem;
class LXplatyeSettings;
class QWidget;

// The dress's parameters: a full measurement record followed by the fifteen lengths the
// dialog edits, all in millimetres. Girths marked half hold half the body measurement.
struct platye_setting_c : public measure_c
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

    // The keys the dialog and the annotation show, in dialog order: Csh, Cg, Ct, Cb, Dst,
    // SHs, Dpt, Vg, CENg, Dpl, Or, Oz, Drdol, Dr, Du.
    static QStringList parameterKeys();
    // Own field by key (millimetres); an unknown key reads 0 and writes nothing.
    double parameter(const QString &key) const;
    bool setParameter(const QString &key, double millimetres);
};

// Each own field comes from the preset field of the same key, except Or (from Op) and Du
// (from Du_platya); saving writes them back there. The inherited part keeps its defaults.
template <>
struct PresetConversion<platye_setting_c>
{
    static platye_setting_c fromPreset(const measure_c &preset);
    static void toPreset(measure_c &preset, const platye_setting_c &record);
};

// The bust ease (millimetres) added to the half bust girth for the front's centre line.
// Above the last band of the table (520) its 45 continues.
double platyeBustEase(double halfBust);

class LXplatye : public lxLekalo
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit LXplatye(QWidget *mainWindow = nullptr);
    ~LXplatye() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    void buildLekalo() override;
    QString sizeName() override;
    void setTitle(const QString &) override;
    QIcon icon() override;
    void closeSettings() override;

    // The union of both pieces' scene rectangles, each edge rounded to whole millimetres.
    QRectF boundingRect() const override;

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const platye_setting_c &currentSettings() const { return settings; }
    void setSettings(const platye_setting_c &s) { settings = s; }
    // The size shown in the title and the annotation when no presets panel chose it.
    void setSizeName(const QString &name) { sizeOverride = name; }

    LXLekaloItem *back() const { return backPiece; }
    LXLekaloItem *front() const { return frontPiece; }
    LXplatyeSettings *settingsDialog() const;

private:
    platye_setting_c settings;
    LXLekaloItem *backPiece;
    LXLekaloItem *frontPiece;
    QPointer<LXplatyeSettings> dialog;   // kept for the pattern's life: it remembers the last entries
    QString sizeOverride;
};
