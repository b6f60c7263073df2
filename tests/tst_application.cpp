// Tests of the program's start-up: settings store names and the refusal to start without a display.
#include "app/application.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

class TestApplication : public QObject
{
    Q_OBJECT

    QHash<QByteArray, QByteArray> savedEnvironment;
    // The variables that init saves and cleanup puts back around each test function.
    const QList<QByteArray> displayVariables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

    static void setOrUnset(const char *name, const QString &value)
    {
        // A null QString unsets the variable; an empty one still sets it, which lets the data rows
        // tell the two apart.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }

private slots:
    void init()
    {
        for (const QByteArray &name : displayVariables)
            savedEnvironment[name] = qgetenv(name.constData());
    }
    void cleanup()
    {
        // Each variable gets the value that init read.
        for (const QByteArray &name : displayVariables)
            qputenv(name.constData(), savedEnvironment.value(name));
    }

    void namesTheSettingsStore()
    {
        // Must run before QSettings() below, which takes its file path from the organisation and
        // application names.
        setApplicationNames();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Marnoq"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Orvanta"));
        QVERIFY(!QCoreApplication::organizationDomain().isEmpty());
        // On this platform a default QSettings is a native ".conf" file under the organisation
        // folder.
        QVERIFY2(QSettings().fileName().endsWith(QStringLiteral("Marnoq/Orvanta.conf")),
                 qPrintable(QSettings().fileName()));
    }

    // A null string leaves the variable unset; an empty one sets it empty.
    void displayCheck_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QStringList>("arguments");
        // When it is not empty, the returned reason must contain this text.
        QTest::addColumn<QString>("complaint");   // empty: may start
        const QString unset;
        QTest::newRow("nothing at all") << unset << unset << unset << QStringList{} << "DISPLAY";
        QTest::newRow("empty variables") << "" << "" << "" << QStringList{} << "WAYLAND_DISPLAY";
        QTest::newRow("remote X display") << unset << "otherhost:0" << unset << QStringList{} << "";
        // A local display number is expected to fail and be named in the reason, unlike the remote
        // one above it.
        QTest::newRow("local X display without a server") << unset << ":987" << unset << QStringList{} << ":987";
        QTest::newRow("Wayland session") << unset << unset << "wayland-0" << QStringList{} << "";
        QTest::newRow("offscreen needs no display") << "offscreen" << unset << unset << QStringList{} << "";
        // A platform asked for explicitly must have its own display, even when the other kind is
        // available.
        QTest::newRow("xcb asked, only Wayland") << "xcb" << unset << "wayland-0" << QStringList{} << "DISPLAY";
        QTest::newRow("wayland asked, only X") << "wayland" << "otherhost:0" << unset << QStringList{}
                                               << "WAYLAND_DISPLAY";
        QTest::newRow("fall-back list") << "xcb;offscreen" << unset << unset << QStringList{} << "";
        // The command-line argument wins over QT_QPA_PLATFORM, in both directions.
        QTest::newRow("-platform overrides the variable")
            << "xcb" << unset << unset << QStringList{"-platform", "offscreen"} << "";
        QTest::newRow("-platform xcb without display")
            << "offscreen" << unset << unset << QStringList{"-platform", "xcb"} << "DISPLAY";
    }
    void displayCheck()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        setOrUnset("QT_QPA_PLATFORM", platform);
        setOrUnset("DISPLAY", display);
        setOrUnset("WAYLAND_DISPLAY", wayland);
        // The byte arrays are kept alive here because argv only points into them.
        QList<QByteArray> storage{"orvanta"};
        for (const QString &a : arguments)
            storage << a.toLocal8Bit();
        QVector<char *> argv;
        for (QByteArray &a : storage)
            argv << a.data();
        // Null-terminated like a real argv; the argument count passed below leaves the terminator
        // out.
        argv << nullptr;

        // Called with argc and argv directly, so the check runs without starting a GUI
        // application.
        const QString why = missingDisplayReason(int(storage.size()), argv.data());
        if (complaint.isEmpty())
            QVERIFY2(why.isEmpty(), qPrintable(why));
        else
            QVERIFY2(why.contains(complaint), qPrintable(why));
    }

    // The real program on a machine without a display: a plain message and a failure code.
    void programWithoutDisplayExitsCleanly()
    {
        const QString program = qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta");
        if (!QFileInfo::exists(program))
            QSKIP("the orvanta program is not built");
        QProcess orvanta;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With all three removed, the child starts with no display of any kind.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        orvanta.setProcessEnvironment(env);
        orvanta.start(program, {});
        QVERIFY(orvanta.waitForFinished(30000));
        // Requires a normal exit, not a crash, followed by a non-zero code and a message.
        QCOMPARE(orvanta.exitStatus(), QProcess::NormalExit);
        QVERIFY(orvanta.exitCode() != 0);
        const QString err = QString::fromLocal8Bit(orvanta.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("no display")), qPrintable(err));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
