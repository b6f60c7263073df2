// Orvanta: cutting a pattern's scene into page-sized windows for printing at full scale.
#include "print/pagegrid.h"

#include <QtGlobal>

#include <cmath>

namespace {

// How many steps of length step, starting at from, begin before to. A broken length
// (not finite, not positive) or more than PageGrid::maxPages steps gives 0.
int stepsBefore(qreal from, qreal to, qreal step)
{
    // A NaN step fails `step > 0` as well, so any broken length gives 0 before the loop runs.
    if (!std::isfinite(from) || !std::isfinite(to) || !(step > 0) || !std::isfinite(step))
        return 0;
    int n = 0;
    // Counts the steps whose start lies left of `to`: from 0 to 400 with step 195 starts at 0, 195
    // and 390, giving 3; a span of exactly 390 gives 2, and an empty span (to <= from) gives 0.
    while (from + n * step < to) {
        // The bail-out bounds the loop when the step is tiny against the span, and turns a far-off
        // item into 0 steps rather than a huge count.
        if (++n > PageGrid::maxPages)
            return 0;
    }
    return n;
}

} // namespace

PageGrid::PageGrid(const QRectF &sceneRect, const QSizeF &paperSize, const QSizeF &pageSize)
    : scene(sceneRect), paper(paperSize), page(pageSize)
{
    // right() and bottom() are checked too, because x + width can be infinite even when both parts
    // are finite.
    const bool finite = std::isfinite(scene.x()) && std::isfinite(scene.y()) && std::isfinite(scene.width())
        && std::isfinite(scene.height()) && std::isfinite(scene.right()) && std::isfinite(scene.bottom());
    if (!finite) {
        why = Problem::NotFinite;
        return;
    }
    cols = stepsBefore(scene.x(), scene.right(), page.width());
    rowCount = stepsBefore(scene.y(), scene.bottom(), page.height());
    // A side that needs more than maxPages windows counts as none.
    const bool tooLong = (cols == 0 && scene.width() > 0) || (rowCount == 0 && scene.height() > 0);
    // Each side is at most maxPages here, so the product cannot overflow; 40 columns by 40 rows is
    // 1600, over the limit. An empty scene or a page with no positive side empties the grid but
    // keeps Problem::None.
    if (cols == 0 || rowCount == 0 || cols * rowCount > maxPages) {
        if (page.width() > 0 && page.height() > 0 && (tooLong || cols * rowCount > maxPages))
            why = Problem::TooManySheets;
        // Both are zeroed so that count(), isEmpty() and window(index) all see an empty grid.
        cols = rowCount = 0;
    }
}

const char *PageGrid::problemText(Problem problem)
{
    switch (problem) {
    case Problem::None:
        break;
    case Problem::NotFinite:
        return QT_TRANSLATE_NOOP("PageGrid", "The pattern cannot be printed: its size is not a finite number "
                                             "(a point of the pattern lies at infinity).");
    case Problem::TooManySheets:
        return QT_TRANSLATE_NOOP("PageGrid", "The pattern cannot be printed: it needs more than 1000 sheets "
                                             "of this paper (a point of the pattern lies very far away).");
    }
    // Problem::None ends here, giving the empty string.
    return "";
}

PageGrid PageGrid::forLayout(const QRectF &sceneRect, const QPageLayout &layout)
{
    // fullRect is the whole sheet: the layout's own margins are ignored and replaced by marginMm,
    // so A4 at 210 x 297 gives a page of 170 x 257.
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
    // Windows are not clipped to the scene: the last column and row may reach past its right and
    // bottom edges.
    return QRectF(scene.x() + column * page.width(), scene.y() + row * page.height(),
                  page.width(), page.height());
}

QSizeF PageGrid::tileSize() const
{
    const float r = float(paper.width()) / float(paper.height());
    // A4 portrait has r of about 0.707, so the tile is about 141.4 x 200 px.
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
    // For A4 portrait the paper picture is about 127.3 x 180 px, so the area is 103 x 155 px after
    // truncation.
    return QSize(int(picture.width() * page.width() / paper.width()),
                 int(picture.height() * page.height() / paper.height()));
}

QSizeF PageGrid::markListSize() const
{
    // Three columns give 3 x 22 - 2 = 64 mm: a gap only between cells, not after the last.
    return QSizeF((markCellMm + markGapMm) * cols - markGapMm,
                  (markCellMm + markGapMm) * rowCount - markGapMm);
}
