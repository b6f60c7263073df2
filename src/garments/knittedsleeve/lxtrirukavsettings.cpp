// Orvanta: the knitted sleeve's parameter dialog.
#include "garments/knittedsleeve/lxtrirukavsettings.h"

#include "ui_lxtrirukavsettings.h"

#include <QCloseEvent>

#include <cmath>

lxTriRukavSettings::lxTriRukavSettings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::lxTriRukavSettings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
}

lxTriRukavSettings::~lxTriRukavSettings()
{
    delete ui;
}

std::array<lxTriRukavSettings::Field, 5> lxTriRukavSettings::fields() const
{
    return {{{ui->dsbDr, &lxTriRukavSettings_c::Dr},
             {ui->dsbDrdol, &lxTriRukavSettings_c::Drdol},
             {ui->dsbOr, &lxTriRukavSettings_c::Or},
             {ui->dsbOz, &lxTriRukavSettings_c::Oz},
             {ui->dsbVprz, &lxTriRukavSettings_c::Vprz}}};
}

lxTriRukavSettings_c lxTriRukavSettings::readSettings() const
{
    lxTriRukavSettings_c r;
    for (const Field &f : fields())
        r.*f.value = f.box->value() * 10;
    return r;
}

lxTriRukavSettings_c lxTriRukavSettings::presetSettings() const
{
    lxTriRukavSettings_c r;
    const auto all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const double value = all[i].box->value();
        // An unchanged field gives the full loaded value and a changed one the shown centimetres
        // times 10. For example, with loaded 269 and 27 shown, leaving 27 saves 269, while
        // entering 28 saves 280.
        r.*all[i].value = value == shown[i] ? loaded.*all[i].value : value * 10;
    }
    return r;
}

void lxTriRukavSettings::setFields(const lxTriRukavSettings_c &record)
{
    const auto all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const double value = record.*all[i].value;
        // A value that only restates what the field already shows, times 10, leaves the full value
        // in loaded, but a preset load always overwrites it. For example, with loaded 269 and 27
        // shown, a pattern record of 270 keeps 269, while a record of 300 replaces it.
        if (loadingPreset || value != shown[i] * 10)
            loaded.*all[i].value = value;
        all[i].box->setValue(value / 10);
        // The value is read back after setValue because the box rounds it (26.9 becomes 27). The
        // comparison in presetSettings then matches exactly what the box returns.
        shown[i] = all[i].box->value();
    }
}

void lxTriRukavSettings::loadPreset(int index)
{
    // While the base class loads the preset, loadingPreset is true, so setFields stores every
    // value in full. The rollback restores the previous flag when this returns.
    QScopedValueRollback<bool> guard(loadingPreset, true);
    lxMeasureDialog::loadPreset(index);
}

void lxTriRukavSettings::savePreset(const QString &name)
{
    if (presets())
        presets()->save(name, presetSettings());
}

std::optional<lxParamDialog::Refusal> lxTriRukavSettings::shapeRefusal() const
{
    const lxTriRukavSettings_c r = readSettings();   // what the sleeve is drafted with
    const KnittedSleeveCap cap(r);
    // Halfway up, the cap is t = 10 + f/2 from the centre line and at the underarm f: below
    // f = 20 (a girth of 4 cm) the lower cap turns outwards past the underarm.
    if (cap.t > cap.f)
        return Refusal{ui->dsbOr, tr("at least 4 cm: a narrower upper arm turns the sleeve cap inside out")};
    // The sleeve must be strictly longer than the cap is deep. The suggested least length is the
    // next whole centimetre above h: h = 125 mm gives 13 cm, and h = 120 mm also gives 13, because
    // 12 cm would only equal the cap.
    if (r.Dr <= cap.h)
        return Refusal{ui->dsbDr, tr("at least %1 cm: the sleeve must reach below its cap, %2 cm deep")
                                      .arg(std::floor(cap.h / 10) + 1)
                                      .arg(cap.h / 10)};
    return std::nullopt;
}

void lxTriRukavSettings::closeEvent(QCloseEvent *event)
{
    // Only a shown dialog with a presets panel offers to save before the base class closes it.
    if (isVisible() && presets())
        presets()->askSaveModified();
    lxMeasureDialog::closeEvent(event);
}

void lxTriRukavSettings::retranslate()
{
    ui->retranslateUi(this);
}
