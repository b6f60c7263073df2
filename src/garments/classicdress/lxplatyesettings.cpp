// Orvanta: the classic dress's parameter dialog.
#include "garments/classicdress/lxplatyesettings.h"

#include "measure/exdblspinbox.h"
#include "ui_lxplatyesettings.h"

#include <cmath>

namespace {
// The fields show centimetres with one decimal; the record holds millimetres. Rounding to a
// tenth of a millimetre keeps 32.8 cm at exactly 328 mm.
double millimetres(double centimetres)
{
    return std::round(centimetres * 100) / 10;
}
} // namespace

LXplatyeSettings::LXplatyeSettings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::LXplatyeSettings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
}

LXplatyeSettings::~LXplatyeSettings()
{
    delete ui;
}

QDoubleSpinBox *LXplatyeSettings::box(const QString &key) const
{
    return findChild<QDoubleSpinBox *>(QStringLiteral("dsb") + key);
}

platye_setting_c LXplatyeSettings::readSettings() const
{
    platye_setting_c r;
    for (const QString &key : platye_setting_c::parameterKeys())
        r.setParameter(key, millimetres(box(key)->value()));
    return r;
}

void LXplatyeSettings::setFields(const platye_setting_c &record)
{
    for (const QString &key : platye_setting_c::parameterKeys())
        box(key)->setValue(record.parameter(key) / 10);
}

void LXplatyeSettings::retranslate()
{
    ui->retranslateUi(this);
}

bool LXplatyeSettings::checkFields()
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

std::optional<lxParamDialog::Refusal> LXplatyeSettings::shapeRefusal() const
{
    if (!(ui->dsbCg->value() > 0))
        return Refusal{ui->dsbCg, tr("enter the half bust girth, more than 0 cm (presets saved by "
                                     "earlier versions do not hold it)")};
    return std::nullopt;
}
