// Orvanta: the flared skirts (sun, half sun, bell and their kin), each one piece cut as a
// sector of a ring between the waist circle and the hem circle.
#pragma once

#include "garments/garment.h"

#include <QPainterPath>

class Klesh_settings;
class QWidget;

// The flared skirt's parameters: a full measurement record followed by the skirt's own
// lengths (millimetres), the fastening and the family member.
struct skirt_klesh_setting_c : public GarmentRecord<skirt_klesh_setting_c>
{
    double halfWaist = 0.0;       // Ct
    double halfHip = 0.0;         // Cb
    double skirtLength = 0.0;     // Du, waist to hem
    double backWaistLength = 0.0; // Dts, seventh cervical vertebra to waist
    double waistEase = 0.0;       // Pt, added to the girth the waist circle is sized from
    double hipEase = 0.0;         // Pb, listed in the annotation only
    int fastening = 0;            // 0 on a zipper, 1 on elastic
    int kind = 1;                 // 0 sun, 1 half sun, 2 bell, 3 flared with darts, 4 medium bell, 5 small bell

    // The lengths come from and go back to the preset's Ct, Cb, Du_skirt and Dst. The eases
    // and the fastening have no preset field: a preset starts them at 0 (on a zipper).
    using F = skirt_klesh_setting_c;
    static constexpr RecordField<F> fields[] = {
        {"Ct", &F::halfWaist, &measure_c::Ct, BothWays},
        {"Cb", &F::halfHip, &measure_c::Cb, BothWays},
        {"Dts", &F::backWaistLength, &measure_c::Dst, BothWays},
        {"Du", &F::skirtLength, &measure_c::Du_skirt, BothWays},
        {"Pt", &F::waistEase, nullptr, NotInPreset},
        {"Pb", &F::hipEase, nullptr, NotInPreset},
    };

    // Kinds 1 to 5 are kept, anything else becomes 0 (sun): kind is always 0 to 5.
    void setKind(int k) { kind = (k >= 1 && k <= 5) ? k : 0; }
};

class LXskirtKlesh : public Garment<skirt_klesh_setting_c, Klesh_settings>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit LXskirtKlesh(QWidget *mainWindow = nullptr);

    void buildLekalo() override;
    QIcon icon() override;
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
    QPainterPath outline;      // cutting lines
    QPainterPath guideLines;   // construction lines, drawn dashed (kind 3 only)
};
