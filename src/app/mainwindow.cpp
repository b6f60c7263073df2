// Orvanta: the main window: model menus, pattern tabs, language, help.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/modelcatalog.h"

#include "app/aboutprogramm.h"
#include "app/helpwindow.h"
#include "app/lxaction.h"
#include "app/messageboxtitles.h"
#include "app/scriptmenu.h"
#include "app/urlopener.h"
#include "garments/flaredskirt/lxskirtklesh.h"
#include "garments/knitteddress/lxplatyetrikotaz.h"
#include "garments/knittedsleeve/lxtrirukav.h"
#include "garments/menstrousers/lxmanbruki.h"
#include "garments/classicdress/lxplatye.h"
#include "garments/setinsleeve/lxvtachnoyrukav.h"
#include "garments/straightskirt/lxskirt.h"
#include "garments/womenstrousers/lxbruki.h"
#include "pattern/lxlekalo.h"
#include "print/sewingprintdialog.h"
#include "script/lxlekalolua.h"
#include "view/lxlekaloview.h"
#include "view/lxtabwidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QUrl>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // setupUi must come first, because every later step reaches form widgets through ui.
    // createActions must precede the setEnabled calls and connects that follow.
    ui->setupUi(this);
    messageboxtitles::install();
    setWindowState(Qt::WindowMaximized);
    createActions();

    // The pattern commands stay disabled until openLekalo adds the first pattern tab.
    // on_lekaloTab_closed disables them again when the last tab closes.
    actionShow_options->setEnabled(false);
    actionPrint->setEnabled(false);
    actionFitToWindow->setEnabled(false);

    connect(actionFitToWindow, &QAction::triggered, this, [this] {
        // The current view is looked up on each trigger. With no view (null), Fit to window does
        // nothing.
        if (lxLekaloView *view = ui->tabWidget->currentLekaloView())
            view->fitLekalo();
    });
    connect(actionPrint, &QAction::triggered, this, &MainWindow::on_actionPrint_triggered);
    connect(actionAbout, &QAction::triggered, this, &MainWindow::on_actionAbout_triggered);
    connect(actionShow_Help, &QAction::triggered, this, &MainWindow::on_btnshowHelp);
    connect(actionShow_options, &QAction::triggered, ui->tabWidget, &lxTabWidget::on_showSettings_clicked);
    connect(ui->tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::on_lekaloTab_closed);

    // These models stay in the program but are not offered (the form already hides the men's trousers).
    ui->act_MediumBell->setVisible(false);
    ui->act_SmallBell->setVisible(false);

    // The form's placeholder tab: the tab area starts empty.
    if (QWidget *placeholder = ui->tabWidget->currentWidget()) {
        ui->tabWidget->removeTab(ui->tabWidget->currentIndex());
        // ui->tab is cleared when it was the deleted placeholder, so the pointer left in ui does
        // not dangle.
        if (placeholder == ui->tab)
            ui->tab = nullptr;
        delete placeholder;
    }

    // Russian is the starting language. This installs the Russian catalogues and gives the menus
    // built in createActions their texts, which they lack until then.
    changeLanguage(Russian);
    loadResourceScripts();
}

MainWindow::~MainWindow()
{
    // Only the form object is deleted here. The widgets and actions created with this window as
    // parent are deleted by QObject.
    delete ui;
}

lxTabWidget *MainWindow::tabWidget() const
{
    return ui->tabWidget;
}

// Builds the actions and menus that the form lacks, all parented to the window. They stay untitled
// until retranslateActions runs.
void MainWindow::createActions()
{
    // Both pattern commands sit directly on the menu bar, after the model menu.
    actionShow_options = new QAction(this);
    actionShow_options->setObjectName(QStringLiteral("actionShow_options"));
    actionPrint = new QAction(this);
    actionPrint->setObjectName(QStringLiteral("actionPrint"));
    menuBar()->addAction(actionShow_options);
    menuBar()->addAction(actionPrint);
    // Fit to window: the whole pattern back in sight after zooming and panning.
    actionFitToWindow = new QAction(this);
    actionFitToWindow->setObjectName(QStringLiteral("actionFitToWindow"));
    // Ctrl+0 triggers the action directly from the menu bar, with no menu to open first.
    actionFitToWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    menuBar()->addAction(actionFitToWindow);

    actRusLanguage = new QAction(this);
    actRusLanguage->setObjectName(QStringLiteral("actRusLanguage"));
    actEngLanguage = new QAction(this);
    actEngLanguage->setObjectName(QStringLiteral("actEngLanguage"));
    languageMenu = new QMenu(this);
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    languageMenu->addAction(actEngLanguage);
    languageMenu->addAction(actRusLanguage);
    menuBar()->addMenu(languageMenu);
    connect(actEngLanguage, &QAction::triggered, this, &MainWindow::changeLanguageEN);
    connect(actRusLanguage, &QAction::triggered, this, &MainWindow::changeLanguageRU);

    actionShow_Help = new QAction(this);
    actionShow_Help->setObjectName(QStringLiteral("actionShow_Help"));
    actionAbout = new QAction(this);
    actionAbout->setObjectName(QStringLiteral("actionAbout"));
    helpMenu = new QMenu(this);
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->addAction(actionShow_Help);
    helpMenu->addSeparator();
    helpMenu->addAction(actionAbout);
    menuBar()->addMenu(helpMenu);
}

void MainWindow::retranslateActions()
{
    setWindowTitle(tr("Орванта"));
    actionShow_options->setText(tr("Options"));
    actionShow_options->setToolTip(tr("Options tooltip"));
    actionPrint->setText(tr("Print"));
    actionPrint->setToolTip(tr("Print tooltip"));
    actionFitToWindow->setText(tr("Fit to window"));
    actionFitToWindow->setToolTip(tr("Fit to window tooltip"));
    languageMenu->setTitle(tr("Select Language"));
    languageMenu->setToolTip(tr("Select Language tooltip"));
    actEngLanguage->setText(tr("English"));
    actEngLanguage->setToolTip(tr("Eng switch tooltip"));
    actRusLanguage->setText(tr("Russian"));
    actRusLanguage->setToolTip(tr("Rus switch tooltip"));
    helpMenu->setTitle(tr("Help"));
    helpMenu->setToolTip(tr("Help tooltip"));
    actionShow_Help->setText(tr("Show Help"));
    actionShow_Help->setToolTip(tr("Show help tooltip"));
    actionAbout->setText(tr("About"));
    actionAbout->setToolTip(tr("About tooltip"));
}

void MainWindow::changeLanguageEN()
{
    changeLanguage(English);
}

void MainWindow::changeLanguageRU()
{
    changeLanguage(Russian);
}

void MainWindow::changeLanguage(MainWindow::Language language)
{
    // All three translators are removed first. Otherwise, switching from Russian to English would
    // leave Qt's Russian catalogues installed, since English installs only the program's own
    // catalogue.
    QCoreApplication::removeTranslator(&appTranslator);
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::removeTranslator(&qtHelpTranslator);

    // A failed load leaves its translator empty (load discards the old catalogue first):
    // the source texts show.
    if (language == English) {
        (void)appTranslator.load(QStringLiteral(":/translations/velmora_en.qm"));
        QCoreApplication::installTranslator(&appTranslator);
    } else {
        (void)qtTranslator.load(QStringLiteral(":/translations/qt_ru.qm"));
        (void)qtHelpTranslator.load(QStringLiteral(":/translations/qt_help_ru.qm"));
        (void)appTranslator.load(QStringLiteral(":/translations/velmora_ru.qm"));
        QCoreApplication::installTranslator(&qtTranslator);
        QCoreApplication::installTranslator(&qtHelpTranslator);
        QCoreApplication::installTranslator(&appTranslator);
    }

    // Order after installing: the form, then the window's own actions, then the signal that each
    // script action from addLekaloScript answers with retranslateUI.
    ui->retranslateUi(this);
    retranslateActions();
    emit retranslateSignal();

    // The help command reads the language from the default locale.
    QLocale::setDefault(QLocale(language == English ? QLocale::English : QLocale::Russian,
                                QLocale::AnyTerritory));
    // An open help window follows the language.
    if (helpWindow && helpWindow->isVisible())
        helpWindow->showPage(QUrl::fromLocalFile(helpFilePath()));
}

void MainWindow::changeEvent(QEvent *event)
{
    // Installing a translator elsewhere (another window, a test) retitles this one too.
    if (event->type() == QEvent::LanguageChange && actionAbout) {
        // installTranslator sends LanguageChange to the widgets, so during changeLanguage this
        // repeats the retranslation done there. The actionAbout check skips events that arrive
        // while that pointer is still null.
        ui->retranslateUi(this);
        retranslateActions();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::loadResourceScripts()
{
    // Each catalogue script becomes at most one menu entry, in the catalogue's order.
    for (const QByteArray &script : modelcatalog::resourceScripts())
        addLekaloScript(script);
}

void MainWindow::addLekaloScript(const QByteArray &script)
{
    // The script names its own place in the menu; a pattern made for the moment reads it.
    QString menuPath;
    {
        // A throwaway pattern object exists only for this block, long enough to read menuPath. It
        // is destroyed at the closing brace.
        lxLekaloLua probe(script, this);
        menuPath = probe.menuPath();
    }
    lxAction *action = addScriptAction(ui->menuSelect_model, menuPath, script, this);
    // With no action returned, the script is not offered and gets no connections.
    if (!action)
        return;
    // Script entries take their text from the translation catalogue, so they must follow each
    // language switch through retranslateSignal.
    connect(this, &MainWindow::retranslateSignal, action, &lxAction::retranslateUI);
    connect(action, &lxAction::namedTriggeredBuff, this, &MainWindow::on_actLUA_triggered);
}

void MainWindow::openLekalo(lxLekalo *lekalo)
{
    if (!lekalo)
        return;
    // Only a result of 1 from the settings opens a tab. Any other result discards the pattern with
    // deleteLater, because it was created with the window as parent and would otherwise stay
    // alive.
    if (lekalo->showSettings(this) == 1) {
        ui->tabWidget->addLekalo(lekalo);
        actionShow_options->setEnabled(true);
        actionPrint->setEnabled(true);
        // A first tab enables all three pattern commands.
        actionFitToWindow->setEnabled(true);
    } else {
        lekalo->deleteLater();
    }
}

QString MainWindow::flaredSkirtName(int kind)
{
    // Kind 3 and any other unlisted value give an empty name.
    switch (kind) {
    case 0:
        return tr("Skirt sun");
    case 1:
        return tr("Skirt halfsun");
    case 2:
        return tr("Skirt bell");
    case 4:
        return tr("Skirt middle bell");
    case 5:
        return tr("Skirt low bell");
    default:
        return QString();
    }
}

void MainWindow::on_actLUA_triggered(const QString &, const QByteArray *script)
{
    // A null script (an action whose script was never set) opens nothing. Otherwise a new pattern
    // is built from the action's script bytes.
    if (script)
        openLekalo(new lxLekaloLua(*script, this));
}

void MainWindow::on_actionPrint_triggered()
{
    lxLekaloView *view = ui->tabWidget->currentLekaloView();
    if (!view)
        return;
    // A modal dialog on the stack: the view is handed over before exec, and the dialog is gone
    // when this method returns.
    SewingPrintDialog dialog(this);
    dialog.setView(view);
    dialog.exec();
}

void MainWindow::on_actionAbout_triggered()
{
    aboutProgramm about(this);
    about.exec();
}

QString MainWindow::helpFilePath()
{
    // The language comes from the default locale that changeLanguage sets. Any language other than
    // English gets the Russian page.
    return helpFilePath(QCoreApplication::applicationDirPath(),
                        QLocale().language() == QLocale::English);
}

QString MainWindow::helpFilePath(const QString &appDir, bool english)
{
    // For example, appDir /opt/o/bin with english true gives /opt/o/bin/help/en/help-index.html.
    const QString page = (english ? QStringLiteral("en") : QStringLiteral("ru"))
                         + QStringLiteral("/help-index.html");
    const QString beside = appDir + QStringLiteral("/help/") + page;
#ifdef ORVANTA_INSTALLED_HELP
    // An installed program keeps its help in the data folder (e.g. ../share/orvanta/help).
    if (!QFileInfo::exists(beside)) {
        // With the folder "../share/orvanta/help", the path
        // /opt/o/bin/../share/orvanta/help/en/help-index.html is cleaned to
        // /opt/o/share/orvanta/help/en/help-index.html.
        const QString installed = QDir::cleanPath(appDir + QLatin1Char('/')
                                                  + QStringLiteral(ORVANTA_INSTALLED_HELP)
                                                  + QLatin1Char('/') + page);
        // If neither file exists, the path beside the program is returned anyway.
        if (QFileInfo::exists(installed))
            return installed;
    }
#endif
    // Not checked further: the desktop reports a missing file itself.
    return beside;
}

void MainWindow::showHelp(const QString &topic)
{
    Q_UNUSED(topic);   // every topic opens the index page
    // The path is computed on each call, so the current language is used every time.
    const QUrl page = QUrl::fromLocalFile(helpFilePath());
    // Without a browser the page opens in the program's own help window.
    QPointer<MainWindow> self(this);
    if (!urlopener::open(page, [self, page] {
            if (self)
                self->showHelpWindow(page);
        })) {
        // When open returns false, the page goes straight to the program's own help window.
        showHelpWindow(page);
        return;
    }
    // After a successful hand-off, the program's active window, if any, is raised.
    if (QWidget *active = QApplication::activeWindow())
        active->raise();
}

void MainWindow::showHelpWindow(const QUrl &page)
{
    // The help window is created once, on first use, with the main window as parent. Later calls
    // reuse it, and showPage resets its page and history.
    if (!helpWindow)
        helpWindow = new lxHelpWindow(this);
    helpWindow->showPage(page);
    // Show, raise and activate together bring an already open window forward even when it sits
    // behind others.
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void MainWindow::showHelp()
{
    showHelp(QString());
}

void MainWindow::on_btnshowHelp()
{
    showHelp(QString());
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    // F1 and the Help key act on release. The event is accepted here and not passed to the base
    // class.
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Help) {
        showHelp(QString());
        event->accept();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::on_lekaloTab_closed(int index)
{
    Q_UNUSED(index);
    // The closing tab is still counted: fewer than two means it was the last one.
    if (ui->tabWidget->count() < 2) {
        actionShow_options->setEnabled(false);
        actionPrint->setEnabled(false);
        actionFitToWindow->setEnabled(false);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The tab widget is closed first, so its own close handling runs. The window then always
    // accepts, so closing is never refused here.
    ui->tabWidget->close();
    event->accept();
}

namespace {
// A flared skirt of that kind, named as its menu entry names it.
lxLekalo *flaredSkirt(MainWindow *window, int kind)
{
    // The skirt gets the window as parent. The kind is set before the name, which is looked up
    // from the same kind.
    auto *skirt = new LXskirtKlesh(window);
    skirt->setKind(kind);
    skirt->setName(MainWindow::flaredSkirtName(kind));
    return skirt;
}
} // namespace

void MainWindow::on_act_Skirt_half_triggered()
{
    // Kind 1 is the half-sun skirt in flaredSkirtName.
    openLekalo(flaredSkirt(this, 1));
}
void MainWindow::on_act_Skirt_sun_triggered()
{
    // Kind 0 is the sun skirt.
    openLekalo(flaredSkirt(this, 0));
}
void MainWindow::on_act_Skirt_kolokol_triggered()
{
    // Kind 2 is the bell skirt.
    openLekalo(flaredSkirt(this, 2));
}
void MainWindow::on_act_MediumBell_triggered()
{
    // Kind 4; the constructor hides this menu entry.
    openLekalo(flaredSkirt(this, 4));
}
void MainWindow::on_act_SmallBell_triggered()
{
    // Kind 5; the constructor hides this menu entry as well.
    openLekalo(flaredSkirt(this, 5));
}
void MainWindow::on_action_simpleskirt_triggered()
{
    // The remaining entries each create one fixed pattern class with the window as parent. Like
    // the skirts, each goes through openLekalo, so a cancelled settings dialog discards it.
    openLekalo(new LXskirt(this));
}
void MainWindow::on_actionTrikotaz_triggered()
{
    openLekalo(new lxPlatyeTrikotaz(this));
}
void MainWindow::on_action_triRukav_triggered()
{
    openLekalo(new lxTriRukav(this));
}
void MainWindow::on_action_Bruki_triggered()
{
    openLekalo(new lxBruki(this));
}
void MainWindow::on_action_manBruki_triggered()
{
    openLekalo(new lxManBruki(this));
}
void MainWindow::on_action_Platye_triggered()
{
    openLekalo(new LXplatye(this));
}
void MainWindow::on_vtrukav_triggered()
{
    openLekalo(new lxVtachnoyRukav(this));
}
