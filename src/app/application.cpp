// Orvanta: start-up of the graphical program.
#include "app/application.h"

#include "app/mainwindow.h"
#include "app/scriptplugin.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

namespace {

QString platformRequested(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform")
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
}

// A local X display (":0", ":1.0") that has no server socket cannot be reached.
bool localXDisplayReachable(const QString &display)
{
    static const QRegularExpression local(QStringLiteral("^:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch m = local.match(display);
    if (!m.hasMatch())
        return true;   // remote or unusual forms: let the toolkit try
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + m.captured(1));
}

QString xcbProblem()
{
    const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    if (!localXDisplayReachable(display))
        return QStringLiteral("no X server is running on display %1").arg(display);
    return QString();
}

QString waylandProblem()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("WAYLAND_DISPLAY is not set");
    return QString();
}

// While the application object connects to the display, a fatal error of the toolkit
// becomes a plain message and a non-zero exit instead of an abort.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "orvanta: cannot open a window on this display.\n");
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Marnoq"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("marnoq.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
}

QString missingDisplayReason(int argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const QString requested = platformRequested(argc, argv);
    if (requested.isEmpty()) {
        // The toolkit picks X11 or Wayland, whichever the session offers.
        const QString x = xcbProblem();
        const QString w = waylandProblem();
        if (x.isEmpty() || w.isEmpty())
            return QString();
        return QStringLiteral("no display found (%1; %2)").arg(x, w);
    }
    // QT_QPA_PLATFORM may list fall-backs separated by ';': one usable platform is enough.
    QStringList problems;
    for (const QString &platform : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = platform.section(QLatin1Char(':'), 0, 0);
        QString problem;
        if (name == QLatin1String("xcb"))
            problem = xcbProblem();
        else if (name.startsWith(QLatin1String("wayland")))
            problem = waylandProblem();
        if (problem.isEmpty())
            return QString();   // usable, or a platform that needs no display (offscreen, vnc...)
        problems << name + QStringLiteral(": ") + problem;
    }
    if (problems.isEmpty())
        return QString();
    return QStringLiteral("no display found (%1)").arg(problems.join(QStringLiteral("; ")));
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QString();
#endif
}

int runGui(int argc, char **argv)
{
    const QString why = missingDisplayReason(argc, argv);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "orvanta: %s.\nOrvanta is a graphical program: start it on a desktop "
                             "(or under xvfb-run).\n",
                     qPrintable(why));
        return EXIT_FAILURE;
    }

    setApplicationNames();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::AnyTerritory));

    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

    ScriptPlugin plugin;   // optional: a library that is missing is no error
    plugin.load();
    MainWindow window;   // maximised by its constructor
    const QList<QByteArray> pluginScripts = plugin.scripts();
    for (const QByteArray &script : pluginScripts)
        window.addLekaloScript(script);
    window.show();
    return app.exec();
}
