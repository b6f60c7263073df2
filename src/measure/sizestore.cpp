// Orvanta: the standard size table and the user's stored presets.
#include "measure/sizestore.h"

#include <QByteArray>
#include <QtEndian>
#include <array>
#include <cstring>

namespace {

const QString presetsGroup = QStringLiteral("measure");
// The half bust girth has no key of its own in measure_c (scripts never see it), but the
// dresses and sleeves need it: it is stored beside the keyed values under this name.
const QString bustKey = QStringLiteral("Cg");

constexpr std::array<int, 7> tableHeights{146, 152, 158, 164, 170, 176, 182};
constexpr int sizeCount = 10; // sizes 40, 42, ... 58 (half bust girth in centimetres)

// Values that do not follow a formula, in millimetres, indexed [height][size].
constexpr std::array<std::array<int, sizeCount>, 7> shoulderWidth{{
    {168, 169, 171, 172, 174, 175, 177, 178, 180, 181},
    {171, 173, 175, 176, 178, 179, 181, 182, 184, 185},
    {176, 177, 179, 180, 182, 183, 185, 186, 188, 189},
    {180, 181, 183, 184, 186, 187, 189, 190, 192, 193},
    {184, 185, 187, 188, 190, 191, 193, 194, 196, 197},
    {188, 189, 191, 192, 194, 195, 197, 198, 200, 201},
    {192, 193, 195, 196, 198, 199, 201, 202, 204, 205},
}};
constexpr std::array<int, 7> armBase{247, 245, 243, 241, 239, 237, 237};
constexpr std::array<int, 7> skirtLength{500, 530, 550, 570, 600, 620, 630};
constexpr std::array<int, 7> dressLength{850, 880, 920, 950, 990, 1020, 1060};
constexpr std::array<int, sizeCount> shoulderHeight146{394, 398, 402, 406, 414, 418, 422, 426, 430, 434};
constexpr std::array<int, sizeCount> kneeLength170{591, 593, 595, 597, 601, 603, 605, 607, 609, 611};

// h = (height - 146) / 6 and s = (size - 40) / 2 index the table; values in millimetres.
measure_c standardSize(int h, int s)
{
    const int height = tableHeights[h];
    const int size = 40 + 2 * s;
    auto at = [&](int hh, int ss) { return height == hh && size == ss; };

    const double Ct = at(146, 58) ? 492 : at(182, 58) ? 478 : 304 - 6 * h + 21 * s;
    const double Cb = 420 + 20 * s;
    const double Cg = 400 + 20 * s;
    const double Op = at(146, 58) ? 374 : (at(176, 40) || at(182, 40)) ? 279 : armBase[h] + 14 * s;
    const double Csh = at(164, 56) ? 198 : 164 + h + 4 * s;
    const double Dst = 365 + 11 * h + s;
    const double SHs = 162 + 5 * s;
    const double Dpt = 393 + 10 * h + 6 * s;
    const double Vg = at(176, 52) ? 291 : 231 + h + 9 * s;
    const double CENg = 89 + 3 * s;
    const double Dpl = 123 + 2 * h + s;
    const double Oz = 148 + h + 3 * s;
    const double Drdol = 276 + 12 * h + 2 * s;
    const double Dr = 491 + 19 * h + 2 * s;
    const double Dst2 = 390 + 12 * h + 2 * s;
    const double Vprz = 187 + 5 * h + 3 * s;
    const double SHpl = shoulderWidth[h][s];
    const double Vpk = height == 146 ? shoulderHeight146[s] : 403 + 9 * (h - 1) + 4 * s;
    const double Du_skirt = skirtLength[h];
    const double Du_platya = dressLength[h];
    const double Dbb = 921 + 43 * h + 2 * s;
    const double Dbk = height == 170 ? kneeLength170[s] : 499 + 23 * h + 2 * s;
    const double SHn = 164 + 3 * h + 5 * s;
    const double DbSp = 904 + 41 * h + 3 * s;
    const double Vkt = 397 + 19 * h;
    const double Vlt = 896 + 42 * h + 2 * s;
    const double Ok = 328 + 6 * h + 10 * s;
    const double Obed = 490 + 6 * h + 19 * s;
    const double Dn = 666 + 36 * h - 2 * s;

    return measure_c(Ct, Cb, Cg, Op, Csh, Dst, SHs, Dpt, Vg, CENg, Dpl, Oz, Drdol, Dr, Dst2, Vprz,
                     SHpl, Vpk, Du_skirt, Du_platya, Dbb, Dbk, SHn, DbSp, Vkt, Vlt, Ok, Obed, Dn);
}

// Offsets of the values in an older preset block (doubles, little-endian). The clothing
// length at 1176 fills both lengths; the bytes at 1128 are not read, so Drdol stays 0.
struct LegacyField
{
    int offset;
    double measure_c::*field;
};
constexpr std::array<LegacyField, 18> legacyFields{{
    {1032, &measure_c::Ct},   {1040, &measure_c::Cb},   {1048, &measure_c::Cg},
    {1056, &measure_c::Op},   {1064, &measure_c::Csh},  {1072, &measure_c::Dst},
    {1080, &measure_c::SHs},  {1088, &measure_c::Dpt},  {1096, &measure_c::Vg},
    {1104, &measure_c::CENg}, {1112, &measure_c::Dpl},  {1120, &measure_c::Oz},
    {1136, &measure_c::Dr},   {1144, &measure_c::Dst2}, {1152, &measure_c::Vprz},
    {1160, &measure_c::SHpl}, {1168, &measure_c::Vpk},  {1176, &measure_c::Du_skirt},
}};
constexpr int legacyDateOffset = 1184;

bool decodeBase64(const QString &text, QByteArray *bytes)
{
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    *bytes = *result;
    return true;
}

} // namespace

SizeStore::SizeStore() : settingsStore(QStringLiteral("Marnoq"), QStringLiteral("Orvanta"))
{
    buildTable();
    currentHeight = QStringLiteral("168");
    loadUserPresets();
}

SizeStore &SizeStore::instance()
{
    static SizeStore store;
    return store;
}

void SizeStore::buildTable()
{
    for (int h = 0; h < int(tableHeights.size()); ++h) {
        SizeMap sizes;
        for (int s = 0; s < sizeCount; ++s)
            sizes.insert(QString::number(40 + 2 * s), standardSize(h, s));
        sizeTable.insert(QString::number(tableHeights[h]), sizes);
    }
}

QStringList SizeStore::heights() const
{
    return sizeTable.keys();
}

SizeStore::SizeMap SizeStore::sizes() const
{
    return sizeTable.value(currentHeight);
}

void SizeStore::setHeight(const QString &height)
{
    if (sizeTable.contains(height))
        currentHeight = height;
}

measure_c *SizeStore::standardRecord(const QString &name)
{
    auto h = sizeTable.find(currentHeight);
    if (h == sizeTable.end())
        return nullptr;
    auto s = h->find(name);
    return s == h->end() ? nullptr : &*s;
}

QList<measure_c> SizeStore::standardRecords() const
{
    QList<measure_c> all;
    for (const SizeMap &sizes : sizeTable)
        all += sizes.values();
    return all;
}

measure_c *SizeStore::userRecord(const QString &name)
{
    auto p = userPresets.find(name);
    return p == userPresets.end() ? nullptr : &*p;
}

measure_c *SizeStore::record(const QString &name)
{
    if (measure_c *r = standardRecord(name))
        return r;
    return userRecord(name);
}

bool SizeStore::isStandardName(const QString &name) const
{
    for (const SizeMap &sizes : sizeTable) {
        if (sizes.contains(name))
            return true;
    }
    return false;
}

bool SizeStore::isStorableName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString SizeStore::encodeValue(const QDate &date, double millimetres)
{
    // An invalid date has no day number; it is stored as day 0 rather than a truncated sentinel.
    const qint32 day = date.isValid() ? qint32(date.toJulianDay()) : 0;
    const float value = float(millimetres);
    quint32 valueBits;
    std::memcpy(&valueBits, &value, sizeof valueBits);

    QByteArray bytes(8, '\0');
    qToLittleEndian<qint32>(day, bytes.data());
    qToLittleEndian<quint32>(valueBits, bytes.data() + 4);
    return QString::fromLatin1(bytes.toBase64());
}

bool SizeStore::decodeValue(const QString &text, QDate *date, double *millimetres)
{
    QByteArray bytes;
    if (!decodeBase64(text, &bytes) || bytes.size() < 8)
        return false;
    const qint32 day = qFromLittleEndian<qint32>(bytes.constData());
    const quint32 valueBits = qFromLittleEndian<quint32>(bytes.constData() + 4);
    float value;
    std::memcpy(&value, &valueBits, sizeof value);
    *date = QDate::fromJulianDay(day);
    *millimetres = double(value);
    return true;
}

bool SizeStore::decodeLegacy(const QString &text, measure_c *record)
{
    QByteArray bytes;
    if (!decodeBase64(text, &bytes) || bytes.size() < legacyFields.front().offset + 8)
        return false;
    // A short block keeps what it holds; the fields past its end stay 0.
    for (const LegacyField &f : legacyFields) {
        if (bytes.size() < f.offset + 8)
            break;
        const quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + f.offset);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        record->*f.field = value;
    }
    record->Du_platya = record->Du_skirt;
    if (bytes.size() >= legacyDateOffset + 4)
        record->date = QDate::fromJulianDay(qFromLittleEndian<qint32>(bytes.constData() + legacyDateOffset));
    return true;
}

void SizeStore::loadUserPresets()
{
    userPresets.clear();
    settingsStore.sync();

    // Older presets are single keys directly under the group; each becomes a group of its own.
    // A key that cannot be read, or whose name a group already uses, is left where it is.
    settingsStore.beginGroup(presetsGroup);
    const QStringList legacyKeys = settingsStore.childKeys();
    const QStringList groups = settingsStore.childGroups();
    QMap<QString, measure_c> converted;
    for (const QString &key : legacyKeys) {
        measure_c record;
        if (groups.contains(key) || !decodeLegacy(settingsStore.value(key).toString(), &record))
            continue;
        converted.insert(key, record);
    }
    settingsStore.endGroup();
    for (auto it = converted.cbegin(); it != converted.cend(); ++it) {
        // Removing a key also removes everything below it, so the key goes before its group is written.
        settingsStore.remove(presetsGroup + QLatin1Char('/') + it.key());
        saveUserPreset(it.key(), it.value());
    }

    settingsStore.beginGroup(presetsGroup);
    const QStringList names = settingsStore.childGroups();
    for (const QString &name : names) {
        measure_c record;
        settingsStore.beginGroup(name);
        for (const QString &key : measure_c::keys()) {
            QDate date;
            double value;
            if (decodeValue(settingsStore.value(key).toString(), &date, &value)) {
                record.setValue(key, value);
                record.date = date;
            }
        }
        // Presets saved before the bust girth was stored lack it: it stays 0 for the user to fill.
        QDate date;
        double bust;
        if (decodeValue(settingsStore.value(bustKey).toString(), &date, &bust))
            record.Cg = bust;
        settingsStore.endGroup();
        userPresets.insert(name, record);
    }
    settingsStore.endGroup();
}

bool SizeStore::saveUserPreset(const QString &name, measure_c record)
{
    if (!isStorableName(name))
        return false;
    record.modified = false;
    userPresets.insert(name, record);

    settingsStore.beginGroup(presetsGroup + QLatin1Char('/') + name);
    for (const QString &key : measure_c::keys())
        settingsStore.setValue(key, encodeValue(record.date, record.value(key).toDouble()));
    settingsStore.setValue(bustKey, encodeValue(record.date, record.Cg));
    settingsStore.endGroup();
    // Written at once: a preset the user saved must survive a crash of the program.
    settingsStore.sync();
    return true;
}

void SizeStore::addTransientPreset(const QString &name, measure_c record)
{
    record.modified = false;
    userPresets.insert(name, record);
}

void SizeStore::removeUserPreset(const QString &name)
{
    userPresets.remove(name);
    if (!isStorableName(name))
        return;
    settingsStore.remove(presetsGroup + QLatin1Char('/') + name);
    settingsStore.sync();
}
