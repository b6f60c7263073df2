// Orvanta: one full set of body measurements, in millimetres, and the keys that name them.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// A plain value record. Girths marked "half" hold half the body measurement.
// Every garment record publicly extends it with its own fields; where a garment record is
// passed as a measure_c only this base part takes part.
class measure_c
{
public:
    // All measurements 0, dated today, not modified.
    measure_c();
    // One row of the standard size table. Ob, Oshik, Pb_platye and Pt_platye stay 0.
    measure_c(double Ct, double Cb, double Cg, double Op, double Csh, double Dst, double SHs,
              double Dpt, double Vg, double CENg, double Dpl, double Oz, double Drdol, double Dr,
              double Dst2, double Vprz, double SHpl, double Vpk, double Du_skirt, double Du_platya,
              double Dbb, double Dbk, double SHn, double DbSp, double Vkt, double Vlt, double Ok,
              double Obed, double Dn);

    // The fixed key list: 33 names in stored order. "Ok" stands twice (both denote the one
    // field Ok); "Cg" is absent, so the bust girth is neither keyed nor scripted (SizeStore
    // stores it beside the keyed values).
    static const QStringList &keys();
    static bool isKey(const QString &key);

    // The field named by key (exact, case-sensitive); 0.0 for a key outside the list.
    QVariant value(const QString &key) const;
    // Sets the field named by key; a key outside the list changes nothing.
    void setValue(const QString &key, const QVariant &v);
    // One entry per distinct key (32, no "Cg"), in ascending key order.
    QMap<QString, QVariant> toMap() const;

    double Ct = 0;        // half waist girth
    double Cb = 0;        // half hip girth
    double Cg = 0;        // half bust girth (no key)
    double Op = 0;        // upper-arm girth
    double Csh = 0;       // half neck girth
    double Dst = 0;       // back waist length from the seventh cervical vertebra
    double SHs = 0;       // half back width
    double Dpt = 0;       // front waist length over the bust
    double Vg = 0;        // bust height from the neck base
    double CENg = 0;      // half distance between the bust points
    double Dpl = 0;       // shoulder length
    double Oz = 0;        // wrist girth
    double Drdol = 0;     // sleeve length to the elbow
    double Dr = 0;        // sleeve length
    double Dst2 = 0;      // back waist length from the neck base over the blade
    double Vprz = 0;      // armhole height at the back
    double SHpl = 0;      // half shoulder width
    double Vpk = 0;       // oblique shoulder height
    double Du_skirt = 0;  // skirt length from the waist
    double Du_platya = 0; // dress length from the seventh cervical vertebra
    double Dbb = 0;       // trouser side length, waist to floor
    double Dbk = 0;       // waist to knee
    double Ob = 0;        // thigh girth
    double Oshik = 0;     // ankle girth
    double Pb_platye = 0; // dress ease at the hip line
    double Pt_platye = 0; // dress ease at the waist line
    double SHn = 0;       // half trouser width at the bottom
    double Obed = 0;      // thigh girth
    double Ok = 0;        // knee girth
    double Vlt = 0;       // floor to waist line
    double Vkt = 0;       // floor to knee point
    double DbSp = 0;      // trouser front length, waist over the belly to the floor
    double Dn = 0;        // inside leg length, crotch to floor

    QDate date;            // the day the record was made
    bool modified = false; // differs from the stored preset it came from

private:
    const double *field(const QString &key) const;
};

// How a garment record R converts to and from a measurement preset. A garment record
// (garmentrecord.h) converts by its table of own fields, with no code of its own; a record
// may instead specialise it next to its own type:
//
//   template <> struct PresetConversion<R> {
//       // A default record whose own fields come from the preset.
//       static R fromPreset(const measure_c &preset);
//       // Writes the own fields the dialog edits back into the preset fields they came from.
//       static void toPreset(measure_c &preset, const R &record);
//       // Optional: start a save from the stored record of the target name (else a default
//       // record) instead of the entry selected last.
//       static constexpr bool startsFromTarget = true;
//   };
//
// The primary template (defined in garmentrecord.h) reads R::fields, so a record with
// neither a table nor its conversion does not compile.
template <class R>
struct PresetConversion;

template <>
struct PresetConversion<measure_c>
{
    static measure_c fromPreset(const measure_c &preset) { return preset; }
    static void toPreset(measure_c &preset, const measure_c &record) { preset = record; }
};
