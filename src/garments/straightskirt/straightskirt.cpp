// Orvanta: the straight skirt's parameter dialog.
#include "garments/straightskirt/straightskirt.h"

#include "ui_straightskirt.h"

#include <cmath>

namespace {
// The fields show centimetres with one decimal; the record holds millimetres. Rounding to a
// tenth of a millimetre keeps 32.8 cm at exactly 328 mm instead of 327.99999999999994.
double millimetres(double centimetres)
{
    return std::round(centimetres * 100) / 10;
}
} // namespace

StraightSkirt::StraightSkirt(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::StraightSkirt)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
}

StraightSkirt::~StraightSkirt()
{
    delete ui;
}

lxskirt_settings_c StraightSkirt::readSettings() const
{
    lxskirt_settings_c r;
    r.halfWaist = millimetres(ui->Ct->value());
    r.halfHip = millimetres(ui->Cb->value());
    r.skirtLength = millimetres(ui->Du->value());
    r.backWaistLength = millimetres(ui->dsbDst->value());
    return r;
}

void StraightSkirt::setFields(const lxskirt_settings_c &record)
{
    ui->Ct->setValue(record.halfWaist / 10);
    ui->Cb->setValue(record.halfHip / 10);
    ui->Du->setValue(record.skirtLength / 10);
    ui->dsbDst->setValue(record.backWaistLength / 10);
}

void StraightSkirt::retranslate()
{
    ui->retranslateUi(this);
}
