// Orvanta: a model menu entry that carries a construction script.
#include "app/lxaction.h"

#include <QCoreApplication>

lxAction::lxAction(QObject *parent)
    : QAction(parent)
{
    // Every trigger goes through pushed, which adds the name and the script pointer to the signal.
    connect(this, &QAction::triggered, this, &lxAction::pushed);
}

lxAction::~lxAction() = default;

void lxAction::setScript(const QByteArray &bytes)
{
    script = std::make_unique<QByteArray>(bytes);
}

void lxAction::pushed()
{
    // Points at the action's own copy, or is null if setScript was never called. The copy is
    // replaced by the next setScript.
    emit namedTriggeredBuff(name, script.get());
}

void lxAction::retranslateUI()
{
    const QByteArray key = objectName().toUtf8();
    // For example, the object name "skirt" looks up "skirt_tooltip".
    const QByteArray tipKey = key + "_tooltip";
    setText(QCoreApplication::translate("LekaloMenu", key.constData()));
    setToolTip(QCoreApplication::translate("LekaloMenu", tipKey.constData()));
}
