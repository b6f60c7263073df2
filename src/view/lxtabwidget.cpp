// Orvanta: the tabs of the main window, one pattern view each.
#include "view/lxtabwidget.h"

#include "pattern/lxlekalo.h"
#include "view/lxlekaloview.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

namespace {
lxLekaloView *asLekaloView(QWidget *page)
{
    if (!page || page->objectName() != QLatin1String(lxLekaloView::pageName))
        return nullptr;
    return qobject_cast<lxLekaloView *>(page);
}
} // namespace

lxTabWidget::lxTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::tabCloseRequested, this, &lxTabWidget::on_tabCloseRequested);
}

int lxTabWidget::addLekalo(lxLekalo *lekalo)
{
    auto *view = new lxLekaloView(this, lekalo);
    const int index = addTab(view, view->icon(), view->title());
    setCurrentIndex(index);
    // Let the layout give the view its final size inside the tab before fitting;
    // user input waits, so nothing can close the tab under our feet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    view->fitLekalo();
    return index;
}

lxLekaloView *lxTabWidget::currentLekaloView() const
{
    return asLekaloView(currentWidget());
}

lxLekalo *lxTabWidget::currentLekalo() const
{
    lxLekaloView *view = currentLekaloView();
    return view ? view->lekalo() : nullptr;
}

PatternScene *lxTabWidget::currentScene() const
{
    lxLekaloView *view = currentLekaloView();
    return view ? view->scene() : nullptr;
}

void lxTabWidget::on_showSettings_clicked()
{
    QPointer<lxLekaloView> view = currentLekaloView();
    if (!view)
        return;
    // A cancelled dialog leaves the title alone, even if its size list was changed.
    if (!view->on_showSettings_clicked())
        return;
    // The modal dialog runs an event loop: look the view up again afterwards.
    const int index = view ? indexOf(view) : -1;
    if (index >= 0)
        setTabText(index, view->title());
}

void lxTabWidget::on_tabCloseRequested(int index)
{
    // The tab goes away when its page is destroyed.
    lxLekaloView *view = asLekaloView(widget(index));
    if (!view)
        return;
    view->close();
    view->deleteLater();
}

void lxTabWidget::closeEvent(QCloseEvent *event)
{
    while (count() > 0) {
        on_tabCloseRequested(0);
        removeTab(0);
    }
    QTabWidget::closeEvent(event);
}
