// Orvanta: the parameter dialog generated from a construction script's settings table.
#pragma once

#include "measure/lxparamdialog.h"

#include <QList>
#include <QMap>
#include <QVariant>

class lxDblParam;
namespace Ui {
class lxLekaloLuaSettings;
}

// One row per key of the script's settings table, below the presets panel. The rows are made
// anew each time the dialog is shown; the panel (and the preset chosen in it) stays.
class lxLekaloLuaSettings : public lxMeasureDialog<measure_c>
{
    Q_OBJECT
public:
    explicit lxLekaloLuaSettings(QWidget *parent = nullptr);
    ~lxLekaloLuaSettings() override;

    // Makes the rows from settings (key -> millimetres; 0 or less takes the chosen preset's
    // value), in ascending key order, and runs the dialog modally. A key that is no
    // measurement key is reported and gets no row. Returns 1 when accepted, 0 otherwise.
    int execSettings(const QMap<QString, QVariant> &settings);
    // The first half of execSettings: the rows alone.
    void setRows(const QMap<QString, QVariant> &settings);

    // The chosen preset's record with the rows' values written over it (millimetres).
    measure_c readSettings() const override;
    const QList<lxDblParam *> &rowList() const { return rows; }

public slots:
    void on_measureReset(measure_c *record);

protected:
    void setFields(const measure_c &record) override;
    void retranslate() override;

private:
    Ui::lxLekaloLuaSettings *ui;
    QList<lxDblParam *> rows;
};
