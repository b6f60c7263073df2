// Orvanta: drafting and export without a window: the commands and their dispatch.
#include "cli/commandline.h"

#include "app/application.h"
#include "app/modelcatalog.h"
#include "cli/calibration.h"
#include "cli/exportcommand.h"
#include "cli/options.h"

#include <QApplication>

#include <cstdio>

namespace commandline {

namespace {

void printErr(const QString &text)
{
    std::fprintf(stderr, "orvanta: %s\n", text.toLocal8Bit().constData());
}

void printOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int listModels(const QStringList &args)
{
    QString lang = QStringLiteral("ru");
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--lang") && i + 1 < args.size())
            lang = args.at(++i);
        else {
            printErr(QStringLiteral("models: unexpected argument %1").arg(args.at(i)));
            return 2;
        }
    }
    if (lang != QLatin1String("ru") && lang != QLatin1String("en")) {
        printErr(QStringLiteral("--lang must be ru or en"));
        return 2;
    }
    Language language(lang);
    for (const ModelEntry &m : modelcatalog::models())
        printOut(m.id + QLatin1Char('\t') + m.name() + QLatin1Char('\n'));
    return 0;
}

} // namespace

bool isCommand(int argc, char **argv)
{
    if (argc < 2)
        return false;
    const QByteArray first(argv[1]);
    return first == "models" || first == "export" || first == "calibration-page" || first == "help" || first == "--help"
        || first == "-h" || first == "--version";
}

// The toolkit's notes about the offscreen platform are not for the command line's user;
// real problems reach stderr through the command's own messages. ORVANTA_DEBUG shows them.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg || qEnvironmentVariableIsSet("ORVANTA_DEBUG"))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int run(int argc, char **argv)
{
    const QStringList args = argumentList(argc, argv);
    const QString command = args.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        printOut(QString::fromLatin1(usageText));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        printOut(QStringLiteral("Orvanta %1\n").arg(QStringLiteral(ORVANTA_VERSION)));
        return 0;
    }

    CalibrationOptions calibration;
    if (command == QLatin1String("calibration-page")) {
        if (auto f = parseCalibration(args, calibration)) {
            printErr(f->message);
            return f->code;
        }
    }

    ExportOptions options;
    if (command == QLatin1String("export")) {
        if (auto f = parseExport(args, options)) {
            printErr(f->message);
            if (f->code == 2)
                printErr(QStringLiteral("see 'orvanta --help'"));
            return f->code;
        }
    }

    // No window is ever shown: the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    setApplicationNames();
    QApplication app(argc, argv);

    if (command == QLatin1String("models"))
        return listModels(args);
    if (command == QLatin1String("calibration-page")) {
        if (auto f = writeCalibrationPage(calibration)) {
            printErr(f->message);
            return f->code;
        }
        return 0;
    }

    if (auto f = exportModel(options)) {
        printErr(f->message);
        return f->code;
    }
    return 0;
}

} // namespace commandline
