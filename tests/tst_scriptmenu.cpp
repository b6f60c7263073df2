// Tests of the scripted models in the model menu: placement by menu path, texts, opening.
#include "app/lxaction.h"
#include "app/mainwindow.h"
#include "script/lxlekalolua.h"
#include "support/modal.h"
#include "view/lxtabwidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the smallest script the window accepts as a model. It has only getLekaloMenuPath, which
// returns the given path. As the placement rows show, the last "|"-separated part becomes the
// entry name and the parts before it name the menus it goes into.
QByteArray scriptAt(const char *menuPath)
{
    return QByteArrayLiteral("function getLekaloMenuPath() return '") + menuPath + "' end\n";
}

// findChild searches the whole tree below w, so a submenu at any depth is found. qFatal ends the
// run when the menu is missing, so callers never receive null.
QMenu *menu(QObject *w, const QString &name)
{
    auto *m = w->findChild<QMenu *>(name);
    if (!m)
        qFatal("no menu %s", qPrintable(name));
    return m;
}

// A submenu is listed by its menu's object name plus "/", for example "Bruki/". This keeps it
// apart from a plain entry that has the same name.
QStringList entryNames(QMenu *m)
{
    QStringList names;
    for (QAction *a : m->actions())
        names << (a->menu() ? a->menu()->objectName() + QStringLiteral("/") : a->objectName());
    return names;
}

} // namespace

class tst_ScriptMenu : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void knittedTrousersJoinTheTrousersMenu();
    void placement_data();
    void placement();
    void newSubmenusAreShared();
    void languageRetitlesEntriesNotNewSubmenus();
    void actionHandsOnItsScript();
    void choosingTheEntryDraftsTheModel();
    void cancellingLeavesNoTab();
};

// Runs after each test function. QTRY_VERIFY keeps polling until every top-level widget is gone,
// so the next test starts with no window or dialog left over.
void tst_ScriptMenu::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_ScriptMenu::knittedTrousersJoinTheTrousersMenu()
{
    MainWindow w;   // starts in Russian
    QMenu *trousers = menu(&w, QStringLiteral("Bruki"));
    const QList<QAction *> entries = trousers->actions();
    QVERIFY(entries.size() >= 2);
    // The knitted trousers are expected as the last entry of the built-in Bruki menu, after its
    // own models.
    auto *knitted = qobject_cast<lxAction *>(entries.last());
    QVERIFY(knitted);
    QCOMPARE(knitted->objectName(), QStringLiteral("Knitted Trousers"));
    QCOMPARE(knitted->text(), QStringLiteral("Трикотажные"));
    // The object name and tooltip stay as untranslated keys; only the text follows the language.
    QCOMPARE(knitted->toolTip(), QStringLiteral("Knitted Trousers_tooltip"));
    // "\033Lua" is the header of a precompiled Lua chunk, so this entry carries bytecode rather
    // than source text.
    QVERIFY(knitted->scriptBytes() && knitted->scriptBytes()->startsWith("\033Lua"));
    w.changeLanguageEN();
    QCOMPARE(knitted->text(), QStringLiteral("Knitted Trousers"));
    w.changeLanguageRU();
    QCOMPARE(knitted->text(), QStringLiteral("Трикотажные"));
}

void tst_ScriptMenu::placement_data()
{
    QTest::addColumn<QByteArray>("menuPath");
    QTest::addColumn<QString>("menu");        // object name of the menu that gets the entry
    QTest::addColumn<QString>("entry");

    // A first part may name a built-in menu by its object name, even one nested deeper, such as
    // "Rukavs" under "Platya". A part that matches no menu creates a new submenu under the menu
    // before it.
    QTest::newRow("one part: directly in Select model") << QByteArrayLiteral("Solo") << "menuSelect_model" << "Solo";
    QTest::newRow("a built-in menu") << QByteArrayLiteral("Skirts|Wrap") << "Skirts" << "Wrap";
    QTest::newRow("a nested built-in menu") << QByteArrayLiteral("Platya|Rukavs|Raglan") << "Rukavs" << "Raglan";
    QTest::newRow("a menu found at any depth") << QByteArrayLiteral("Rukavs|Cap") << "Rukavs" << "Cap";
    QTest::newRow("a new submenu") << QByteArrayLiteral("Coats|Parka") << "Coats" << "Parka";
    QTest::newRow("new submenus nest") << QByteArrayLiteral("Coats|Winter|Parka") << "Winter" << "Parka";
}

void tst_ScriptMenu::placement()
{
    QFETCH(QByteArray, menuPath);
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    MainWindow w;
    QMenu *target = nullptr;
    // Comparing the lxAction count before and after shows that each script adds exactly one
    // action.
    const int before = int(w.findChildren<lxAction *>().size());
    w.addLekaloScript(scriptAt(menuPath.constData()));
    QCOMPARE(int(w.findChildren<lxAction *>().size()), before + 1);
    // The global qualifier is needed because the fetched QString named menu hides the helper
    // function.
    target = ::menu(&w, menu);
    // After everything that was there before (built-in entries and submenus).
    QCOMPARE(target->actions().last()->objectName(), entry);
    QCOMPARE(target->actions().last()->text(), entry);
    // With a one-part path, the entry must come after the built-in Bruki submenu in Select model.
    if (menu == QLatin1String("menuSelect_model"))
        QVERIFY(entryNames(target).indexOf(QStringLiteral("Bruki/")) < entryNames(target).indexOf(entry));
}

void tst_ScriptMenu::newSubmenusAreShared()
{
    MainWindow w;
    const int before = int(w.findChildren<lxAction *>().size());
    w.addLekaloScript(scriptAt("Coats|Parka"));
    w.addLekaloScript(scriptAt("Coats|Trench"));
    // The second script reuses the "Coats" submenu created by the first instead of making another
    // one.
    QCOMPARE(w.findChildren<QMenu *>(QStringLiteral("Coats")).size(), 1);
    QMenu *coats = menu(&w, QStringLiteral("Coats"));
    QCOMPARE(entryNames(coats), (QStringList{QStringLiteral("Parka"), QStringLiteral("Trench")}));
    QCOMPARE(coats->title(), QStringLiteral("Coats"));
    QCOMPARE(entryNames(menu(&w, QStringLiteral("menuSelect_model"))).count(QStringLiteral("Coats/")), 1);

    // Scripts that name no entry add nothing: no menu path, an empty last part, a broken script.
    w.addLekaloScript("function getLekaloName() return 'Nameless' end");
    w.addLekaloScript(scriptAt("Coats|"));
    w.addLekaloScript("this is no script");
    // Only the two Coats scripts count; the three scripts after them leave the action count
    // unchanged.
    QCOMPARE(int(w.findChildren<lxAction *>().size()), before + 2);
}

void tst_ScriptMenu::languageRetitlesEntriesNotNewSubmenus()
{
    // A new submenu takes its title from the current translation once, when it is created, and is
    // not retitled afterwards.
    MainWindow w;   // Russian: the new submenu gets its Russian title now and keeps it
    w.addLekaloScript(scriptAt("Knitted Trousers|Knitted Trousers"));
    // The inner lookup narrows the search to the tree under Select model.
    QMenu *sub = menu(menu(&w, QStringLiteral("menuSelect_model")), QStringLiteral("Knitted Trousers"));
    QCOMPARE(sub->title(), QStringLiteral("Трикотажные"));
    QAction *entry = sub->actions().constFirst();
    QCOMPARE(entry->text(), QStringLiteral("Трикотажные"));
    w.changeLanguageEN();
    QCOMPARE(entry->text(), QStringLiteral("Knitted Trousers"));
    QCOMPARE(sub->title(), QStringLiteral("Трикотажные"));
}

void tst_ScriptMenu::actionHandsOnItsScript()
{
    lxAction action;
    // Only the script set last is kept.
    action.setScript("first");
    action.setScript("second");
    QStringList received;
    connect(&action, &lxAction::namedTriggeredBuff, this, [&](const QString &name, const QByteArray *script) {
        // The name is the action's object name, which is empty here, so the expected strings begin
        // with ":". A missing script would show up as "null".
        received << name + QLatin1Char(':') + (script ? QString::fromLatin1(*script) : QStringLiteral("null"));
    });
    action.trigger();
    action.trigger();   // the action keeps its script for later uses
    QCOMPARE(received, (QStringList{QStringLiteral(":second"), QStringLiteral(":second")}));
}

void tst_ScriptMenu::choosingTheEntryDraftsTheModel()
{
    MainWindow w;
    QAction *knitted = menu(&w, QStringLiteral("Bruki"))->actions().last();
    testsupport::onNextModal([](QWidget *dialog) {
        auto *heights = dialog->findChild<QComboBox *>(QStringLiteral("cbHeight"));
        // The height and size are chosen from the model dialog's lists by their text. The tab
        // title then begins with the chosen size.
        heights->setCurrentIndex(heights->findText(QStringLiteral("164")));
        auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cbSize"));
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("44")));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    knitted->trigger();
    lxTabWidget *tabs = w.tabWidget();
    QCOMPARE(tabs->count(), 1);
    auto *pattern = qobject_cast<lxLekaloLua *>(tabs->currentLekalo());
    QVERIFY(pattern);
    QCOMPARE(pattern->pieceList().size(), 2);
    QCOMPARE(pattern->name(), QStringLiteral("Трикотажные"));
    QVERIFY(tabs->tabText(0).startsWith(QStringLiteral("44")));
}

void tst_ScriptMenu::cancellingLeavesNoTab()
{
    MainWindow w;
    testsupport::onNextModal([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    menu(&w, QStringLiteral("Bruki"))->actions().last()->trigger();
    QCOMPARE(w.tabWidget()->count(), 0);
    // QTRY_COMPARE keeps polling, which gives a deferred deletion of the discarded pattern time to
    // run before the count is checked.
    QTRY_COMPARE(w.findChildren<lxLekaloLua *>().size(), 0);
}

QTEST_MAIN(tst_ScriptMenu)
#include "tst_scriptmenu.moc"
