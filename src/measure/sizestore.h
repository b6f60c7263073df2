// Orvanta: the standard size table (7 heights x 10 sizes) and the user's stored presets.
#pragma once

#include "measure/measure_c.h"

#include <QMap>
#include <QSettings>
#include <QStringList>

// One store per process (instance()); tests may build their own to read the settings afresh.
// User presets live in the settings store as groups "measure/<name>", one key per entry of
// measure_c::keys() and one more, "Cg", for the half bust girth; each the Base64 text of 8
// bytes: the record's date as a signed 32-bit little-endian Julian day, then the value in
// millimetres as a little-endian 32-bit float. A preset without "Cg" reads it as 0.
class SizeStore
{
public:
    using SizeMap = QMap<QString, measure_c>;

    // Builds the table, sets the current height to "168" (no such height: standard lookups
    // find nothing until a presets panel chooses a height) and loads the user presets.
    SizeStore();
    SizeStore(const SizeStore &) = delete;
    SizeStore &operator=(const SizeStore &) = delete;

    static SizeStore &instance();

    // "146" ... "182" in ascending order.
    QStringList heights() const;
    // The standard sizes of the current height.
    SizeMap sizes() const;
    QString height() const { return currentHeight; }
    // A height that is not in the table changes nothing.
    void setHeight(const QString &height);

    measure_c *standardRecord(const QString &name);
    // Every standard record of every height (70), heights and sizes in ascending order.
    QList<measure_c> standardRecords() const;
    measure_c *userRecord(const QString &name);
    // The standard size of that name at the current height, else the user preset, else none.
    measure_c *record(const QString &name);
    // True when name is a standard size at any height: such names are not for user presets.
    bool isStandardName(const QString &name) const;
    QStringList userPresetNames() const { return userPresets.keys(); }

    // Names that the settings store would split into groups ("/" or "\") or that are empty
    // cannot be stored under their own name.
    static bool isStorableName(const QString &name);

    // Rereads every preset from the settings store, converting legacy entries first.
    void loadUserPresets();
    // Stores record under name (not modified any more) and writes it to the settings store.
    // Refuses (false, nothing changed) a name that isStorableName rejects.
    bool saveUserPreset(const QString &name, measure_c record);
    void removeUserPreset(const QString &name);
    // A preset for this run only (a customer's file on the command line): listed and found
    // like a user preset, never written to the settings store. Replaces, for this run, a user
    // preset of the same name.
    void addTransientPreset(const QString &name, measure_c record);

    // The stored text of one value, and its reading; false when the text is damaged or short.
    static QString encodeValue(const QDate &date, double millimetres);
    static bool decodeValue(const QString &text, QDate *date, double *millimetres);
    // Reads an older single-value preset block; false when nothing usable is in it.
    static bool decodeLegacy(const QString &text, measure_c *record);

private:
    void buildTable();

    QMap<QString, measure_c> userPresets;
    QString currentHeight;
    QMap<QString, SizeMap> sizeTable;
    QSettings settingsStore;
};
