// Test helpers: draft a model the way 'orvanta export' does, and look for broken geometry.
#include "support/draftcheck.h"

#include "cli/dialogdriver.h"
#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"
#include "view/patternscene.h"

#include <QGraphicsTextItem>
#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

bool finite(double v)
{
    return std::isfinite(v);
}

bool finite(const QPointF &p)
{
    return finite(p.x()) && finite(p.y());
}

bool finite(const QRectF &r)
{
    return finite(r.x()) && finite(r.y()) && finite(r.width()) && finite(r.height());
}

QString text(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// An outline may be one closed subpath per piece or a set of strokes (waist arc, hem arc,
// seams) that meet end to end: then every end lies on an even number of ends (within 0.01 mm).
void checkPath(const QPainterPath &path, const QString &what, bool requireClosed, QStringList &faults)
{
    // Holds both ends of each subpath that has at least one drawing element and whose start and
    // last point lie more than 0.01 apart; a lone MoveTo adds nothing.
    QList<QPointF> ends;   // of the subpaths that do not close by themselves
    QPointF start;
    QPointF last;
    int subpathLength = 0;
    auto endSubpath = [&]() {
        if (subpathLength > 0 && QLineF(start, last).length() > 0.01)
            ends << start << last;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        // The first non-finite element ends the check with one fault, whether or not closing is
        // required, so later faults in the same path are not reported.
        if (!finite(p)) {
            faults << QStringLiteral("%1: element %2 at %3").arg(what).arg(i).arg(text(p));
            return;
        }
        if (e.type == QPainterPath::MoveToElement) {
            endSubpath();
            start = last = p;
            subpathLength = 0;
            continue;
        }
        last = p;
        ++subpathLength;
    }
    endSubpath();
    if (!requireClosed)
        return;
    // Each end also counts itself, so strokes A to B, B to C and C to A give ends A, B, B, C, C,
    // A, each met twice; a lone stroke A to B leaves A met once, which is reported as open, and
    // the check stops there.
    for (const QPointF &end : std::as_const(ends)) {
        const auto meeting = std::count_if(ends.cbegin(), ends.cend(),
                                           [&end](const QPointF &other) { return QLineF(end, other).length() <= 0.01; });
        if (meeting % 2 != 0) {
            faults << QStringLiteral("%1: an open end at %2").arg(what, text(end));
            return;
        }
    }
}

void checkPoints(const LekaloPoints &points, const QString &what, QStringList &faults)
{
    for (const LekaloPoint &p : points) {
        if (!finite(p.x) || !finite(p.y))
            faults << QStringLiteral("%1: point %2 at %3").arg(what, p.name, text(QPointF(p.x, p.y)));
    }
}

void checkLabels(const QVector<QGraphicsTextItem *> &labels, const QString &what, QStringList &faults)
{
    for (const QGraphicsTextItem *label : labels) {
        if (label && (!finite(label->pos()) || !finite(label->rotation()) || !finite(label->sceneBoundingRect())))
            faults << QStringLiteral("%1: label %2 at %3").arg(what, label->toPlainText().left(30), text(label->pos()));
    }
}

// Depth first through all descendants, so pieces nested in pieces or under other items are found
// too, in child order.
void collectPieces(QGraphicsItem *item, QVector<LXLekaloItem *> &pieces)
{
    for (QGraphicsItem *child : item->childItems()) {
        if (child->type() == LXLekaloItem::Type)
            pieces.append(static_cast<LXLekaloItem *>(child));
        collectPieces(child, pieces);
    }
}

} // namespace

Draft::Draft(const ModelEntry &model, const commandline::ExportOptions &options)
{
    lekalo.reset(model.create());
    if (!lekalo) {
        failure = commandline::Failure{QStringLiteral("the model could not be created")};
        return;
    }
    // The driver is started before the dialog is shown and stopped after it returns; its failure,
    // warnings, parameters and height are copied only once it has stopped.
    commandline::DialogDriver driver(options);
    driver.start();
    result = lekalo->showSettings(nullptr);
    driver.stop();
    failure = driver.failure;
    warnings = driver.warnings;
    parameters = driver.parameters;
    height = driver.height;
    // A failed draft gets no scene, so scene stays null and the destructor leaves the items alone.
    if (!ok())
        return;
    scene = std::make_unique<PatternScene>();
    lekalo->addToScene(scene.get());
}

Draft::~Draft()
{
    // The pattern outlives the scene: take its items back before the scene goes.
    if (scene && lekalo) {
        scene->removeItem(lekalo->graphicsItem());
        // The annotation may have no scene, so it is removed only when it sits in one.
        if (lekalo->annotation() && lekalo->annotation()->scene())
            scene->removeItem(lekalo->annotation());
    }
    // The scene goes before the pattern, after its items were taken out of it.
    scene.reset();
    lekalo.reset();
}

QString Draft::why() const
{
    QStringList parts;
    if (failure)
        parts << failure->message;
    parts << warnings;
    // With no failure and no warning, a dialog result other than 1 is still explained by its
    // number; with result 1 and nothing else the answer is an empty string.
    if (!failure && warnings.isEmpty() && result != 1)
        parts << QStringLiteral("the dialog returned %1").arg(result);
    return parts.join(QStringLiteral("; "));
}

// Gathers every fault as a line of text instead of stopping at the first; an empty list means the
// pattern passed, and a null pattern gives only "no pattern".
QStringList geometryFaults(lxLekalo *lekalo, QGraphicsScene *scene, bool requireClosed)
{
    QStringList faults;
    if (!lekalo)
        return {QStringLiteral("no pattern")};

    QVector<LXLekaloItem *> pieces;
    collectPieces(lekalo->graphicsItem(), pieces);
    const QPainterPath own = lekalo->ownOutline();
    // A pattern may draw only its own outline without piece items; it is a fault only when it has
    // neither.
    if (pieces.isEmpty() && own.isEmpty())
        faults << QStringLiteral("no piece");

    for (int i = 0; i < pieces.size(); ++i) {
        const LXLekaloItem *piece = pieces.at(i);
        const QString what = QStringLiteral("piece %1").arg(i);
        if (piece->outline.elementCount() == 0)
            faults << what + QStringLiteral(": empty outline");
        if (!finite(piece->pos()) || !finite(piece->sceneBoundingRect()))
            faults << QStringLiteral("%1: position %2").arg(what, text(piece->pos()));
        // Outlines are checked for closing only when requireClosed is set; grain and control lines
        // are checked only for finite coordinates.
        checkPath(piece->outline, what + QStringLiteral(" outline"), requireClosed, faults);
        checkPath(piece->threads, what + QStringLiteral(" grain lines"), false, faults);
        for (const ControlLine &line : piece->controlLines)
            checkPath(line.path, what + QStringLiteral(" control line ") + line.name, false, faults);
        checkPoints(piece->points, what, faults);
        checkLabels(piece->labels, what, faults);
    }
    checkPath(own, QStringLiteral("pattern outline"), requireClosed, faults);
    checkPath(lekalo->ownThreads(), QStringLiteral("pattern grain lines"), false, faults);
    checkPoints(lekalo->pointList(), QStringLiteral("pattern"), faults);
    checkLabels(lekalo->labelList(), QStringLiteral("pattern"), faults);
    if (const LXLekaloAnnotation *annotation = lekalo->annotation()) {
        if (!finite(annotation->pos()))
            faults << QStringLiteral("annotation at %1").arg(text(annotation->pos()));
    }
    if (scene) {
        const QRectF r = scene->itemsBoundingRect();
        // Skipped when no scene is given; otherwise an empty or non-finite extent of everything in
        // the scene is a fault.
        if (!finite(r) || r.isEmpty())
            faults << QStringLiteral("scene extent %1 %2 x %3").arg(text(r.topLeft())).arg(r.width()).arg(r.height());
    }
    return faults;
}

} // namespace testsupport
