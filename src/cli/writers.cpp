// Orvanta: writing a drafted pattern to the file the command line names, in each format.
#include "cli/writers.h"

#include "cli/metadata.h"
#include "print/pagegrid.h"
#include "print/printmetadata.h"
#include "print/sheetprinter.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace commandline {

namespace {

// bytes to path, atomically: now, or on another thread when later is given.
std::optional<Failure> commit(const QString &path, const QByteArray &bytes, PendingWrite *later)
{
    const auto write = [path, bytes]() -> std::optional<Failure> {
        QString error;
        if (!writeAtomically(path, bytes, &error))
            return Failure{error};
        return std::nullopt;
    };
    if (!later)
        return write();
    *later = std::async(std::launch::async, write);
    return std::nullopt;
}

std::optional<Failure> writeJson(const ExportOptions &o, const Draft &d, PendingWrite *later)
{
    const QByteArray bytes = QJsonDocument(draftexport::draftToJson(d.lekalo, d.info)).toJson(QJsonDocument::Indented);
    return commit(o.output, bytes, later);
}

std::optional<Failure> writeSvg(const ExportOptions &o, const Draft &d, PendingWrite *later)
{
    // The drawing's size is kept in whole tenths of a millimetre (an int).
    if (!(d.rect.width() < 2e8 && d.rect.height() < 2e8))
        return Failure{tr("cannot write %1: the pattern is %2 x %3 mm, more than an SVG drawing can hold")
                           .arg(o.output).arg(d.rect.width(), 0, 'g', 6).arg(d.rect.height(), 0, 'g', 6)};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!draftexport::writeSvg(d.scene, &buffer, d.title, d.description))
        return Failure{tr("cannot write %1: %2").arg(o.output, tr("the drawing could not be made"))};
    return commit(o.output, withSvgMetadata(buffer.data(), d.info), later);
}

// Tiled sheets, as the print dialog prints them with every page checked; or one sheet as
// large as the pattern with the usual margins around it (and a millimetre to spare, since
// PDF page sizes are whole points).
std::optional<Failure> writePdf(const ExportOptions &o, const Draft &d)
{
    QPageLayout layout(paperSize(o.paper), o.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    const QSizeF scale(o.scaleX / 100, o.scaleY / 100);
    if (o.singleSheet) {
        // A stretched sheet needs the paper stretched with it.
        const QSizeF sheet(d.rect.width() * qMax(1.0, scale.width()) + 2 * PageGrid::marginMm + 1,
                           d.rect.height() * qMax(1.0, scale.height()) + 2 * PageGrid::marginMm + 1);
        if (!(sheet.width() <= PageGrid::maxSheetSideMm && sheet.height() <= PageGrid::maxSheetSideMm))
            return Failure{tr("cannot write %1: one sheet of %2 x %3 mm is larger than PDF viewers "
                                          "accept (%4 mm a side); leave out --single-sheet to tile it")
                               .arg(o.output).arg(sheet.width(), 0, 'f', 0).arg(sheet.height(), 0, 'f', 0)
                               .arg(PageGrid::maxSheetSideMm)};
        layout = QPageLayout(QPageSize(sheet, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF());
    }
    SheetPrinter printer(d.scene, layout);
    if (printer.grid().problem() != PageGrid::Problem::None)
        return Failure{tr("cannot write %1: %2").arg(o.output, QString::fromLatin1(PageGrid::problemText(printer.grid().problem())))};
    // One sheet grows from its corner into the paper made for it; tiles about their middle.
    printer.setCorrection(scale, o.singleSheet ? std::optional<QPointF>(QPointF(0, 0)) : std::nullopt);
    const QVector<Sheet> sheets = printer.allSheets(o.marks && !o.singleSheet);
    const printmetadata::PatternInfo info{d.info.model,  d.info.name,       d.info.height, d.info.size,
                                          d.info.parameters, d.info.preset, d.info.changed};
    QString error;
    const int written = printer.writePdf(o.output, sheets, {}, &error, [&](QPdfWriter &writer) {
        printmetadata::apply(writer, info);
        writer.setDocumentXmpMetadata(xmpPacket(d.info, d.title, d.description));
    });
    if (written != sheets.size())
        return Failure{tr("cannot write %1: %2").arg(o.output, error)};
    return std::nullopt;
}

} // namespace

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<Failure> writeDraft(const ExportOptions &options, const Draft &draft, PendingWrite *later)
{
    if (options.format == QLatin1String("json"))
        return writeJson(options, draft, later);
    if (options.format == QLatin1String("svg"))
        return writeSvg(options, draft, later);
    return writePdf(options, draft);
}

} // namespace commandline
