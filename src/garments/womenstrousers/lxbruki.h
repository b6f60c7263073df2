// Orvanta: classic women's trousers, a front and a back trouser piece, each cut twice.
#pragma once

#include "measure/measure_c.h"
#include "pattern/lxlekalo.h"

#include <QPointer>

class LXLekaloItem;
class lxBrukiSettings;
class QWidget;

// The women's trousers' parameters: a full measurement record followed by the trousers' own
// fields, millimetres. The construction reads only the own fields (they hide the base's
// fields of the same names).
struct lxBrukiSetting_c : public measure_c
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

    // Depth of the crotch line below the waist line: half the hip with its ease, plus 10.
    double crotchDepth() const { return (Cb + Pb) / 2 + 10; }
    // The half hip (millimetres) from which this waist leaves no room for the waist darts:
    // from there the two front waist darts overlap, and a little further on the back waist
    // (U long, starting E above the waist line) can no longer reach the waist line.
    double halfHipLimit() const;
};

// All ten own fields come from the preset (Pt from Pt_platye, Pb from Pb_platye); the dialog
// shows only the first five, and only those five are written back: a preset saved from the
// trousers keeps its eases and girths that the trousers' dialog does not show.
template <>
struct PresetConversion<lxBrukiSetting_c>
{
    static lxBrukiSetting_c fromPreset(const measure_c &preset);
    static void toPreset(measure_c &preset, const lxBrukiSetting_c &record);
};

class lxBruki : public lxLekalo
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxBruki(QWidget *mainWindow = nullptr);
    ~lxBruki() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    void buildLekalo() override;
    QString sizeName() override;
    void setTitle(const QString &) override;
    QIcon icon() override;
    void closeSettings() override;

    // Both pieces' extent in the pattern, each edge rounded to a whole millimetre.
    QRectF boundingRect() const override;

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const lxBrukiSetting_c &currentSettings() const { return settings; }
    void setSettings(const lxBrukiSetting_c &s) { settings = s; }
    // The size shown in the annotation when no presets panel chose it.
    void setSizeName(const QString &name) { sizeOverride = name; }

    LXLekaloItem *front() const { return frontPiece; }
    LXLekaloItem *back() const { return backPiece; }
    lxBrukiSettings *settingsDialog() const;

private:
    lxBrukiSetting_c settings;
    LXLekaloItem *frontPiece;
    LXLekaloItem *backPiece;
    QPointer<lxBrukiSettings> dialog;   // kept for the pattern's life: it remembers the last entries
    QString sizeOverride;
};
