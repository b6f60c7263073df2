// Tests of the main window: start state, opening and closing pattern tabs, languages, help.
#include "app/mainwindow.h"
#include "app/urlopener.h"
#include "pattern/lxlekaloannotation.h"
#include "support/modal.h"
#include "support/testpattern.h"
#include "view/lxlekaloview.h"
#include "view/lxtabwidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using testsupport::TestPattern;

class TestMainWindow : public QObject
{
    Q_OBJECT

    static QAction *action(MainWindow &w, const char *name)
    {
        // Searches every descendant of the window by object name; a missing name aborts the whole
        // run through qFatal instead of failing one test, so renaming an action in the window
        // stops all tests at once.
        auto *a = w.findChild<QAction *>(QLatin1String(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    static QMenu *menu(MainWindow &w, const char *name)
    {
        // Same lookup for menus, which are also found by object name and not by their translated
        // title.
        auto *m = w.findChild<QMenu *>(QLatin1String(name));
        if (!m)
            qFatal("no menu %s", name);
        return m;
    }
    static bool commandsEnabled(MainWindow &w)
    {
        // Options and Print are treated as one switch: they must agree, otherwise the run aborts,
        // and the returned value then stands for both.
        const bool options = action(w, "actionShow_options")->isEnabled();
        const bool print = action(w, "actionPrint")->isEnabled();
        if (options != print)
            qFatal("Options and Print disagree");
        return options;
    }
    // Opens a test pattern whose dialog answers at once.
    static QPointer<TestPattern> open(MainWindow &w, int dialogResult = 1, const QString &size = "44")
    {
        // The pattern is a child of the window; the QPointer returned instead of the raw pointer
        // lets callers check later whether the pattern has been deleted.
        auto *p = new TestPattern(&w);
        p->dialogResult = dialogResult;
        // The size shows in the tab title; size 48 gives the tab text "48 - Test piece", as
        // acceptedPatternBecomesCurrentTab expects.
        p->size = size;
        QPointer<TestPattern> guard(p);
        w.openLekalo(p);
        return guard;
    }
    static void clickCloseButton(lxTabWidget *tabs, int index)
    {
        // Styles place the tab close button on the right or the left side, so both are tried.
        QWidget *button = tabs->tabBar()->tabButton(index, QTabBar::RightSide);
        if (!button)
            button = tabs->tabBar()->tabButton(index, QTabBar::LeftSide);
        // A failing QVERIFY only returns from this helper; the calling test goes on after it.
        QVERIFY(button);
        qobject_cast<QAbstractButton *>(button)->click();
    }

private slots:
    void cleanup()
    {
        // Clears the URL handler installed by helpKey and helpMenuOpensHelp, whose lambdas hold a
        // reference to a local list that no longer exists after those tests.
        urlopener::setHandler({});
        // Polls the event loop until every top-level widget is gone, so deferred deletions of one
        // test finish before the next begins.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void startState()
    {
        MainWindow w;
        // The window is expected to be maximized already after construction, before any show().
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QCOMPARE(w.tabWidget()->count(), 0);
        QVERIFY(!commandsEnabled(w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Орванта"));
        QCOMPARE(menu(w, "menuSelect_model")->title(), QStringLiteral("Модель"));
        QCOMPARE(menu(w, "Skirts")->title(), QStringLiteral("Юбки"));
        QCOMPARE(menu(w, "menu_5")->title(), QStringLiteral("Конические"));
        QCOMPARE(action(w, "action_Bruki")->text(), QStringLiteral("Классические"));
        QCOMPARE(action(w, "actionShow_options")->text(), QStringLiteral("Мерки"));
        QCOMPARE(action(w, "actionPrint")->text(), QStringLiteral("Печать"));
        QCOMPARE(menu(w, "languageMenu")->title(), QStringLiteral("Язык программы"));
        QCOMPARE(menu(w, "helpMenu")->title(), QStringLiteral("Помощь"));
        // Russian is the start locale; the language tests call changeLanguageRU at their end to
        // restore it for the tests after them.
        QCOMPARE(QLocale().language(), QLocale::Russian);
    }

    void menuBarOrder()
    {
        MainWindow w;
        QStringList top;
        // Top-level entries are either submenus, named by their menu's object name, or plain
        // actions such as Options, Print and Fit to window placed on the bar itself.
        for (QAction *a : w.menuBar()->actions())
            top << (a->menu() ? a->menu()->objectName() : a->objectName());
        QCOMPARE(top, (QStringList{"menuSelect_model", "actionShow_options", "actionPrint",
                                   "actionFitToWindow", "languageMenu", "helpMenu"}));
        QStringList models;
        for (QAction *a : menu(w, "menuSelect_model")->actions())
            models << a->menu()->objectName();
        QCOMPARE(models, (QStringList{"Skirts", "Platya", "Bruki"}));
        QStringList languages;
        for (QAction *a : menu(w, "languageMenu")->actions())
            languages << a->objectName();
        QCOMPARE(languages, (QStringList{"actEngLanguage", "actRusLanguage"}));
        const QList<QAction *> help = menu(w, "helpMenu")->actions();
        // Help holds exactly three entries: Show Help, a separator and About.
        QCOMPARE(help.size(), 3);
        QCOMPARE(help[0]->objectName(), QStringLiteral("actionShow_Help"));
        QVERIFY(help[1]->isSeparator());
        QCOMPARE(help[2]->objectName(), QStringLiteral("actionAbout"));
    }

    void modelEntries_data()
    {
        // One row per model action: the menu it sits in directly, its icon file in the resources
        // (empty means no icon check) and whether the action is visible.
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("offered");
        QTest::newRow("half sun") << "menu_5" << "act_Skirt_half" << "skirt_halfsun.png" << true;
        QTest::newRow("sun") << "menu_5" << "act_Skirt_sun" << "skirt_sun.png" << true;
        QTest::newRow("bell") << "menu_5" << "act_Skirt_kolokol" << "skirt_bell.png" << true;
        // The medium and small bells are hidden and have no icon check; men's trousers has an icon
        // but is hidden too.
        QTest::newRow("medium bell") << "menu_5" << "act_MediumBell" << "" << false;
        QTest::newRow("small bell") << "menu_5" << "act_SmallBell" << "" << false;
        QTest::newRow("straight skirt") << "Skirts" << "action_simpleskirt" << "skirt_simple.png" << true;
        QTest::newRow("knitted dress") << "Platya" << "actionTrikotaz" << "trik-plat.png" << true;
        QTest::newRow("classic dress") << "Platya" << "action_Platye" << "trik-plat.png" << true;
        QTest::newRow("set-in sleeve") << "Rukavs" << "vtrukav" << "ryk-2.png" << true;
        QTest::newRow("knitted sleeve") << "Rukavs" << "action_triRukav" << "trik-ryk-2.png" << true;
        QTest::newRow("women's trousers") << "Bruki" << "action_Bruki" << "bryki-shorty.png" << true;
        QTest::newRow("men's trousers") << "Bruki" << "action_manBruki" << "bryki-3.png" << false;
    }
    void modelEntries()
    {
        QFETCH(QString, menuName);
        QFETCH(QString, actionName);
        QFETCH(QString, icon);
        QFETCH(bool, offered);
        MainWindow w;
        // The helpers take a const char *, hence the Latin-1 conversion of the ASCII object names.
        QAction *a = action(w, actionName.toLatin1().constData());
        // Only direct membership counts; an action in a nested submenu would not pass.
        QVERIFY(menu(w, menuName.toLatin1().constData())->actions().contains(a));
        QCOMPARE(a->isVisible(), offered);
        if (!icon.isEmpty()) {
            // QVERIFY2 names the icon file in the failure message.
            QVERIFY2(QFile::exists(":/tools/Icons/tools/" + icon), qPrintable(icon));
            QVERIFY(!a->icon().isNull());
        }
    }

    void acceptedPatternBecomesCurrentTab()
    {
        MainWindow w;
        QPointer<TestPattern> first = open(w, 1, "42");
        QPointer<TestPattern> second = open(w, 1, "48");
        QCOMPARE(w.tabWidget()->count(), 2);
        // Each accepted opening appends a tab and makes it current, so after two openings the
        // current index is 1.
        QCOMPARE(w.tabWidget()->currentIndex(), 1);
        QCOMPARE(w.tabWidget()->tabText(1), QStringLiteral("48 - Test piece"));
        QCOMPARE(w.tabWidget()->currentLekalo(), second.data());
        QVERIFY(commandsEnabled(w));
        // Opening a second pattern leaves the first one alive.
        QVERIFY(first && second);
        QCOMPARE(second->buildCount, 1);
    }

    // A cancelled dialog leaves no trace, whatever was open before.
    void cancelledDialogChangesNothing_data()
    {
        QTest::addColumn<int>("openBefore");
        QTest::newRow("no tab open") << 0;
        QTest::newRow("one tab open") << 1;
    }
    void cancelledDialogChangesNothing()
    {
        QFETCH(int, openBefore);
        MainWindow w;
        w.show();
        for (int i = 0; i < openBefore; ++i)
            open(w);
        const bool enabledBefore = commandsEnabled(w);

        // useDialog makes the pattern show a real dialog, unlike open(), whose dialog answers at
        // once with dialogResult.
        auto *p = new TestPattern(&w);
        p->useDialog = true;
        QPointer<TestPattern> guard(p);
        bool sawDialog = false;
        // The callback runs for the next modal widget; it records whether that is the pattern's
        // dialog by its object name and rejects it.
        testsupport::onNextModal([&sawDialog](QWidget *modal) {
            sawDialog = modal->objectName() == QLatin1String("testPatternDialog");
            qobject_cast<QDialog *>(modal)->reject();
        });
        w.openLekalo(p);

        QVERIFY(sawDialog);
        QCOMPARE(w.tabWidget()->count(), openBefore);
        // The enabled state must be what it was before: off with no tab, on with one.
        QCOMPARE(commandsEnabled(w), enabledBefore);
        // QTRY_VERIFY keeps processing events, so a deferred deletion gets its chance before the
        // check gives up.
        QTRY_VERIFY(guard.isNull());   // released later
    }

    // Closing the last tab disables the pattern commands; closing one of two does not.
    void closingTabs_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<bool>("enabledAfter");
        QTest::newRow("last tab") << 1 << false;
        QTest::newRow("one of two") << 2 << true;
    }
    void closingTabs()
    {
        QFETCH(int, open);
        QFETCH(bool, enabledAfter);
        MainWindow w;
        w.show();
        QList<QPointer<TestPattern>> patterns;
        for (int i = 0; i < open; ++i)
            patterns << this->open(w);
        // The annotation is taken before closing, so its deletion can be checked as well.
        QPointer<LXLekaloAnnotation> annotation = patterns[0]->annotation();

        clickCloseButton(w.tabWidget(), 0);

        // The commands are checked right after the click, while the tab count below is polled, so
        // they must follow the close without waiting for the event loop.
        QCOMPARE(commandsEnabled(w), enabledAfter);
        QTRY_COMPARE(w.tabWidget()->count(), open - 1);
        QVERIFY(patterns[0].isNull());
        QVERIFY(annotation.isNull());
        // With one tab the last pattern is the closed one and is null; with two, the second
        // survives.
        QCOMPARE(patterns.last().isNull(), open == 1);
    }

    void closingTheWindowDeletesEveryPattern()
    {
        // Created on the heap so the window can be closed and its tab widget inspected before the
        // explicit delete.
        auto *w = new MainWindow;
        w->show();
        QPointer<TestPattern> a = open(*w);
        QPointer<TestPattern> b = open(*w);
        // close() must return true, i.e. the close is accepted with patterns open.
        QVERIFY(w->close());
        QTRY_VERIFY(a.isNull() && b.isNull());
        // After the close, the window still exists but holds no tab.
        QCOMPARE(w->tabWidget()->count(), 0);
        delete w;
    }

    // Switching language retitles the menus, the window's own actions and Qt's dialog buttons.
    void languageSwitch_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("selectModel");
        QTest::addColumn<QString>("skirts");
        QTest::addColumn<QString>("conical");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("language");
        // Button texts are compared sorted and without '&': "No", "Yes" in English, "Да", "Нет" in
        // Russian.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QLocale::Language>("locale");
        // "Сonical" begins with the Cyrillic capital Es in the English catalogue.
        QTest::newRow("English") << "actEngLanguage" << "Select model" << "Skirts"
                                 << QString::fromUtf8("\xd0\xa1onical") << "Options"
                                 << "Select Language" << QStringList{"No", "Yes"} << QLocale::English;
        QTest::newRow("back to Russian") << "actRusLanguage" << "Модель" << "Юбки" << "Конические"
                                         << "Мерки" << "Язык программы" << QStringList{"Да", "Нет"}
                                         << QLocale::Russian;
    }
    void languageSwitch()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, selectModel);
        QFETCH(QString, skirts);
        QFETCH(QString, conical);
        QFETCH(QString, options);
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        QFETCH(QLocale::Language, locale);

        MainWindow w;
        w.show();
        // Start from the other language so that the switch has work to do.
        if (actionName == QLatin1String("actRusLanguage"))
            w.changeLanguageEN();
        // The spy is created after the preparatory switch, so only the triggered action's
        // retranslation is counted, which must be once.
        QSignalSpy retranslated(&w, &MainWindow::retranslateSignal);
        action(w, actionName.toLatin1().constData())->trigger();

        QCOMPARE(retranslated.count(), 1);
        QCOMPARE(menu(w, "menuSelect_model")->title(), selectModel);
        QCOMPARE(menu(w, "Skirts")->title(), skirts);
        QCOMPARE(menu(w, "menu_5")->title(), conical);
        QCOMPARE(action(w, "actionShow_options")->text(), options);
        QCOMPARE(menu(w, "languageMenu")->title(), language);
        QCOMPARE(QLocale().language(), locale);

        // The next message box is answered with No; the returned record keeps the button texts it
        // saw.
        auto seen = testsupport::answerNextMessageBox(QMessageBox::No);
        QMessageBox::question(&w, "?", "?", QMessageBox::Yes | QMessageBox::No);
        QVERIFY(seen->seen);
        QStringList texts;
        // Removing '&' turns "&Yes" into "Yes"; sorting makes the check independent of the
        // platform's button order.
        for (const QString &t : seen->buttons)
            texts << QString(t).remove(QLatin1Char('&'));
        texts.sort();
        QCOMPARE(texts, buttons);

        w.changeLanguageRU();   // leave the default locale as the program starts
    }

    // F1 or the Help key anywhere in the window opens the help page of the current language.
    void helpKey_data()
    {
        QTest::addColumn<bool>("english");
        // Columns: the language to switch to, the key released, whether it goes to the tab widget
        // rather than the window, and the page expected beside the executable (empty means nothing
        // is opened).
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("fromTabArea");
        QTest::addColumn<QString>("page");
        QTest::newRow("F1, Russian") << false << int(Qt::Key_F1) << false << "/help/ru/help-index.html";
        QTest::newRow("F1, English") << true << int(Qt::Key_F1) << false << "/help/en/help-index.html";
        QTest::newRow("Help key") << false << int(Qt::Key_Help) << false << "/help/ru/help-index.html";
        QTest::newRow("F1 in the tab area") << true << int(Qt::Key_F1) << true << "/help/en/help-index.html";
        QTest::newRow("other key") << false << int(Qt::Key_F2) << false << "";
    }
    void helpKey()
    {
        QFETCH(bool, english);
        QFETCH(int, key);
        QFETCH(bool, fromTabArea);
        QFETCH(QString, page);
        QList<QUrl> opened;
        // Records each URL instead of opening it; the list lives on this test's stack, which is
        // why cleanup resets the handler.
        urlopener::setHandler([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        MainWindow w;
        if (english)
            w.changeLanguageEN();
        QWidget *target = fromTabArea ? static_cast<QWidget *>(w.tabWidget()) : &w;
        // Only a key release is sent, so help has to open on release; F2 must open nothing.
        QTest::keyRelease(target, Qt::Key(key));

        if (page.isEmpty()) {
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(opened.size(), 1);
            // Only the folder beside the executable is expected here, e.g. applicationDirPath() +
            // "/help/en/help-index.html" for English.
            QCOMPARE(opened[0], QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + page));
        }
        w.changeLanguageRU();
    }

    void helpMenuOpensHelp()
    {
        QList<QUrl> opened;
        urlopener::setHandler([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        MainWindow w;
        action(w, "actionShow_Help")->trigger();
        // The menu command opens exactly one URL: the file from the argument-free helpFilePath().
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(MainWindow::helpFilePath())});
    }

    void helpFolder_data()
    {
        // Paths of empty help files created under a temporary root; "bin" stands for the
        // executable's folder, and the expected result is relative to the root.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside the executable") << QStringList{"bin/help/ru/help-index.html"} << false
                                               << "bin/help/ru/help-index.html";
        QTest::newRow("installed data folder")
            << QStringList{"share/orvanta/help/en/help-index.html"} << true
            << "share/orvanta/help/en/help-index.html";
        QTest::newRow("both: beside wins")
            << QStringList{"bin/help/ru/help-index.html", "share/orvanta/help/ru/help-index.html"}
            << false << "bin/help/ru/help-index.html";
        // When no file exists, the path beside the executable is returned anyway, without
        // checking.
        QTest::newRow("neither: beside, unchecked") << QStringList{} << true << "bin/help/en/help-index.html";
        // An installed page of the other language does not count: English is requested and only
        // Russian is installed, so the English path beside bin is returned.
        QTest::newRow("other language only installed")
            << QStringList{"share/orvanta/help/ru/help-index.html"} << true << "bin/help/en/help-index.html";
    }
    void helpFolder()
    {
        QFETCH(QStringList, present);
        QFETCH(bool, english);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // bin is always created, so the executable's folder exists even in the rows with no help
        // file.
        QDir(root.path()).mkpath("bin");
        for (const QString &rel : present) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(rel).path()));
            QFile f(root.filePath(rel));
            // Opening for writing creates an empty file; only its existence matters.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Given root/bin, the installed candidate is
        // root/share/orvanta/help/<language>/help-index.html, a sibling tree of bin.
        QCOMPARE(MainWindow::helpFilePath(root.filePath("bin"), english), root.filePath(expected));
    }

    void aboutBox()
    {
        MainWindow w;
        w.show();
        QString title, version;
        bool hasPicture = false;
        // The callback reads the title, the version label and the picture, then clicks OK so that
        // trigger() below returns.
        testsupport::onNextModal([&](QWidget *modal) {
            title = modal->windowTitle();
            if (auto *label = modal->findChild<QLabel *>("txtVersion"))
                version = label->text();
            if (auto *picture = modal->findChild<QLabel *>("lblPicture"))
                hasPicture = !picture->pixmap().isNull();
            modal->findChild<QAbstractButton *>("pbOK")->click();
        });
        action(w, "actionAbout")->trigger();
        QCOMPARE(title, QStringLiteral("О программе"));
        // ORVANTA_VERSION comes from the build, so the label must show the version of the binary
        // under test.
        QVERIFY2(version.contains(QStringLiteral(ORVANTA_VERSION)), qPrintable(version));
        QVERIFY(hasPicture);
    }

    // A form that is open while the language changes retranslates itself.
    void openAboutBoxFollowsTheLanguage()
    {
        MainWindow w;
        w.show();
        QString before, after;
        testsupport::onNextModal([&](QWidget *modal) {
            before = modal->windowTitle();
            // The language is switched while the About box is still modal, from inside the
            // callback.
            w.changeLanguageEN();
            QTest::qWait(20);   // the language-change events reach the dialog
            after = modal->windowTitle();
            modal->findChild<QAbstractButton *>("pbOK")->click();
        });
        action(w, "actionAbout")->trigger();
        QCOMPARE(before, QStringLiteral("О программе"));
        QCOMPARE(after, QStringLiteral("About program"));
        // Restores the start locale for the tests that follow.
        w.changeLanguageRU();
    }

    // Flared skirts are named in this window's context; the hidden bells stay untranslated.
    void flaredSkirtNames_data()
    {
        // Kinds 0, 1 and 2 are sun, half sun and bell; 4 and 5 are the hidden bells, whose names
        // stay English in both languages; 3 gives an empty name.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("sun") << 0 << "Юбка солнце" << "Skirt sun";
        QTest::newRow("half sun") << 1 << "Юбка полусолнце" << "Skirt halfsun";
        QTest::newRow("bell") << 2 << "Юбка клеш" << "Skirt bell";
        QTest::newRow("middle bell") << 4 << "Skirt middle bell" << "Skirt middle bell";
        QTest::newRow("low bell") << 5 << "Skirt low bell" << "Skirt low bell";
        QTest::newRow("unknown kind") << 3 << "" << "";
    }
    void flaredSkirtNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        MainWindow w;
        // flaredSkirtName is static but follows the installed translators, so a window is needed
        // to switch them.
        QCOMPARE(MainWindow::flaredSkirtName(kind), russian);
        w.changeLanguageEN();
        QCOMPARE(MainWindow::flaredSkirtName(kind), english);
        w.changeLanguageRU();
    }

    // Ctrl+0 fits the current pattern into the window again after zooming; without a tab the
    // command is disabled, like Options and Print.
    void fitToWindowCommand()
    {
        MainWindow w;
        QAction *fit = action(w, "actionFitToWindow");
        QCOMPARE(fit->text(), QStringLiteral("Вписать в окно"));
        QCOMPARE(fit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        // Without a tab the command is disabled from the start.
        QVERIFY(!fit->isEnabled());
        w.show();
        // Waits for the window to become active before the Ctrl+0 key press is sent below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QPointer<TestPattern> p = open(w);
        QVERIFY(fit->isEnabled());
        lxLekaloView *view = w.tabWidget()->currentLekaloView();
        QVERIFY(view);
        // The transform right after opening is the fitted one; after a 3x zoom Ctrl+0 must restore
        // exactly that matrix.
        const QTransform fitted = view->transform();
        view->scale(3, 3);
        QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(view->transform(), fitted);

        w.changeLanguageEN();
        QCOMPARE(fit->text(), QStringLiteral("Fit to window"));
        w.changeLanguageRU();
        // Closing the only tab disables the command again, checked at once without polling.
        clickCloseButton(w.tabWidget(), 0);
        QVERIFY(!fit->isEnabled());
    }

    void optionsWithoutTabDoesNothing()
    {
        MainWindow w;
        // Disabled actions do not trigger; the slot behind them must cope with no tab as well.
        w.tabWidget()->on_showSettings_clicked();
        // The slot must not open a tab when none exists.
        QCOMPARE(w.tabWidget()->count(), 0);
    }
};

// Creates a QApplication, which the widget tests need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
