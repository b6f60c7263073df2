// Orvanta: the straight skirt, front and back panel with one waist dart each.
#pragma once

#include "measure/measure_c.h"
#include "pattern/lxlekalo.h"

#include <QPointer>
#include <QStringList>

class LXLekaloItem;
class StraightSkirt;
class QWidget;

// The straight skirt's parameters: a full measurement record followed by the four
// lengths the construction reads, all in millimetres.
struct lxskirt_settings_c : public measure_c
{
    double halfWaist = 0.0;       // Ct
    double halfHip = 0.0;         // Cb
    double skirtLength = 0.0;     // Du, waist to hem
    double backWaistLength = 0.0; // Dst, seventh cervical vertebra to waist

    // The keys the dialog and the annotation show, in dialog order: Ct, Cb, Du, Dst.
    static QStringList parameterKeys();
    // Own field by key (millimetres); an unknown key reads 0 and writes nothing.
    double parameter(const QString &key) const;
    bool setParameter(const QString &key, double millimetres);
};

// The skirt's fields come from and go back to the preset's Ct, Cb, Du_skirt and Dst; the
// record's inherited measurements keep their defaults, the construction never reads them.
template <>
struct PresetConversion<lxskirt_settings_c>
{
    static lxskirt_settings_c fromPreset(const measure_c &preset);
    static void toPreset(measure_c &preset, const lxskirt_settings_c &record);
};

class LXskirt : public lxLekalo
{
    Q_OBJECT
public:
    // mainWindow becomes the parent of the parameter dialog; none is needed to draft.
    explicit LXskirt(QWidget *mainWindow = nullptr);
    ~LXskirt() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    void buildLekalo() override;
    QString sizeName() override;
    void setTitle(const QString &) override;
    QIcon icon() override;
    void closeSettings() override;
    QDialog *parameterDialog() const override;

    // The pieces' extent: the outline of the one piece item.
    QRectF boundingRect() const override;

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const lxskirt_settings_c &currentSettings() const { return settings; }
    void setSettings(const lxskirt_settings_c &s) { settings = s; }
    // The size shown in the title and the annotation when no presets panel chose it;
    // an accepted dialog hands the choice back to the panel.
    void setSizeName(const QString &name) { sizeOverride = name; }

    LXLekaloItem *lekaloItem() const { return item; }
    StraightSkirt *settingsDialog() const;

private:
    lxskirt_settings_c settings;
    LXLekaloItem *item;
    QPointer<StraightSkirt> dialog;   // kept for the pattern's life: it remembers the last entries
    QString sizeOverride;
};
