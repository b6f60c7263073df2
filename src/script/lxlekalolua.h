// Orvanta: a pattern drafted by a Lua 5.1 construction script.
#pragma once

#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloitem.h"
#include "script/luahost.h"
#include "script/lxlekaloluasettings.h"

#include <QByteArray>
#include <QIcon>
#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QVector>

#include <functional>

class QWidget;

// A piece a script draws on while it may already be in a scene: it announces changes of its
// bounding rectangle so that the scene's index follows them.
class lxScriptPiece : public LXLekaloItem
{
public:
    using LXLekaloItem::LXLekaloItem;
    void geometryChanging() { prepareGeometryChange(); }
};

// Owns one interpreter in which its script runs. The script defines getLekaloName,
// getLekaloMenuPath, getLekaloSettings, initializePoints and getLekaloAnnotation and drafts
// through the pattern functions registered in the interpreter (luapatternapi.h).
// A failing or misbehaving script never ends the program: every call is protected, bounded in
// time and memory, and reported through warn().
class lxLekaloLua : public lxLekalo
{
    Q_OBJECT
public:
    // How failures reach the user: a warning box by default; tools and tests may collect them.
    using WarningHandler = std::function<void(const QString &title, const QString &text)>;

    // Runs the script once and reads its name and menu path; parent becomes the parent of
    // the parameter dialog. handler (when given) receives the warnings from the start.
    explicit lxLekaloLua(const QByteArray &script, QWidget *parent = nullptr, WarningHandler handler = {});
    ~lxLekaloLua() override;

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override;
    QString sizeName() override;
    void setTitle(const QString &title) override;
    QIcon icon() override;

    QString menuPath() const { return menuPathText; }
    const QByteArray &scriptText() const { return script; }

    // Without any dialog (command-line export, tests): the script's settings table as
    // key -> millimetres (0 or less: "take the preset's value"), and a build from a full
    // parameter table (measure_c::toMap(): key -> millimetres). found tells whether the script
    // has getLekaloSettings; build returns false when initializePoints is missing or fails.
    QMap<QString, QVariant> scriptSettings(bool *found = nullptr);
    // What the dialog would start from: preset with every setting above 0 written over it.
    measure_c defaultParameters(const measure_c &preset);
    bool build(const QMap<QString, QVariant> &parameters);

    // Runs a chunk of Lua in this pattern's interpreter with the same guards as the script;
    // *result receives the chunk's first result as text (or the error message).
    bool runChunk(const QByteArray &chunk, QString *result = nullptr);

    void setWarningHandler(WarningHandler handler) { warningHandler = std::move(handler); }
    // The message of the last failed call into the script, empty after a successful one.
    QString lastError() const { return lastErrorText; }

    // Guards, for tools and tests: VM instructions one call into the script may run, and the
    // memory the interpreter may hold (bytes).
    void setInstructionBudget(long long instructions) { host.budgetPerCall = instructions; }
    void setMemoryLimit(std::size_t bytes) { host.limit = bytes; }
    // Wall-clock time one call into the script may take.
    void setTimeLimit(std::chrono::milliseconds limit) { host.timePerCall = limit; }

    // Pieces, addressed from the script by their 0-based index.
    int createPiece();
    // The piece with index trunc(index), or null when there is none (also for NaN).
    lxScriptPiece *pieceAt(double index) const;
    const QVector<LXLekaloItem *> &pieceList() const { return pieces; }

    lxLekaloLuaSettings *settingsDialog() const { return dialog; }
    QDialog *parameterDialog() const override;
    lua_State *interpreter() const { return luaState; }

public slots:
    void buildLekalo() override;

private:
    bool loadScript(const QByteArray &text);
    bool readModelInfo();
    void clearPieces();
    void updateAnnotation();
    void showHeaderOnly();
    void warn(const QString &title, const QString &text);

    LuaHostContext host;
    lua_State *luaState = nullptr;
    // Created with the constructor's parent widget, which may delete it first at shutdown.
    QPointer<lxLekaloLuaSettings> dialog;
    QVector<LXLekaloItem *> pieces;
    QIcon patternIcon;
    QByteArray script;
    QString menuPathText;
    WarningHandler warningHandler;
    QString lastErrorText;
};
