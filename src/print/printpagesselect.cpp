// Orvanta: the grid of page pictures in the print dialog, where pages are chosen.
#include "print/printpagesselect.h"

#include "print/pagemark.h"
#include "print/printpreviewpage.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrinter>

PrintPagesSelect::PrintPagesSelect(QWidget *parent)
    : QWidget(parent)
{
}

// Only the pointer is stored; the new paper shows in the preview only after the next rebuildPages.
void PrintPagesSelect::setPrinter(QPrinter *p)
{
    printer = p;
}

// The scene is read once, here. A scene the view takes later is not seen until setView is called
// again.
void PrintPagesSelect::setView(QGraphicsView *v)
{
    view = v;
    viewScene = v ? v->scene() : nullptr;
}

void PrintPagesSelect::rebuildPages()
{
    // The old pictures are deleted and the grid emptied before the early return, so with no
    // printer or no scene the widget is left blank and asks for no room.
    qDeleteAll(pageList);
    pageList.clear();
    grid = PageGrid();
    if (!printer || !viewScene) {
        setMinimumSize(0, 0);
        update();
        return;
    }

    setUpdatesEnabled(false);
    // An invalid printer still gets a grid, built from PageGrid's fallback paper and page sizes,
    // so a preview is shown anyway.
    grid = printer->isValid() ? PageGrid::forLayout(viewScene->itemsBoundingRect(), printer->pageLayout())
                              : PageGrid(viewScene->itemsBoundingRect(), PageGrid::fallbackPaper, PageGrid::fallbackPage);
    // Tiles are cut to whole pixels so that neighbours touch without gaps or overlap. For example,
    // a tile of 120.7 x 170.4 px becomes 120 x 170, and column 2 starts at x 240.
    const QSize tile(int(grid.tileSize().width()), int(grid.tileSize().height()));   // whole px, touching
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            auto *page = new PrintPreviewPage(this, viewScene, grid, column, row);
            page->setGeometry(QRect(QPoint(column * tile.width(), row * tile.height()), tile));
            page->show();
            PageMark *mark = page->mark();
            // Links run both ways through this widget. A Shift-click on one page reaches every
            // page through pageCheckChanged, and a mark moving on one page is relayed through
            // markPositionChanging to every mark.
            connect(this, &PrintPagesSelect::setMarksCount, mark, &PageMark::setMarksCount);
            connect(this, &PrintPagesSelect::on_marksView_changed, mark, &PageMark::on_marksView_changed);
            connect(page, &PrintPreviewPage::checkChanged, this, &PrintPagesSelect::on_checkState_changed);
            connect(this, &PrintPagesSelect::pageCheckChanged, page, &PrintPreviewPage::setPageChecked);
            connect(mark, &PageMark::movingToPosition, this, &PrintPagesSelect::_proxyMarkPosChanging);
            connect(this, &PrintPagesSelect::markPositionChanging, mark, &PageMark::positionMove);
            connect(page, &PrintPreviewPage::checkToggled, this, &PrintPagesSelect::checksChanged);
            pageList.append(page);
        }
    }
    // The minimum size covers the whole grid of tiles, so every page picture gets room.
    setMinimumSize(grid.columns() * tile.width(), grid.rows() * tile.height());
    emit setMarksCount(QSize(grid.columns(), grid.rows()));
    setUpdatesEnabled(true);
    updateGeometry();
    update();
    // The marks were created after the last setMarksVisible, so they are told the current
    // visibility here.
    emit on_marksView_changed(marksShown);
}

void PrintPagesSelect::setMarksVisible(bool visible)
{
    marksShown = visible;
    emit on_marksView_changed(visible);
}

QVector<Sheet> PrintPagesSelect::checkedSheets() const
{
    QVector<Sheet> sheets;
    // pageList is filled row by row, so the sheets come out in reading order.
    for (const PrintPreviewPage *page : pageList)
        if (page->isChecked())
            sheets.append(page->sheet());
    return sheets;
}

void PrintPagesSelect::on_checkState_changed(Qt::CheckState state)
{
    emit pageCheckChanged(state);
}

void PrintPagesSelect::_proxyMarkPosChanging(QPointF topLeft)
{
    emit markPositionChanging(topLeft);
}
