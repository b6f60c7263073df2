// Orvanta: cutting a pattern's scene into page-sized windows for printing at full scale.
// Widget-free: the print dialog and command-line export share it.
#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Lengths are millimetres (one scene unit is one millimetre) unless a name says px.
class PageGrid
{
public:
    // Every sheet keeps this much paper blank on each side.
    static constexpr qreal marginMm = 20;
    // Paper and page when no usable paper size is known.
    static constexpr QSizeF fallbackPaper{200, 287};
    static constexpr QSizeF fallbackPage{195, 282};
    // More windows than this would be a broken scene, not a pattern: the grid stays empty.
    static constexpr int maxPages = 1000;
    // A single sheet longer than this on a side is more than PDF viewers accept (200 inches).
    static constexpr qreal maxSheetSideMm = 5080;
    // Cells of the printed mark list and the gap between them.
    static constexpr qreal markCellMm = 20;
    static constexpr qreal markGapMm = 2;

    // Why a scene gives no sheets.
    enum class Problem {
        None,            // it gives sheets (or there is nothing to print)
        NotFinite,       // the scene's extent is infinite or not a number
        TooManySheets,   // more than maxPages windows: some item lies far away
    };

    PageGrid() = default;
    // Windows of page size over sceneRect: columns step from its left edge by the page width
    // while they start left of its right edge, rows likewise downwards.
    PageGrid(const QRectF &sceneRect, const QSizeF &paper, const QSizeF &page);
    // The grid for a paper size and orientation, with marginMm on every side.
    static PageGrid forLayout(const QRectF &sceneRect, const QPageLayout &layout);
    // layout's paper and orientation with marginMm on every side, in millimetres.
    static QPageLayout withMargins(const QPageLayout &layout);

    QRectF sceneRect() const { return scene; }
    QSizeF paperSize() const { return paper; }
    QSizeF pageSize() const { return page; }
    int columns() const { return cols; }
    int rows() const { return rowCount; }
    int count() const { return cols * rowCount; }
    bool isEmpty() const { return count() == 0; }
    Problem problem() const { return why; }
    // The reason a user is told, in English; translatable in the context "PageGrid".
    // Empty for Problem::None.
    static const char *problemText(Problem problem);
    // The scene rectangle printed on sheet (column, row); index counts row by row.
    QRectF window(int column, int row) const;
    QRectF window(int index) const { return cols ? window(index % cols, index / cols) : QRectF(); }

    // Preview tile geometry in px, from the paper's aspect ratio r = width / height:
    // the tile is 200 px along the paper's longer side, the paper picture 180 px, and the
    // printable area is the paper picture scaled by page / paper, truncated to whole px.
    QSizeF tileSize() const;
    QSizeF paperPictureSize() const;
    QSize areaSize() const;

    // Outer size of the printed mark list: columns x rows cells with gaps between them.
    QSizeF markListSize() const;

private:
    QRectF scene;
    QSizeF paper = fallbackPaper;
    QSizeF page = fallbackPage;
    int cols = 0;
    int rowCount = 0;
    Problem why = Problem::None;
};
