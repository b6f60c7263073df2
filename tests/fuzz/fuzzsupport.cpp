// Fuzz targets: what every target shares.
#include "fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

namespace {

QTemporaryDir &root()
{
    // One temporary folder for the whole process, made on first use and removed by QTemporaryDir
    // when the process exits normally; settings folders are numbered subfolders inside it.
    static QTemporaryDir dir;
    return dir;
}

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("ORVANTA_DEBUG"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void startApplication()
{
    // Created once and never deleted; argc and argv are static because QApplication keeps
    // referring to them for as long as it lives.
    static QApplication *app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about ignored path elements would flood the fuzzer's output.
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    freshSettingsFolder();
}

std::string freshSettingsFolder()
{
    // Each call takes the next number, so the new folder starts empty and earlier ones stay as
    // they were; native and INI user settings both point at it.
    static int counter = 0;
    const QString path = root().filePath(QString::number(counter++));
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    return path.toStdString();
}

void fault(const std::string &what)
{
    std::fprintf(stderr, "FAULT: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzzsupport
