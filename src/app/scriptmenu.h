// Orvanta: where a scripted model goes in the model menu.
#pragma once

#include <QByteArray>
#include <QString>

class QMenu;
class QObject;
class lxAction;

// Places an entry for script below root by its menu path: every part but the last names a
// submenu (the first menu below the current one, at any depth, with that object name; else a
// new submenu titled with the part's translation in "LekaloMenu"); the last part names the
// entry. The action gets actionParent and a copy of the script. A path whose last part is
// empty names no entry: nothing is added and null is returned.
lxAction *addScriptAction(QMenu *root, const QString &menuPath, const QByteArray &script, QObject *actionParent);
