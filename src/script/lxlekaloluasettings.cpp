// Orvanta: the parameter dialog generated from a construction script's settings table.
#include "script/lxlekaloluasettings.h"
#include "ui_lxlekaloluasettings.h"

#include "measure/lxdblparam.h"

#include <QMessageBox>

// Builds the dialog's rows from a script's settings map and reads them back into a measurement
// record. setRows adds one lxDblParam per known measurement key, and execSettings calls it before
// the modal exec; readSettings starts from the chosen preset's record and writes each row's value
// over it, while setFields pushes a record's values into the existing rows.
lxLekaloLuaSettings::lxLekaloLuaSettings(QWidget *parent)
    : lxMeasureDialog(parent)
    , ui(new Ui::lxLekaloLuaSettings)
{
    ui->setupUi(this);
    connectParams(ui->presets, ui->buttonBox);
}

lxLekaloLuaSettings::~lxLekaloLuaSettings()
{
    delete ui;
}

int lxLekaloLuaSettings::execSettings(const QMap<QString, QVariant> &settings)
{
    setRows(settings);
    return exec();
}

void lxLekaloLuaSettings::setRows(const QMap<QString, QVariant> &settings)
{
    // Rows from the previous showing are deleted first, so repeated calls never stack rows in the
    // layout.
    qDeleteAll(rows);
    rows.clear();
    const measure_c preset = presets() ? presets()->measure(presets()->currentIndex()) : measure_c();
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        if (!measure_c::isKey(it.key())) {
            QMessageBox::warning(nullptr, tr("Wrong parameters"), tr("parameter not exist %1").arg(it.key()),
                                 QMessageBox::Ok);
            continue;
        }
        const double value = it.value().toDouble();
        auto *row = new lxDblParam(this);
        // A setting of 0 or -5 takes the preset's value for that key, while 42 stays 42.
        row->setValue(value > 0 ? value : preset.value(it.key()).toDouble());
        row->setLabelName(it.key());
        ui->paramsLayout->addWidget(row);
        rows.append(row);
    }
    connectSpinBoxes();
}

measure_c lxLekaloLuaSettings::readSettings() const
{
    measure_c record = presets() ? presets()->measure(presets()->currentIndex()) : measure_c();
    for (const lxDblParam *row : rows)
        record.setValue(row->name(), row->value());
    return record;
}

void lxLekaloLuaSettings::on_measureReset(measure_c *record)
{
    lxMeasureDialog::on_measureReset(record);
}

void lxLekaloLuaSettings::setFields(const measure_c &record)
{
    // Only keys that already have a row change; other entries of record are ignored.
    for (lxDblParam *row : std::as_const(rows))
        row->setValue(record.value(row->name()).toDouble());
}

void lxLekaloLuaSettings::retranslate()
{
    ui->retranslateUi(this);
}
