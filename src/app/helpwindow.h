// Orvanta: the program's own help window, for when the desktop cannot open the help pages.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// A top-level window with the help page in a text browser: links within the help work,
// links to web pages go to the desktop; Back, Forward and Home move through the pages seen.
class lxHelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit lxHelpWindow(QWidget *parent = nullptr);

    // Shows page (a local file) as the home page, forgetting the pages seen before.
    void showPage(const QUrl &page);
    QUrl homePage() const { return home; }
    QTextBrowser *browser() const { return textBrowser; }
    // Back to the home page (the Contents button).
    void goHome();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QTextBrowser *textBrowser;
    QToolButton *backButton;
    QToolButton *forwardButton;
    QToolButton *homeButton;
    QUrl home;
};
