// Orvanta: where a scripted model goes in the model menu.
#include "app/scriptmenu.h"

#include "app/lxaction.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

QString menuText(const QString &key)
{
    // The key is passed as UTF-8 bytes. An untranslated key comes back unchanged.
    const QByteArray k = key.toUtf8();
    return QCoreApplication::translate("LekaloMenu", k.constData());
}

QMenu *findMenu(QMenu *below, const QString &objectName)
{
    // findChildren searches at every depth, so a submenu anywhere below can match.
    const QList<QMenu *> menus = below->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (menu->objectName() == objectName)
            return menu;
    }
    return nullptr;
}

} // namespace

lxAction *addScriptAction(QMenu *root, const QString &menuPath, const QByteArray &script, QObject *actionParent)
{
    const QStringList parts = menuPath.split(QLatin1Char('|'));
    // An empty path splits into one empty part, so it is rejected here as well.
    if (!root || parts.constLast().isEmpty())
        return nullptr;
    QMenu *current = root;
    // Existing submenus are reused, so scripts that share a path part land in one submenu. The
    // object name keeps the untranslated part, so lookups still work after a language change.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        QMenu *next = findMenu(current, parts[i]);
        if (!next) {
            next = current->addMenu(menuText(parts[i]));
            next->setObjectName(parts[i]);
        }
        current = next;
    }
    auto *action = new lxAction(actionParent);
    action->setObjectName(parts.constLast());
    action->retranslateUI();
    action->setScript(script);
    current->addAction(action);
    return action;
}
