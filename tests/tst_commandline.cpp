// Tests of the command line: the real executable, run headless, as a user's script would.
#include "measure/measure_c.h"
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

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

QString orvanta()
{
    return qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta");
}

Run run(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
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
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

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
    void initTestCase()
    {
        QVERIFY2(QFile::exists(orvanta()), qPrintable(orvanta()));
        QVERIFY(dir.isValid());
    }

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
    void skirtJsonHasTheDraftedPoints()
    {
        QFETCH(QString, name);
        QFETCH(double, x);
        QFETCH(double, y);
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
        const QJsonArray outline = draft.value("pieces").toArray().at(0).toObject().value("outline").toArray();
        // The front panel starts at the centre front waist and runs to the dart's left leg.
        QCOMPARE(outline.at(0).toArray(), (QJsonArray{"M", 0, 0}));
        QCOMPARE(outline.at(1).toArray().at(0).toString(), QStringLiteral("L"));
        QVERIFY(qAbs(outline.at(1).toArray().at(1).toDouble() - 106.8) < 1e-9);
        int closed = 0;
        for (const QJsonValue &e : outline)
            closed += e.toArray().at(0).toString() == QLatin1String("Z");
        QCOMPARE(closed, 2);   // front and back panel
    }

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

    void presetStartsFromTheUsersMeasurements()
    {
        // A preset saved by the program into the same (test) settings store.
        SizeStore store;
        measure_c anna;
        anna.setValue("Ct", 300);
        anna.setValue("Cb", 500);
        anna.setValue("Du_skirt", 600);
        anna.setValue("Dst", 420);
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
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(expected))), qPrintable(info));
        QVERIFY2(info.contains(pageSize), qPrintable(info));
        QVERIFY2(info.contains("Creator:         Orvanta"), qPrintable(info));
        QVERIFY2(info.contains("straight-skirt 164/44") && info.contains("Ct=32.8"), qPrintable(info));
    }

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
    void failuresLeaveNoFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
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
        QCOMPARE(QDir(dir.path()).entryList({"fresh.*", "*.tmp", "*~"}, QDir::Files), QStringList());
    }

    void unwritableOutputFails()
    {
        const Run r = run({"export", "straight-skirt", "-o", "/nonexistent-folder/skirt.json"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("cannot write /nonexistent-folder/skirt.json"), qPrintable(r.err));
    }

private:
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

    QString writeScript(const QString &name, const QString &text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
        return path;
    }

    static QString pdfinfo(const QString &path)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {path});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QJsonObject skirtDraft;
private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
