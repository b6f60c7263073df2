// Orvanta: the straight skirt, front and back panel with one waist dart each.
#include "garments/straightskirt/lxskirt.h"

#include "garments/straightskirt/straightskirt.h"
#include "measure/standartsizes.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QPainterPath>

namespace {

// Appends segment k of the natural spline through a, b, c (k = 0 ends at b, k = 1 at c)
// as one cubic from the path's current point: the third point only shapes the tangent.
// Numbers too large for the spline give a straight line instead.
void splineSegment(QPainterPath &path, const QPointF &a, const QPointF &b, const QPointF &c, int k)
{
    const QPointF end = k == 0 ? b : c;
    QVector<QPointF> c1, c2;
    if (!splineControlPoints({a, b, c}, c1, c2)) {
        path.lineTo(end);
        return;
    }
    path.cubicTo(c1[k], c2[k], end);
}

// The side waist points are raised this much above the waist line (millimetres).
constexpr double waistRaise = 10.0;

} // namespace

LXskirt::LXskirt(QWidget *mainWindow)
    : Garment(new StraightSkirt(mainWindow))
    , item(new LXLekaloItem)
{
    item->setParentItem(this);
    nameContext = QStringLiteral("LXskirt");
    lekaloName = tr("Skirt");
}

void LXskirt::buildLekalo()
{
    // The four measurements, millimetres.
    const double Ct = settings.halfWaist;
    const double Cb = settings.halfHip;
    const double Du = settings.skirtLength;
    const double Dst = settings.backWaistLength;

    // Derived lengths. The front is 10 mm wider than half the hip and the back 10 mm
    // narrower, so together they are Cb wide.
    const double R = Cb / 2 + 10;      // side seam
    const double H = Dst / 2;          // hip line below the waist
    const double w = 0.2 * (Cb - Ct);  // width of each waist dart
    const double q = (Cb - Ct) / 2;    // waist reduction at the side seam, half per panel
    const double fx = R / 2;           // front dart axis
    const double bx = (R + Cb) / 2;    // back dart axis

    prepareGeometryChange();   // the pattern's extent is the piece's outline
    clearLabels();
    item->clear();

    const auto point = [this](const char *name, const QPointF &p) {
        item->addPoint(p, QString::fromLatin1(name));
        return p;
    };

    const QPointF B2 = point("B2", {R, H});                // side seam at the hip line
    point("T2", {R, 0});                                   // side seam at the waist line
    const QPointF P = point("P", {fx - w / 2, 0});         // front dart, left leg at the waist
    const QPointF Z = point("Z", {bx - w / 2, 0});         // back dart, left leg
    const QPointF ZV = point("ZV", {bx + w / 2, 0});       // back dart, right leg
    const QPointF P5 = point("5", {R, H - 40});            // side seam 40 above the hip line

    // Front panel: waist with its dart, raised side waist, side seam over the hip, hem,
    // centre front on the fold.
    QPainterPath front;
    front.moveTo(0, 0);
    front.lineTo(P);
    const QPointF Half_PV_5 = point("Half_PV_5", {fx, H}); // front dart axis on the hip line
    const QPointF frontTip{fx, 80};                        // the front dart is 80 long
    const QPointF V{fx + w / 2, 0};
    const QPointF BV_B{R - q / 2, -waistRaise};
    const QPointF H2{R, Du};                               // side seam at the hem
    splineSegment(front, P, frontTip, Half_PV_5, 0);       // left dart leg down to the tip
    splineSegment(front, Half_PV_5, frontTip, V, 1);       // right leg up to the waist
    front.quadTo(midNormalPoint(QLineF(V, BV_B), -5), BV_B);
    splineSegment(front, BV_B, P5, H2, 0);                 // side seam over the hip
    front.lineTo(H2);
    front.lineTo(0, Du);
    front.closeSubpath();

    point("Half_PV", frontTip);
    const QPointF Half_ZV = point("Half_ZV", {bx, 110});   // back dart tip: the back dart is 110 long
    point("P", P);
    point("V", V);
    point("BV:B", BV_B);
    const QPointF BV_V = point("BV:V", {R + q / 2, -waistRaise});

    // Back panel: side seam up from the hip, raised side waist, waist with its dart,
    // centre back on the fold, hem.
    QPainterPath back;
    back.moveTo(P5);
    splineSegment(back, H2, P5, BV_V, 1);                  // side seam up to the waist
    back.quadTo(midNormalPoint(QLineF(BV_V, Z), -3), Z);
    // Stored under the front's name: the back dart's axis two thirds down the skirt.
    const QPointF Half_PV_5_back = point("Half_PV_5", {bx, Du / 1.5});
    splineSegment(back, Z, Half_ZV, Half_PV_5_back, 0);    // left leg down to the tip
    splineSegment(back, Half_PV_5_back, Half_ZV, ZV, 1);   // right leg up to the waist
    point("ZV:Z", Z);
    point("ZV:V", ZV);
    const QPointF T1 = point("T1", {Cb, 0});               // centre back at the waist
    point("H2", H2);
    back.lineTo(T1);
    back.lineTo(Cb, Du);
    back.lineTo(H2);
    back.closeSubpath();                                   // up the side seam to "5"

    item->outline.addPath(front);
    item->outline.addPath(back);

    // Labels: QPainterPath::boundingRect() is exact for curves (their extremes, not their
    // control points), so the texts sit on each panel's true extent.
    const QRectF fr = front.boundingRect();
    const QRectF br = back.boundingRect();
    const double fcy = fr.y() + fr.height() / 2;
    const double bcy = br.y() + br.height() / 2;
    item->addLabel(QRectF(fr.x(), fcy - 20, fr.width(), 40),
                   tr("<center>Переднее полотнище<br>\n(1 деталь)</center>"), 0);
    item->addLabel(QRectF(br.x(), bcy - 20, br.width(), 40),
                   tr("<center>Заднее полотнище<br>\n(1 деталь)</center>"), 0);
    item->addLabel(QRectF(fr.x() + 20, fcy - 40, fr.width() - 20, 40), tr("сгиб"), 90);
    item->addMemo(QLineF(br.right(), br.bottom(), br.right(), br.y()), tr("<center>сгиб</center>"));
    item->addLabel(QRectF(br.x() + 20, bcy + 20, br.width() - 20, 0), tr("Боковой шов"), 90);

    item->addControlLine(QLineF(QPointF(0, H), B2), tr("Линия бедер"));
    item->addControlLine(QLineF(B2, QPointF(br.right(), H)), tr("Линия бедер"));

    annotationItem->setHtml(annotationHeader()
                            + annotationLine(QStringLiteral("Cb"), Cb)
                            + annotationLine(QStringLiteral("Ct"), Ct)
                            + annotationLine(QStringLiteral("Du"), Du)
                            + annotationLine(QStringLiteral("Dst"), Dst)
                            + annotationLine(QStringLiteral("T2_Up"), waistRaise));
    // Centred on the pieces, its top 100 mm above their middle. The block is drawn at 0.4
    // scale, so centre the rectangle that is shown: centring the unscaled text would put it
    // left of the middle, over the front's hip line name.
    const QPointF c = boundingRect().center();
    const QRectF ab = annotationItem->transform().mapRect(annotationItem->boundingRect());
    annotationItem->setPositionOnce(QPointF(c.x() - (ab.x() + ab.width() / 2), c.y() - 100));
}

QIcon LXskirt::icon()
{
    return QIcon(QStringLiteral(":/tools/Icons/tools/skirt_simple.png"));
}

QRectF LXskirt::boundingRect() const
{
    return item->mapRectToParent(item->boundingRect());
}
