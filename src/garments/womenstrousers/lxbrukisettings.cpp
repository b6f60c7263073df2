// Orvanta: the women's trousers' parameter dialog.
#include "garments/womenstrousers/lxbrukisettings.h"

#include "ui_lxbrukisettings.h"

#include <QCloseEvent>

#include <cmath>

namespace {
// The fields show centimetres with one decimal; the record holds millimetres, rounded to a
// tenth of a millimetre so that 32.8 cm is exactly 328 mm.
double millimetres(double centimetres)
{
    return std::round(centimetres * 100) / 10;
}
} // namespace

lxBrukiSettings::lxBrukiSettings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::lxBrukiSettings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
    measureChanged(ui->presets->currentIndex());
}

lxBrukiSettings::~lxBrukiSettings()
{
    delete ui;
}

lxBrukiSetting_c lxBrukiSettings::readSettings() const
{
    lxBrukiSetting_c r;
    r.Ct = millimetres(ui->dsbCt->value());
    r.Cb = millimetres(ui->dsbCb->value());
    r.Dbk = millimetres(ui->dsbDbk->value());
    r.Dbb = millimetres(ui->dsbDbb->value());
    r.SHn = millimetres(ui->dsbSHn->value());
    return r;
}

void lxBrukiSettings::setFields(const lxBrukiSetting_c &record)
{
    ui->dsbDbk->setValue(record.Dbk / 10);
    ui->dsbCt->setValue(record.Ct / 10);
    ui->dsbCb->setValue(record.Cb / 10);
    ui->dsbDbb->setValue(record.Dbb / 10);
    ui->dsbSHn->setValue(record.SHn / 10);
}

std::optional<lxParamDialog::Refusal> lxBrukiSettings::shapeRefusal() const
{
    const lxBrukiSetting_c r = readSettings();
    const double hipLimit = r.halfHipLimit();
    if (r.Cb >= hipLimit) {
        return Refusal{ui->dsbCb, tr("less than %1 cm: with a half waist of %2 cm larger hips leave "
                                     "no room for the waist darts")
                                      .arg(hipLimit / 10)
                                      .arg(r.Ct / 10)};
    }
    const double crotch = r.crotchDepth();
    if (r.Dbk <= crotch) {
        return Refusal{ui->dsbDbk, tr("more than %1 cm: the knee line must lie below the crotch line, "
                                      "which these hips put %1 cm below the waist")
                                       .arg(crotch / 10)};
    }
    if (r.Dbk >= r.Dbb) {
        return Refusal{ui->dsbDbk, tr("less than %1 cm, the side length: the knee line must lie "
                                      "above the hem")
                                       .arg(r.Dbb / 10)};
    }
    return std::nullopt;
}

void lxBrukiSettings::closeEvent(QCloseEvent *event)
{
    // Only a dialog the user closes has edits to offer; closing the pattern's tab closes a
    // hidden dialog too, and that must not ask anything.
    if (isVisible() && presets())
        presets()->askSaveModified();
    lxMeasureDialog::closeEvent(event);
}

void lxBrukiSettings::retranslate()
{
    ui->retranslateUi(this);
}
