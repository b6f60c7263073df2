// Orvanta: the main window: model menus, pattern tabs, language, help.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

namespace Ui {
class MainWindow;
}
class QAction;
class QMenu;
class QUrl;
class lxHelpWindow;
class lxLekalo;
class lxTabWidget;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum Language { Russian, English };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Adds one scripted model to the model menu.
    void addLekaloScript(const QByteArray &script);

    lxTabWidget *tabWidget() const;
    // The help page for the default locale's language: <application dir>/help/{ru,en}/help-index.html.
    static QString helpFilePath();
    // The same for a given application folder: beside the executable, or for an installed
    // program its data folder when only that one has the page.
    static QString helpFilePath(const QString &appDir, bool english);

    // The name of a flared skirt of the given kind (0 sun, 1 half sun, 2 bell, 4 middle bell,
    // 5 low bell), translated in this window's context; empty for an unknown kind.
    static QString flaredSkirtName(int kind);

    // Handlers connected explicitly with function-pointer connects. They are plain members,
    // not slots, so that automatic connection by object name does not look for objects
    // called "actLUA", "actionPrint", "actionAbout" or "lekaloTab".
    void on_actLUA_triggered(const QString &name, const QByteArray *script);
    void on_actionPrint_triggered();
    void on_actionAbout_triggered();
    void on_lekaloTab_closed(int index);

signals:
    // Emitted after every language change, once the window's own texts are set.
    void retranslateSignal();

public slots:
    void changeLanguageEN();
    void changeLanguageRU();
    void changeLanguage(MainWindow::Language language);

    void showHelp(const QString &topic);
    void showHelp();
    void on_btnshowHelp();

    // Model menu entries, connected by object name.
    void on_act_Skirt_half_triggered();
    void on_act_Skirt_sun_triggered();
    void on_act_Skirt_kolokol_triggered();
    void on_act_MediumBell_triggered();
    void on_act_SmallBell_triggered();
    void on_action_simpleskirt_triggered();
    void on_actionTrikotaz_triggered();
    void on_action_Platye_triggered();
    void on_vtrukav_triggered();
    void on_action_triRukav_triggered();
    void on_action_Bruki_triggered();
    void on_action_manBruki_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TestMainWindow;   // opens test patterns through openLekalo

    // Runs the pattern's dialog; an accepted pattern becomes a new tab, a rejected one is
    // released later.
    void openLekalo(lxLekalo *lekalo);
    void createActions();
    void retranslateActions();
    void loadResourceScripts();
    // The program's own help window, for a desktop that cannot open the page.
    void showHelpWindow(const QUrl &page);

    QTranslator appTranslator;
    QTranslator qtTranslator;
    QTranslator qtHelpTranslator;
    Ui::MainWindow *ui;
    QAction *actionShow_options = nullptr;
    QAction *actionPrint = nullptr;
    QAction *actionFitToWindow = nullptr;
    QAction *actRusLanguage = nullptr;
    QAction *actEngLanguage = nullptr;
    QMenu *languageMenu = nullptr;
    QAction *actionShow_Help = nullptr;
    QAction *actionAbout = nullptr;
    QMenu *helpMenu = nullptr;
    QPointer<lxHelpWindow> helpWindow;
};
