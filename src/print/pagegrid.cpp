// Orvanta: cutting a pattern's scene into page-sized windows for printing at full scale.
#include "print/pagegrid.h"

#include <cmath>

namespace {

// How many steps of length step, starting at from, begin before to. A broken length
// (not finite, not positive) or more than PageGrid::maxPages steps gives 0.
int stepsBefore(qreal from, qreal to, qreal step)
{
    if (!std::isfinite(from) || !std::isfinite(to) || !(step > 0) || !std::isfinite(step))
        return 0;
    int n = 0;
    while (from + n * step < to) {
        if (++n > PageGrid::maxPages)
            return 0;
    }
    return n;
}

} // namespace

PageGrid::PageGrid(const QRectF &sceneRect, const QSizeF &paperSize, const QSizeF &pageSize)
    : scene(sceneRect), paper(paperSize), page(pageSize)
{
    cols = stepsBefore(scene.x(), scene.right(), page.width());
    rowCount = stepsBefore(scene.y(), scene.bottom(), page.height());
    if (cols == 0 || rowCount == 0 || cols * rowCount > maxPages)
        cols = rowCount = 0;
}

PageGrid PageGrid::forLayout(const QRectF &sceneRect, const QPageLayout &layout)
{
    const QSizeF paperMm = layout.isValid() ? layout.fullRect(QPageLayout::Millimeter).size() : QSizeF();
    if (paperMm.isEmpty())
        return PageGrid(sceneRect, fallbackPaper, fallbackPage);
    const QSizeF pageMm(paperMm.width() - 2 * marginMm, paperMm.height() - 2 * marginMm);
    return PageGrid(sceneRect, paperMm, pageMm);
}

QPageLayout PageGrid::withMargins(const QPageLayout &layout)
{
    QPageLayout result(layout.pageSize(), layout.orientation(),
                       QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    return result;
}

QRectF PageGrid::window(int column, int row) const
{
    return QRectF(scene.x() + column * page.width(), scene.y() + row * page.height(),
                  page.width(), page.height());
}

QSizeF PageGrid::tileSize() const
{
    const float r = float(paper.width()) / float(paper.height());
    return r > 1 ? QSizeF(200, 200 / r) : QSizeF(200 * r, 200);
}

QSizeF PageGrid::paperPictureSize() const
{
    const float r = float(paper.width()) / float(paper.height());
    return r > 1 ? QSizeF(180, 180 / r) : QSizeF(180 * r, 180);
}

QSize PageGrid::areaSize() const
{
    const QSizeF picture = paperPictureSize();
    return QSize(int(picture.width() * page.width() / paper.width()),
                 int(picture.height() * page.height() / paper.height()));
}

QSizeF PageGrid::markListSize() const
{
    return QSizeF((markCellMm + markGapMm) * cols - markGapMm,
                  (markCellMm + markGapMm) * rowCount - markGapMm);
}
