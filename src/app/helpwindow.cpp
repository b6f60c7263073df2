// Orvanta: the program's own help window, for when the desktop cannot open the help pages.
#include "app/helpwindow.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

// Qt::Window makes this a separate top-level window even when it has a parent. The parent still
// owns it and deletes it along with itself.
lxHelpWindow::lxHelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , textBrowser(new QTextBrowser(this))
    , backButton(new QToolButton(this))
    , forwardButton(new QToolButton(this))
    , homeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("lxHelpWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/programmicons/Icons/logo-proba-16-16.png")));
    resize(760, 640);

    backButton->setObjectName(QStringLiteral("helpBack"));
    backButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    forwardButton->setObjectName(QStringLiteral("helpForward"));
    forwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    homeButton->setObjectName(QStringLiteral("helpHome"));
    homeButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    for (QToolButton *button : {backButton, forwardButton, homeButton})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Back and Forward start disabled because no page has been seen yet. The backwardAvailable and
    // forwardAvailable connections below then enable and disable them as the browser's history
    // changes.
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);

    textBrowser->setObjectName(QStringLiteral("helpBrowser"));
    // Pages of the help open here; web addresses go to the desktop's browser, if there is one.
    textBrowser->setOpenLinks(true);
    textBrowser->setOpenExternalLinks(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addWidget(homeButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(textBrowser);

    // Escape closes the window, as it closes the program's dialogs.
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(backButton, &QToolButton::clicked, textBrowser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, textBrowser, &QTextBrowser::forward);
    connect(homeButton, &QToolButton::clicked, this, &lxHelpWindow::goHome);
    connect(textBrowser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(textBrowser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    // Sets the texts once for the current language. changeEvent repeats this on every later
    // LanguageChange.
    retranslate();
}

void lxHelpWindow::showPage(const QUrl &page)
{
    // home is stored even when the file turns out to be missing, so Contents later tries the same
    // page again.
    home = page;
    const QString file = page.toLocalFile();
    // Only local files are checked. For a URL that is not a file, toLocalFile returns an empty
    // string, so the page goes straight to setSource.
    if (!file.isEmpty() && !QFileInfo::exists(file)) {
        // A broken installation: say so in the window rather than show an empty page.
        textBrowser->setHtml(QStringLiteral("<p>%1</p>").arg(
            tr("The help page %1 was not found.").arg(file.toHtmlEscaped())));
    } else {
        textBrowser->setSource(page, QTextDocument::HtmlResource);
    }
    // History is cleared after loading, so the newly shown page is the start of history. Back and
    // Forward become disabled after every showPage, including one triggered by a language switch.
    textBrowser->clearHistory();
}

void lxHelpWindow::goHome()
{
    // Before the first showPage, home is an empty, invalid QUrl and the Contents button does
    // nothing.
    if (home.isValid())
        textBrowser->setSource(home, QTextDocument::HtmlResource);
}

void lxHelpWindow::retranslate()
{
    setWindowTitle(tr("Orvanta help"));
    backButton->setText(tr("Back"));
    forwardButton->setText(tr("Forward"));
    homeButton->setText(tr("Contents"));
}

void lxHelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still receives the event after the texts are reset.
    QWidget::changeEvent(event);
}
