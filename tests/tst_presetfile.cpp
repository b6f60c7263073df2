// Tests of measurements as files: a preset written and read back, malformed files and rows
// reported by line and field, and the presets panel's export and import.
#include "measure/presetfile.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"

#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every stored preset, as the settings store holds it.
QMap<QString, QVariant> storedPresets()
{
    QSettings settings(QStringLiteral("Marnoq"), QStringLiteral("Orvanta"));
    // sync() first, so values written through other QSettings objects are seen.
    settings.sync();
    QMap<QString, QVariant> all;
    // Only the measure group is read, and its keys are relative to that group.
    settings.beginGroup(QStringLiteral("measure"));
    for (const QString &key : settings.allKeys())
        all.insert(key, settings.value(key));
    return all;
}

measure_c customer()
{
    measure_c m;
    int i = 0;
    for (const QString &key : measure_c::keys())
        m.setValue(key, 100.5 + 10 * i++);   // every value distinct, halves included
    // A date is set so that the round trip checks it too.
    m.date = QDate(2026, 3, 14);
    return m;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The result is true only when the file opens and every byte is written. The file closes when
    // f goes out of scope.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestPresetFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void cleanupTestCase()
    {
        // This removes the preset the import test adds, so the next run starts without it in the
        // store.
        SizeStore::instance().removeUserPreset(QStringLiteral("Mrs Ivanova"));
    }

    void presetComesBackIdentical()
    {
        const measure_c m = customer();
        presetfile::Preset read;
        presetfile::Problem problem;
        // On failure, the problem is printed through describe().
        QVERIFY2(presetfile::fromJson(presetfile::toJson(QStringLiteral("Анна"), m), &read, &problem),
                 qPrintable(presetfile::describe(problem)));
        QCOMPARE(read.name, QStringLiteral("Анна"));
        QCOMPARE(read.date, QDate(2026, 3, 14));
        // apply() lays the read values over an empty record. Comparing with toMap checks that
        // every key came back with its value.
        const measure_c back = presetfile::apply(read, measure_c());
        QCOMPARE(back.toMap(), m.toMap());
        QCOMPARE(back.date, m.date);
    }

    void malformedPresetNamesLineAndField_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not JSON") << QByteArray("{\n\"name\": \"A\",\n\"measurements\": {\"Ct\": 300,,}\n}") << "line 3";
        // A missing name is reported by the field name, since there is no bad line to point at.
        QTest::newRow("no name") << QByteArray("{\n\"measurements\": {\"Ct\": 300}\n}") << "name";
        QTest::newRow("unknown key") << QByteArray("{\n\"name\": \"A\",\n\"measurements\": {\n\"Ct\": 300,\n\"Waist\": 3\n}\n}")
                                    << "line 5, field Waist: not a measurement key";
        // A string where a number belongs is reported at the line and the key that hold it.
        QTest::newRow("text for a value") << QByteArray("{\"name\": \"A\",\n\"measurements\": {\n\"Cb\": \"46\"}}")
                                         << "line 3, field Cb";
        QTest::newRow("negative value") << QByteArray("{\"name\": \"A\", \"measurements\": {\"Cb\": -1}}")
                                       << "line 1, field Cb";
        // A file that declares itself in cm is refused at the unit field, even with no
        // measurements.
        QTest::newRow("centimetres claimed") << QByteArray("{\"name\": \"A\", \"unit\": \"cm\", \"measurements\": {}}")
                                            << "field unit";
    }
    void malformedPresetNamesLineAndField()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        presetfile::Preset read;
        presetfile::Problem problem;
        QVERIFY(!presetfile::fromJson(json, &read, &problem));
        const QString text = presetfile::describe(problem);
        QVERIFY2(text.contains(expected), qPrintable(text));
    }

    void csvRowsAndTheirProblems()
    {
        const QByteArray csv = "name;Ct;Cb\n"
                               "Anna;33,5;47\n"
                               "\n"
                               "Bea;x;48\n"
                               "Cleo;35;\n"
                               "Anna;30;40\n"
                               "Dora;30\n";
        QList<presetfile::Preset> rows;
        QList<presetfile::Problem> problems;
        presetfile::Problem fileProblem;
        // The file as a whole is read although three rows are bad. Bad rows go to problems, good
        // rows go to rows.
        QVERIFY(presetfile::readCsv(csv, &rows, &problems, &fileProblem));
        // Anna and Cleo remain. Bea has text for Ct, the second Anna repeats a name, and Dora is
        // one cell short.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).name, QStringLiteral("Anna"));
        // The cell reads 33,5 and the value stored is 335, ten times the number in the cell.
        QCOMPARE(rows.at(0).values.value("Ct"), 335.0);   // decimal comma with ";"
        QCOMPARE(rows.at(1).values.keys(), QStringList{"Ct"});   // an empty cell sets nothing
        QCOMPARE(problems.size(), 3);
        QCOMPARE(problems.at(0).line, 4);
        QCOMPARE(problems.at(0).field, QStringLiteral("Ct"));
        QCOMPARE(problems.at(1).line, 6);   // a name given twice
        QCOMPARE(problems.at(1).field, QStringLiteral("name"));
        QCOMPARE(problems.at(2).line, 7);   // a cell short

        QVERIFY(!presetfile::readCsv("name,Ct,Girth\nA,1,2\n", &rows, &problems, &fileProblem));
        QCOMPARE(presetfile::describe(fileProblem), QStringLiteral("line 1, field Girth: not a measurement key"));
        // A file with no name column is refused at the name field.
        QVERIFY(!presetfile::readCsv("Ct,Cb\n30,40\n", &rows, &problems, &fileProblem));
        QCOMPARE(fileProblem.field, QStringLiteral("name"));
    }

    // The panel writes the chosen entry and imports a file as a user preset; a malformed
    // file or a name the panel refuses leaves the stored presets as they were.
    void panelExportsAndImports()
    {
        standartSizes panel;
        auto *sizes = panel.findChild<QComboBox *>("cbSize");
        auto *heights = panel.findChild<QComboBox *>("cbHeight");
        heights->setCurrentIndex(heights->findText("164"));
        // The size is chosen by its item data, not by its shown text.
        sizes->setCurrentIndex(sizes->findData("44"));
        const QString exported = dir.filePath("44.json");
        QString error;
        QVERIFY2(panel.exportPreset(exported, &error), qPrintable(error));
        QFile f(exported);
        QVERIFY(f.open(QIODevice::ReadOnly));
        presetfile::Preset read;
        presetfile::Problem problem;
        QVERIFY(presetfile::fromJson(f.readAll(), &read, &problem));
        QCOMPARE(read.name, QStringLiteral("44"));
        QCOMPARE(read.values.value("Ct"), 328.0);   // 164/44 of the standard table
        QCOMPARE(read.values.value("Du_platya"), 950.0);

        // This snapshot lets each refused import be checked to leave the store unchanged.
        const QMap<QString, QVariant> before = storedPresets();
        // Three files the panel must refuse: a truncated file, a name equal to a standard size,
        // and a name containing a slash.
        const QList<QPair<QString, QByteArray>> refused{
            {"broken.json", "{\"name\": \"Mrs Ivanova\", \"measurements\": {\"Ct\": 3"},
            {"standard.json", presetfile::toJson("46", customer())},
            {"slash.json", presetfile::toJson("a/b", customer())},
        };
        for (const auto &[name, bytes] : refused) {
            QVERIFY(write(dir.filePath(name), bytes));
            QVERIFY2(!panel.importPreset(dir.filePath(name), &error), qPrintable(name));
            QVERIFY(!error.isEmpty());
            QCOMPARE(storedPresets(), before);
            // A refused import must not leave a user record under the preset's name either.
            QVERIFY(!SizeStore::instance().userRecord("Mrs Ivanova"));
        }

        QVERIFY(write(dir.filePath("ivanova.json"), presetfile::toJson("Mrs Ivanova", customer())));
        QVERIFY2(panel.importPreset(dir.filePath("ivanova.json"), &error), qPrintable(error));
        // After a successful import, the panel shows the imported preset.
        QCOMPARE(panel.sizeName(), QStringLiteral("Mrs Ivanova"));
        // Stored as single-precision floats: the values are exact halves, so they come back.
        SizeStore fresh;
        const measure_c *stored = fresh.userRecord("Mrs Ivanova");
        QVERIFY(stored);
        QCOMPARE(stored->toMap(), customer().toMap());
    }

private:
    // The directory lives as long as the test object. Every exported and imported file is written
    // inside it.
    QTemporaryDir dir;
};

QTEST_MAIN(TestPresetFile)
#include "tst_presetfile.moc"
