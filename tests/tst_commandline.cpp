// Tests of the command line: the real executable, run headless, as a user's script would.
#include "measure/measure_c.h"
#include "measure/presetfile.h"
#include "measure/sizestore.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Outcome of one run. exitCode is -1 when the process did not end within 120 s and -2 when it did
// not exit normally. out and err are read as UTF-8.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The path of the built executable, under ORVANTA_BINARY_DIR/bin.
QString orvanta()
{
    return qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta");
}

// The environment with the messages' language pinned (English unless lang says otherwise).
QProcessEnvironment withLocale(const QString &lang)
{
    // LC_ALL and LC_MESSAGES override LANG when the locale is looked up, so they are removed to
    // let LANG alone choose the language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), lang);
    return env;
}

// The default environment uses the C locale, so messages are in English unless a test says
// otherwise.
Run run(const QStringList &args, const QProcessEnvironment &env = withLocale(QStringLiteral("C")))
{
    QProcess p;
    QProcessEnvironment e = env;
    // Headless as the command line must be: no display at all.
    e.remove(QStringLiteral("DISPLAY"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(e);
    p.start(orvanta(), args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    // A crash gives -2, which keeps it apart from a timeout (-1) and from every real exit code.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

Run runIn(const QStringList &args, const QString &lang)
{
    return run(args, withLocale(lang));
}

// Returns an empty array when the file cannot be opened, so a missing batch file never equals a
// single export's file.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every stored preset, as the settings store holds it.
QMap<QString, QVariant> storedPresets()
{
    // Opens the settings store under the organisation and application names given here; sync makes
    // it reread writes made by the executable.
    QSettings settings(QStringLiteral("Marnoq"), QStringLiteral("Orvanta"));
    settings.sync();
    QMap<QString, QVariant> all;
    // Takes a snapshot of every key and value, so a test can compare the store before and after a
    // run.
    for (const QString &key : settings.allKeys())
        all.insert(key, settings.value(key));
    return all;
}

bool hasCyrillic(const QString &text)
{
    // True as soon as one character lies in the Cyrillic block, U+0400 to U+04FF.
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// Returns an empty object when the file is unreadable or its top level is not a JSON object.
QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Returns the first point whose "name" matches, or an empty object when none does.
QJsonObject pointNamed(const QJsonArray &points, const QString &name)
{
    for (const QJsonValue &v : points)
        if (v.toObject().value(QStringLiteral("name")).toString() == name)
            return v.toObject();
    return {};
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Every test runs the executable, and many write into dir, so both must exist before any test
    // starts.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(orvanta()), qPrintable(orvanta()));
        QVERIFY(dir.isValid());
    }

    // The help text must mention the models and export commands and the main export options.
    void helpDescribesTheCommands()
    {
        const Run r = run({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        for (const char *word : {"models", "export", "--set", "--single-sheet", "--format"})
            QVERIFY2(r.out.contains(QLatin1String(word)), word);
    }

    void modelsListsBuiltInsAndScripts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("skirtName");
        QTest::addColumn<QString>("trousersName");
        QTest::newRow("english") << "en" << "Skirt" << "Knitted Trousers";
        QTest::newRow("russian") << "ru" << "Прямая юбка" << "Трикотажные";
    }
    // Each line of the models output is an identifier, a tab and a name in the language chosen by
    // --lang.
    void modelsListsBuiltInsAndScripts()
    {
        QFETCH(QString, lang);
        QFETCH(QString, skirtName);
        QFETCH(QString, trousersName);
        const Run r = run({QStringLiteral("models"), QStringLiteral("--lang"), lang});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.contains(QStringLiteral("straight-skirt\t") + skirtName), qPrintable(r.out));
        QVERIFY2(lines.contains(QStringLiteral("knitted-trousers\t") + trousersName), qPrintable(r.out));
    }

    // 164/44 gives Ct 328, Cb 460, Du_skirt 570, Dst 400 (standard size table). By hand:
    // R = Cb/2 + 10 = 240, H = Dst/2 = 200, w = 0.2 (Cb - Ct) = 26.4, q = (Cb - Ct)/2 = 66.
    void skirtJsonHasTheDraftedPoints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Worked values: P = R/2 − w/2 = 120 − 13.2 = 106.8; Z = (240 + 460)/2 − 13.2 = 336.8;
        // BV:B = R − q/2 = 240 − 33 = 207.
        QTest::newRow("B2 side seam at the hip line (R, H)") << "B2" << 240.0 << 200.0;
        QTest::newRow("T2 side seam at the waist (R, 0)") << "T2" << 240.0 << 0.0;
        QTest::newRow("P front dart left leg (R/2 - w/2, 0)") << "P" << 106.8 << 0.0;
        QTest::newRow("V front dart right leg (R/2 + w/2, 0)") << "V" << 133.2 << 0.0;
        QTest::newRow("Z back dart left leg ((R + Cb)/2 - w/2, 0)") << "Z" << 336.8 << 0.0;
        QTest::newRow("ZV back dart right leg") << "ZV" << 363.2 << 0.0;
        QTest::newRow("5 side seam 40 above the hip line") << "5" << 240.0 << 160.0;
        QTest::newRow("Half_PV front dart tip (R/2, 80)") << "Half_PV" << 120.0 << 80.0;
        QTest::newRow("Half_ZV back dart tip ((R + Cb)/2, 110)") << "Half_ZV" << 350.0 << 110.0;
        QTest::newRow("BV:B front waist at the side (R - q/2, -10)") << "BV:B" << 207.0 << -10.0;
        QTest::newRow("BV:V back waist at the side (R + q/2, -10)") << "BV:V" << 273.0 << -10.0;
        QTest::newRow("T1 centre back at the waist (Cb, 0)") << "T1" << 460.0 << 0.0;
        QTest::newRow("H2 side seam at the hem (R, Du)") << "H2" << 240.0 << 570.0;
    }
    // Coordinates must match to within 1e-9 mm, so a drafted point may not be rounded.
    void skirtJsonHasTheDraftedPoints()
    {
        QFETCH(QString, name);
        QFETCH(double, x);
        QFETCH(double, y);
        // The export is run once and cached by skirt164_44; each data row reads the same draft.
        const QJsonObject draft = skirt164_44();
        QCOMPARE(draft.value("model").toString(), QStringLiteral("straight-skirt"));
        QCOMPARE(draft.value("size").toString(), QStringLiteral("44"));
        QCOMPARE(draft.value("height").toString(), QStringLiteral("164"));
        const QJsonArray pieces = draft.value("pieces").toArray();
        QCOMPARE(pieces.size(), 1);
        const QJsonObject p = pointNamed(pieces.at(0).toObject().value("points").toArray(), name);
        QVERIFY2(!p.isEmpty(), qPrintable(name));
        QVERIFY2(qAbs(p.value("x").toDouble() - x) < 1e-9, qPrintable(QString::number(p.value("x").toDouble())));
        QVERIFY2(qAbs(p.value("y").toDouble() - y) < 1e-9, qPrintable(QString::number(p.value("y").toDouble())));
    }

    void skirtJsonCarriesParametersAndOutline()
    {
        const QJsonObject draft = skirt164_44();
        const QJsonObject params = draft.value("parameters").toObject();
        QCOMPARE(params.value("Ct").toDouble(), 328.0);
        QCOMPARE(params.value("Cb").toDouble(), 460.0);
        QCOMPARE(params.value("Du").toDouble(), 570.0);
        QCOMPARE(params.value("Dst").toDouble(), 400.0);
        // The outline is a list of arrays, each a command letter followed by coordinates.
        const QJsonArray outline = draft.value("pieces").toArray().at(0).toObject().value("outline").toArray();
        // The front panel starts at the centre front waist and runs to the dart's left leg.
        QCOMPARE(outline.at(0).toArray(), (QJsonArray{"M", 0, 0}));
        QCOMPARE(outline.at(1).toArray().at(0).toString(), QStringLiteral("L"));
        QVERIFY(qAbs(outline.at(1).toArray().at(1).toDouble() - 106.8) < 1e-9);
        int closed = 0;
        for (const QJsonValue &e : outline)
            closed += e.toArray().at(0).toString() == QLatin1String("Z");
        // Counting "Z" commands counts closed subpaths: one for the front panel and one for the
        // back.
        QCOMPARE(closed, 2);   // front and back panel
    }

    // --set takes centimetres: Ct=35 becomes 350 mm. Then w = 0.2 × (460 − 350) = 22, and P.x =
    // R/2 − w/2 = 120 − 11 = 109.
    void setOverridesOneFieldInCentimetres()
    {
        // Ct 35 cm: w = 0.2 (460 - 350) = 22, so P = (120 - 11, 0).
        const QString out = dir.filePath("ct35.json");
        const Run r = run({"export", "straight-skirt", "--set", "Ct=35", "-o", out});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject draft = readJson(out);
        QCOMPARE(draft.value("parameters").toObject().value("Ct").toDouble(), 350.0);
        const QJsonObject p = pointNamed(draft.value("pieces").toArray().at(0).toObject().value("points").toArray(), "P");
        QVERIFY(qAbs(p.value("x").toDouble() - 109.0) < 1e-9);
    }

    // A user preset saved by SizeStore must be found by the executable under the name given to
    // --preset, and the draft must use its values.
    void presetStartsFromTheUsersMeasurements()
    {
        // A preset saved by the program into the same (test) settings store.
        SizeStore store;
        measure_c anna;
        anna.setValue("Ct", 300);
        anna.setValue("Cb", 500);
        anna.setValue("Du_skirt", 600);
        anna.setValue("Dst", 420);
        // The preset stores Du_skirt, which the draft reports as Du.
        QVERIFY(store.saveUserPreset("Anna", anna));

        const QString out = dir.filePath("anna.json");
        const Run r = run({"export", "straight-skirt", "--preset", "Anna", "-o", out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject draft = readJson(out);
        QCOMPARE(draft.value("size").toString(), QStringLiteral("Anna"));
        const QJsonObject params = draft.value("parameters").toObject();
        QCOMPARE(params.value("Ct").toDouble(), 300.0);
        QCOMPARE(params.value("Cb").toDouble(), 500.0);
        QCOMPARE(params.value("Du").toDouble(), 600.0);
        QCOMPARE(params.value("Dst").toDouble(), 420.0);
        store.removeUserPreset("Anna");
    }

    // The SVG must be true to scale. Its width and height in mm equal the bounding rectangle's
    // width and height (indices 2 and 3), and the viewBox has the same size.
    void svgIsTrueScale()
    {
        const QJsonObject draft = skirt164_44();
        const QJsonArray rect = draft.value("boundingRect").toArray();
        const QString out = dir.filePath("skirt.svg");
        const Run r = run({"export", "straight-skirt", "-o", out});
        QCOMPARE(r.exitCode, 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString width, height, viewBox;
        while (!xml.atEnd()) {
            // Reads the attributes of each svg element; a file with a single svg root yields that
            // root's attributes.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg")) {
                width = xml.attributes().value("width").toString();
                height = xml.attributes().value("height").toString();
                viewBox = xml.attributes().value("viewBox").toString();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(width.endsWith("mm") && height.endsWith("mm"));
        QCOMPARE(width.chopped(2).toDouble(), rect.at(2).toDouble());
        QCOMPARE(height.chopped(2).toDouble(), rect.at(3).toDouble());
        const QStringList box = viewBox.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(box.size(), 4);
        QCOMPARE(box.at(2).toDouble(), rect.at(2).toDouble());   // one user unit is one millimetre
        QCOMPARE(box.at(3).toDouble(), rect.at(3).toDouble());
    }

    // Tiled sheets: A4 with 20 mm margins leaves 170 x 257 mm a page (257 x 170 landscape);
    // the grid needs ceil(width / page width) columns and ceil(height / page height) rows.
    void pdfHasThePrintDialogsPageCount_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("pageW");
        QTest::addColumn<double>("pageH");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("A4 portrait") << QStringList() << 170.0 << 257.0 << "595 x 842 pts (A4)";
        QTest::newRow("A4 landscape") << QStringList{"--landscape"} << 257.0 << 170.0 << "842 x 595 pts (A4)";
        QTest::newRow("A3 portrait, no marks") << QStringList{"--paper", "A3", "--no-marks"} << 257.0 << 380.0 << "842 x 1191 pts (A3)";
    }
    // The expected page count is the product of the columns and rows needed. For example, a 480 ×
    // 600 mm pattern on A4 portrait needs 3 × 3 = 9 pages.
    void pdfHasThePrintDialogsPageCount()
    {
        QFETCH(QStringList, options);
        QFETCH(double, pageW);
        QFETCH(double, pageH);
        QFETCH(QString, pageSize);
        const QJsonArray rect = skirt164_44().value("boundingRect").toArray();
        const int expected = int(std::ceil(rect.at(2).toDouble() / pageW)) * int(std::ceil(rect.at(3).toDouble() / pageH));
        const QString out = dir.filePath("skirt.pdf");
        const Run r = run(QStringList{"export", "straight-skirt", "-o", out} + options);
        QCOMPARE(r.exitCode, 0);
        const QString info = pdfinfo(out);
        // The regular expression requires a newline right after the number, so 1 page cannot match
        // "Pages: 12".
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(expected))), qPrintable(info));
        QVERIFY2(info.contains(pageSize), qPrintable(info));
        QVERIFY2(info.contains("Creator:         Orvanta"), qPrintable(info));
        // The PDF's information names the model with height/size and the parameters in
        // centimetres.
        QVERIFY2(info.contains("straight-skirt 164/44") && info.contains("Ct=32.8"), qPrintable(info));
    }

    // A single sheet is one page, 40 to 42 mm larger than the pattern on each axis. Page points
    // are converted to millimetres by × 25.4 / 72.
    void singleSheetIsOnePageAsLargeAsThePattern()
    {
        const QJsonArray rect = skirt164_44().value("boundingRect").toArray();
        const QString out = dir.filePath("sheet.pdf");
        const Run r = run({"export", "straight-skirt", "--single-sheet", "-o", out});
        QCOMPARE(r.exitCode, 0);
        const QString info = pdfinfo(out);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
        QVERIFY(m.hasMatch());
        const double wMm = m.captured(1).toDouble() * 25.4 / 72;
        const double hMm = m.captured(2).toDouble() * 25.4 / 72;
        QVERIFY2(wMm >= rect.at(2).toDouble() + 40 && wMm <= rect.at(2).toDouble() + 42, qPrintable(info));
        QVERIFY2(hMm >= rect.at(3).toDouble() + 40 && hMm <= rect.at(3).toDouble() + 42, qPrintable(info));
    }

    // A Lua file given as the model draws a square of side Ct, so its corner C sits at (Ct, Ct).
    // --set Ct=10 (cm) moves C.x to 100 mm.
    void scriptFileIsAModel()
    {
        // A 164/44 square of side Ct (328 mm), drawn by a script given as a file.
        const QString script = writeScript("square.lua", squareScript());
        const QString out = dir.filePath("square.json");
        const Run r = run({"export", script, "-o", out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject draft = readJson(out);
        QCOMPARE(draft.value("model").toString(), QStringLiteral("tiny-square"));
        const QJsonArray points = draft.value("pieces").toArray().at(0).toObject().value("points").toArray();
        QCOMPARE(pointNamed(points, "C").value("x").toDouble(), 328.0);
        QCOMPARE(pointNamed(points, "C").value("y").toDouble(), 328.0);
        const Run set = run({"export", script, "--set", "Ct=10", "-o", out});
        QCOMPARE(set.exitCode, 0);
        QCOMPARE(pointNamed(readJson(out).value("pieces").toArray().at(0).toObject().value("points").toArray(), "C")
                     .value("x").toDouble(), 100.0);
    }

    void knittedTrousersExportToEveryFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("pdf") << "trousers.pdf";
        QTest::newRow("svg") << "trousers.svg";
        QTest::newRow("json") << "trousers.json";
    }
    // Checks every output format; the JSON export must hold both trouser pieces.
    void knittedTrousersExportToEveryFormat()
    {
        QFETCH(QString, file);
        const QString out = dir.filePath(file);
        const Run r = run({"export", "knitted-trousers", "--lang", "en", "-o", out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(out).size() > 0);
        if (file.endsWith(".json"))
            QCOMPARE(readJson(out).value("pieces").toArray().size(), 2);
    }

    // Every failure: a message on stderr, a non-zero exit, and no file, not even a partial
    // one; an older file of the same name stays as it was.
    void failuresLeaveNoFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exitCode");
        const QStringList skirt{"export", "straight-skirt"};
        QTest::newRow("unknown model") << QStringList{"export", "no-such-model"} << "unknown model \"no-such-model\"" << 1;
        QTest::newRow("unknown height") << skirt + QStringList{"--height", "150"} << "unknown height \"150\"" << 1;
        QTest::newRow("unknown size") << skirt + QStringList{"--size", "45"} << "unknown size \"45\"" << 1;
        QTest::newRow("unknown preset") << skirt + QStringList{"--preset", "Nobody"} << "no saved preset named \"Nobody\"" << 1;
        QTest::newRow("value 0") << skirt + QStringList{"--set", "Ct=0"} << "Ct must be greater than 0" << 1;
        QTest::newRow("negative value") << skirt + QStringList{"--set", "Cb=-3"} << "Cb must be greater than 0" << 1;
        QTest::newRow("not a number") << skirt + QStringList{"--set", "Du=long"} << "\"long\" is not a number" << 1;
        QTest::newRow("too large") << skirt + QStringList{"--set", "Du=5000"} << "more than the largest value" << 1;
        QTest::newRow("unknown key") << skirt + QStringList{"--set", "Foo=3"} << "unknown key \"Foo\"" << 1;
        QTest::newRow("unreadable script") << QStringList{"export", "/nonexistent/model.lua"} << "cannot read script" << 1;
        QTest::newRow("script that does not compile") << QStringList{"export", "@broken.lua"} << "broken.lua" << 1;
        QTest::newRow("script that fails") << QStringList{"export", "@boom.lua"} << "boom" << 1;
        QTest::newRow("unknown option") << skirt + QStringList{"--colour", "red"} << "unknown option --colour" << 2;
        QTest::newRow("unknown format") << skirt + QStringList{"--format", "dxf"} << "unknown format \"dxf\"" << 2;
        QTest::newRow("unknown paper") << skirt + QStringList{"--paper", "B5"} << "unknown paper \"B5\"" << 2;
    }
    // Each failure is tried in each format, twice: writing to a new name must create nothing, and
    // writing over an older file must leave its bytes unchanged.
    void failuresLeaveNoFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
        // "@broken.lua" and "@boom.lua" are placeholders for scripts written at test time: one has
        // a syntax error, and the other raises error('boom') while drafting.
        if (args.value(1) == "@broken.lua")
            args[1] = writeScript("broken.lua", "function getLekaloMenuPath( return 'x' end");
        if (args.value(1) == "@boom.lua")
            args[1] = writeScript("boom.lua", squareScript().replace("local s = p.Ct", "error('boom')"));

        for (const QString &format : {QStringLiteral("json"), QStringLiteral("svg"), QStringLiteral("pdf")}) {
            const QString fresh = dir.filePath("fresh." + format);
            Run r = run(args + QStringList{"-o", fresh});
            QCOMPARE(r.exitCode, exitCode);
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            QVERIFY(!QFileInfo::exists(fresh));

            const QString older = dir.filePath("older." + format);
            {
                QFile f(older);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("an older export");
            }
            r = run(args + QStringList{"-o", older});
            QCOMPARE(r.exitCode, exitCode);
            QFile f(older);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("an older export"));
        }
        // No fresh file, no ".tmp" file and no backup ending in "~" may be left in dir after all
        // the failed runs.
        QCOMPARE(QDir(dir.path()).entryList({"fresh.*", "*.tmp", "*~"}, QDir::Files), QStringList());
    }

    // When the output's folder does not exist, the command exits with 1 and names the path it
    // could not write.
    void unwritableOutputFails()
    {
        const Run r = run({"export", "straight-skirt", "-o", "/nonexistent-folder/skirt.json"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("cannot write /nonexistent-folder/skirt.json"), qPrintable(r.err));
    }


    // An unknown word or option never starts the window (which would complain about the
    // missing display): it is a usage error of the command line.
    void unknownWordsAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown word") << QStringList{"frobnicate"} << "unknown command \"frobnicate\"";
        QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "unknown option --colour";
        QTest::newRow("keys without a model") << QStringList{"keys"} << "keys needs a MODEL";
        QTest::newRow("models with a word") << QStringList{"models", "all"} << "unexpected argument all";
    }
    // Unknown words and options must exit with 2, point to "orvanta --help", and never mention a
    // display.
    void unknownWordsAreUsageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = runIn(args, "C");
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message) && r.err.contains("orvanta --help"), qPrintable(r.err));
        QVERIFY2(!r.err.contains("display", Qt::CaseInsensitive), qPrintable(r.err));
    }

    // One rule: messages, the system's reasons included, follow --lang, else the locale.
    void messagesComeInOneLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lang");
        QTest::addColumn<bool>("russian");
        QTest::newRow("C locale") << "C" << QStringList() << false;
        QTest::newRow("Russian locale") << "ru_RU.UTF-8" << QStringList() << true;
        QTest::newRow("Russian locale, --lang en") << "ru_RU.UTF-8" << QStringList{"--lang", "en"} << false;
        QTest::newRow("C locale, --lang ru") << "C" << QStringList{"--lang", "ru"} << true;
    }
    // The same unwritable path is used for each locale and --lang pair. The reason from the system
    // after the path must be in the same language as the rest of the message.
    void messagesComeInOneLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, lang);
        QFETCH(bool, russian);
        const Run r = runIn(QStringList{"export", "straight-skirt", "-o", "/nonexistent-folder/s.json"} + lang, locale);
        QCOMPARE(r.exitCode, 1);
        // The text after "path: " is the system's reason, which is checked for Cyrillic separately
        // from the program's own words.
        const QString reason = r.err.section("/nonexistent-folder/s.json: ", 1).trimmed();
        QVERIFY2(!reason.isEmpty(), qPrintable(r.err));
        if (russian) {
            QVERIFY2(r.err.startsWith("orvanta: не удаётся записать"), qPrintable(r.err));
            QVERIFY2(hasCyrillic(reason), qPrintable(r.err));
        } else {
            QVERIFY2(r.err.startsWith("orvanta: cannot write") && !hasCyrillic(r.err), qPrintable(r.err));
        }
        const Run help = runIn(QStringList{"--help"} + lang, locale);
        QVERIFY2(help.out.contains(russian ? "Язык: сообщения" : "Language: messages"), qPrintable(help.out));
    }

    // The annotation's short names in either language, and the key in any case.
    void setTakesTheAnnotationsNames_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("millimetres");
        QTest::newRow("Сб") << "Сб=48" << "Cb" << 480.0;
        QTest::newRow("Ст") << "Ст=30.5" << "Ct" << 305.0;
        QTest::newRow("Ди") << "Ди=60" << "Du" << 600.0;
        QTest::newRow("Дст1") << "Дст1=41" << "Dst" << 410.0;
        QTest::newRow("HH (English)") << "HH=48" << "Cb" << 480.0;
        QTest::newRow("ct (lower case)") << "ct=30" << "Ct" << 300.0;
    }
    // Each alias and the lower-case key must set the canonical key. "changed" must list exactly
    // that one key.
    void setTakesTheAnnotationsNames()
    {
        QFETCH(QString, set);
        QFETCH(QString, key);
        QFETCH(double, millimetres);
        const QString out = dir.filePath("named.json");
        const Run r = run({"export", "straight-skirt", "--set", set, "-o", out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject draft = readJson(out);
        QCOMPARE(draft.value("parameters").toObject().value(key).toDouble(), millimetres);
        QCOMPARE(draft.value("changed").toArray(), QJsonArray{key});
    }

    // Key, label, unit and the value at 164/44 (table: Ct 328, Cb 460, Du_skirt 570, Dst 400).
    void keysListsTheDialogsFields()
    {
        // Exactly four lines of key, label, unit and value in centimetres, one for each field of
        // the skirt's dialog.
        const Run r = run({"keys", "straight-skirt", "--lang", "en"});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines.contains("Ct\tHalf waist (HW)\tcm\t32.8"), qPrintable(r.out));
        for (const char *line : {"Cb\t", "Du\t", "Dst\t"})
            QVERIFY2(r.out.contains(QLatin1String(line)), line);
        // Dst's value at 164/44 is 400 mm, which shows as 40 cm.
        QVERIFY(r.out.contains(QRegularExpression("\\nDst\\t[^\\t]+\\tcm\\t40\\n")));
        const Run script = run({"keys", "knitted-trousers", "--lang", "ru"});
        QCOMPARE(script.exitCode, 0);
        QVERIFY2(script.out.contains(QRegularExpression("(^|\\n)Ct\\tПолуобхват талии \\(Ст\\)\\tcm\\t32.8\\n")),
                 qPrintable(script.out));
    }

    // The edited entry's "*" stays in the window: the title names height, size and changes.
    void titleNamesTheSizeAndWhatChanged()
    {
        const QString out = dir.filePath("changed.pdf");
        const Run r = run({"export", "straight-skirt", "--set", "Ct=35", "--set", "Du=60", "-o", out});
        QCOMPARE(r.exitCode, 0);
        // The title is the text after "Title:" on that line of the pdfinfo output.
        const QString title = pdfinfo(out).section("Title:", 1).section('\n', 0, 0).trimmed();
        QVERIFY2(title.startsWith("straight-skirt 164/44, changed: Ct, Du;"), qPrintable(title));
        QVERIFY2(!title.contains('*'), qPrintable(title));
        // The XMP metadata carries every parameter in millimetres, the language and version.
        QProcess meta;
        meta.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), out});
        QVERIFY(meta.waitForFinished(30000));
        const QString xmp = QString::fromUtf8(meta.readAllStandardOutput());
        for (const char *part : {"<orvanta:model>straight-skirt</orvanta:model>", "<orvanta:size>44</orvanta:size>",
                                 "<orvanta:parametersMm>Cb=460 Ct=350 Dst=400 Du=600</orvanta:parametersMm>",
                                 "<orvanta:changed>Ct Du</orvanta:changed>", "<orvanta:lang>en</orvanta:lang>",
                                 "<orvanta:version>" ORVANTA_VERSION "</orvanta:version>"})
            QVERIFY2(xmp.contains(QLatin1String(part)), part);
    }

    // Two heights by three sizes: six files, each the very file a single export writes.
    void batchWritesOneFileACombination()
    {
        QTemporaryDir out;
        // The {height} and {size} placeholders in the output path give each combination its own
        // file, in a subfolder the command creates.
        const Run r = run({"export", "straight-skirt", "--heights", "164,170", "--sizes", "44,46,48",
                           "-o", out.filePath("batch/skirt-{height}-{size}.svg")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Each written file reports a "[n/6] wrote" line on stderr.
        QCOMPARE(r.err.count(QRegularExpression("\\[\\d/6\\] wrote ")), 6);
        QCOMPARE(QDir(out.filePath("batch")).entryList(QDir::Files).size(), 6);
        for (const QString h : {"164", "170"}) {
            for (const QString s : {"44", "46", "48"}) {
                const QString single = out.filePath("single.svg");
                QCOMPARE(run({"export", "straight-skirt", "--height", h, "--size", s, "-o", single}).exitCode, 0);
                const QByteArray batch = readBytes(out.filePath(QStringLiteral("batch/skirt-%1-%2.svg").arg(h, s)));
                QVERIFY(batch.contains(QStringLiteral("<title>straight-skirt %1/%2</title>").arg(h, s).toUtf8()));
                // Each batch file must be byte-for-byte the same as the file written by a single
                // export of that height and size.
                QVERIFY2(batch == readBytes(single), qPrintable(h + "/" + s));
            }
        }
    }

    // A batch drafts its combinations with one pattern and its dialog: every file is still the
    // very file a single export writes, whatever was typed over the entry, chosen or shown
    // (the next combination is neither the edited entry nor placed where the last one was).
    void batchFilesAreSingleExports_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("format");
        QTest::newRow("sun, edited, on elastic, annotated")
            << "skirt-sun" << QStringList{"--set", "Du=70", "--fastening", "elastic", "--annotation"} << "svg";
        QTest::newRow("bell") << "skirt-bell" << QStringList{} << "json";
        QTest::newRow("classic dress, annotated") << "dress-classic" << QStringList{"--annotation"} << "svg";
        QTest::newRow("women's trousers, edited") << "trousers-women" << QStringList{"--set", "Cb=52"} << "json";
        QTest::newRow("script model, annotated") << "knitted-trousers" << QStringList{"--annotation"} << "svg";
    }
    void batchFilesAreSingleExports()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, options);
        QFETCH(QString, format);
        QTemporaryDir out;
        // Options such as --set, --fastening and --annotation go to every combination, and must
        // give the same bytes as a single export with them.
        const Run r = run(QStringList{"export", model, "--heights", "164,170", "--sizes", "44,46", "-o",
                                      out.filePath("batch/{height}-{size}." + format)}
                          + options);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        for (const QString h : {"164", "170"}) {
            for (const QString s : {"44", "46"}) {
                const QString single = out.filePath("single." + format);
                const Run one = run(QStringList{"export", model, "--height", h, "--size", s, "-o", single} + options);
                QVERIFY2(one.exitCode == 0, qPrintable(one.err));
                const QByteArray batch = readBytes(out.filePath(QStringLiteral("batch/%1-%2.").arg(h, s) + format));
                QVERIFY(!batch.isEmpty());
                QVERIFY2(batch == readBytes(single), qPrintable(h + "/" + s));
            }
        }
    }

    // Two --preset options write one file each, named through {model} and {preset}. Preset B
    // differs only in Ct, which shows the two values are not mixed.
    void severalPresetsWriteOneFileEach()
    {
        SizeStore store;
        measure_c a, b;
        for (measure_c *m : {&a, &b}) {
            m->setValue("Ct", 300);
            m->setValue("Cb", 450);
            m->setValue("Du_skirt", 600);
            m->setValue("Dst", 400);
        }
        b.setValue("Ct", 310);
        QVERIFY(store.saveUserPreset("Batch A", a));
        QVERIFY(store.saveUserPreset("Batch B", b));
        QTemporaryDir out;
        const Run r = run({"export", "straight-skirt", "--preset", "Batch A", "--preset", "Batch B",
                           "-o", out.filePath("{model}-{preset}.json")});
        // The presets are removed before the checks, so a failed check does not leave them in the
        // store.
        store.removeUserPreset("Batch A");
        store.removeUserPreset("Batch B");
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(readJson(out.filePath("straight-skirt-Batch A.json")).value("parameters").toObject().value("Ct").toDouble(), 300.0);
        QCOMPARE(readJson(out.filePath("straight-skirt-Batch B.json")).value("parameters").toObject().value("Ct").toDouble(), 310.0);
    }

    // The unknown size 45 fails on its own: 44 and 46 are still written, and the exit code 1 and
    // the summary report the failure.
    void batchGoesOnPastAFailure()
    {
        QTemporaryDir out;
        const Run r = run({"export", "straight-skirt", "--sizes", "44,45,46", "-o", out.filePath("s-{size}.json")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("164/45: unknown size \"45\"") && r.err.contains("2 written, 1 failed"), qPrintable(r.err));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), (QStringList{"s-44.json", "s-46.json"}));
    }

    void collidingNamesWriteNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no placeholder") << QStringList{"--sizes", "44,46", "-o", "same.json"};
        QTest::newRow("size only, two heights") << QStringList{"--heights", "164,170", "--sizes", "44", "-o", "s-{size}.json"};
        QTest::newRow("two presets of one name") << QStringList{"--preset", "A", "--preset", "A", "-o", "{preset}.json"};
    }
    // When two combinations would write the same file, the run exits with 2 before writing
    // anything, hidden files included.
    void collidingNamesWriteNothing()
    {
        QFETCH(QStringList, args);
        QTemporaryDir out;
        const int o = args.indexOf("-o");
        args[o + 1] = out.filePath(args.at(o + 1));
        const Run r = run(QStringList{"export", "straight-skirt"} + args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("would both be written to"), qPrintable(r.err));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A file of ours, drafted again: the same geometry, parameters, size and changes.
    void fromRedraftsExactly_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("format");
        for (const char *model : {"straight-skirt", "knitted-trousers"})
            for (const char *format : {"svg", "json"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(model, format))) << model << format;
    }
    // Exports with a height, size, an edited Ct and a language, then redrafts from that file with
    // --from. The redraft must match a JSON export of the same arguments in every listed field.
    void fromRedraftsExactly()
    {
        QFETCH(QString, model);
        QFETCH(QString, format);
        const QStringList draft{"export", model, "--height", "170", "--size", "46", "--set", "Ct=35.3", "--lang", "en"};
        const QString original = dir.filePath("original." + format);
        const QString reference = dir.filePath("reference.json");
        QCOMPARE(run(draft + QStringList{"-o", original}).exitCode, 0);
        QCOMPARE(run(draft + QStringList{"-o", reference}).exitCode, 0);
        const QString again = dir.filePath("again.json");
        // --from reads the draft recorded in the earlier file, so no model, size or --set is given
        // here.
        const Run r = run({"export", "--from", original, "-o", again});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject a = readJson(reference);
        const QJsonObject b = readJson(again);
        for (const char *field : {"model", "height", "size", "parameters", "changed", "points", "pieces", "lang"})
            QVERIFY2(a.value(field) == b.value(field), field);
        QCOMPARE(b.value("parameters").toObject().value("Ct").toDouble(), 353.0);
    }

    // A plain SVG with no recorded draft is refused with exit code 1, and no output is created.
    void fromRefusesAFileThatRecordsNoDraft()
    {
        const QString foreign = dir.filePath("foreign.svg");
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"1\" height=\"1\"/></svg>");
        f.close();
        const Run r = run({"export", "--from", foreign, "-o", dir.filePath("never.json")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("records no draft"), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(dir.filePath("never.json")));
    }

    // Three good rows give three files named by the rows; the bad row is named by line and
    // field; the stored presets stay exactly as they were.
    void customersCsvWritesOneFileARow()
    {
        QTemporaryDir out;
        const QString csv = out.filePath("customers.csv");
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("name,Ct,Cb,Du_skirt\nAnna,33,47,60\nBea,34,4x,\nCleo,35.5,50,65\nDora,30,44,55\n");
        f.close();
        const QMap<QString, QVariant> before = storedPresets();
        const Run r = run({"export", "straight-skirt", "--measurements", csv, "-o", out.filePath("out/{preset}.json")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("customers.csv: line 3, field Cb"), qPrintable(r.err));
        QCOMPARE(QDir(out.filePath("out")).entryList(QDir::Files), (QStringList{"Anna.json", "Cleo.json", "Dora.json"}));
        const QJsonObject cleo = readJson(out.filePath("out/Cleo.json"));
        QCOMPARE(cleo.value("size").toString(), QStringLiteral("Cleo"));
        QCOMPARE(cleo.value("preset").toString(), QStringLiteral("Cleo"));
        const QJsonObject p = cleo.value("parameters").toObject();
        QCOMPARE(p.value("Ct").toDouble(), 355.0);
        QCOMPARE(p.value("Cb").toDouble(), 500.0);
        QCOMPARE(p.value("Du").toDouble(), 650.0);
        // The CSV has no Dst column, so Dst keeps the 164/44 table value of 400 mm.
        QCOMPARE(p.value("Dst").toDouble(), 400.0);   // not in the file: 164/44's
        // Measurements from the CSV must not be saved as presets; the whole store compares equal
        // to its earlier snapshot.
        QCOMPARE(storedPresets(), before);
    }

    // A preset written by presetfile::toJson drafts one file with the preset's name as its size,
    // and is not added to the user presets.
    void customersJsonDraftsOneFile()
    {
        measure_c m;
        m.setValue("Ct", 310);
        m.setValue("Cb", 455);
        m.setValue("Du_skirt", 620);
        m.setValue("Dst", 395);
        const QString file = dir.filePath("ivanova.json");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(presetfile::toJson("Mrs Ivanova", m));
        f.close();
        const QString out = dir.filePath("ivanova-skirt.json");
        const Run r = run({"export", "straight-skirt", "--measurements", file, "-o", out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject draft = readJson(out);
        QCOMPARE(draft.value("size").toString(), QStringLiteral("Mrs Ivanova"));
        QCOMPARE(draft.value("parameters").toObject().value("Du").toDouble(), 620.0);
        QVERIFY(!SizeStore().userRecord("Mrs Ivanova"));
    }

    // With Ct 65.6 cm and Cb 70 cm, a lax run writes the file with a warning, while --strict turns
    // the same warning into exit code 1 and writes no file.
    void strictTurnsWarningsIntoErrors()
    {
        const QString out = dir.filePath("full-waist.json");
        const QStringList args{"export", "straight-skirt", "--set", "Ct=65.6", "--set", "Cb=70", "-o", out};
        const Run lax = run(args);
        QCOMPARE(lax.exitCode, 0);
        QVERIFY2(lax.err.contains("warning: Half waist (HW) (Ct): 65.6 cm is about twice"), qPrintable(lax.err));
        // Removing the lax output first shows the lax run did write it, and lets the strict run be
        // checked for writing nothing.
        QVERIFY(QFile::remove(out));
        const Run strict = run(args + QStringList{"--strict"});
        QCOMPARE(strict.exitCode, 1);
        QVERIFY2(strict.err.contains("about twice"), qPrintable(strict.err));
        QVERIFY(!QFileInfo::exists(out));
    }

private:
    // Exports 164/44 once and caches the JSON. If the export fails, the cache stays empty and is
    // retried on the next call; callers then get empty values and their comparisons fail.
    QJsonObject skirt164_44()
    {
        if (skirtDraft.isEmpty()) {
            const QString out = dir.filePath("skirt.json");
            const Run r = run({"export", "straight-skirt", "--height", "164", "--size", "44", "-o", out});
            if (r.exitCode == 0)
                skirtDraft = readJson(out);
        }
        return skirtDraft;
    }

    // A minimal model script: a square of side Ct, with corners A, B, C and D drawn in order and
    // closed by finish.
    static QString squareScript()
    {
        return QStringLiteral(
            "function getLekaloName() return 'Square' end\n"
            "function getLekaloMenuPath() return 'Tests|Tiny Square' end\n"
            "function getLekaloSettings() return {Ct = 0} end\n"
            "function initializePoints(p)\n"
            "  local s = p.Ct\n"
            "  local i = createLekalo()\n"
            "  move(i, {0, 0}, 'A')\n"
            "  line(i, {s, 0}, 'B')\n"
            "  line(i, {s, s}, 'C')\n"
            "  line(i, {0, s}, 'D')\n"
            "  finish(i)\n"
            "end\n");
    }

    // Returns the path even when the file could not be written, so a failure shows up later as an
    // export error.
    QString writeScript(const QString &name, const QString &text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
        return path;
    }

    // Returns pdfinfo's standard output, or an empty string when the tool is missing or fails.
    static QString pdfinfo(const QString &path)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {path});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QJsonObject skirtDraft;
private:
    // A single temporary directory for the whole test case, so files with the same name are
    // overwritten from test to test.
    QTemporaryDir dir;
};

// The test process creates no GUI application; windows are never shown here, and all checks go
// through the executable.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
