// Orvanta: a model menu entry that carries a construction script.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QString>

#include <memory>

// Its object name is the last part of the script's menu path and the translation key of its
// text (context "LekaloMenu"); triggering it hands the script on with namedTriggeredBuff.
class lxAction : public QAction
{
    Q_OBJECT
public:
    explicit lxAction(QObject *parent = nullptr);
    ~lxAction() override;

    // Replaces the action's own copy of the script.
    void setScript(const QByteArray &bytes);
    const QByteArray *scriptBytes() const { return script.get(); }

    QString name;   // sent with the signal; nothing sets it

signals:
    void namedTriggeredBuff(const QString &name, const QByteArray *script);

public slots:
    void pushed();
    // Text and tool tip: the object name (and the object name + "_tooltip") in "LekaloMenu".
    void retranslateUI();

private:
    std::unique_ptr<QByteArray> script;
};
