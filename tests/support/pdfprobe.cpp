// Test helpers: read a PDF back with poppler's command-line tools (pdfinfo, pdftoppm).
#include "support/pdfprobe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsupport {

bool havePoppler()
{
    // Both tools must be on PATH, since page counts and sizes come from pdfinfo and rendering from
    // pdftoppm.
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

PdfPages readPdfPages(const QString &fileName)
{
    PdfPages result;
    QProcess info;
    // The page range -f 1 -l 100000 makes pdfinfo print a size line for every page, not just a
    // summary.
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("100000"), fileName});
    // On a failed or crashed run the result keeps ok false and count 0.
    if (!info.waitForFinished(30000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return result;
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QString err = QString::fromUtf8(info.readAllStandardError());
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption).match(out);
    if (!pages.hasMatch())
        return result;
    result.count = pages.captured(1).toInt();
    // Reads lines such as "Page    1 size: 612 x 792 pts" into width 612 and height 792, in page
    // order.
    QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                            QRegularExpression::MultilineOption);
    for (auto it = size.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result.sizesPt.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    // Any text on standard error, even a warning, leaves ok false although count and sizes are
    // filled.
    result.ok = err.trimmed().isEmpty();
    return result;
}

QString pdfInfoField(const QString &fileName, const QString &field)
{
    QProcess info;
    // Asking for UTF-8 output matches the fromUtf8 decoding below, so non-ASCII titles survive.
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), fileName});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The field name is escaped and anchored at a line start, so "Title" matches only the line
    // "Title:  …" and yields its rest.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                                         QRegularExpression::MultilineOption).match(out);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QImage renderPdfPage(const QString &fileName, int page, int dpi)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return QImage();
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess render;
    // Using -gray and -singlefile writes one grey PGM named prefix.pgm, with no page number
    // appended; giving the same page to -f and -l renders just that page.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
                  QString::number(page), QStringLiteral("-l"), QString::number(page),
                  QStringLiteral("-singlefile"), fileName, prefix});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QImage();
    // The image is loaded before dir goes out of scope and removes the file.
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

bool isDark(const QImage &image, int x, int y, int threshold)
{
    // Coordinates off the image count as light, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    return qGray(image.pixel(x, y)) < threshold;
}

QPair<int, int> darkRunInRow(const QImage &image, int y, int threshold)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        // Gaps are ignored: dark pixels at 3, 4 and 9 give (3, 9).
        if (isDark(image, x, y, threshold)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

QPair<int, int> darkRunInColumn(const QImage &image, int x, int threshold)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (isDark(image, x, y, threshold)) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

QList<QPair<int, int>> darkRuns(const QImage &image, Qt::Orientation along, int line, int threshold)
{
    QList<QPair<int, int>> runs;
    const int length = along == Qt::Horizontal ? image.width() : image.height();
    int start = -1;
    // The loop runs one step past the end and treats it as light, closing a run that touches the
    // edge. In a row 8 wide, dark at 2, 3 and 7 gives (2, 3) and (7, 7).
    for (int i = 0; i <= length; ++i) {
        const bool dark = i < length
                && (along == Qt::Horizontal ? isDark(image, i, line, threshold) : isDark(image, line, i, threshold));
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            runs.append({start, i - 1});
            start = -1;
        }
    }
    return runs;
}

double nearestRunMiddle(const QList<QPair<int, int>> &runs, double px)
{
    // -1 marks "nothing yet"; run middles are never negative, so it cannot clash with a real one.
    double best = -1;
    for (const auto &run : runs) {
        const double middle = (run.first + run.second) / 2.0;
        // The strict comparison keeps the earlier run on a tie. Runs (2, 3) and (7, 7) with px 6
        // have middles 2.5 and 7, so 7 is returned.
        if (best < 0 || qAbs(middle - px) < qAbs(best - px))
            best = middle;
    }
    return best;
}

} // namespace testsupport
