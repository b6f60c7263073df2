// Orvanta: drafting and export without a window: the commands and their dispatch.
#include "cli/commandline.h"

#include "app/application.h"
#include "app/modelcatalog.h"
#include "cli/dialogdriver.h"
#include "cli/exportcommand.h"
#include "cli/options.h"
#include "pattern/lxlekalo.h"

#include <QApplication>
#include <QSet>

#include <cstdio>
#include <memory>

namespace commandline {

namespace {

int usageError(const QString &text)
{
    printError(text);
    printError(tr("see 'orvanta --help'"));
    return 2;
}

// "models [--lang L]" and "keys MODEL [--lang L]": only --lang besides the model.
std::optional<QString> readModelArgument(const QStringList &args, bool needsModel, QString *model)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        if (a == QLatin1String("--lang")) {
            const QString lang = args.value(++i);
            if (lang != QLatin1String("ru") && lang != QLatin1String("en"))
                return tr("--lang must be ru or en");
        } else if (needsModel && model->isEmpty() && !a.startsWith(QLatin1Char('-'))) {
            *model = a;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return tr("unknown option %1").arg(a);
        } else {
            return tr("%1: unexpected argument %2").arg(args.value(0), a);
        }
    }
    if (needsModel && model->isEmpty())
        return tr("keys needs a MODEL (see 'orvanta models')");
    return std::nullopt;
}

int listModels(const QStringList &args)
{
    QString unused;
    if (auto problem = readModelArgument(args, false, &unused))
        return usageError(*problem);
    for (const ModelEntry &m : modelcatalog::models())
        printOutput(m.id + QLatin1Char('\t') + m.name() + QLatin1Char('\n'));
    return 0;
}

// One line a field of the model's dialog: key, label, unit, the value at 164/44.
int listKeys(const QStringList &args)
{
    QString model;
    if (auto problem = readModelArgument(args, true, &model))
        return usageError(*problem);
    QString error;
    std::optional<ModelEntry> entry = modelcatalog::find(model, &error);
    if (!entry) {
        printError(error);
        return 1;
    }
    std::unique_ptr<lxLekalo> lekalo(entry->create());
    ExportOptions o;
    o.height = QStringLiteral("164");
    o.size = QStringLiteral("44");
    DialogDriver driver(o);
    driver.inspectOnly = true;
    driver.start();
    lekalo->showSettings(nullptr);
    driver.stop();
    if (driver.failure) {
        printError(driver.failure->message);
        return 1;
    }
    for (const FieldInfo &f : std::as_const(driver.fieldList))
        printOutput(QStringLiteral("%1\t%2\t%3\t%4\n").arg(f.key, f.label, f.unit, QString::number(f.value, 'g', 6)));
    return 0;
}

// The toolkit's own options: with them (or with nothing) the window starts as usual.
bool isToolkitOption(const QByteArray &arg)
{
    static const QSet<QByteArray> options{
        "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
        "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "reverse", "session", "style",
        "stylesheet", "widgetcount", "display", "name", "nograb", "dograb", "sync", "visual", "ncols",
        "cmap", "fn", "font", "bg", "background", "fg", "foreground", "btn", "button", "im",
        "inputstyle", "testability", "qwindowcolorspace",
    };
    QByteArray name = arg;
    if (name.startsWith("--"))
        name = name.mid(2);
    else if (name.startsWith('-'))
        name = name.mid(1);
    else
        return false;
    const qsizetype eq = name.indexOf('=');
    return options.contains(eq < 0 ? name : name.left(eq));
}

} // namespace

bool isCommand(int argc, char **argv)
{
    // Every word and option that is not the toolkit's is the command line's: an unknown one
    // is a usage error there, never a window.
    return argc >= 2 && !isToolkitOption(QByteArray(argv[1]));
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

    // No window is ever shown: the offscreen platform needs no display. The application
    // comes first so that every message, usage errors included, is in the one language.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    setApplicationNames();
    QApplication app(argc, argv);
    const QString lang = languageOf(args);
    Language language(lang);

    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        printOutput(tr(usageText));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        printOutput(QStringLiteral("Orvanta %1\n").arg(QStringLiteral(ORVANTA_VERSION)));
        return 0;
    }
    if (command == QLatin1String("models"))
        return listModels(args);
    if (command == QLatin1String("keys"))
        return listKeys(args);
    if (command == QLatin1String("export")) {
        ExportOptions options;
        if (auto f = parseExport(args, options)) {
            if (f->code == 2)
                return usageError(f->message);
            printError(f->message);
            return f->code;
        }
        return runExport(options);
    }
    if (command.startsWith(QLatin1Char('-')))
        return usageError(tr("unknown option %1").arg(command));
    return usageError(tr("unknown command \"%1\": use models, keys or export").arg(command));
}

} // namespace commandline
