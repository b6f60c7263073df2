// Orvanta: prints the sheets of a page grid at full scale, to a printer or a PDF file.
// Widget-free: the print dialog and command-line export print through it.
#pragma once

#include "print/pagegrid.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class QGraphicsScene;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

// One sheet to print: a window of the grid and where its mark list lies.
struct Sheet
{
    int column = 0;
    int row = 0;
    bool marks = true;
    QPointF markCentre;   // mm from the printable area's top-left corner
};

class SheetPrinter
{
public:
    // Told the number of sheets printed so far after each one; returning false stops
    // printing there (the sheets already printed stay, the output is closed properly).
    using Progress = std::function<bool(int printed)>;
    // Called on the PDF writer before the first page: title, creator, metadata.
    using PdfSetup = std::function<void(QPdfWriter &)>;

    // The grid of scene's items on paper of layout's size and orientation (margins are
    // always PageGrid::marginMm). scene is not owned and may be null (no sheets).
    SheetPrinter(QGraphicsScene *scene, const QPageLayout &layout);

    const PageGrid &grid() const { return pageGrid; }
    // Every sheet, row by row, each with its mark list where it covers the least of the
    // pattern (markPlace), or none.
    QVector<Sheet> allSheets(bool marks) const;

    // A printer's scale error undone: every sheet is stretched by scale (across, down)
    // about anchor (mm from the printable area's corner; by default its centre, which keeps
    // a stretched sheet clear of the paper's edges) before it goes out. (1, 1), the default,
    // prints as it is; a broken factor (not finite, not positive) counts as 1.
    void setCorrection(const QSizeF &scale, std::optional<QPointF> anchor = std::nullopt);
    QSizeF correction() const { return stretch; }

    // Prints sheets on device, which takes the paper of this printer's layout in full-page
    // mode. Returns the number of sheets printed, or -1 if device could not be opened.
    int print(QPagedPaintDevice *device, const QVector<Sheet> &sheets, const Progress &progress = {}) const;
    // Writes sheets as a PDF file, replacing fileName only once the file is complete
    // (a stopped run keeps the sheets printed so far). No sheets: no file, result 0.
    // Returns the number of sheets written, or -1 with a reason in *error.
    int writePdf(const QString &fileName, const QVector<Sheet> &sheets, const Progress &progress = {},
                 QString *error = nullptr, const PdfSetup &setup = {}) const;

    // The resolution text items are laid out for. A device printed on must have it too:
    // fonts are sized for the device, while the layout keeps the screen's positions, so at
    // another resolution text comes out larger or smaller than the scene shows it.
    // (QPrinter::ScreenResolution has it.)
    static int textLayoutDpi();

    // Paints one sheet. painter works in millimetres with its origin at the printable
    // area's top-left corner: the scene window 1:1, the joining edges toward neighbouring
    // sheets and, if wanted, the mark list.
    static void renderSheet(QPainter *painter, QGraphicsScene *scene, const PageGrid &grid, const Sheet &sheet);
    // The mark list alone: columns x rows cells of 20 mm, the sheet's own cell filled.
    static void paintMarkList(QPainter *painter, const PageGrid &grid, const Sheet &sheet);

    // Where the mark list of sheet (column, row) starts, as its centre in mm from the
    // printable area's corner: of the four corners and four edge middles of the printable
    // area (markInsetMm inside it), the place where the list covers the least of the
    // pattern's lines and texts (counted as inked 2 x 2 mm cells), and among equals has the
    // least within markClearanceMm around it; on a tie the first of top-left, top-right, bottom-left,
    // bottom-right, then top, bottom, left and right middle. A mark list wider (higher)
    // than the page is centred across (down) it.
    static QPointF markPlace(QGraphicsScene *scene, const PageGrid &grid, int column, int row);
    // The mark list keeps this far from the printable area's edges, where the joining
    // edges lie.
    static constexpr qreal markInsetMm = 3;
    static constexpr qreal markClearanceMm = 2;

private:
    QGraphicsScene *scene;
    QPageLayout layout;
    PageGrid pageGrid;
    QSizeF stretch{1, 1};
    std::optional<QPointF> stretchAnchor;
};
