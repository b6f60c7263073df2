// Tests of the standard size table and of the presets kept in the settings store.
#include "support/presetsettings.h"
#include "measure/sizestore.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace {

using Field = double measure_c::*;

// The table's formulas, written out again from the drafting tables (millimetres):
// h = (height - 146) / 6, s = (size - 40) / 2.
struct Formula
{
    // Matched against the names in exceptions() and in the order list of completeRows, so it must
    // spell the field exactly as the table key does.
    const char *name;
    // Pointer to the measure_c member, read as r->*field, so one loop can check every field of a
    // record.
    Field field;
    // Takes the height index h (0..6, height 146 + 6h) and the size index s (0..9, size 40 + 2s)
    // and gives the expected millimetres; for example Ct at 164/44 is h 3, s 2, so 304 - 18 + 42 =
    // 328.
    double (*value)(int h, int s);
};
// Op base per height index, to which 14 mm per size step is added; at 164/44 that is 241 + 28 =
// 269.
const int armBase[] = {247, 245, 243, 241, 239, 237, 237};
// Skirt and dress lengths depend only on the height index, so their lambdas ignore s.
const int skirt[] = {500, 530, 550, 570, 600, 620, 630};
const int dress[] = {850, 880, 920, 950, 990, 1020, 1060};
// SHpl has no linear formula; it is read as shoulderWidth[h][s], so 164/44 gives row 3, column 2,
// 183.
const int shoulderWidth[7][10] = {
    {168, 169, 171, 172, 174, 175, 177, 178, 180, 181}, {171, 173, 175, 176, 178, 179, 181, 182, 184, 185},
    {176, 177, 179, 180, 182, 183, 185, 186, 188, 189}, {180, 181, 183, 184, 186, 187, 189, 190, 192, 193},
    {184, 185, 187, 188, 190, 191, 193, 194, 196, 197}, {188, 189, 191, 192, 194, 195, 197, 198, 200, 201},
    {192, 193, 195, 196, 198, 199, 201, 202, 204, 205}};
// Thirty-three entries, the same count completeRows asserts for its value lists; the four girths
// at the end are expected as 0 in every standard record.
const Formula formulas[] = {
    {"Ct", &measure_c::Ct, [](int h, int s) { return 304.0 - 6 * h + 21 * s; }},
    {"Cb", &measure_c::Cb, [](int, int s) { return 420.0 + 20 * s; }},
    {"Cg", &measure_c::Cg, [](int, int s) { return 400.0 + 20 * s; }},
    {"Op", &measure_c::Op, [](int h, int s) { return armBase[h] + 14.0 * s; }},
    {"Csh", &measure_c::Csh, [](int h, int s) { return 164.0 + h + 4 * s; }},
    {"Dst", &measure_c::Dst, [](int h, int s) { return 365.0 + 11 * h + s; }},
    {"SHs", &measure_c::SHs, [](int, int s) { return 162.0 + 5 * s; }},
    {"Dpt", &measure_c::Dpt, [](int h, int s) { return 393.0 + 10 * h + 6 * s; }},
    {"Vg", &measure_c::Vg, [](int h, int s) { return 231.0 + h + 9 * s; }},
    {"CENg", &measure_c::CENg, [](int, int s) { return 89.0 + 3 * s; }},
    {"Dpl", &measure_c::Dpl, [](int h, int s) { return 123.0 + 2 * h + s; }},
    {"Oz", &measure_c::Oz, [](int h, int s) { return 148.0 + h + 3 * s; }},
    {"Drdol", &measure_c::Drdol, [](int h, int s) { return 276.0 + 12 * h + 2 * s; }},
    {"Dr", &measure_c::Dr, [](int h, int s) { return 491.0 + 19 * h + 2 * s; }},
    {"Dst2", &measure_c::Dst2, [](int h, int s) { return 390.0 + 12 * h + 2 * s; }},
    {"Vprz", &measure_c::Vprz, [](int h, int s) { return 187.0 + 5 * h + 3 * s; }},
    {"SHpl", &measure_c::SHpl, [](int h, int s) { return double(shoulderWidth[h][s]); }},
    {"Vpk", &measure_c::Vpk, [](int h, int s) { return 403.0 + 9 * (h - 1) + 4 * s; }},
    {"Du_skirt", &measure_c::Du_skirt, [](int h, int) { return double(skirt[h]); }},
    {"Du_platya", &measure_c::Du_platya, [](int h, int) { return double(dress[h]); }},
    {"Dbb", &measure_c::Dbb, [](int h, int s) { return 921.0 + 43 * h + 2 * s; }},
    {"Dbk", &measure_c::Dbk, [](int h, int s) { return 499.0 + 23 * h + 2 * s; }},
    {"SHn", &measure_c::SHn, [](int h, int s) { return 164.0 + 3 * h + 5 * s; }},
    {"DbSp", &measure_c::DbSp, [](int h, int s) { return 904.0 + 41 * h + 3 * s; }},
    {"Vkt", &measure_c::Vkt, [](int h, int) { return 397.0 + 19 * h; }},
    {"Vlt", &measure_c::Vlt, [](int h, int s) { return 896.0 + 42 * h + 2 * s; }},
    {"Ok", &measure_c::Ok, [](int h, int s) { return 328.0 + 6 * h + 10 * s; }},
    {"Obed", &measure_c::Obed, [](int h, int s) { return 490.0 + 6 * h + 19 * s; }},
    {"Dn", &measure_c::Dn, [](int h, int s) { return 666.0 + 36 * h - 2 * s; }},
    {"Ob", &measure_c::Ob, [](int, int) { return 0.0; }},
    {"Oshik", &measure_c::Oshik, [](int, int) { return 0.0; }},
    {"Pb_platye", &measure_c::Pb_platye, [](int, int) { return 0.0; }},
    {"Pt_platye", &measure_c::Pt_platye, [](int, int) { return 0.0; }},
};

// The values that do not follow the formulas: "height/size field" -> millimetres.
QMap<QString, double> exceptions()
{
    // Keys use the same "height/size field" text that tableFollowsTheFormulas builds as its id, so
    // a lookup finds them there.
    QMap<QString, double> e{
        {"146/58 Ct", 492}, {"182/58 Ct", 478}, {"146/58 Op", 374}, {"176/40 Op", 279},
        {"182/40 Op", 279}, {"164/56 Csh", 198}, {"176/52 Vg", 291},
    };
    // Every size of height 146 overrides the Vpk formula, whose h - 1 term gives 394 + 4s there;
    // at size 48 the formula would give 410 and the table holds 414.
    const int vpk146[] = {394, 398, 402, 406, 414, 418, 422, 426, 430, 434};
    // Height 170 overrides Dbk for every size; the formula gives 591 + 2s, so from size 48 on the
    // table runs 2 mm above it.
    const int dbk170[] = {591, 593, 595, 597, 601, 603, 605, 607, 609, 611};
    for (int s = 0; s < 10; ++s) {
        // Size text for index s, the same 40 + 2s numbering the formulas use.
        const QString size = QString::number(40 + 2 * s);
        e.insert("146/" + size + " Vpk", vpk146[s]);
        e.insert("170/" + size + " Dbk", dbk170[s]);
    }
    return e;
}

// Linear search through formulas; gives nullptr when no entry carries the name, so callers pass
// only names from that table.
Field fieldNamed(const QString &name)
{
    for (const Formula &f : formulas) {
        if (name == QLatin1String(f.name))
            return f.field;
    }
    return nullptr;
}

// Builds a legacy preset block of the given length, filled with one repeated byte so that only the
// fields the test writes with putDouble or qToLittleEndian hold chosen values.
QByteArray legacyBlock(int size)
{
    QByteArray block(size, '\x55');
    return block;
}

// Writes value's eight bytes little-endian at offset; offset + 8 must not pass the block's end,
// because block.data() is written without a check.
void putDouble(QByteArray &block, int offset, double value)
{
    quint64 bits;
    // memcpy copies the bit pattern of the double into an integer so the byte order can be set
    // without changing the value.
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, block.data() + offset);
}

// Every test reads back through this settings object, the same store the SizeStore instances under
// test load from.
QSettings settings()
{
    return testsupport::PrivateSettings::store();
}

} // namespace

// Each test slot builds its own SizeStore objects, so what one store saved is seen by another only
// through the settings store.
class TestSizeStore : public QObject
{
    Q_OBJECT
    testsupport::PrivateSettings settingsDir;

private slots:
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
    }
    void init()
    {
        // Clears the presets before each slot; namesTheStoreWouldSplitAreRefused relies on this
        // when it expects no key at all in the store.
        testsupport::PrivateSettings::clearPresets(false);
    }

    void heightsAreTheSevenStandardHeights()
    {
        // The seven heights run 146 to 182 in steps of 6, the same 146 + 6h the tests use for
        // height indexes.
        SizeStore store;
        QCOMPARE(store.heights(), QStringList({"146", "152", "158", "164", "170", "176", "182"}));
    }

    void noStandardRecordBeforeAHeightIsChosen()
    {
        SizeStore store;
        // A new store starts at a height that is not in the table, so it has no sizes until
        // setHeight picks one.
        QCOMPARE(store.height(), QStringLiteral("168"));
        QVERIFY(store.sizes().isEmpty());
        QVERIFY(!store.standardRecord("44"));
        QVERIFY(!store.record("44"));
        // isStandardName answers by name alone, even while no height is chosen and record() still
        // finds nothing.
        QVERIFY(store.isStandardName("44"));
    }

    void unknownHeightChangesNothing()
    {
        SizeStore store;
        store.setHeight("164");
        // 200 is not a listed height, so the call is ignored and the 164 table stays loaded.
        store.setHeight("200");
        QCOMPARE(store.height(), QStringLiteral("164"));
        const measure_c *r = store.record("44");
        QVERIFY(r);
        // 164/44 by the formulas: Ct 304 - 18 + 42 = 328, and Du_platya is dress[3] = 950.
        QCOMPARE(r->Ct, 328.0);
        QCOMPARE(r->Du_platya, 950.0);
        QCOMPARE(store.sizes().keys(),
                 QStringList({"40", "42", "44", "46", "48", "50", "52", "54", "56", "58"}));
    }

    // Every record of the table against the formulas and the listed exceptions.
    void tableFollowsTheFormulas_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("s");
        // Seventy rows, one per height and size, named like "164/44" so a failing row shows which
        // record broke.
        for (int h = 0; h < 7; ++h) {
            for (int s = 0; s < 10; ++s) {
                const QByteArray row = QByteArray::number(146 + 6 * h) + "/" + QByteArray::number(40 + 2 * s);
                QTest::newRow(row.constData()) << h << s;
            }
        }
    }
    void tableFollowsTheFormulas()
    {
        QFETCH(int, h);
        QFETCH(int, s);
        const QString height = QString::number(146 + 6 * h);
        const QString size = QString::number(40 + 2 * s);
        // Built once per row; cheap enough next to building a whole SizeStore.
        const QMap<QString, double> special = exceptions();
        SizeStore store;
        store.setHeight(height);
        const measure_c *r = store.standardRecord(size);
        QVERIFY(r);
        for (const Formula &f : formulas) {
            const QString id = height + "/" + size + " " + f.name;
            // The exception replaces the formula value when the id is listed, otherwise value()
            // falls back to the formula.
            const double expected = special.value(id, f.value(h, s));
            // Exact equality holds because every formula and exception gives a whole number of
            // millimetres.
            QVERIFY2(r->*f.field == expected,
                     qPrintable(id + ": " + QString::number(r->*f.field) + " != " + QString::number(expected)));
        }
        // Standard records are stamped with today's date and start unmodified.
        QCOMPARE(r->date, QDate::currentDate());
        QVERIFY(!r->modified);
    }

    void completeRows_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QList<double>>("values"); // Ct ... Dn in field order, Ob.. Pt_platye 0
        // Second line of reference values in the order list, for instance Op 247 = armBase[0] and
        // Vpk 394 = vpk146[0].
        QTest::newRow("146/40") << "146" << "40"
            << QList<double>{304, 420, 400, 247, 164, 365, 162, 393, 231, 89, 123, 148, 276, 491, 390, 187, 168,
                             394, 500, 850, 921, 499, 0, 0, 0, 0, 164, 490, 328, 896, 397, 904, 666};
        // For h 3, s 2: Vpk 403 + 18 + 8 = 429, Dn 666 + 108 - 4 = 770.
        QTest::newRow("164/44") << "164" << "44"
            << QList<double>{328, 460, 440, 269, 175, 400, 172, 435, 252, 95, 131, 157, 316, 552, 430, 208, 183,
                             429, 570, 950, 1054, 572, 0, 0, 0, 0, 183, 546, 366, 1026, 454, 1033, 770};
    }
    void completeRows()
    {
        QFETCH(QString, height);
        QFETCH(QString, size);
        QFETCH(QList<double>, values);
        // Field order of the reference rows; it differs from the formulas table, which is why
        // fields are found by name.
        const char *order[] = {"Ct",  "Cb",   "Cg",   "Op",   "Csh",      "Dst",       "SHs", "Dpt",  "Vg",
                               "CENg", "Dpl", "Oz",   "Drdol", "Dr",      "Dst2",      "Vprz", "SHpl", "Vpk",
                               "Du_skirt", "Du_platya", "Dbb", "Dbk", "Ob", "Oshik", "Pb_platye", "Pt_platye",
                               "SHn", "Obed", "Ok",   "Vlt",  "Vkt",      "DbSp",      "Dn"};
        QCOMPARE(values.size(), 33);
        SizeStore store;
        store.setHeight(height);
        const measure_c *r = store.standardRecord(size);
        QVERIFY(r);
        // The message is the field name, so a failure shows which value differed.
        for (int i = 0; i < 33; ++i)
            QVERIFY2(r->*fieldNamed(order[i]) == values[i], order[i]);
    }

    void someValuesAcrossTheTable()
    {
        SizeStore store;
        store.setHeight("182");
        // 478 is the listed exception for 182/58; Cb follows its formula, 420 + 20 * 9 = 600.
        QCOMPARE(store.record("58")->Ct, 478.0);
        QCOMPARE(store.record("58")->Cb, 600.0);
        // Each height in turn, so each record must follow the neighbour rule across the whole
        // table.
        for (const QString &height : store.heights()) {
            store.setHeight(height);
            const SizeStore::SizeMap sizes = store.sizes();
            // Walks pairs of neighbouring sizes; since sizes() lists "40" to "58" in order, each
            // step is one size up.
            for (auto it = sizes.cbegin(); std::next(it) != sizes.cend(); ++it) {
                // Vkt has no size term, so it stays the same from one size to the next.
                QCOMPARE(std::next(it)->Vkt, it->Vkt);
                // Dn loses 2 mm per size step because of its -2s term.
                QCOMPARE(std::next(it)->Dn, it->Dn - 2);
            }
        }
    }

    // A preset written and read back by a new store through a new settings object: every keyed
    // value and the bust girth as a float, the date of the record.
    void presetRoundTrip()
    {
        measure_c saved;
        double v = 101.3;
        // Gives each key its own value, 101.3 plus 17.77 per key, so a value stored under the
        // wrong key would not match.
        for (const QString &key : measure_c::keys()) {
            saved.setValue(key, v);
            v += 17.77;
        }
        // Cg is set after the loop because the value read for the "Cg" key is 0 later, so setValue
        // has no say on it.
        saved.Cg = 440;
        saved.date = QDate(2018, 1, 1);
        // The stored copy comes back unmodified even though the one saved was marked.
        saved.modified = true;
        {
            // The writer lives only in this block, so the reader below has to load everything from
            // settings.
            SizeStore writer;
            QVERIFY(writer.saveUserPreset("Anna", saved));
            QVERIFY(!writer.userRecord("Anna")->modified);
            QCOMPARE(writer.userRecord("Anna")->Cg, 440.0);
        }
        QSettings fresh = settings();
        fresh.beginGroup("measure/Anna");
        // Cg is written beside the record's keys; removeDuplicates keeps the comparison right if
        // keys() were to list Cg too.
        QStringList distinct = measure_c::keys() + QStringList{"Cg"};   // the bust girth beside the keys
        distinct.removeDuplicates();
        QStringList stored = fresh.childKeys();
        stored.sort();
        distinct.sort();
        QCOMPARE(stored, distinct);
        fresh.endGroup();

        SizeStore reader;
        const measure_c *r = reader.userRecord("Anna");
        QVERIFY(r);
        for (const QString &key : measure_c::keys())
            QCOMPARE(r->value(key).toDouble(), double(float(saved.value(key).toDouble())));
        QVERIFY(r->Dn != saved.Dn); // single precision really rounds these values
        QCOMPARE(r->Cg, 440.0);
        QCOMPARE(r->value("Cg").toDouble(), 0.0);   // stored, yet still no key of the record
        QCOMPARE(r->date, QDate(2018, 1, 1));
        QVERIFY(!r->modified);
        // Only the preset saved here is listed, since init cleared the others.
        QCOMPARE(reader.userPresetNames(), QStringList{"Anna"});
    }

    // 2018-01-01 is Julian day 2458120 = 0x258208; 328.0f is 0x43A40000.
    void storedBytesOfOneValue()
    {
        measure_c saved;
        saved.Ct = 328;
        saved.date = QDate(2018, 1, 1);
        SizeStore store;
        QVERIFY(store.saveUserPreset("Bytes", saved));
        QSettings fresh = settings();
        const QString text = fresh.value("measure/Bytes/Ct").toString();
        // The first four bytes are the Julian day little-endian (08 82 25 00), the last four the
        // float little-endian (00 00 A4 43).
        QCOMPARE(QByteArray::fromBase64(text.toLatin1()), QByteArray::fromHex("08822500" "0000A443"));
        QCOMPARE(text, QStringLiteral("CIIlAAAApEM="));
        // encodeValue alone gives the same text, so tests can write stored values without a store.
        QCOMPARE(SizeStore::encodeValue(QDate(2018, 1, 1), 328), QStringLiteral("CIIlAAAApEM="));
    }

    void damagedValuesReadAsZero_data()
    {
        QTest::addColumn<QString>("text");
        // Each row is stored under Ct only, while Cb gets a valid value, so damage to one key must
        // not spoil the others.
        QTest::newRow("not Base64") << "!!no*base64";
        // Four bytes hold only the date, short of the eight a value needs.
        QTest::newRow("four bytes") << QString::fromLatin1(QByteArray::fromHex("08822500").toBase64());
        QTest::newRow("empty") << "";
        // Eight bytes in Base64 are 12 characters; this text drops one of them.
        QTest::newRow("truncated padding") << "CIIlAAAApE=";
    }
    void damagedValuesReadAsZero()
    {
        QFETCH(QString, text);
        {
            QSettings s = settings();
            s.setValue("measure/Hurt/Ct", text);
            s.setValue("measure/Hurt/Cb", SizeStore::encodeValue(QDate(2019, 5, 6), 460));
            s.sync();
        }
        SizeStore store;
        const measure_c *r = store.userRecord("Hurt");
        QVERIFY(r);
        QCOMPARE(r->Ct, 0.0);
        // Cb still reads 460, and the record's date comes from it because Ct gave nothing.
        QCOMPARE(r->Cb, 460.0);
        // Dn has no key in this group and reads as 0.
        QCOMPARE(r->Dn, 0.0); // missing
        QCOMPARE(r->date, QDate(2019, 5, 6));
    }

    void aLongerValueReadsItsFirstEightBytes()
    {
        QDate date;
        double value = 0;
        // Ten bytes: the eight of a normal value followed by two extra ones, which decodeValue
        // ignores.
        const QString text = QString::fromLatin1(QByteArray::fromHex("08822500" "0000A443" "FFFF").toBase64());
        QVERIFY(SizeStore::decodeValue(text, &date, &value));
        QCOMPARE(date, QDate(2018, 1, 1));
        QCOMPARE(value, 328.0);
    }

    void legacyPresetBecomesAGroup()
    {
        // In this layout the measurements are doubles in 8-byte steps from offset 1032 and the
        // date is a 32-bit Julian day at 1184.
        QByteArray block = legacyBlock(1192);
        // Nineteen slots, 1032 to 1176, one per field index i in the order Ct, Cb, Cg, Op and so
        // on.
        const int offsets[] = {1032, 1040, 1048, 1056, 1064, 1072, 1080, 1088, 1096, 1104, 1112, 1120,
                               1128, 1136, 1144, 1152, 1160, 1168, 1176};
        for (int i = 0; i < int(std::size(offsets)); ++i)
            putDouble(block, offsets[i], 300.25 + i);
        // Same Julian day the existing byte test decodes to its date.
        qToLittleEndian<qint32>(2458120, block.data() + 1184);
        {
            QSettings s = settings();
            s.setValue("measure/Old", QString::fromLatin1(block.toBase64()));
            s.sync();
        }
        SizeStore store;
        QSettings fresh = settings();
        fresh.beginGroup("measure");
        // After loading, the legacy key "Old" is gone and a group of the same name holds the
        // preset.
        QVERIFY(!fresh.childKeys().contains("Old"));
        QVERIFY(fresh.childGroups().contains("Old"));
        fresh.endGroup();

        const measure_c *r = store.userRecord("Old");
        QVERIFY(r);
        QCOMPARE(r->Ct, 300.25);
        QCOMPARE(r->Cb, 301.25);
        QCOMPARE(r->Cg, 302.25); // read from the block and kept in the new format
        QCOMPARE(r->Op, 303.25);
        QCOMPARE(r->Oz, 311.25);
        // Slot 12 is skipped, so Drdol keeps its default 0.
        QCOMPARE(r->Drdol, 0.0); // the bytes at 1128 are not read
        QCOMPARE(r->Dr, 313.25);
        QCOMPARE(r->Vpk, 317.25);
        QCOMPARE(r->Du_skirt, 318.25);
        // Both lengths are expected from slot 18, offset 1176.
        QCOMPARE(r->Du_platya, 318.25);
        // Dn has no slot in this block.
        QCOMPARE(r->Dn, 0.0);
        QCOMPARE(r->date, QDate(2018, 1, 1));

        SizeStore again; // converted once: the next start reads the group
        // Vprz is slot 15, so 300.25 + 15.
        QCOMPARE(again.userRecord("Old")->Vprz, 315.25);
    }

    // A preset saved before the bust girth was stored: every keyed value reads as before and
    // the bust girth is 0, for the dialogs to ask for. Saved again, it keeps what is entered.
    void presetWithoutTheBustGirth()
    {
        {
            QSettings s = settings();
            for (const QString &key : measure_c::keys())
                s.setValue("measure/Older/" + key, SizeStore::encodeValue(QDate(2019, 5, 6), 400));
            s.sync();
        }
        SizeStore store;
        measure_c *r = store.userRecord("Older");
        QVERIFY(r);
        QCOMPARE(r->Ct, 400.0);
        QCOMPARE(r->Dn, 400.0);
        // Cg has no key in the group, so it reads 0.
        QCOMPARE(r->Cg, 0.0);
        QCOMPARE(r->date, QDate(2019, 5, 6));

        measure_c filled = *r;
        // Only Cg is changed; the rest of the copy keeps the 400s read back.
        filled.Cg = 460;
        QVERIFY(store.saveUserPreset("Older", filled));
        SizeStore reread;
        QCOMPARE(reread.userRecord("Older")->Cg, 460.0);
        // Saving again keeps the other values as they were read.
        QCOMPARE(reread.userRecord("Older")->Ct, 400.0);
    }

    // A block shorter than the format keeps the fields it holds; one with no measurement in
    // it, or damaged text, is left in the store untouched and not listed.
    void shortOrDamagedLegacyPresets()
    {
        // 1100 bytes reach only as far as a double at 1088, which ends at 1096; a double at 1096
        // would need 1104.
        QByteArray partial = legacyBlock(1100); // holds Ct .. Vg (offsets 1032 .. 1088)
        putDouble(partial, 1032, 330);
        // 1088 is seven 8-byte steps past 1032, the slot Dpt is read from.
        putDouble(partial, 1088, 440);
        // 1039 bytes end before the first double at 1032 is complete, so this block holds no
        // measurement at all.
        const QString tiny = QString::fromLatin1(legacyBlock(1039).toBase64());
        {
            QSettings s = settings();
            s.setValue("measure/Partial", QString::fromLatin1(partial.toBase64()));
            s.setValue("measure/Tiny", tiny);
            s.setValue("measure/Garbled", "%%%not base64%%%");
            s.sync();
        }
        SizeStore store;
        const measure_c *r = store.userRecord("Partial");
        QVERIFY(r);
        QCOMPARE(r->Ct, 330.0);
        QCOMPARE(r->Dpt, 440.0);
        QCOMPARE(r->Vg, 0.0); // at 1096, past the end of the block
        QCOMPARE(r->CENg, 0.0);
        QCOMPARE(r->Du_platya, 0.0);
        // The block ends long before the date at 1184, so the record takes today's date.
        QCOMPARE(r->date, QDate::currentDate());

        // Neither entry becomes a preset, and both keys keep their text in the settings.
        QVERIFY(!store.userRecord("Tiny"));
        QVERIFY(!store.userRecord("Garbled"));
        QSettings fresh = settings();
        QCOMPARE(fresh.value("measure/Tiny").toString(), tiny);
        QCOMPARE(fresh.value("measure/Garbled").toString(), QStringLiteral("%%%not base64%%%"));
    }

    // A legacy key whose name a preset group already has stays, and so does the group.
    void legacyKeyBesideAGroupOfTheSameName()
    {
        QByteArray block = legacyBlock(1192);
        // 999 would show if the legacy block were read instead of the group.
        putDouble(block, 1032, 999);
        {
            QSettings s = settings();
            s.setValue("measure/Twin", QString::fromLatin1(block.toBase64()));
            s.setValue("measure/Twin/Ct", SizeStore::encodeValue(QDate(2020, 2, 2), 321));
            s.sync();
        }
        SizeStore store;
        // The group wins: Ct is the group's 321, not 999 from the block.
        QCOMPARE(store.userRecord("Twin")->Ct, 321.0);
        QSettings fresh = settings();
        // The legacy key stays beside the group rather than being converted.
        QVERIFY(fresh.contains("measure/Twin"));
    }

    void namesTheStoreWouldSplitAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        // A slash or a backslash would make the preset a deeper group in the settings, and an
        // empty name has no group of its own.
        QTest::newRow("slash") << "Anna/2";
        QTest::newRow("backslash") << "Anna\\2";
        QTest::newRow("empty") << "";
    }
    void namesTheStoreWouldSplitAreRefused()
    {
        QFETCH(QString, name);
        SizeStore store;
        QVERIFY(!store.saveUserPreset(name, measure_c()));
        QVERIFY(!store.userRecord(name));
        QVERIFY(store.userPresetNames().isEmpty());
        QSettings fresh = settings();
        // A refused name writes nothing at all to the store.
        QVERIFY(fresh.allKeys().isEmpty());
    }

    void unusualButStorableNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << "Anna winter 2018";
        // Non-Latin characters must come back through the settings file unchanged.
        QTest::newRow("cyrillic") << "Мерки Анны";
        // Characters that settings files escape in key names, all expected back as they were.
        QTest::newRow("punctuation") << "a=b; c,d %20 [x]";
        // Leading and trailing spaces belong to the name and are not trimmed.
        QTest::newRow("padded") << " Anna ";
        QTest::newRow("group-like words") << "General";
    }
    void unusualButStorableNamesRoundTrip()
    {
        QFETCH(QString, name);
        measure_c m;
        m.Ct = 350;
        {
            SizeStore store;
            // Saved by one store and read by a new one, so the name has to survive being written
            // to settings.
            QVERIFY(store.saveUserPreset(name, m));
        }
        SizeStore fresh;
        QCOMPARE(fresh.userPresetNames(), QStringList{name});
        QCOMPARE(fresh.userRecord(name)->Ct, 350.0);
    }

    void removeForgetsAPreset()
    {
        SizeStore store;
        QVERIFY(store.saveUserPreset("Gone", measure_c()));
        QVERIFY(store.saveUserPreset("Kept", measure_c()));
        // Removal takes effect at once in this store and in the settings, as the new store below
        // sees.
        store.removeUserPreset("Gone");
        QVERIFY(!store.userRecord("Gone"));
        SizeStore fresh;
        QCOMPARE(fresh.userPresetNames(), QStringList{"Kept"});
    }

    // A user preset named like a standard size is hidden behind it (the panel refuses such names).
    void standardSizeHidesAUserPresetOfTheSameName()
    {
        SizeStore store;
        store.setHeight("164");
        measure_c m;
        m.Ct = 1;
        QVERIFY(store.saveUserPreset("44", m));
        // record() returns the standard 164/44 entry first, Ct 328; userRecord() still reaches the
        // user preset.
        QCOMPARE(store.record("44")->Ct, 328.0);
        QCOMPARE(store.userRecord("44")->Ct, 1.0);
    }
};

QTEST_GUILESS_MAIN(TestSizeStore)
#include "tst_sizestore.moc"
