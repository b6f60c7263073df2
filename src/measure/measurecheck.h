// Orvanta: what a plausible body looks like for a dialog's fields, and warnings for values
// that are probably typed wrongly. Only warnings: a dialog still drafts with such values.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>

namespace measurecheck {

// The values one dialog shows for the standard records: key -> millimetres.
using FieldValues = QMap<QString, double>;

// The span of one field over the standard records, millimetres.
struct FieldRange
{
    double min = 0;
    double max = 0;
};

// Ranges of the fields whose value changes across the samples. A field that shows the same
// value for every standard record (an ease, a style choice) or 0 somewhere is no body
// measurement the table can judge, and gets no range.
QMap<QString, FieldRange> rangesFrom(const QVector<FieldValues> &samples);

// Keys whose fields hold half a girth or width (the dialog's tooltip says "note the half").
bool isHalfGirth(const QString &key);

struct Warning
{
    enum Kind {
        FarOutside,   // far below or above the standard sizes
        FullGirth,    // about twice the usual value of a half-girth field
        Relation,     // key's value is smaller than otherKey's, which rarely holds
    };
    Kind kind = FarOutside;
    QString key;
    double value = 0;      // millimetres
    FieldRange usual;      // of key
    QString otherKey;      // Relation only
    double otherValue = 0; // Relation only
};

// Far outside: below 0.6 x the smallest or above 1.6 x the largest standard value.
// Full girth in a half field: above 1.2 x the largest value while its half lies within the
// usual range (10 % either side). Relations: pairs of keys where the first is larger in
// every standard body (half hip and half waist, waist-to-floor and waist-to-knee ...),
// checked when the dialog has both. Values of 0 or less are left to the dialog's own check.
QList<Warning> check(const FieldValues &values, const QMap<QString, FieldRange> &ranges);

// The warning in plain words, translated in the context "measurecheck". name gives a
// field's name as the user sees it (its label and key).
QString describe(const Warning &warning, const std::function<QString(const QString &key)> &name);

} // namespace measurecheck
