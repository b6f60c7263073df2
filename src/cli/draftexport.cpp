// Orvanta: a drafted pattern written out as data (JSON) or as a true-scale vector drawing (SVG).
#include "cli/draftexport.h"

#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"
#include "print/sheetprinter.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>
#include <QSvgGenerator>

namespace draftexport {

namespace {

QJsonArray xy(const QPointF &p)
{
    return QJsonArray{p.x(), p.y()};
}

QJsonArray pointsToJson(const LekaloPoints &points)
{
    QJsonArray out;
    for (const LekaloPoint &p : points)
        out.append(QJsonObject{{"name", p.name}, {"x", p.x}, {"y", p.y}});
    return out;
}

QJsonArray labelsToJson(const QVector<QGraphicsTextItem *> &labels)
{
    QJsonArray out;
    for (const QGraphicsTextItem *label : labels) {
        if (!label || !label->isVisible())
            continue;
        // The html the construction gave, not Qt's re-serialised document.
        const QVariant source = label->data(LXLekaloItem::LabelHtmlKey);
        out.append(QJsonObject{
            {"html", source.isValid() ? source.toString() : label->toHtml()},
            {"x", label->pos().x()},
            {"y", label->pos().y()},
            {"angle", label->rotation()},
            {"width", label->textWidth()},
        });
    }
    return out;
}

QJsonObject pieceToJson(const LXLekaloItem *piece)
{
    QJsonArray controls;
    for (const ControlLine &line : piece->controlLines) {
        const int n = line.path.elementCount();
        if (n < 2)
            continue;
        controls.append(QJsonObject{
            {"name", line.name},
            {"from", xy(line.path.elementAt(0))},
            {"to", xy(line.path.elementAt(n - 1))},
        });
    }
    return QJsonObject{
        {"position", xy(piece->pos())},
        {"points", pointsToJson(piece->points)},
        {"outline", pathToJson(piece->outline)},
        {"threads", pathToJson(piece->threads)},
        {"controlLines", controls},
        {"labels", labelsToJson(piece->labels)},
    };
}

void collectPieces(QGraphicsItem *item, QVector<LXLekaloItem *> &pieces)
{
    for (QGraphicsItem *child : item->childItems()) {
        if (child->type() == LXLekaloItem::Type)
            pieces.append(static_cast<LXLekaloItem *>(child));
        collectPieces(child, pieces);
    }
}

} // namespace

QRectF draftRect(QGraphicsScene *scene)
{
    return scene ? scene->itemsBoundingRect() : QRectF();
}

QJsonArray pathToJson(const QPainterPath &path)
{
    QJsonArray out;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QPointF end = e;
        switch (e.type) {
        case QPainterPath::MoveToElement:
            subpathStart = e;
            out.append(QJsonArray{"M", e.x, e.y});
            continue;
        case QPainterPath::LineToElement:
            out.append(QJsonArray{"L", e.x, e.y});
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= path.elementCount())
                return out;
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            out.append(QJsonArray{"C", e.x, e.y, c2.x, c2.y, to.x, to.y});
            end = to;
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            continue;   // consumed with its curve
        }
        // A subpath that ends where it started is closed.
        const bool subpathEnds = i + 1 >= path.elementCount()
            || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
        if (subpathEnds && end == subpathStart && out.size() > 1)
            out.append(QJsonArray{"Z"});
    }
    return out;
}

QJsonObject draftToJson(lxLekalo *lekalo, const DraftInfo &info)
{
    QJsonObject parameters;
    for (auto it = info.parameters.cbegin(); it != info.parameters.cend(); ++it)
        parameters.insert(it.key(), it.value());

    const QRectF r = draftRect(lekalo->graphicsItem()->scene());

    QVector<LXLekaloItem *> pieceItems;
    collectPieces(lekalo->graphicsItem(), pieceItems);
    QJsonArray pieces;
    for (const LXLekaloItem *piece : std::as_const(pieceItems))
        pieces.append(pieceToJson(piece));

    // A pattern that paints its own paths has no piece items: it appears as one piece.
    const QPainterPath own = lekalo->ownOutline();
    if (!own.isEmpty()) {
        pieces.append(QJsonObject{
            {"position", xy(QPointF())},
            {"points", QJsonArray()},
            {"outline", pathToJson(own)},
            {"threads", pathToJson(lekalo->ownThreads())},
            {"controlLines", QJsonArray()},
            {"labels", QJsonArray()},
        });
    }

    const LXLekaloAnnotation *annotation = lekalo->annotation();
    return QJsonObject{
        {"model", info.model},
        {"name", info.name},
        {"size", info.size},
        {"height", info.height},
        {"parameters", parameters},
        {"preset", info.preset},
        {"changed", QJsonArray::fromStringList(info.changed)},
        {"lang", info.lang},
        {"version", info.version},
        {"script", info.script},
        {"boundingRect", QJsonArray{r.x(), r.y(), r.width(), r.height()}},
        {"points", pointsToJson(lekalo->pointList())},
        {"pieces", pieces},
        {"labels", labelsToJson(lekalo->labelList())},
        {"annotation", annotation ? annotation->toHtml() : QString()},
    };
}

bool writeSvg(QGraphicsScene *scene, QIODevice *device, const QString &title,
              const QString &description)
{
    const QRectF r = draftRect(scene);
    // The size is kept in whole tenths of a millimetre (an int).
    if (!scene || r.isEmpty() || !(r.width() < 2e8 && r.height() < 2e8))
        return false;

    // The painter works in viewBox units, i.e. millimetres. QSvgGenerator writes a text's
    // font size as its point size at the generator's resolution, in user units: at the
    // resolution the text items were laid out for, that is the size the scene (and every
    // printed sheet) gives the text, so texts keep their size and place. The generator sizes
    // the drawing in whole device pixels at that resolution; the exact size in millimetres
    // replaces the rounded one in the opening tag afterwards.
    const int dpi = SheetPrinter::textLayoutDpi();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(dpi);
    svg.setSize(QSize(qCeil(r.width() * dpi / 25.4), qCeil(r.height() * dpi / 25.4)));
    svg.setViewBox(QRectF(0, 0, r.width(), r.height()));
    svg.setTitle(title);
    svg.setDescription(description);
    {
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter, QRectF(0, 0, r.width(), r.height()), r, Qt::IgnoreAspectRatio);
        painter.end();
    }
    QByteArray text = buffer.data();
    const qsizetype tagStart = text.indexOf("<svg");
    const qsizetype tagEnd = tagStart < 0 ? -1 : text.indexOf('>', tagStart);
    if (tagEnd < 0)
        return false;
    QString tag = QString::fromUtf8(text.mid(tagStart, tagEnd - tagStart));
    static const QRegularExpression widthAttr(QStringLiteral("(\\s)width=\"[^\"]*\""));
    static const QRegularExpression heightAttr(QStringLiteral("(\\s)height=\"[^\"]*\""));
    tag.replace(widthAttr, QStringLiteral("\\1width=\"%1mm\"").arg(QString::number(r.width(), 'g', QLocale::FloatingPointShortest)));
    tag.replace(heightAttr, QStringLiteral("\\1height=\"%1mm\"").arg(QString::number(r.height(), 'g', QLocale::FloatingPointShortest)));
    text.replace(tagStart, tagEnd - tagStart, tag.toUtf8());
    return device->write(text) == text.size();
}

} // namespace draftexport
