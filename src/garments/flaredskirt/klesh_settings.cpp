// Orvanta: the flared skirts' parameter dialog.
#include "garments/flaredskirt/klesh_settings.h"

#include "measure/exdblspinbox.h"
#include "ui_klesh_settings.h"

#include <cmath>

namespace {
// The fields show centimetres; the record holds millimetres. Rounding to a tenth of a
// millimetre keeps 32.8 cm at exactly 328 mm.
double millimetres(double centimetres)
{
    return std::round(centimetres * 100) / 10;
}
} // namespace

Klesh_settings::Klesh_settings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::Klesh_settings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
    // The eases are carried from the record unseen: no one edits them here.
    ui->Pt->hide();
    ui->Pb->hide();
    ui->label_5->hide();
    ui->label_6->hide();
}

Klesh_settings::~Klesh_settings()
{
    delete ui;
}

skirt_klesh_setting_c Klesh_settings::readSettings() const
{
    skirt_klesh_setting_c r;
    r.halfWaist = millimetres(ui->Ct->value());
    r.halfHip = millimetres(ui->Cb->value());
    r.skirtLength = millimetres(ui->Du->value());
    r.backWaistLength = millimetres(ui->Dts->value());
    r.waistEase = millimetres(ui->Pt->value());
    r.hipEase = millimetres(ui->Pb->value());
    r.setKind(skirtKind);
    r.fastening = ui->rbZipLock->isChecked() ? 0 : 1;
    return r;
}

void Klesh_settings::setFields(const skirt_klesh_setting_c &record)
{
    ui->Cb->setValue(record.halfHip / 10);
    ui->Ct->setValue(record.halfWaist / 10);
    ui->Dts->setValue(record.backWaistLength / 10);
    ui->Du->setValue(record.skirtLength / 10);
    ui->Pb->setValue(record.hipEase / 10);
    ui->Pt->setValue(record.waistEase / 10);
    skirtKind = record.kind;
    const bool fastened = skirtKind == 0 || skirtKind == 1;
    if (fastened) {
        if (record.fastening == 0)
            ui->rbZipLock->setChecked(true);
        else if (record.fastening == 1)
            ui->rbElastic->setChecked(true);
    }
    // Only a sun or half sun may go on elastic; the others keep their zipper, untouched.
    ui->rbZipLock->setVisible(fastened);
    ui->rbElastic->setVisible(fastened);
}

void Klesh_settings::loadPreset(int index)
{
    if (!presets())
        return;
    skirt_klesh_setting_c record = presets()->measureAs<skirt_klesh_setting_c>(index);
    record.kind = skirtKind;
    loadSettings(record);
}

QVector<measurecheck::FieldValues> Klesh_settings::standardSamples()
{
    // Sampled as this family member, like a preset is loaded: the kind is no field the
    // sampling puts back, and the fastening choice shows for sun and half sun only.
    return sampleStandardRecords([this](const measure_c &m) {
        skirt_klesh_setting_c record = PresetConversion<skirt_klesh_setting_c>::fromPreset(m);
        record.kind = skirtKind;
        setFields(record);
    });
}

bool Klesh_settings::checkFields()
{
    bool valid = true;
    const auto boxes = findChildren<ExDblSpinBox *>();
    for (ExDblSpinBox *box : boxes) {
        if (box->isVisibleTo(this))
            valid = box->checkValue() && valid; // every visible box, so every wrong one turns red
    }
    return valid;
}

std::optional<lxParamDialog::Refusal> Klesh_settings::shapeRefusal() const
{
    const skirt_klesh_setting_c r = readSettings();

    // The waist circle must be at least 1 mm in radius, or the waist is not drawn at all.
    // Its girth field is the half waist, on elastic the larger of half waist and half hip.
    if (std::trunc(LXskirtKlesh::waistRadius(r)) < 1) {
        const bool fromHip = r.fastening == 1 && r.halfHip >= r.halfWaist;
        ExDblSpinBox *field = fromHip ? ui->Cb : ui->Ct;
        // The smallest girth in whole millimetres (the field's tenths of a centimetre) that
        // gives a radius of 1 mm.
        skirt_klesh_setting_c least = r;
        double girth = std::max(1.0, std::ceil(1 / LXskirtKlesh::waistFactor(r.kind) - r.waistEase));
        for (;; ++girth) {
            least.halfWaist = girth;
            least.halfHip = girth;
            if (std::trunc(LXskirtKlesh::waistRadius(least)) >= 1)
                break;
        }
        return Refusal{field, tr("at least %1 cm: the waist circle must be at least 1 mm in radius")
                                  .arg(girth / 10)};
    }
    // The hem must not lie above the hip line, half the back waist length below the waist.
    if (r.skirtLength < r.backWaistLength / 2) {
        return Refusal{ui->Du, tr("at least %1 cm: the hem must not lie above the hip line "
                                  "(half the back waist length)")
                                   .arg(std::ceil(r.backWaistLength / 2) / 10)};
    }
    return std::nullopt;
}

void Klesh_settings::retranslate()
{
    ui->retranslateUi(this);
}
