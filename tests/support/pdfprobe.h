// Test helpers: read a PDF back with poppler's command-line tools (pdfinfo, pdftoppm).
#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace testsupport {

// Whether pdfinfo and pdftoppm can be run.
bool havePoppler();

struct PdfPages
{
    bool ok = false;           // pdfinfo read the file without complaint
    int count = 0;
    QList<QSizeF> sizesPt;     // every page's size in points, in order
};
PdfPages readPdfPages(const QString &fileName);
// One field of the document information pdfinfo prints ("Title", "Creator"), trimmed;
// empty when there is none.
QString pdfInfoField(const QString &fileName, const QString &field);

// One page (from 1) rendered in grey at dpi; null on failure.
QImage renderPdfPage(const QString &fileName, int page, int dpi);

// First and last dark pixel (grey below threshold) along row y, or column x, of a grey
// image; (-1, -1) when there is none.
QPair<int, int> darkRunInRow(const QImage &image, int y, int threshold = 128);
QPair<int, int> darkRunInColumn(const QImage &image, int x, int threshold = 128);
// Every run of dark pixels along row (Qt::Horizontal) or column (Qt::Vertical) number
// line, as first and last pixel, in order.
QList<QPair<int, int>> darkRuns(const QImage &image, Qt::Orientation along, int line, int threshold = 128);
// The run whose middle lies nearest to px, and that middle; -1 when there is no run.
double nearestRunMiddle(const QList<QPair<int, int>> &runs, double px);
// The image is dark at (x, y).
bool isDark(const QImage &image, int x, int y, int threshold = 128);

} // namespace testsupport
