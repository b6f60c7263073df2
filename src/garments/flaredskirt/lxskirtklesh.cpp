// Orvanta: the flared skirts, one ring sector each.
#include "garments/flaredskirt/lxskirtklesh.h"

#include "garments/flaredskirt/klesh_settings.h"
#include "measure/standartsizes.h"
#include "pattern/lxlekaloannotation.h"

#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// A record's kind read through the same rule as setKind: 1 to 5 kept, else 0.
int kindOf(int kind)
{
    return (kind >= 1 && kind <= 5) ? kind : 0;
}

// A radius in whole millimetres, the fraction cut off: 112.99 gives 112. The product is
// first rounded to a micrometre, so that 1.4 x 350, which binary floating point gives as
// 489.99999999999994, counts as the 490 it is.
double wholeMillimetres(double r)
{
    return std::trunc(std::round(r * 1e6) / 1e6);
}

// The bounding square of the circle of radius r about the origin, in whole millimetres
// (each corner truncated towards zero).
QRectF circleSquare(double r)
{
    const double t = wholeMillimetres(r);
    return QRectF(QPointF(-t, -t), QPointF(t, t));
}

// The point of circle c at angle degrees (0 at 3 o'clock, counter-clockwise on screen; 270
// is straight below the centre), as QPainterPath itself places the ends of its arcs, so a
// named point lies exactly on the drawn line. The centre for a circle of radius 0.
QPointF onCircle(const QRectF &c, double angle)
{
    QPainterPath p;
    p.arcMoveTo(c, angle);
    return p.currentPosition();
}

// The end of the arc of circle c from 270 degrees sweeping sweep.
QPointF arcEnd(const QRectF &c, double sweep)
{
    QPainterPath p;
    p.arcMoveTo(c, 270);
    p.arcTo(c, 270, sweep);
    return p.currentPosition();
}

// A straight line from the current point to circle c at angle: a zero-sweep arc adds just
// the line to the arc's start. On a circle of radius 0 it adds nothing.
void lineToCircle(QPainterPath &path, const QRectF &c, double angle)
{
    path.arcTo(c, angle, 0);
}

} // namespace

LXskirtKlesh::LXskirtKlesh(QWidget *mainWindow)
    : Garment(new Klesh_settings(mainWindow))
{
    // The record is the presets panel's first entry; the dialog's kind is still 0 there, so
    // a new skirt starts on a zipper whatever the form selects.
    nameContext = QStringLiteral("LXskirtKlesh");
    lekaloName = tr("Skirt klesh");
}

double LXskirtKlesh::sectorAngle(int kind)
{
    static const double alpha[] = {90, 90, 47.4, 40.9, 64.3, 58};
    return alpha[kindOf(kind)];
}

double LXskirtKlesh::waistFactor(int kind)
{
    static const double k[] = {0.32, 0.64, 1.2, 1.4, 0.9, 1.0};
    return k[kindOf(kind)];
}

double LXskirtKlesh::waistGirth(const skirt_klesh_setting_c &s)
{
    if (s.fastening == 1)
        return std::max(s.halfHip, s.halfWaist);
    return s.halfWaist;
}

double LXskirtKlesh::waistRadius(const skirt_klesh_setting_c &s)
{
    return waistFactor(s.kind) * (waistGirth(s) + s.waistEase);
}

QString LXskirtKlesh::kindName() const
{
    static const char *const names[] = {"Skirt sun", "Skirt half sun", "Skirt bell",
                                        "Skirt klesh", "Medium bell", "Small bell"};
    return QCoreApplication::translate("lekaloparam", names[kindOf(settings.kind)]);
}

QString LXskirtKlesh::fasteningName() const
{
    const int kind = kindOf(settings.kind);
    if (kind != 0 && kind != 1)
        return QString();
    return settings.fastening == 0 ? QCoreApplication::translate("lekaloparam", "на молнии")
                                   : QCoreApplication::translate("lekaloparam", "на резинке");
}

void LXskirtKlesh::buildLekalo()
{
    prepareGeometryChange();   // the pattern's extent is its own paths
    clearLabels();
    clearPoints();
    outline = QPainterPath();
    guideLines = QPainterPath();

    const int kind = kindOf(settings.kind);
    const double Du = settings.skirtLength;
    const double Dts = settings.backWaistLength;

    // Sector angle (degrees) and the three radii, all circles about the origin. The hip line
    // lies half the back waist length below the waist; radii are whole millimetres.
    const double alpha = sectorAngle(kind);
    const double Rw = waistRadius();
    const QRectF waist = circleSquare(Rw);
    const QRectF hip = circleSquare(Rw + Dts / 2);
    const QRectF hem = circleSquare(Rw + Du);
    const double rW = waist.right();
    const double rH = hip.right();
    const double rO = hem.right();

    const auto point = [this](const char *name, const QPointF &p) {
        addPoint(p, QString::fromLatin1(name));
        return p;
    };

    // The piece opens from the centre line straight below the origin (270 degrees)
    // counter-clockwise by alpha, towards +x.
    outline.arcMoveTo(waist, 270);
    point("T", {0, rW});                                  // centre line at the waist
    const QPointF B = point("B", {0, rH});                // centre line at the hip line
    outline.lineTo(B);
    point("B1", arcEnd(hip, alpha));                      // side seam at the hip line
    const QPointF B_center = point("B_center", arcEnd(hip, alpha / 2));   // middle of the hip line
    const QPointF H = point("H", {0, rO});                // centre line at the hem
    outline.lineTo(H);
    outline.arcTo(hem, 270, alpha);                       // hem
    point("H1", outline.currentPosition());               // side seam at the hem
    lineToCircle(outline, waist, 270 + alpha);            // side seam up to the waist
    const QPointF T1 = point("T1", onCircle(waist, 270 + alpha));   // side seam at the waist

    // Waist, from the centre line to the side seam.
    outline.arcMoveTo(waist, 270);
    if (kind != 3) {
        outline.arcTo(waist, 270, alpha);
    } else {
        // Two darts with their tips on the hip line: 4 degrees wide about a quarter of the
        // sector, 2 degrees about its middle (for alpha 40.9: 278.225-282.225 and 289.45-291.45).
        outline.arcTo(waist, 270, alpha / 4 - 2);
        lineToCircle(outline, hip, 270 + alpha / 4);          // first dart tip
        lineToCircle(outline, waist, 270 + alpha / 4 + 2);
        outline.arcTo(waist, 270 + alpha / 4 + 2, alpha / 4 - 3);
        lineToCircle(outline, hip, 270 + alpha / 2);          // second dart tip
        lineToCircle(outline, waist, 270 + alpha / 2 + 1);
        outline.arcTo(waist, 270 + alpha / 2 + 1, alpha / 2 - 1);

        // Guide lines: hip line, the waist before the darts, the middle of the piece and the
        // axis of the first dart.
        guideLines.arcMoveTo(hip, 270);
        guideLines.arcTo(hip, 270, alpha);
        guideLines.arcMoveTo(waist, 270);
        guideLines.arcTo(waist, 270, alpha);
        guideLines.arcMoveTo(waist, 270 + alpha / 2);
        lineToCircle(guideLines, hem, 270 + alpha / 2);
        guideLines.arcMoveTo(waist, 270 + alpha / 4);
        lineToCircle(guideLines, hip, 270 + alpha / 4);
    }

    // Labels: how many to cut, on the hip line in the middle; what the side seam and the
    // centre line are, along each from its outer end (the text lies inside the piece).
    if (kind <= 2) {
        const QString foldOrSeam = tr("<center>сгиб либо шов (зависит от расположения на ткани)</center>");
        const QString seam = tr("<center>шов</center>");
        addLabel(QRectF(B_center.x(), B_center.y(), 100, 20),
                 kind == 0 ? tr("<center><b>4 дет.</b></center>") : tr("<center><b>2 дет.</b></center>"), 0);
        addLabel(QRectF(T1.x(), T1.y(), Du, 20), kind == 2 ? seam : foldOrSeam, 90 - alpha);
        addLabel(QRectF(0, rO, Du, 20), kind == 0 ? foldOrSeam : seam, -90);
    }

    if (!annotationItem)
        return;
    annotationItem->setHtml(annotationHeader() + kindName() + QStringLiteral("<br>") + fasteningName()
                            + QStringLiteral("<p>")
                            + annotationLine(QStringLiteral("Ct"), settings.halfWaist)
                            + annotationLine(QStringLiteral("Cb"), settings.halfHip)
                            + annotationLine(QStringLiteral("Dts"), Dts)
                            + annotationLine(QStringLiteral("Du"), Du)
                            + annotationLine(QStringLiteral("Pt"), settings.waistEase)
                            + annotationLine(QStringLiteral("Pb"), settings.hipEase));
    // The shown (0.4-scaled) block's top left: over the middle of the guide lines (x = 0, the
    // centre line, when there are none), 100 mm above the piece's vertical middle. Where the
    // centre line carries its label, the block starts right of that label instead of
    // covering its text.
    double x = guideLines.isEmpty() ? 0.0 : guideLines.boundingRect().center().x();
    if (!labels.isEmpty()) {
        const QGraphicsTextItem *centreLabel = labels.last();
        x = std::max(x, centreLabel->mapRectToParent(centreLabel->boundingRect()).right());
    }
    const double y = boundingRect().center().y() - 100;
    const QRectF shown = annotationItem->transform().mapRect(annotationItem->boundingRect());
    annotationItem->setPositionOnce(QPointF(x - shown.x(), y - shown.y()));
}

QIcon LXskirtKlesh::icon()
{
    switch (kindOf(settings.kind)) {
    case 0:
        return QIcon(QStringLiteral(":/tools/Icons/tools/skirt_sun.png"));
    case 1:
        return QIcon(QStringLiteral(":/tools/Icons/tools/skirt_halfsun.png"));
    default:
        return QIcon(QStringLiteral(":/tools/Icons/tools/skirt_bell.png"));
    }
}

QRectF LXskirtKlesh::boundingRect() const
{
    return outline.boundingRect() | guideLines.boundingRect();
}

QPainterPath LXskirtKlesh::shape() const
{
    return outline;
}

void LXskirtKlesh::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    QPen cutting = painter->pen();
    cutting.setWidthF(2);
    painter->setPen(cutting);
    painter->drawPath(outline);
    QPen dashed(Qt::black, 0, Qt::DashLine);
    dashed.setCosmetic(true);
    painter->setPen(dashed);
    painter->drawPath(guideLines);
    painter->restore();
    lxLekalo::paint(painter, option, widget);
}
