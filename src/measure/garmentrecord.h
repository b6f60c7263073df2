// Orvanta: a garment's parameter record and its one table of key -> field.
#pragma once

#include "measure/measure_c.h"

#include <QString>
#include <QStringList>

// How an own field travels with a measurement preset (bits).
enum PresetFlow : unsigned {
    NotInPreset = 0,
    FromPreset = 1,        // a preset fills it
    ToPreset = 2,          // saving writes it back
    BothWays = FromPreset | ToPreset,
    WhenSet = 4,           // with FromPreset: only a value above 0 replaces the record's default
};

// One own field of garment record R: the key the dialog and the annotation name it by, the
// member (millimetres), the preset field it comes from and goes back to (nullptr: none).
template <class R>
struct RecordField
{
    const char *key;
    double R::*field;
    double measure_c::*preset;
    unsigned flow;
};

// A garment's record: the full measurement record, then the garment's own fields. R lists
// them once, in dialog order, as
//
//   static constexpr RecordField<lxskirt_settings_c> fields[] = {
//       {"Ct", &lxskirt_settings_c::halfWaist, &measure_c::Ct, BothWays},
//       ...
//   };
//
// and that table serves the keyed access below and the preset conversion (PresetConversion<R>).
template <class R>
struct GarmentRecord : public measure_c
{
    // The keys of the own fields, in table order.
    static QStringList parameterKeys()
    {
        QStringList keys;
        for (const RecordField<R> &f : R::fields)
            keys << QString::fromLatin1(f.key);
        return keys;
    }
    // Own field by key (millimetres); an unknown key reads 0 and writes nothing.
    double parameter(const QString &key) const
    {
        const RecordField<R> *f = fieldOf(key);
        return f ? static_cast<const R &>(*this).*(f->field) : 0.0;
    }
    bool setParameter(const QString &key, double millimetres)
    {
        const RecordField<R> *f = fieldOf(key);
        if (!f)
            return false;
        static_cast<R &>(*this).*(f->field) = millimetres;
        return true;
    }

private:
    static const RecordField<R> *fieldOf(const QString &key)
    {
        for (const RecordField<R> &f : R::fields) {
            if (key == QLatin1String(f.key))
                return &f;
        }
        return nullptr;
    }
};

// The conversion of a garment record by its table: a default record whose own fields a preset
// fills (as their flow says), and back. A record without a table needs its own specialisation.
template <class R>
struct PresetConversion
{
    static R fromPreset(const measure_c &preset)
    {
        R record;
        for (const RecordField<R> &f : R::fields) {
            if (!f.preset || !(f.flow & FromPreset))
                continue;
            const double value = preset.*(f.preset);
            if (!(f.flow & WhenSet) || value > 0)
                record.*(f.field) = value;
        }
        return record;
    }
    static void toPreset(measure_c &preset, const R &record)
    {
        for (const RecordField<R> &f : R::fields) {
            if (f.preset && (f.flow & ToPreset))
                preset.*(f.preset) = record.*(f.field);
        }
    }
};
