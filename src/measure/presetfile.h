// Orvanta: a customer's measurements as a file: one preset as JSON, or many as CSV rows.
#pragma once

#include "measure/measure_c.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

namespace presetfile {

// Where a file is wrong: line (from 1; 0 when the file as a whole), field (a key, "name",
// or empty) and why, in plain words.
struct Problem
{
    int line = 0;
    QString field;
    QString reason;
};
// "line 3, field Ct: …", translated in the context "presetfile".
QString describe(const Problem &problem);

// One preset as JSON: {"name", "date" (ISO), "unit": "mm", "measurements": {key: mm, …}}
// with every key of measure_c::keys() (the bust girth has no key and is not written).
QByteArray toJson(const QString &name, const measure_c &record);

// A preset file read back: name, date and the measurements it gives (millimetres).
struct Preset
{
    QString name;
    QDate date;
    QMap<QString, double> values;
    int line = 0;   // the CSV row it came from
};
// Reads a preset written by toJson (or by hand in the same form). Every value must be a
// measurement key with a finite number from 0 to 9999 mm; false with the problem otherwise.
bool fromJson(const QByteArray &bytes, Preset *preset, Problem *problem);

// The preset's values written over base (a standard record or a default one).
measure_c apply(const Preset &preset, measure_c base);

// Customers as CSV: a header row of measurement keys and a "name" column, then one customer
// a row, values in centimetres as typed in the dialogs (decimal point, or decimal comma
// when the separator is ";"). An empty cell leaves that measurement as the base has it.
// A header that is wrong fails the whole file (false, fileProblem); a row that is wrong is
// reported in rowProblems and left out, and the other rows are read.
// Two rows of one name are a problem of the second.
bool readCsv(const QByteArray &bytes, QList<Preset> *rows, QList<Problem> *rowProblems, Problem *fileProblem);

} // namespace presetfile
