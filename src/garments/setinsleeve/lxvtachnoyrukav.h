// Orvanta: the set-in sleeve of the classic dress: a one-piece sleeve with an elbow dart.
#pragma once

#include "garments/garment.h"

#include <QPainterPath>

class lxVRukavSettings;
class QWidget;

// The sleeve's parameters: a full measurement record followed by the five lengths the
// dialog edits, in millimetres.
struct lxVtRukav_setting_c : public GarmentRecord<lxVtRukav_setting_c>
{
    double upperArm = 0.0;     // Op, upper-arm girth
    double wrist = 0.0;        // Oz, wrist girth
    double elbowLength = 0.0;  // Drl, shoulder joint to the elbow
    double sleeveLength = 0.0; // Druk, shoulder joint to the wrist
    double bust = 0.0;         // Cg, half bust girth

    // In dialog order. Op, Oz and Cg come from the preset fields of the same names, Drl
    // from Drdol and Druk from Dr; saving writes them back there. The inherited part keeps
    // its defaults.
    using F = lxVtRukav_setting_c;
    static constexpr RecordField<F> fields[] = {
        {"Op", &F::upperArm, &measure_c::Op, BothWays},
        {"Oz", &F::wrist, &measure_c::Oz, BothWays},
        {"Drl", &F::elbowLength, &measure_c::Drdol, BothWays},
        {"Druk", &F::sleeveLength, &measure_c::Dr, BothWays},
        {"Cg", &F::bust, &measure_c::Cg, BothWays},
    };

    // Derived lengths of the draft (millimetres), the dialog's limits are drawn from them.
    float capHeight() const;   // hc: the underarm line below the top of the cap
    double elbowLine() const;  // yE: the elbow line below the top of the cap
};

class lxVtachnoyRukav : public Garment<lxVtRukav_setting_c, lxVRukavSettings>
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxVtachnoyRukav(QWidget *mainWindow = nullptr);

    void buildLekalo() override;
    QIcon icon() override;
    QPainterPath ownOutline() const override { return outline; }
    QPainterPath ownThreads() const override { return threads; }

    // The outline's extent (the grain line lies inside it).
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    QPainterPath outline;   // the cut line
    QPainterPath threads;   // the grain line
};
