// Orvanta: the set-in sleeve's parameter dialog.
#include "garments/setinsleeve/lxvrukavsettings.h"

#include "measure/exdblspinbox.h"
#include "ui_lxvrukavsettings.h"

#include <algorithm>
#include <cmath>

namespace {
// The fields show centimetres with one decimal; the record holds millimetres.
double millimetres(double centimetres)
{
    return std::round(centimetres * 100) / 10;
}

// The lower sleeve runs at least this far below the elbow line (millimetres).
constexpr double lowerSleeveMinimum = 20;

// The least field value in centimetres, on the field's 0.1 cm grid, that is at least limit
// millimetres (above: greater than limit).
double leastCentimetres(double limit, bool above)
{
    double mm = std::ceil(limit - 1e-9);
    if (above && mm <= limit)
        mm += 1;
    return mm / 10;
}
} // namespace

lxVRukavSettings::lxVRukavSettings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::lxVRukavSettings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
}

lxVRukavSettings::~lxVRukavSettings()
{
    delete ui;
}

QDoubleSpinBox *lxVRukavSettings::box(const QString &key) const
{
    return findChild<QDoubleSpinBox *>(QStringLiteral("dsb") + key);
}

lxVtRukav_setting_c lxVRukavSettings::readSettings() const
{
    lxVtRukav_setting_c r;
    for (const QString &key : lxVtRukav_setting_c::parameterKeys())
        r.setParameter(key, millimetres(box(key)->value()));
    return r;
}

void lxVRukavSettings::setFields(const lxVtRukav_setting_c &record)
{
    for (const QString &key : lxVtRukav_setting_c::parameterKeys())
        box(key)->setValue(record.parameter(key) / 10);
}

void lxVRukavSettings::retranslate()
{
    ui->retranslateUi(this);
}

bool lxVRukavSettings::checkFields()
{
    // Every field is checked (so every wrong one turns red), but an empty bust girth alone
    // goes on to shapeRefusal(), which names it: presets saved before the bust girth was
    // stored leave it empty.
    bool others = true;
    const auto boxes = findChildren<ExDblSpinBox *>();
    for (ExDblSpinBox *b : boxes) {
        const bool valid = b->checkValue();
        if (b != ui->dsbCg)
            others = others && valid;
    }
    return others;
}

std::optional<lxParamDialog::Refusal> lxVRukavSettings::shapeRefusal() const
{
    if (!(ui->dsbCg->value() > 0))
        return Refusal{ui->dsbCg, tr("enter the half bust girth, more than 0 cm (presets saved by "
                                     "earlier versions do not hold it)")};

    const lxVtRukav_setting_c s = readSettings();
    const double hc = s.capHeight();
    const double wristBelowElbow = s.elbowLine() + lowerSleeveMinimum;
    // The wrist must lie 2 cm below the elbow line and below the underarm line; the first
    // reason named is the one that sets the least length.
    if (s.sleeveLength < wristBelowElbow || s.sleeveLength <= hc) {
        if (wristBelowElbow > hc)
            return Refusal{ui->dsbDruk, tr("at least %1 cm: the sleeve must reach 2 cm below the elbow "
                                           "line (elbow length + 4 cm)")
                                            .arg(leastCentimetres(wristBelowElbow, false))};
        return Refusal{ui->dsbDruk, tr("at least %1 cm: the sleeve must be longer than its cap height "
                                       "(%2 cm for this bust girth)")
                                        .arg(leastCentimetres(hc, true))
                                        .arg(hc / 10)};
    }
    // The elbow line must lie below the underarm line.
    if (s.elbowLine() <= hc)
        return Refusal{ui->dsbDrl, tr("at least %1 cm: the elbow must lie below the cap's base "
                                      "(cap height %2 cm, less 2 cm)")
                                       .arg(leastCentimetres(hc - 20, true))
                                       .arg(hc / 10)};
    return std::nullopt;
}
