// Orvanta: narrow men's trousers, a front and a back trouser piece with two back darts.
#pragma once

#include "measure/measure_c.h"
#include "pattern/lxlekalo.h"

#include <QPointer>

class LXLekaloItem;
class lxManBrukiSettings;
class QWidget;

// The men's trousers' parameters: a full measurement record followed by the trousers' own
// fields, millimetres. The construction reads Ct, Cb, Dbb, SHn and Dn.
struct lxManBrukiSetting_c : public measure_c
{
    double Ct = 360;     // half waist girth
    double Cb = 455;     // half hip girth
    double Dbb = 1050;   // side length, waist to floor
    double SHn = 200;    // half trouser width at the bottom
    double Dn = 770;     // inside leg, crotch to floor
    double Pt = 0;       // waist ease (not read)
    double Pb = 0;       // hip ease (not read)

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

// Ct, Cb, Dbb and the inside leg Dn come from the preset (Dn keeps 770 when the preset has
// none); the bottom width is a style choice, not a measurement, and stays 20 cm on every
// choice. The four fields and Dn are written back.
template <>
struct PresetConversion<lxManBrukiSetting_c>
{
    static lxManBrukiSetting_c fromPreset(const measure_c &preset);
    static void toPreset(measure_c &preset, const lxManBrukiSetting_c &record);
};

class lxManBruki : public lxLekalo
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxManBruki(QWidget *mainWindow = nullptr);
    ~lxManBruki() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    void buildLekalo() override;
    QString sizeName() override;
    void setTitle(const QString &) override;
    void closeSettings() override;

    // Both pieces' extent in the pattern, each edge rounded to a whole millimetre.
    QRectF boundingRect() const override;

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const lxManBrukiSetting_c &currentSettings() const { return settings; }
    void setSettings(const lxManBrukiSetting_c &s) { settings = s; }

    LXLekaloItem *front() const { return frontPiece; }
    LXLekaloItem *back() const { return backPiece; }
    lxManBrukiSettings *settingsDialog() const;

private:
    lxManBrukiSetting_c settings;
    LXLekaloItem *frontPiece;
    LXLekaloItem *backPiece;
    QPointer<lxManBrukiSettings> dialog;   // kept for the pattern's life
};
