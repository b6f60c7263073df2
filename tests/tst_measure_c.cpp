// Tests of the measurement record, its key list and the labels of its keys.
#include "measure/measure_c.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class TestMeasure : public QObject
{
    Q_OBJECT
private slots:
    // The list holds 33 entries: Ok appears twice, at positions 23 and 29, and bust girth Cg is
    // not a key at all.
    void keyListOrderWithOkTwiceAndNoBustGirth()
    {
        const QStringList expected{
            "Ct",   "Cb",  "Op",    "Csh",      "Dst",       "SHs",       "Dpt",  "Vg",  "CENg",
            "Dpl",  "Oz",  "Drdol", "Dr",       "Dst2",      "Vprz",      "SHpl", "Vpk", "Du_skirt",
            "Du_platya", "Dbb", "Dbk", "Ob",    "Ok",        "Oshik",     "Pb_platye", "Pt_platye",
            "SHn",  "Obed", "Ok",   "Vlt",      "Vkt",       "DbSp",      "Dn"};
        QCOMPARE(measure_c::keys(), expected);
        // Cg is a field of the record, yet it is no key.
        QVERIFY(!measure_c::isKey("Cg"));
        QVERIFY(measure_c::isKey("Ok"));
    }

    void defaultRecord()
    {
        const measure_c m;
        QCOMPARE(m.date, QDate::currentDate());
        QVERIFY(!m.modified);
        QCOMPARE(m.Cg, 0.0);
        // Each key reads as 0 in a fresh record.
        for (const QString &key : measure_c::keys())
            QCOMPARE(m.value(key).toDouble(), 0.0);
    }

    // Each key reaches its own field and no other: write a distinct value under every key,
    // then read the fields by name.
    void everyKeyReachesItsField()
    {
        measure_c m;
        // The value written is the key's position, counted from 1.
        int n = 1;
        for (const QString &key : measure_c::keys())
            m.setValue(key, QVariant(double(n++)));
        // "Ok" is written at positions 23 and 29 of the list: the second write wins.
        QCOMPARE(m.Ct, 1.0);
        QCOMPARE(m.Cb, 2.0);
        QCOMPARE(m.Op, 3.0);
        QCOMPARE(m.Csh, 4.0);
        QCOMPARE(m.Dst, 5.0);
        QCOMPARE(m.SHs, 6.0);
        QCOMPARE(m.Dpt, 7.0);
        QCOMPARE(m.Vg, 8.0);
        QCOMPARE(m.CENg, 9.0);
        QCOMPARE(m.Dpl, 10.0);
        QCOMPARE(m.Oz, 11.0);
        QCOMPARE(m.Drdol, 12.0);
        QCOMPARE(m.Dr, 13.0);
        QCOMPARE(m.Dst2, 14.0);
        QCOMPARE(m.Vprz, 15.0);
        QCOMPARE(m.SHpl, 16.0);
        QCOMPARE(m.Vpk, 17.0);
        QCOMPARE(m.Du_skirt, 18.0);
        QCOMPARE(m.Du_platya, 19.0);
        QCOMPARE(m.Dbb, 20.0);
        QCOMPARE(m.Dbk, 21.0);
        QCOMPARE(m.Ob, 22.0);
        // Oshik gets 24 because position 23 is the first Ok.
        QCOMPARE(m.Oshik, 24.0);
        QCOMPARE(m.Pb_platye, 25.0);
        QCOMPARE(m.Pt_platye, 26.0);
        QCOMPARE(m.SHn, 27.0);
        QCOMPARE(m.Obed, 28.0);
        QCOMPARE(m.Ok, 29.0);
        QCOMPARE(m.Vlt, 30.0);
        QCOMPARE(m.Vkt, 31.0);
        QCOMPARE(m.DbSp, 32.0);
        QCOMPARE(m.Dn, 33.0);
        // Cg, having no key, is untouched.
        QCOMPARE(m.Cg, 0.0);
    }

    void keysOutsideTheList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("bust girth has no key") << "Cg";
        QTest::newRow("keys are case-sensitive") << "ok";
        QTest::newRow("empty") << "";
        QTest::newRow("label-only key") << "Du";
    }
    void keysOutsideTheList()
    {
        QFETCH(QString, key);
        measure_c m;
        // Cg and Ok are set to non-zero values, so a stray write under an unknown key would show.
        m.Cg = 440;
        m.Ok = 366;
        const measure_c before = m;
        // An unknown key reads as a double 0, not as an invalid QVariant.
        QCOMPARE(m.value(key).toDouble(), 0.0);
        QCOMPARE(m.value(key).typeId(), QMetaType::Double);
        m.setValue(key, 400.0);
        // setValue under an unknown key changes no field of the map; Cg is checked on its own
        // because the map leaves it out.
        QCOMPARE(m.toMap(), before.toMap());
        QCOMPARE(m.Cg, 440.0);
    }

    void setValueConvertsToDouble()
    {
        measure_c m;
        // Strings and integers are converted to double on the way in.
        m.setValue("Dst", QVariant(QStringLiteral("400.5")));
        QCOMPARE(m.Dst, 400.5);
        m.setValue("Dst", QVariant(401));
        QCOMPARE(m.Dst, 401.0);
    }

    void toMapHasEveryDistinctKeyOnce()
    {
        const QMap<QString, QVariant> map = measure_c().toMap();
        // 33 keys minus the duplicate Ok leave 32 distinct ones.
        QCOMPARE(map.size(), 32);
        QVERIFY(!map.contains("Cg"));
        // QMap sorts by code point, so "CENg" comes before "Cb", "Csh" and "Ct" because 'E' sorts
        // below lower-case letters.
        QCOMPARE(map.firstKey(), QStringLiteral("CENg"));
        for (const QVariant &v : map) {
            QCOMPARE(v.typeId(), QMetaType::Double);
            QCOMPARE(v.toDouble(), 0.0);
        }
    }

    // The 29 values of a size-table row land in their fields, in the constructor's own order.
    void sizeRowConstructor()
    {
        // The constructor's order differs from the key list: Cg comes third and SHn, DbSp, Vkt,
        // Vlt, Ok, Obed, Dn close it, so Cg gets 3.
        const measure_c m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                          22, 23, 24, 25, 26, 27, 28, 29);
        const QList<double> got{m.Ct,   m.Cb,   m.Cg,  m.Op,       m.Csh,       m.Dst, m.SHs, m.Dpt,
                                m.Vg,   m.CENg, m.Dpl, m.Oz,       m.Drdol,     m.Dr,  m.Dst2, m.Vprz,
                                m.SHpl, m.Vpk,  m.Du_skirt, m.Du_platya, m.Dbb, m.Dbk, m.SHn,
                                m.DbSp, m.Vkt,  m.Vlt, m.Ok,       m.Obed,      m.Dn};
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(got.at(i), double(i + 1));
        // Ob, Oshik, Pb_platye and Pt_platye are not among the 29 arguments and stay 0.
        QCOMPARE(m.Ob, 0.0);
        QCOMPARE(m.Oshik, 0.0);
        QCOMPARE(m.Pb_platye, 0.0);
        QCOMPARE(m.Pt_platye, 0.0);
        QCOMPARE(m.date, QDate::currentDate());
        QVERIFY(!m.modified);
    }

    void presetConversionOfThePlainRecordCopiesEverything()
    {
        measure_c preset(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                         22, 23, 24, 25, 26, 27, 28, 29);
        // A date other than today, so a copied date is told apart from a default one.
        preset.date = QDate(2018, 1, 1);
        const measure_c copy = PresetConversion<measure_c>::fromPreset(preset);
        QCOMPARE(copy.toMap(), preset.toMap());
        // Cg and the date are checked apart, because toMap covers neither.
        QCOMPARE(copy.Cg, 3.0);
        QCOMPARE(copy.date, preset.date);
    }

    // Labels and tooltips come from the catalogues built into the program.
    void labels_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        const QString en = ":/translations/velmora_en.qm";
        const QString ru = ":/translations/velmora_ru.qm";
        QTest::newRow("en Ct") << en << "Ct" << "Half waist <i>(HW)</i>";
        QTest::newRow("en Ct tooltip") << en << "Ct_tooltip"
                                       << "You should measure the narrowest part of the waist.<br> Mark the half number down on paper";
        QTest::newRow("en Dpl") << en << "Dpl" << "Shoulder length <i>(ShL)</i>";
        QTest::newRow("en Oshik") << en << "Oshik" << "Ankle girth <i>(AG)</i>";
        QTest::newRow("en Cg tooltip is untranslated") << en << "Cg_tooltip" << "Cg_tooltip";
        QTest::newRow("en DbSp tooltip ends with a line feed") << en << "DbSp_tooltip"
            << "Distance from the waist line through the most protruding <br> point of the abdomen and then vertically to the floor.\n";
        QTest::newRow("en Ob and Obed share a tooltip") << en << "Obed_tooltip"
            << "The tape passes around the thigh,<br> its upper edge touching the fold under the buttock,<br> and closes on the outer side of the thigh";
        QTest::newRow("en Skirt sun has no text") << en << "Skirt sun" << "Skirt sun";
        QTest::newRow("en Druk") << en << "Druk" << "Sleeve length <i>(SlL)</i>";
        QTest::newRow("ru Oshik") << ru << "Oshik" << "Обхват щиколотки <i>(Ощ)</i>";
        QTest::newRow("ru Vkt without space") << ru << "Vkt" << "Высота коленной точки<i>(Вкт)</i>";
        QTest::newRow("ru SHpr trailing space") << ru << "SHpr" << "Ширина проймы ";
        QTest::newRow("ru Dr tooltip double space") << ru << "Dr_tooltip"
            << "Длину рукава  измеряют<br> от плечевого сустава до кисти руки";
        QTest::newRow("ru Obed tooltip differs from Ob") << ru << "Obed_tooltip"
            << "Лента проходит вокруг бедра, касаясь верхним краем подъягодичной складки,<br> и замыкается на наружной поверхности бедра.";
        QTest::newRow("ru Skirt bell") << ru << "Skirt bell" << "Юбка клеш";
    }
    void labels()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        // The translator is installed for the whole application and removed after the lookup, so
        // each row starts without it.
        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QByteArray key = source.toUtf8();
        // Context "lekaloparam"; without a translation the source text comes back, as the
        // "Cg_tooltip" row expects.
        QCOMPARE(QCoreApplication::translate("lekaloparam", key.constData()), expected);
        QCoreApplication::removeTranslator(&translator);
    }

    // Every key of the list has a label in both catalogues (Oshik only in Russian), and a
    // tooltip except the five that have none.
    void everyKeyIsLabelled_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("en") << ":/translations/velmora_en.qm";
        QTest::newRow("ru") << ":/translations/velmora_ru.qm";
    }
    void everyKeyIsLabelled()
    {
        QFETCH(QString, catalogue);
        QTranslator translator;
        // The translator is not installed here; QTranslator::translate returns an empty string
        // when it has no translation, which the checks below rely on.
        QVERIFY(translator.load(catalogue));
        const QStringList noTooltip{"Dpl", "Oshik", "Pb_platye", "Pt_platye"};
        // Cg is added to the keys, since it has a label but no tooltip; the duplicate Ok is
        // checked twice.
        for (const QString &key : measure_c::keys() + QStringList{"Cg"}) {
            const QByteArray k = key.toUtf8();
            // Oshik's label is only checked in the Russian catalogue.
            if (!(key == "Oshik" && catalogue.endsWith("en.qm")))
                QVERIFY2(!translator.translate("lekaloparam", k.constData()).isEmpty(), k.constData());
            const bool hasTooltip = key != "Cg" && !noTooltip.contains(key);
            // Exact match both ways: Cg and the four listed keys must have no tooltip, every other
            // key must have one.
            QCOMPARE(!translator.translate("lekaloparam", (k + "_tooltip").constData()).isEmpty(), hasTooltip);
        }
    }
};

// A QCoreApplication is enough: neither the record nor the translators need widgets.
QTEST_GUILESS_MAIN(TestMeasure)
#include "tst_measure_c.moc"
