// Orvanta: every model the program can draft, by a stable identifier.
#include "app/modelcatalog.h"

#include "app/mainwindow.h"
#include "app/scriptplugin.h"
#include "garments/flaredskirt/lxskirtklesh.h"
#include "garments/knitteddress/lxplatyetrikotaz.h"
#include "garments/knittedsleeve/lxtrirukav.h"
#include "garments/menstrousers/lxmanbruki.h"
#include "garments/classicdress/lxplatye.h"
#include "garments/setinsleeve/lxvtachnoyrukav.h"
#include "garments/straightskirt/lxskirt.h"
#include "garments/womenstrousers/lxbruki.h"
#include "script/lxlekalolua.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace modelcatalog {

namespace {

// The built-in garments: a new garment adds one line here.
QList<ModelEntry> builtInModels()
{
    // The name function builds a whole throwaway pattern through create just to ask its
    // translatedName, and unique_ptr deletes it again. Each call therefore costs one construction,
    // but the name always follows the current language.
    const auto entry = [](const char *id, std::function<lxLekalo *()> create) {
        return ModelEntry{QString::fromLatin1(id), create, [create]() {
                              std::unique_ptr<lxLekalo> pattern(create());
                              return pattern->translatedName();
                          }};
    };
    // A flared skirt of one kind, named as the window's menu names it.
    const auto flared = [](int kind) {
        // Each call of the returned factory makes a new skirt. It sets the kind before the name,
        // and the name comes from MainWindow::flaredSkirtName, so the catalog and the menu show
        // the same text. Kind 3 is not listed.
        return [kind]() -> lxLekalo * {
            auto *skirt = new LXskirtKlesh;
            skirt->setKind(kind);
            skirt->setName(MainWindow::flaredSkirtName(kind));
            return skirt;
        };
    };
    // Identifiers here are fixed strings, and this order is the order in which models() lists the
    // built-in models.
    return {
        entry("straight-skirt", [] { return new LXskirt; }),
        entry("skirt-sun", flared(0)),
        entry("skirt-halfsun", flared(1)),
        entry("skirt-bell", flared(2)),
        entry("skirt-medium-bell", flared(4)),
        entry("skirt-small-bell", flared(5)),
        entry("dress-classic", [] { return new LXplatye; }),
        entry("sleeve-set-in", [] { return new lxVtachnoyRukav; }),
        entry("dress-knitted", [] { return new lxPlatyeTrikotaz; }),
        entry("sleeve-knitted", [] { return new lxTriRukav; }),
        entry("trousers-women", [] { return new lxBruki; }),
        entry("trousers-men", [] { return new lxManBruki; }),
    };
}

// The captured script is copied into both functions. Each create runs a fresh lxLekaloLua on it,
// and the name is translated in the same "LekaloMenu" context that the model menu uses.
ModelEntry scriptEntry(const QByteArray &script, const QString &menuPath)
{
    // For example, "Skirts|My skirt " gives "My skirt ", untrimmed. A path with no '|' is taken
    // whole.
    const QString name = menuPath.section(QLatin1Char('|'), -1);
    return ModelEntry{scriptId(menuPath),
                      [script]() { return new lxLekaloLua(script); },
                      [name]() {
                          const QByteArray key = name.toUtf8();
                          return QCoreApplication::translate("LekaloMenu", key.constData());
                      }};
}

// The probe gets a handler that swallows messages, and it is destroyed on return, so this function
// only reads the script's menu path.
QString menuPathOf(const QByteArray &script)
{
    // Reading the menu path runs the script once; its warnings are not for this moment.
    lxLekaloLua probe(script, nullptr, [](const QString &, const QString &) {});
    return probe.menuPath();
}

QList<QByteArray> pluginScripts()
{
    // Both statics are set up on the first call, so loading is tried only once, and a failed load
    // keeps returning an empty list. scripts() still runs on each call, and so does the plug-in's
    // initRes.
    static ScriptPlugin plugin;   // stays loaded for the whole run, as in the window
    static const bool loaded = plugin.load();
    return loaded ? plugin.scripts() : QList<QByteArray>();
}

} // namespace

QList<QByteArray> resourceScripts()
{
    QList<QByteArray> scripts;
    const QDir dir(QStringLiteral(":/LUALekals"));
    // Directories are listed too, but only files are kept. Since QDir::Name is the default sort,
    // the files come in name order.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::AllDirs | QDir::NoDotAndDotDot,
        QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        // The suffix test ignores case, so "skirt.Lua" counts. Subfolders are not searched.
        if (!entry.isFile() || entry.suffix().toUpper() != QLatin1String("LUA"))
            continue;
        QFile file(entry.filePath());
        // A file that cannot be opened is skipped without a message.
        if (file.open(QIODevice::ReadOnly))
            scripts.append(file.readAll());
    }
    return scripts;
}

QString scriptId(const QString &menuPath)
{
    // For example, " Skirts|My Long Skirt " gives "my-long-skirt". Only spaces become dashes, and
    // a blank last part gives an empty identifier.
    return menuPath.section(QLatin1Char('|'), -1).trimmed().toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

QList<ModelEntry> models()
{
    QList<ModelEntry> all = builtInModels();
    // Every script is run once here by menuPathOf, so each call of models() runs all resource and
    // plug-in scripts again.
    for (const QList<QByteArray> &source : {resourceScripts(), pluginScripts()}) {
        for (const QByteArray &script : source) {
            const QString path = menuPathOf(script);
            // A script with no usable menu path would have an empty identifier, and it is left out
            // of the catalog.
            if (!scriptId(path).isEmpty())
                all.append(scriptEntry(script, path));
        }
    }
    return all;
}

QString idOf(const lxLekalo *pattern)
{
    if (!pattern)
        return QString();
    // Script patterns are identified from their own menu path, with no table lookup.
    if (auto *script = qobject_cast<const lxLekaloLua *>(pattern))
        return scriptId(script->menuPath());
    // Built-in models by their class: one pattern of each, made once.
    static const QHash<QByteArray, QString> classes = [] {
        // The table is filled on the first call only, by making one pattern of each built-in model
        // and deleting it at once.
        QHash<QByteArray, QString> ids;
        for (const ModelEntry &m : builtInModels()) {
            std::unique_ptr<lxLekalo> made(m.create());
            if (made)
                ids.insert(made->metaObject()->className(), m.id);
        }
        return ids;
    }();
    // A class that is not in the table gives an empty string.
    return classes.value(pattern->metaObject()->className());
}

std::optional<ModelEntry> find(const QString &modelOrPath, QString *error)
{
    const QFileInfo file(modelOrPath);
    // A name ending in ".lua" counts as a script even when no such file exists; opening it then
    // fails with a message.
    if (modelOrPath.endsWith(QLatin1String(".lua"), Qt::CaseInsensitive) || file.isFile()) {
        QFile f(modelOrPath);
        // error is written without a null check on every failing path, so callers must pass a
        // valid pointer.
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read script %1: %2").arg(modelOrPath, f.errorString());
            return std::nullopt;
        }
        const QByteArray script = f.readAll();
        // One run of the script tells both whether it works and where it belongs.
        QString lastError;
        QString menuPath;
        {
            // The probe lives in its own scope, so it is gone before the entry is built. Its own
            // lastError, when set, replaces the last message the handler received.
            lxLekaloLua probe(script, nullptr, [&lastError](const QString &title, const QString &text) {
                lastError = title + QStringLiteral(": ") + text;
            });
            if (!probe.lastError().isEmpty())
                lastError = probe.lastError();
            menuPath = probe.menuPath();
        }
        if (!lastError.isEmpty()) {
            *error = QStringLiteral("script %1 failed: %2").arg(modelOrPath, lastError);
            return std::nullopt;
        }
        ModelEntry entry = scriptEntry(script, menuPath);
        // A working script with no menu path takes its identifier from the file name:
        // "/tmp/my.skirt.lua" gives "my.skirt".
        if (entry.id.isEmpty())
            entry.id = file.completeBaseName();
        return entry;
    }
    QStringList known;
    // Matching is exact and case-sensitive, and the first match wins. Since this calls models(),
    // all scripts run here.
    for (const ModelEntry &m : models()) {
        if (m.id == modelOrPath)
            return m;
        known << m.id;
    }
    *error = QStringLiteral("unknown model \"%1\" (models: %2)").arg(modelOrPath, known.join(QStringLiteral(", ")));
    return std::nullopt;
}

} // namespace modelcatalog
