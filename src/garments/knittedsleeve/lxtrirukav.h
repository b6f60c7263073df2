// Orvanta: the knitted sleeve, one symmetric piece with a cap drafted from the upper-arm girth.
#pragma once

#include "measure/measure_c.h"
#include "pattern/lxlekalo.h"

#include <QPointer>

class LXLekaloItem;
class lxTriRukavSettings;
class QWidget;

// The knitted sleeve's parameters, millimetres. Dr, Drdol, Oz and Vprz hide the inherited
// fields of the same name (through a measure_c reference the base fields, at their defaults).
struct lxTriRukavSettings_c : public measure_c
{
    double Dr = 0;      // sleeve length, shoulder joint to wrist
    double Drdol = 0;   // shoulder joint to elbow; listed, not drafted with
    double Or = 0;      // upper-arm girth, full
    double POr = 0;     // upper-arm ease
    double Oz = 0;      // wrist girth, full
    double Vprz = 0;    // armhole height at the back
    double PVprz = -10; // ease to the armhole depth
};

// Dr, Drdol, Oz and Vprz come from and go back to the preset's fields of the same name, Or
// from and to the upper-arm girth Op.
template <>
struct PresetConversion<lxTriRukavSettings_c>
{
    static lxTriRukavSettings_c fromPreset(const measure_c &preset);
    static void toPreset(measure_c &preset, const lxTriRukavSettings_c &record);
};

// The cap's height and half widths, millimetres, from the top of the cap at y = 0.
struct KnittedSleeveCap
{
    explicit KnittedSleeveCap(const lxTriRukavSettings_c &s);

    double h;   // cap height: the underarm line
    double f;   // half the sleeve's width at the underarm
    double t;   // half the cap's width halfway up
};

class lxTriRukav : public lxLekalo
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxTriRukav(QWidget *mainWindow = nullptr);
    ~lxTriRukav() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    void buildLekalo() override;
    QString sizeName() override;
    void setTitle(const QString &) override;
    QIcon icon() override;
    void closeSettings() override;

    // The sleeve piece's outline and grain line.
    QRectF boundingRect() const override;

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const lxTriRukavSettings_c &currentSettings() const { return settings; }
    void setSettings(const lxTriRukavSettings_c &s) { settings = s; }
    // The size shown in the annotation when no presets panel chose it; an accepted dialog
    // hands the choice back to the panel.
    void setSizeName(const QString &name) { sizeOverride = name; }

    LXLekaloItem *sleeve() const { return sleevePiece; }
    lxTriRukavSettings *settingsDialog() const;

private:
    lxTriRukavSettings_c settings;
    LXLekaloItem *sleevePiece;
    QPointer<lxTriRukavSettings> dialog;   // kept for the pattern's life: it remembers the last entries
    QString sizeOverride;
};
