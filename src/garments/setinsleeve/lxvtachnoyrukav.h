// Orvanta: the set-in sleeve of the classic dress: a one-piece sleeve with an elbow dart.
#pragma once

#include "measure/measure_c.h"
#include "pattern/lxlekalo.h"

#include <QPainterPath>
#include <QPointer>
#include <QStringList>

class lxVRukavSettings;
class QWidget;

// The sleeve's parameters: a full measurement record followed by the five lengths the
// dialog edits, in millimetres.
struct lxVtRukav_setting_c : public measure_c
{
    double upperArm = 0.0;     // Op, upper-arm girth
    double wrist = 0.0;        // Oz, wrist girth
    double elbowLength = 0.0;  // Drl, shoulder joint to the elbow
    double sleeveLength = 0.0; // Druk, shoulder joint to the wrist
    double bust = 0.0;         // Cg, half bust girth

    // The keys the dialog and the annotation show, in dialog order: Op, Oz, Drl, Druk, Cg.
    static QStringList parameterKeys();
    // Own field by key (millimetres); an unknown key reads 0 and writes nothing.
    double parameter(const QString &key) const;
    bool setParameter(const QString &key, double millimetres);

    // Derived lengths of the draft (millimetres), the dialog's limits are drawn from them.
    float capHeight() const;   // hc: the underarm line below the top of the cap
    double elbowLine() const;  // yE: the elbow line below the top of the cap
};

// Op, Oz and Cg come from the preset fields of the same names, Drl from Drdol and Druk from
// Dr; saving writes them back there. The inherited part keeps its defaults.
template <>
struct PresetConversion<lxVtRukav_setting_c>
{
    static lxVtRukav_setting_c fromPreset(const measure_c &preset);
    static void toPreset(measure_c &preset, const lxVtRukav_setting_c &record);
};

class lxVtachnoyRukav : public lxLekalo
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit lxVtachnoyRukav(QWidget *mainWindow = nullptr);
    ~lxVtachnoyRukav() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    void buildLekalo() override;
    QString sizeName() override;
    void setTitle(const QString &) override;
    QIcon icon() override;
    void closeSettings() override;
    QPainterPath ownOutline() const override { return outline; }
    QPainterPath ownThreads() const override { return threads; }

    // The outline's extent (the grain line lies inside it).
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const lxVtRukav_setting_c &currentSettings() const { return settings; }
    void setSettings(const lxVtRukav_setting_c &s) { settings = s; }
    void setSizeName(const QString &name) { sizeOverride = name; }

    lxVRukavSettings *settingsDialog() const;

private:
    lxVtRukav_setting_c settings;
    QPainterPath outline;   // the cut line
    QPainterPath threads;   // the grain line
    QPointer<lxVRukavSettings> dialog;
    QString sizeOverride;
};
