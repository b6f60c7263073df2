// Orvanta: the knitted dress's parameter dialog.
#include "garments/knitteddress/lxpltrikotazsettings.h"

#include "ui_lxpltrikotazsettings.h"

#include <QCloseEvent>
#include <QLocale>

#include <cmath>

namespace {

// The fields show centimetres with one decimal; the record holds millimetres. Rounding to a
// tenth of a millimetre keeps 32.8 cm at exactly 328 mm instead of 327.99999999999994.
double millimetres(double centimetres)
{
    return std::round(centimetres * 100) / 10;
}

// The least value the fields can show (a tenth of a centimetre) that lies above the length
// limit (millimetres), as text in centimetres.
QString leastAbove(double limit)
{
    return QLocale().toString((std::floor(limit) + 1) / 10, 'f', 1);
}

} // namespace

lxPlTrikotazSettings::lxPlTrikotazSettings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::lxPlTrikotazSettings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
}

lxPlTrikotazSettings::~lxPlTrikotazSettings()
{
    delete ui;
}

lxPlTrikotaz_setting_c lxPlTrikotazSettings::readSettings() const
{
    lxPlTrikotaz_setting_c r;
    r.Csh = millimetres(ui->dsbCsh->value());
    r.Cg = millimetres(ui->dsbCg->value());
    r.Ct = millimetres(ui->dsbCt->value());
    r.Cb = millimetres(ui->dsbCb->value());
    r.Dst2 = millimetres(ui->dsbDst2->value());
    r.SHpl = millimetres(ui->dsbSHpl->value());
    r.Vprz = millimetres(ui->dsbVprz->value());
    r.Vpk = millimetres(ui->dsbVpk->value());
    r.Du = millimetres(ui->dsbDu->value());
    return r;
}

void lxPlTrikotazSettings::setFields(const lxPlTrikotaz_setting_c &r)
{
    ui->dsbCsh->setValue(r.Csh / 10);
    ui->dsbCg->setValue(r.Cg / 10);
    ui->dsbCt->setValue(r.Ct / 10);
    ui->dsbCb->setValue(r.Cb / 10);
    ui->dsbDst2->setValue(r.Dst2 / 10);
    ui->dsbSHpl->setValue(r.SHpl / 10);
    ui->dsbVprz->setValue(r.Vprz / 10);
    ui->dsbVpk->setValue(r.Vpk / 10);
    ui->dsbDu->setValue(r.Du / 10);
}

std::optional<lxParamDialog::Refusal> lxPlTrikotazSettings::shapeRefusal() const
{
    const lxPlTrikotaz_setting_c r = readSettings();
    const KnittedDressFrame frame(r);

    // The side seam runs down from the underarm on the bust line to the waist.
    if (frame.yT <= frame.yG)
        return Refusal{ui->dsbDst2, tr("at least %1 cm: the waist must lie below the bust line")
                                        .arg(leastAbove(r.Vprz + r.PVprz - r.PDst2))};
    // The shoulder point is Vpk from the waist at the fold and xs from the fold: a shorter
    // Vpk has no such point, and one too short puts it on or below the bust line, where the
    // armhole would turn back on itself.
    if (r.Vpk < frame.xs)
        return Refusal{ui->dsbVpk, tr("at least %1 cm: the oblique shoulder height must be longer than "
                                      "the shoulder point's distance from the fold, %2 cm")
                                       .arg(leastAbove(frame.leastVpk()), QLocale().toString(frame.xs / 10))};
    if (frame.yT - frame.s >= frame.yG)
        return Refusal{ui->dsbVpk, tr("at least %1 cm: the shoulder point must lie above the bust line")
                                       .arg(leastAbove(frame.leastVpk()))};
    // Below the hip line the side seam runs straight down to the hem.
    if (r.Du <= frame.yB)
        return Refusal{ui->dsbDu, tr("at least %1 cm: the hem must lie below the hip line").arg(leastAbove(frame.yB))};
    return std::nullopt;
}

void lxPlTrikotazSettings::closeEvent(QCloseEvent *event)
{
    if (isVisible() && presets())
        presets()->askSaveModified();
    lxMeasureDialog::closeEvent(event);
}

void lxPlTrikotazSettings::retranslate()
{
    ui->retranslateUi(this);
}
