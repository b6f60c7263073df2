// Orvanta: the optional plug-in library that offers further construction scripts.
#include "app/scriptplugin.h"

#include <QCoreApplication>
#include <QDir>

QStringList ScriptPlugin::candidates(const QString &baseName)
{
    QStringList names;
    const QString appDir = QCoreApplication::applicationDirPath();
    if (!appDir.isEmpty())
        names << QDir(appDir).absoluteFilePath(baseName);
#ifndef Q_OS_WIN
    // A bare name goes to the dynamic loader's own search (LD_LIBRARY_PATH, the system
    // folders); Windows would also try the working directory, so there only the program's
    // folder counts.
    names << baseName;
#endif
    return names;
}

bool ScriptPlugin::load(const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        library.setFileName(name);
        if (library.load())
            return true;
    }
    return false;
}

QList<QByteArray> ScriptPlugin::scripts()
{
    using InitRes = void (*)();
    using ReadList = QStringList *(*)();
    using GetLekalo = QByteArray *(*)(QString *);

    QList<QByteArray> result;
    if (!library.isLoaded())
        return result;
    const auto initRes = reinterpret_cast<InitRes>(library.resolve("initRes"));
    const auto readList = reinterpret_cast<ReadList>(library.resolve("readList"));
    const auto getLekalo = reinterpret_cast<GetLekalo>(library.resolve("getLekalo"));
    if (!initRes || !readList || !getLekalo)
        return result;

    initRes();
    const QStringList *list = readList();
    if (!list)
        return result;
    const QStringList names = *list;
    for (QString name : names) {
        if (const QByteArray *script = getLekalo(&name))
            result.append(*script);
    }
    return result;
}
