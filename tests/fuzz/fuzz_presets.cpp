// Fuzz target: the user's stored presets read from random bytes, two ways: one stored value
// decoded directly (Base64 of a day number and a float, or an older preset block), and a
// whole settings file read by the size store at start-up (older presets converted on the way).
// What must hold: nothing crashes; a value that decodes encodes back to itself; and a second
// start reads exactly the presets the first one read, so no preset is lost or changed by
// reading (or by converting an older one).
#include "fuzzsupport.h"

#include "measure/sizestore.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <cstring>
#include <string>

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameRecord(const measure_c &a, const measure_c &b)
{
    for (const QString &key : measure_c::keys()) {
        if (!sameBits(a.value(key).toDouble(), b.value(key).toDouble()))
            return false;
    }
    return true;
}

void decodeOneValue(const QString &text)
{
    QDate date;
    double value = 0;
    if (SizeStore::decodeValue(text, &date, &value)) {
        // Values are kept as single-precision floats: widening and narrowing is exact.
        QDate again;
        double back = 0;
        if (!SizeStore::decodeValue(SizeStore::encodeValue(date, value), &again, &back))
            fuzzsupport::fault("an encoded value does not decode");
        if (!sameBits(back, value) && !(std::isnan(back) && std::isnan(value)))
            fuzzsupport::fault("a value changes when stored again");
        if (date.isValid() && again != date)
            fuzzsupport::fault("a date changes when stored again");
    }
    measure_c record;
    SizeStore::decodeLegacy(text, &record);
}

void readSettingsFile(const QByteArray &bytes)
{
    const std::string folder = fuzzsupport::freshSettingsFolder();
    {
        QFile file(QString::fromStdString(folder) + QStringLiteral("/Marnoq/Orvanta.conf"));
        QDir().mkpath(QString::fromStdString(folder) + QStringLiteral("/Marnoq"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
    }
    // What the user has stored: every preset group, and every older preset whose block can
    // be read and whose name no group takes.
    QStringList stored;
    {
        QSettings file(QStringLiteral("Marnoq"), QStringLiteral("Orvanta"));
        file.beginGroup(QStringLiteral("measure"));
        stored = file.childGroups();
        for (const QString &key : file.childKeys()) {
            measure_c record;
            if (!stored.contains(key) && SizeStore::decodeLegacy(file.value(key).toString(), &record))
                stored << key;
        }
    }
    QStringList names;
    QMap<QString, measure_c> first;
    {
        SizeStore store;
        names = store.userPresetNames();
        for (const QString &name : stored) {
            if (!names.contains(name))
                fuzzsupport::fault("a stored preset is not read: " + name.toStdString());
        }
        for (const QString &name : names)
            first.insert(name, *store.userRecord(name));
    }
    SizeStore again;
    if (again.userPresetNames() != names)
        fuzzsupport::fault("the presets found on a second start differ from the first");
    for (const QString &name : names) {
        if (!sameRecord(*again.userRecord(name), first.value(name)))
            fuzzsupport::fault("a preset's values differ on a second start: " + name.toStdString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::startApplication();
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1)
        decodeOneValue(QString::fromLatin1(rest));
    else
        readSettingsFile(rest);
    return 0;
}
