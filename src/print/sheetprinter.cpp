// Orvanta: prints the sheets of a page grid at full scale, to a printer or a PDF file.
#include "print/sheetprinter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStyleOptionGraphicsItem>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtMath>

#include <algorithm>
#include <numeric>
#include <cmath>

namespace {

// Joining edges: dashed, 1 mm wide, ending flush with the page corners.
QPen joiningEdgePen()
{
    QPen pen(Qt::black, 1.0, Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

int SheetPrinter::textLayoutDpi()
{
    // Text items lay out with the screen's resolution; that is what qt_defaultDpi() gives.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

SheetPrinter::SheetPrinter(QGraphicsScene *scene, const QPageLayout &layout)
    : scene(scene), layout(PageGrid::withMargins(layout)),
      pageGrid(PageGrid::forLayout(scene ? scene->itemsBoundingRect() : QRectF(), layout))
{
}

QVector<Sheet> SheetPrinter::allSheets(bool marks) const
{
    QVector<Sheet> sheets;
    const QPointF centre(pageGrid.pageSize().width() / 2, pageGrid.pageSize().height() / 2);
    for (int row = 0; row < pageGrid.rows(); ++row)
        for (int column = 0; column < pageGrid.columns(); ++column)
            sheets.append(Sheet{column, row, marks, marks ? markPlace(scene, pageGrid, column, row) : centre});
    return sheets;
}

void SheetPrinter::setCorrection(const QSizeF &scale, std::optional<QPointF> anchor)
{
    const auto sound = [](qreal f) { return std::isfinite(f) && f > 0 ? f : 1.0; };
    stretch = QSizeF(sound(scale.width()), sound(scale.height()));
    stretchAnchor = anchor;
}

QPointF SheetPrinter::markPlace(QGraphicsScene *scene, const PageGrid &grid, int column, int row)
{
    const QSizeF page = grid.pageSize();
    const QSizeF list = grid.markListSize();
    const QPointF centre(page.width() / 2, page.height() / 2);
    if (page.isEmpty() || list.isEmpty())
        return centre;

    // Candidate centres along one axis: near the start, near the end, the middle; a list
    // that does not fit between the insets is centred.
    const auto along = [](qreal length, qreal size) -> QVector<qreal> {
        const qreal first = markInsetMm + size / 2;
        const qreal last = length - markInsetMm - size / 2;
        if (last < first)
            return {length / 2};
        return {first, last, length / 2};
    };
    const QVector<qreal> xs = along(page.width(), list.width());
    const QVector<qreal> ys = along(page.height(), list.height());
    QVector<QPointF> candidates;
    const auto add = [&](int xi, int yi) {
        if (xi < xs.size() && yi < ys.size() && !candidates.contains(QPointF(xs[xi], ys[yi])))
            candidates.append(QPointF(xs[xi], ys[yi]));
    };
    add(0, 0); add(1, 0); add(0, 1); add(1, 1);   // corners
    add(2, 0); add(2, 1); add(0, 2); add(1, 2);   // edge middles
    if (candidates.isEmpty())
        candidates.append(centre);
    if (!scene || candidates.size() == 1)
        return candidates.first();

    // The sheet's window painted coarsely: 2 px per mm sees every line and glyph. The text
    // items are painted once more on their own: covering a label hides what it says.
    constexpr qreal pxPerMm = 2;
    const QRectF window = grid.window(column, row);
    QImage ink(qCeil(page.width() * pxPerMm), qCeil(page.height() * pxPerMm), QImage::Format_Grayscale8);
    ink.fill(Qt::white);
    QImage text = ink;
    {
        QPainter painter(&ink);
        painter.scale(pxPerMm, pxPerMm);
        scene->render(&painter, QRectF(QPointF(0, 0), page), window, Qt::KeepAspectRatio);
    }
    {
        QPainter painter(&text);
        painter.scale(pxPerMm, pxPerMm);
        painter.translate(-window.topLeft());
        for (QGraphicsItem *item : scene->items(window)) {
            if (item->type() != QGraphicsTextItem::Type || !item->isVisible())
                continue;
            painter.save();
            painter.setTransform(item->sceneTransform(), true);
            QStyleOptionGraphicsItem option;
            option.exposedRect = item->boundingRect();
            item->paint(&painter, &option, nullptr);
            painter.restore();
        }
    }
    // Ink is counted in cells of 2 x 2 mm: a line costs its length whatever its width, a
    // text the area its letters fill, and textWeight times that.
    constexpr int cellPx = 4;
    constexpr int textWeight = 4;
    const auto inkIn = [&](const QRectF &mm) {
        const QRect px = QRect(QPoint(qFloor(mm.left() * pxPerMm), qFloor(mm.top() * pxPerMm)),
                               QPoint(qCeil(mm.right() * pxPerMm) - 1, qCeil(mm.bottom() * pxPerMm) - 1))
                                 .intersected(ink.rect());
        if (px.isEmpty())
            return qint64(0);
        const int across = (px.width() + cellPx - 1) / cellPx;
        QVector<int> cells(across * ((px.height() + cellPx - 1) / cellPx), 0);
        for (int y = px.top(); y <= px.bottom(); ++y) {
            const uchar *inkLine = ink.constScanLine(y);
            const uchar *textLine = text.constScanLine(y);
            for (int x = px.left(); x <= px.right(); ++x) {
                int &cell = cells[(y - px.top()) / cellPx * across + (x - px.left()) / cellPx];
                if (textLine[x] < 200)
                    cell = textWeight;
                else if (inkLine[x] < 200 && cell == 0)
                    cell = 1;
            }
        }
        return qint64(std::accumulate(cells.cbegin(), cells.cend(), 0));
    };
    // Ink under the list counts first, ink just around it only between equals.
    const auto score = [&](const QPointF &c) {
        const QRectF under(c - QPointF(list.width() / 2, list.height() / 2), list);
        const qint64 inside = inkIn(under);
        const qint64 around = inkIn(under.adjusted(-markClearanceMm, -markClearanceMm, markClearanceMm, markClearanceMm));
        return qMakePair(inside, around);
    };
    QPointF best = candidates.first();
    QPair<qint64, qint64> least = score(best);
    for (int i = 1; i < candidates.size() && least != qMakePair(qint64(0), qint64(0)); ++i) {
        const QPair<qint64, qint64> s = score(candidates[i]);
        if (s < least) {
            least = s;
            best = candidates[i];
        }
    }
    return best;
}

void SheetPrinter::paintMarkList(QPainter *painter, const PageGrid &grid, const Sheet &sheet)
{
    const qreal step = PageGrid::markCellMm + PageGrid::markGapMm;
    const QSizeF size = grid.markListSize();
    const QPointF corner = sheet.markCentre - QPointF(size.width() / 2, size.height() / 2);
    painter->save();
    painter->setBrush(Qt::NoBrush);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            const QRectF cell(corner.x() + column * step, corner.y() + row * step,
                              PageGrid::markCellMm, PageGrid::markCellMm);
            if (column == sheet.column && row == sheet.row)
                painter->fillRect(cell, Qt::black);
            painter->setPen(QPen(Qt::black, 0.25));
            painter->drawRect(cell);
            // The top edge is heavier so that an upside-down sheet is noticed.
            painter->setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
            painter->drawLine(cell.topLeft(), cell.topRight());
        }
    }
    painter->restore();
}

void SheetPrinter::renderSheet(QPainter *painter, QGraphicsScene *scene, const PageGrid &grid, const Sheet &sheet)
{
    const QSizeF page = grid.pageSize();
    const QRectF target(QPointF(0, 0), page);
    painter->save();
    if (scene)   // window and target have the same size: one millimetre to one millimetre
        scene->render(painter, target, grid.window(sheet.column, sheet.row), Qt::KeepAspectRatio);
    painter->restore();

    painter->save();
    painter->setPen(joiningEdgePen());
    if (sheet.column + 1 < grid.columns())
        painter->drawLine(QPointF(page.width(), 0), QPointF(page.width(), page.height()));
    if (sheet.column > 0)
        painter->drawLine(QPointF(0, 0), QPointF(0, page.height()));
    if (sheet.row + 1 < grid.rows())
        painter->drawLine(QPointF(0, page.height()), QPointF(page.width(), page.height()));
    if (sheet.row > 0)
        painter->drawLine(QPointF(0, 0), QPointF(page.width(), 0));
    painter->restore();

    if (sheet.marks)
        paintMarkList(painter, grid, sheet);
}

int SheetPrinter::print(QPagedPaintDevice *device, const QVector<Sheet> &sheets, const Progress &progress) const
{
    if (!device)
        return -1;
    // Full-page mode puts the origin at the paper's corner: the margin is then added here in
    // exact millimetres (a device may round its own margins, PDF to whole points).
    QPageLayout fullPage = layout;
    fullPage.setMode(QPageLayout::FullPageMode);
    device->setPageLayout(fullPage);

    QPainter painter;
    if (!painter.begin(device))
        return -1;
    const QPointF paintCorner = device->pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const qreal pxPerMmX = device->logicalDpiX() / 25.4;
    const qreal pxPerMmY = device->logicalDpiY() / 25.4;
    // Only lengths matter to the printer's error: the stretch keeps one point in place.
    const QPointF centre = QPointF(PageGrid::marginMm, PageGrid::marginMm)
            + stretchAnchor.value_or(QPointF(pageGrid.pageSize().width() / 2, pageGrid.pageSize().height() / 2));

    int printed = 0;
    for (const Sheet &sheet : sheets) {
        if (sheet.column < 0 || sheet.column >= pageGrid.columns() || sheet.row < 0 || sheet.row >= pageGrid.rows())
            continue;
        if (printed > 0)
            device->newPage();
        painter.save();
        painter.scale(pxPerMmX, pxPerMmY);   // millimetres from the paper's corner
        painter.translate(-paintCorner);
        painter.translate(centre);
        painter.scale(stretch.width(), stretch.height());
        painter.translate(-centre);
        painter.translate(PageGrid::marginMm, PageGrid::marginMm);
        QPen pen = painter.pen();
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        renderSheet(&painter, scene, pageGrid, sheet);
        painter.restore();
        ++printed;
        if (progress && !progress(printed))
            break;
    }
    painter.end();
    return printed;
}

int SheetPrinter::writePdf(const QString &fileName, const QVector<Sheet> &sheets, const Progress &progress,
                           QString *error, const PdfSetup &setup) const
{
    bool any = false;
    for (const Sheet &sheet : sheets)
        any = any || (sheet.column >= 0 && sheet.column < pageGrid.columns() && sheet.row >= 0 && sheet.row < pageGrid.rows());
    if (!any)
        return 0;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return -1;
    }
    int printed = -1;
    {
        QPdfWriter writer(&file);
        writer.setResolution(textLayoutDpi());
        writer.setCreator(QStringLiteral("Orvanta " ORVANTA_VERSION));
        writer.setPageLayout(layout);
        if (setup)
            setup(writer);
        printed = print(&writer, sheets, progress);
    }
    if (printed < 0) {
        if (error)
            *error = QCoreApplication::translate("SheetPrinter", "The PDF writer could not start");
        file.cancelWriting();
        return -1;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return -1;
    }
    return printed;
}
