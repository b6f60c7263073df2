// Tests of the plug-in library road: where it is looked for, what is taken from it, and its
// scripts in the menu up to a drafted pattern.
#include "app/lxaction.h"
#include "app/mainwindow.h"
#include "app/scriptplugin.h"
#include "script/lxlekalolua.h"
#include "support/modal.h"
#include "view/lxtabwidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>

class tst_ScriptPlugin : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void neverLooksInTheWorkingDirectory();
    void scriptsInTheirOrder();
    void missingLibraryIsNoError();
    void incompleteLibraryIsIgnored();
    void scriptsReachTheMenuAndDraft();
};

void tst_ScriptPlugin::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_ScriptPlugin::neverLooksInTheWorkingDirectory()
{
    // The first candidate is TestLekalo next to the executable. The loop then checks that no
    // candidate is resolved against the working directory.
    const QStringList names = ScriptPlugin::candidates();
    QVERIFY(!names.isEmpty());
    QCOMPARE(names.first(), QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("TestLekalo")));
    for (const QString &name : names) {
        // Absolute, or a bare name left to the system loader's own search.
        QVERIFY2(QFileInfo(name).isAbsolute() || !name.contains(QLatin1Char('/')), qPrintable(name));
        QVERIFY(!name.startsWith(QLatin1Char('.')));
    }

    // A library in the working directory is not loaded.
    const QString before = QDir::currentPath();
    // The working directory is restored before the QVERIFY on the result, so a failing load cannot
    // leave it changed for later tests.
    QVERIFY(QDir::setCurrent(QStringLiteral(COMPLETE_PLUGIN_DIR)));
    ScriptPlugin plugin;
    const bool loaded = plugin.load();
    QDir::setCurrent(before);
    QVERIFY(!loaded);
    QVERIFY(plugin.scripts().isEmpty());
}

void tst_ScriptPlugin::scriptsInTheirOrder()
{
    ScriptPlugin plugin;
    // Candidates are tried in list order. The missing first path is skipped and the second is
    // loaded. Its scripts come back in the library's order: Square, then Strip.
    QVERIFY(plugin.load({QStringLiteral("/no/such/folder/TestLekalo"), QStringLiteral(COMPLETE_PLUGIN_DIR "/TestLekalo")}));
    const QList<QByteArray> scripts = plugin.scripts();
    QCOMPARE(scripts.size(), 2);
    QVERIFY(scripts[0].contains("Plugin models|Square"));
    QVERIFY(scripts[1].contains("Plugin models|Strip"));
}

void tst_ScriptPlugin::missingLibraryIsNoError()
{
    ScriptPlugin plugin;
    // With no candidate found, load returns false and isLoaded stays false.
    QVERIFY(!plugin.load({QStringLiteral("/no/such/folder/TestLekalo")}));
    QVERIFY(!plugin.isLoaded());
    QVERIFY(plugin.scripts().isEmpty());
}

void tst_ScriptPlugin::incompleteLibraryIsIgnored()
{
    // Its initRes would abort the program: it must not even be called.
    ScriptPlugin plugin;
    // load still returns true here, because the library itself was found; an empty scripts list is
    // what shows it gave nothing.
    QVERIFY(plugin.load({QStringLiteral(BROKEN_PLUGIN_DIR "/TestLekalo")}));
    QVERIFY(plugin.scripts().isEmpty());
}

void tst_ScriptPlugin::scriptsReachTheMenuAndDraft()
{
    ScriptPlugin plugin;
    QVERIFY(plugin.load({QStringLiteral(COMPLETE_PLUGIN_DIR "/TestLekalo")}));
    MainWindow w;
    const QList<QByteArray> scripts = plugin.scripts();
    // Plugin scripts go through the same addLekaloScript path as built-in ones, so their "Plugin
    // models|…" paths create the new submenu.
    for (const QByteArray &script : scripts)
        w.addLekaloScript(script);

    auto *models = w.findChild<QMenu *>(QStringLiteral("Plugin models"));
    QVERIFY(models);
    QCOMPARE(models->actions().size(), 2);
    QAction *square = models->actions().first();
    QCOMPARE(square->text(), QStringLiteral("Square"));

    testsupport::onNextModal([](QWidget *dialog) {
        // Accepting the dialog as it opens drafts Square with its default values: one 100 x 100
        // piece at the origin.
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    square->trigger();
    QCOMPARE(w.tabWidget()->count(), 1);
    auto *pattern = qobject_cast<lxLekaloLua *>(w.tabWidget()->currentLekalo());
    QVERIFY(pattern);
    QCOMPARE(pattern->pieceList().size(), 1);
    QCOMPARE(pattern->pieceList()[0]->outline.boundingRect(), QRectF(0, 0, 100, 100));
}

QTEST_MAIN(tst_ScriptPlugin)
#include "tst_scriptplugin.moc"
