// Orvanta: the men's trousers' parameter dialog.
#include "garments/menstrousers/lxmanbrukisettings.h"

#include "measure/sizestore.h"

#include "ui_lxmanbrukisettings.h"

#include <cmath>

namespace {
// The fields show centimetres with one decimal; the record holds millimetres, rounded to a
// tenth of a millimetre so that 32.8 cm is exactly 328 mm.
double millimetres(double centimetres)
{
    // For example, 32.8 × 100 is 3279.999… in floating point, which rounds to 3280 and then gives
    // 328 mm.
    return std::round(centimetres * 100) / 10;
}
} // namespace

lxManBrukiSettings::lxManBrukiSettings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::lxManBrukiSettings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
    measureChanged(ui->presets->currentIndex());
}

lxManBrukiSettings::~lxManBrukiSettings()
{
    delete ui;
}

lxManBrukiSetting_c lxManBrukiSettings::readSettings() const
{
    lxManBrukiSetting_c r;
    r.Ct = millimetres(ui->dsbCt->value());
    r.Cb = millimetres(ui->dsbCb->value());
    r.Dbb = millimetres(ui->dsbDbb->value());
    r.SHn = millimetres(ui->dsbSHn->value());
    // No field holds the inside leg, so the record takes the value kept by setFields. It is 770 mm
    // until a record or preset sets it.
    r.Dn = insideLeg;
    return r;
}

void lxManBrukiSettings::setFields(const lxManBrukiSetting_c &record)
{
    insideLeg = record.Dn;
    ui->dsbCt->setValue(record.Ct / 10);
    ui->dsbCb->setValue(record.Cb / 10);
    ui->dsbDbb->setValue(record.Dbb / 10);
    ui->dsbSHn->setValue(record.SHn / 10);
}

std::optional<lxParamDialog::Refusal> lxManBrukiSettings::shapeRefusal() const
{
    const lxManBrukiSetting_c r = readSettings();
    // For example, with Cb = 455 and Dn = 770, the side length must exceed 770 + 45.5 + 30 = 845.5
    // mm, shown as 84.55 cm.
    if (r.hipLineDepth() <= 0) {
        return Refusal{ui->dsbDbb, tr("more than %1 cm: the side length is the inside leg (%2 cm) "
                                      "and the rise, which must reach below the hip line")
                                       .arg(r.sideLengthLimit() / 10)
                                       .arg(r.Dn / 10)};
    }
    const double waistLimit = r.halfWaistLimit();
    // The limit is exclusive, so the message names the next whole millimetre above it. For
    // example, a limit of 300.4 gives 301 mm, shown as 30.1 cm.
    if (r.Ct <= waistLimit) {
        // The smallest whole millimetre above the limit, as the field shows it.
        return Refusal{ui->dsbCt, tr("at least %1 cm: a smaller waist against these hips makes "
                                     "the back darts overlap")
                                      .arg((std::floor(waistLimit) + 1) / 10)};
    }
    return std::nullopt;
}

void lxManBrukiSettings::savePreset(const QString &name)
{
    if (!presets())
        return;
    const measure_c *target = SizeStore::instance().userRecord(name);
    // Starting from an existing record lets toPreset overwrite only the trousers' fields and keep
    // every other measurement of that preset or entry.
    measure_c preset = target ? *target : presets()->measure(presets()->currentIndex());
    PresetConversion<lxManBrukiSetting_c>::toPreset(preset, readSettings());
    presets()->save(name, preset);
}

void lxManBrukiSettings::retranslate()
{
    ui->retranslateUi(this);
}
