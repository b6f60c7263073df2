// Orvanta: one full set of body measurements.
#include "measure/measure_c.h"

#include <array>
#include <utility>

namespace {

using Field = double measure_c::*;

// The key list in stored order, each with the field it names. "Ok" stands twice on purpose:
// the stored format has two entries for the knee girth.
const std::array<std::pair<const char *, Field>, 33> keyedFields{{
    {"Ct", &measure_c::Ct},
    {"Cb", &measure_c::Cb},
    {"Op", &measure_c::Op},
    {"Csh", &measure_c::Csh},
    {"Dst", &measure_c::Dst},
    {"SHs", &measure_c::SHs},
    {"Dpt", &measure_c::Dpt},
    {"Vg", &measure_c::Vg},
    {"CENg", &measure_c::CENg},
    {"Dpl", &measure_c::Dpl},
    {"Oz", &measure_c::Oz},
    {"Drdol", &measure_c::Drdol},
    {"Dr", &measure_c::Dr},
    {"Dst2", &measure_c::Dst2},
    {"Vprz", &measure_c::Vprz},
    {"SHpl", &measure_c::SHpl},
    {"Vpk", &measure_c::Vpk},
    {"Du_skirt", &measure_c::Du_skirt},
    {"Du_platya", &measure_c::Du_platya},
    {"Dbb", &measure_c::Dbb},
    {"Dbk", &measure_c::Dbk},
    {"Ob", &measure_c::Ob},
    {"Ok", &measure_c::Ok},
    {"Oshik", &measure_c::Oshik},
    {"Pb_platye", &measure_c::Pb_platye},
    {"Pt_platye", &measure_c::Pt_platye},
    {"SHn", &measure_c::SHn},
    {"Obed", &measure_c::Obed},
    {"Ok", &measure_c::Ok},
    {"Vlt", &measure_c::Vlt},
    {"Vkt", &measure_c::Vkt},
    {"DbSp", &measure_c::DbSp},
    {"Dn", &measure_c::Dn},
}};

// Searches the 33 entries in stored order and returns the first match, so both "Ok" entries give
// the same member pointer. Any key outside the list, "Cg" included, gives a null member pointer,
// which callers test as false.
Field fieldOf(const QString &key)
{
    for (const auto &[name, field] : keyedFields) {
        if (key == QLatin1String(name))
            return field;
    }
    return nullptr;
}

} // namespace

// Every measurement keeps its in-class initialiser of 0 and modified stays false; only the date is
// set here.
measure_c::measure_c() : date(QDate::currentDate()) {}

// Callers pass arguments in parameter order, which is not declaration order: SHn, DbSp, Vkt, Vlt,
// Ok, Obed and Dn come last. Each initialiser reads only its own parameter, so the order in which
// members are initialised changes no value.
measure_c::measure_c(double Ct, double Cb, double Cg, double Op, double Csh, double Dst,
                     double SHs, double Dpt, double Vg, double CENg, double Dpl, double Oz,
                     double Drdol, double Dr, double Dst2, double Vprz, double SHpl, double Vpk,
                     double Du_skirt, double Du_platya, double Dbb, double Dbk, double SHn,
                     double DbSp, double Vkt, double Vlt, double Ok, double Obed, double Dn)
    : Ct(Ct), Cb(Cb), Cg(Cg), Op(Op), Csh(Csh), Dst(Dst), SHs(SHs), Dpt(Dpt), Vg(Vg), CENg(CENg),
      Dpl(Dpl), Oz(Oz), Drdol(Drdol), Dr(Dr), Dst2(Dst2), Vprz(Vprz), SHpl(SHpl), Vpk(Vpk),
      Du_skirt(Du_skirt), Du_platya(Du_platya), Dbb(Dbb), Dbk(Dbk), SHn(SHn), Obed(Obed), Ok(Ok),
      Vlt(Vlt), Vkt(Vkt), DbSp(DbSp), Dn(Dn), date(QDate::currentDate())
{
}

const QStringList &measure_c::keys()
{
    // Built once on first use from keyedFields, so the list holds 33 entries with "Ok" twice. The
    // returned reference stays valid for the life of the program.
    static const QStringList list = [] {
        QStringList l;
        for (const auto &entry : keyedFields)
            l << QString::fromLatin1(entry.first);
        return l;
    }();
    return list;
}

bool measure_c::isKey(const QString &key)
{
    return fieldOf(key) != nullptr;
}

const double *measure_c::field(const QString &key) const
{
    const Field f = fieldOf(key);
    // Binds the member pointer to this object, so the pointer is valid only while this record
    // lives.
    return f ? &(this->*f) : nullptr;
}

QVariant measure_c::value(const QString &key) const
{
    const double *f = field(key);
    // An unknown key gives 0.0, the same as a stored 0; only isKey tells the two apart.
    return QVariant(f ? *f : 0.0);
}

void measure_c::setValue(const QString &key, const QVariant &v)
{
    if (const Field f = fieldOf(key))
        this->*f = v.toDouble();
}

QMap<QString, QVariant> measure_c::toMap() const
{
    QMap<QString, QVariant> map;
    // The second "Ok" insert replaces the first with the same value, so the map has 32 entries, in
    // QMap key order rather than stored order.
    for (const auto &[name, field] : keyedFields)
        map.insert(QString::fromLatin1(name), QVariant(this->*field));
    return map;
}
