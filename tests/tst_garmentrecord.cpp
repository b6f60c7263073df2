// Tests of a garment record's one table of own fields: keyed access and the preset conversion
// it gives, on a small record with every kind of flow.
#include "measure/garmentrecord.h"

#include <QtTest>

namespace {

// Own fields with every flow; Cb hides the base's field of the same name.
struct toy_c : public GarmentRecord<toy_c>
{
    double waist = 0;     // from and back to Ct
    double inseam = 770;  // Dn, only a preset value above 0 replaces the default
    double bottom = 200;  // written to SHn, never read from it (a style choice)
    double ease = 10;     // read from Pt_platye, never written
    double mirror = 0;    // no preset field
    double Cb = 0;        // hides measure_c::Cb

    static constexpr RecordField<toy_c> fields[] = {
        {"Ct", &toy_c::waist, &measure_c::Ct, BothWays},
        {"Dn", &toy_c::inseam, &measure_c::Dn, BothWays | WhenSet},
        {"SHn", &toy_c::bottom, &measure_c::SHn, ToPreset},
        {"Pt", &toy_c::ease, &measure_c::Pt_platye, FromPreset},
        {"E", &toy_c::mirror, nullptr, NotInPreset},
        {"Cb", &toy_c::Cb, &measure_c::Cb, BothWays},
    };
};

} // namespace

class TestGarmentRecord : public QObject
{
    Q_OBJECT
private slots:
    void keysInTableOrder()
    {
        QCOMPARE(toy_c::parameterKeys(), (QStringList{"Ct", "Dn", "SHn", "Pt", "E", "Cb"}));
    }

    void eachKeyReachesItsOwnField_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");   // into the own fields in declaration order
        const char *keys[] = {"Ct", "Dn", "SHn", "Pt", "E", "Cb"};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(keys[i]) << QString::fromLatin1(keys[i]) << i;
    }
    void eachKeyReachesItsOwnField()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        toy_c r;
        QVERIFY(r.setParameter(key, 123.4));
        QCOMPARE(r.parameter(key), 123.4);
        const double own[] = {r.waist, r.inseam, r.bottom, r.ease, r.mirror, r.Cb};
        const double before[] = {0, 770, 200, 10, 0, 0};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(own[i], i == index ? 123.4 : before[i]);
        // The inherited measurements are not the garment's keys.
        QCOMPARE(static_cast<const measure_c &>(r).Cb, 0.0);
        QCOMPARE(static_cast<const measure_c &>(r).Ct, 0.0);
    }

    void unknownKeysReadZeroAndWriteNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("base key, not own") << "Dst";
        QTest::newRow("case differs") << "ct";
        QTest::newRow("empty") << "";
    }
    void unknownKeysReadZeroAndWriteNothing()
    {
        QFETCH(QString, key);
        toy_c r;
        QVERIFY(!r.setParameter(key, 5));
        QCOMPARE(r.parameter(key), 0.0);
        QCOMPARE(r.inseam, 770.0);
        QCOMPARE(r.Dst, 0.0);
    }

    void fromPresetFollowsEachFlow_data()
    {
        QTest::addColumn<double>("presetDn");
        QTest::addColumn<double>("inseam");
        QTest::newRow("inside leg given") << 864.0 << 864.0;
        QTest::newRow("none: the default stays") << 0.0 << 770.0;
        QTest::newRow("negative: the default stays") << -5.0 << 770.0;
    }
    void fromPresetFollowsEachFlow()
    {
        QFETCH(double, presetDn);
        QFETCH(double, inseam);
        measure_c preset;
        preset.Ct = 380;
        preset.Cb = 520;
        preset.Dn = presetDn;
        preset.SHn = 250;
        preset.Pt_platye = 20;
        const toy_c r = PresetConversion<toy_c>::fromPreset(preset);
        QCOMPARE(r.waist, 380.0);
        QCOMPARE(r.inseam, inseam);
        QCOMPARE(r.bottom, 200.0);   // never read
        QCOMPARE(r.ease, 20.0);
        QCOMPARE(r.mirror, 0.0);
        QCOMPARE(r.Cb, 520.0);
        // The inherited part keeps its defaults.
        QCOMPARE(static_cast<const measure_c &>(r).Ct, 0.0);
        QCOMPARE(static_cast<const measure_c &>(r).Cb, 0.0);
    }

    void toPresetWritesOnlyWhatGoesBack()
    {
        measure_c preset;
        preset.Pt_platye = 33;
        preset.Dst = 410;
        toy_c r;
        r.waist = 400;
        r.inseam = 800;
        r.bottom = 210;
        r.ease = 99;
        r.mirror = 7;
        r.Cb = 530;
        PresetConversion<toy_c>::toPreset(preset, r);
        QCOMPARE(preset.Ct, 400.0);
        QCOMPARE(preset.Dn, 800.0);
        QCOMPARE(preset.SHn, 210.0);
        QCOMPARE(preset.Cb, 530.0);
        QCOMPARE(preset.Pt_platye, 33.0);   // read-only field: untouched
        QCOMPARE(preset.Dst, 410.0);        // not the garment's
    }
};

QTEST_MAIN(TestGarmentRecord)
#include "tst_garmentrecord.moc"
