// Orvanta: the straight skirt's parameter dialog.
#include "garments/straightskirt/straightskirt.h"

#include "ui_straightskirt.h"

#include <cmath>

// Edits the straight skirt's four lengths, which the dialog fields show in centimetres and the
// record holds in millimetres. The constructor builds the form and hands the presets panel and
// button box to connectParams. readSettings converts each field through millimetres(), and
// setFields divides by 10 on the way back.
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
    // A half waist of 380 mm shows as 38 here.
    ui->Ct->setValue(record.halfWaist / 10);
    ui->Cb->setValue(record.halfHip / 10);
    ui->Du->setValue(record.skirtLength / 10);
    ui->dsbDst->setValue(record.backWaistLength / 10);
}

void StraightSkirt::retranslate()
{
    ui->retranslateUi(this);
}
