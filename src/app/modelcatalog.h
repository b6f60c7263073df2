// Orvanta: every model the program can draft, by a stable identifier.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class lxLekalo;

struct ModelEntry
{
    QString id;                                // "straight-skirt", "knitted-trousers"
    std::function<lxLekalo *()> create;        // a new pattern with no parent
    std::function<QString()> name;             // the model's name in the current language
};

namespace modelcatalog {

// The construction scripts among the program's resources (":/LUALekals", *.lua), in the
// order the menus list them.
QList<QByteArray> resourceScripts();

// A script's identifier: its menu path's last part in lower case, blanks as dashes.
QString scriptId(const QString &menuPath);

// Built-in models first, then the resource scripts, then the plug-in's scripts.
QList<ModelEntry> models();

// The identifier of the model pattern was made from (a script's from its menu path);
// empty for a pattern of no known model.
QString idOf(const lxLekalo *pattern);

// The model with this identifier, or the script at this path (a ".lua" file or any existing
// file); otherwise a message in error.
std::optional<ModelEntry> find(const QString &modelOrPath, QString *error);

} // namespace modelcatalog
