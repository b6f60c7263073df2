// Orvanta: the flared skirts (sun, half sun, bell and their kin), each one piece cut as a
// sector of a ring between the waist circle and the hem circle.
#pragma once

#include "measure/measure_c.h"
#include "pattern/lxlekalo.h"

#include <QPainterPath>
#include <QPointer>

class Klesh_settings;
class QWidget;

// The flared skirt's parameters: a full measurement record followed by the skirt's own
// lengths (millimetres), the fastening and the family member.
struct skirt_klesh_setting_c : public measure_c
{
    double halfWaist = 0.0;       // Ct
    double halfHip = 0.0;         // Cb
    double skirtLength = 0.0;     // Du, waist to hem
    double backWaistLength = 0.0; // Dts, seventh cervical vertebra to waist
    double waistEase = 0.0;       // Pt, added to the girth the waist circle is sized from
    double hipEase = 0.0;         // Pb, listed in the annotation only
    int fastening = 0;            // 0 on a zipper, 1 on elastic
    int kind = 1;                 // 0 sun, 1 half sun, 2 bell, 3 flared with darts, 4 medium bell, 5 small bell

    // Kinds 1 to 5 are kept, anything else becomes 0 (sun): kind is always 0 to 5.
    void setKind(int k) { kind = (k >= 1 && k <= 5) ? k : 0; }
};

// The skirt's lengths come from and go back to the preset's Ct, Cb, Du_skirt and Dst. The
// eases and the fastening have no preset field: a preset starts them at 0 (on a zipper).
template <>
struct PresetConversion<skirt_klesh_setting_c>
{
    static skirt_klesh_setting_c fromPreset(const measure_c &preset);
    static void toPreset(measure_c &preset, const skirt_klesh_setting_c &record);
};

class LXskirtKlesh : public lxLekalo
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit LXskirtKlesh(QWidget *mainWindow = nullptr);
    ~LXskirtKlesh() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    void buildLekalo() override;
    QString sizeName() override;
    void setTitle(const QString &title) override;
    QIcon icon() override;
    void closeSettings() override;
    QPainterPath ownOutline() const override { return outline; }
    QPainterPath ownThreads() const override { return guideLines; }

    // The union of the cutting lines and the guide lines; the shape is the cutting lines.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Cutting lines solid at 2 mm, guide lines dashed, then the point names when asked for.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // The family member of the record (0 to 5); set once by whoever opens the skirt.
    int kind() const { return settings.kind; }
    void setKind(int kind) { settings.setKind(kind); }
    // Replaces the model's name (the menu's name of the family member).
    void setName(const QString &name) { lekaloName = name; }
    QString titleText() const { return title; }

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const skirt_klesh_setting_c &currentSettings() const { return settings; }
    void setSettings(const skirt_klesh_setting_c &s) { settings = s; }
    // The size shown in the annotation when no presets panel chose it.
    void setSizeName(const QString &name) { sizeOverride = name; }
    Klesh_settings *settingsDialog() const;

    // Sector angle (degrees) and waist-radius factor of a kind; the waist arc of every kind
    // but 3 is then about a half waist long per half of the pieces cut.
    static double sectorAngle(int kind);
    static double waistFactor(int kind);
    // The girth (half, mm) the waist circle is sized from: the half waist on a zipper; on
    // elastic the waist must pass over the hips, so the larger of half hip and half waist.
    static double waistGirth(const skirt_klesh_setting_c &s);
    // k(kind) x (girth + waist ease), millimetres, before truncation.
    static double waistRadius(const skirt_klesh_setting_c &s);
    double waistRadius() const { return waistRadius(settings); }
    // The annotation's name of the kind and of the fastening (this one for sun and half sun only).
    QString kindName() const;
    QString fasteningName() const;

private:
    skirt_klesh_setting_c settings;
    QPainterPath outline;      // cutting lines
    QPainterPath guideLines;   // construction lines, drawn dashed (kind 3 only)
    QPointer<Klesh_settings> dialog;   // kept for the pattern's life: it remembers the last entries
    QString sizeOverride;
};
