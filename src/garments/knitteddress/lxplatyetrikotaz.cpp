// Orvanta: the knitted dress, a close-fitting back and front without darts, each cut on the fold.
#include "garments/knitteddress/lxplatyetrikotaz.h"

#include "garments/knitteddress/lxpltrikotazsettings.h"
#include "measure/standartsizes.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

KnittedDressFrame::KnittedDressFrame(const lxPlTrikotaz_setting_c &r)
    : yT(r.Dst2 + r.PDst2)
    , yB(yT + r.Dst2 / 2)
    , yG(r.Vprz + r.PVprz)
    , xs(r.SHpl + r.PSHpl)
    , s(r.Vpk >= xs ? std::sqrt(r.Vpk * r.Vpk - xs * xs) : qQNaN())
{
}

double KnittedDressFrame::leastVpk() const
{
    // The shoulder point lies on the bust line when s = yT - yG.
    return std::hypot(xs, yT - yG);
}

namespace {

// Draws the first two segments of the smooth curve through k0 .. k3 from the path's current
// point k0: the third knot only shapes the curve's tangent at k2. Numbers too large for the
// spline give straight lines instead.
void firstTwoSplineSegments(QPainterPath &path, const QPointF &k0, const QPointF &k1, const QPointF &k2,
                            const QPointF &k3)
{
    QVector<QPointF> c1, c2;
    if (!splineControlPoints({k0, k1, k2, k3}, c1, c2)) {
        path.lineTo(k1);
        path.lineTo(k2);
        return;
    }
    path.cubicTo(c1[0], c2[0], k1);
    path.cubicTo(c1[1], c2[1], k2);
}

double distance(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length();
}

// A caption laid out as wide as its piece may wrap on a narrow piece; a caption along a fold
// would then put its second line beyond the fold, off the piece. Such a caption gets the
// width its one line needs (it still starts where it was placed).
void keepOnOneLine(QGraphicsTextItem *caption)
{
    const qreal width = caption->textWidth();
    caption->setTextWidth(-1);
    caption->setTextWidth(std::max(width, caption->document()->idealWidth()));
}

} // namespace

lxPlatyeTrikotaz::lxPlatyeTrikotaz(QWidget *mainWindow)
    : Garment(new lxPlTrikotazSettings(mainWindow))
    , backPiece(new LXLekaloItem)
    , frontPiece(new LXLekaloItem)
{
    backPiece->setParentItem(this);
    frontPiece->setParentItem(this);
    nameContext = QStringLiteral("lxPlatyeTrikotaz");
    lekaloName = tr("Knitted dress");
    lekaloName = translatedName();
}

void lxPlatyeTrikotaz::buildLekalo()
{
    const lxPlTrikotaz_setting_c &m = settings;
    const KnittedDressFrame frame(m);
    const double yT = frame.yT;   // waist line
    const double yB = frame.yB;   // hip line
    const double yG = frame.yG;   // bust line
    const double xs = frame.xs;   // shoulder point from the fold
    const double s = frame.s;     // shoulder point above the waist
    const double backNeck = m.Csh / 3 + 7;    // back neckline width; the front's is Csh/3 - 7
    const double hipHalf = (m.Cb + m.Pb) / 2;
    const double waistHalf = (m.Ct + m.Pt) / 2;

    prepareGeometryChange();   // the extent is the pieces'
    clearLabels();
    clearPoints();
    backPiece->clear();
    frontPiece->clear();
    frontPiece->setPos(0, 0);

    const auto backPoint = [this](const char *name, const QPointF &p) {
        backPiece->addPoint(p, QString::fromLatin1(name));
        return p;
    };
    const auto frontPoint = [this](const char *name, const QPointF &p) {
        frontPiece->addPoint(p, QString::fromLatin1(name));
        return p;
    };

    // Back, centre back on the fold x = 0: up the fold from the waist, the back neckline
    // 25 deep, the shoulder.
    QPainterPath &back = backPiece->outline;
    back.moveTo(0, yT);
    back.lineTo(0, 25);
    back.quadTo(QPointF(backNeck, 25), QPointF(backNeck, 0));

    backPoint("G", {0, yG});                                       // fold on the bust line
    const QPointF P = backPoint("P", {xs, yT - s});                // shoulder point, Vpk from the waist at the fold
    const double d = distance(QPointF(xs, yG), P);                 // armhole depth below the shoulder point
    const QPointF P3 = backPoint("P3", {xs - 12, yG - 0.4 * d});   // armhole, 12 in from the shoulder's vertical
    const QPointF P1 = backPoint("P1", {xs, yG - 0.15 * d});       // armhole, on the shoulder's vertical
    const QPointF G2 = backPoint("G2", {(m.Cg + m.Pg / 2) / 2, yG});   // underarm, side seam on the bust line

    const QPointF T1{waistHalf, yT};    // side seam at the waist
    const QPointF B1{hipHalf, yB};      // side seam at the hip
    const QPointF Hb{hipHalf, m.Du};    // side seam at the hem
    back.lineTo(P);
    addSplinePath(back, {P, P3, P1, G2});             // armhole
    firstTwoSplineSegments(back, G2, T1, B1, Hb);     // side seam over the waist to the hip
    back.lineTo(Hb);                                  // straight down from the hip
    back.lineTo(0, m.Du);                             // hem
    back.closeSubpath();                              // up the fold to the waist

    backPoint("T1", T1);
    backPoint("B1", B1);
    backPoint("P", P);

    // Front, mirrored to x <= 0 with the centre front on the fold: the neckline 70 deep, the
    // shoulder point as far below the top line as the back's.
    const QPointF P5{-xs, distance(QPointF(xs, 0), P)};
    const double d5 = distance(QPointF(-xs, yG), P5);             // front armhole depth
    const QPointF P8{-xs + 20, yG - 0.35 * d5};                    // armhole, 20 in from the shoulder's vertical
    const QPointF P6{-xs, yG - 0.07 * d5};                         // armhole, on the shoulder's vertical
    const QPointF G5{-(m.Cg + m.Pg) / 2, yG};                      // underarm on the bust line
    const QPointF T3{-waistHalf, yT};                              // side seam at the waist
    const QPointF B3{-hipHalf, yB};                                // side seam at the hip
    const QPointF H3{-hipHalf, m.Du};                              // side seam at the hem

    QPainterPath &front = frontPiece->outline;
    front.moveTo(0, 70);
    front.quadTo(QPointF(7 - m.Csh / 3, 70), QPointF(7 - m.Csh / 3, 0));
    front.lineTo(P5);
    addSplinePath(front, {P5, P8, P6, G5});
    firstTwoSplineSegments(front, G5, T3, B3, H3);
    front.lineTo(H3);
    front.lineTo(0, m.Du);
    front.closeSubpath();

    frontPoint("P8", P8);
    frontPoint("P5", P5);
    frontPoint("P6", P6);
    frontPoint("P4", {-xs, 0});    // shoulder's vertical on the top line
    frontPoint("G5", G5);
    frontPoint("G3", {0, yG});     // fold on the bust line
    frontPoint("G4", {-xs, yG});   // shoulder's vertical on the bust line
    frontPoint("T3", T3);
    frontPoint("T2", {0, yT});     // fold at the waist
    frontPoint("H3", H3);
    frontPoint("H2", {0, m.Du});   // fold at the hem
    frontPoint("B3", B3);

    backPiece->addControlLine(QLineF(QPointF(0, yG), G2), tr("Линия груди"));
    frontPiece->addControlLine(QLineF(G5, QPointF(0, yG)), tr("Линия груди"));
    backPiece->addControlLine(QLineF(QPointF(0, yT), T1), tr("Линия талии"));
    frontPiece->addControlLine(QLineF(T3, QPointF(0, yT)), tr("Линия талии"));
    backPiece->addControlLine(QLineF(QPointF(0, yB), B1), tr("Линия бедер"));
    frontPiece->addControlLine(QLineF(B3, QPointF(0, yB)), tr("Линия бедер"));

    // The front's side seam touches the back's.
    const QRectF A0 = backPiece->mapRectToParent(backPiece->boundingRect());
    const QRectF F = frontPiece->boundingRect();
    frontPiece->setPos(float(A0.x() + A0.width() - F.x()), 0);

    // Captions, each 40 high, on the pieces as placed.
    const QRectF A = backPiece->mapRectToParent(backPiece->boundingRect());
    const QRectF B = frontPiece->mapRectToParent(frontPiece->boundingRect());
    addLabel(QRectF(A.x() + 20, A.y() + A.height() / 2, A.width(), 40),
             tr("<center>Середина спинки. Долевая. Сгиб</center>"), 90);
    addLabel(QRectF(A.x() + A.width() - 20, A.y() + A.height() - 40, A.width(), 40),
             tr("<center>Боковой шов</center>"), -90);
    addLabel(QRectF(B.x() + 20, B.y() + B.height() - B.width(), B.width(), 40),
             tr("<center>Боковой шов</center>"), 90);
    addLabel(QRectF(B.x() + B.width() - 20, B.y() + B.height() - B.width(), B.width(), 40),
             tr("<center>Середина переда. Долевая. Сгиб</center>"), -90);
    addLabel(QRectF(A.x(), A.y() + A.height() - 40, A.width(), 40), tr("<center>(1 деталь)</center>"), 0);
    addLabel(QRectF(B.x(), B.y() + B.height() - 40, B.width(), 40), tr("<center>(1 деталь)</center>"), 0);
    for (QGraphicsTextItem *caption : std::as_const(labels))
        keepOnOneLine(caption);

    annotationItem->setHtml(annotationHeader()
                            + annotationLine(QStringLiteral("Csh"), m.Csh)
                            + annotationLine(QStringLiteral("Cg"), m.Cg)
                            + annotationLine(QStringLiteral("Ct"), m.Ct)
                            + annotationLine(QStringLiteral("Cb"), m.Cb)
                            + annotationLine(QStringLiteral("Dst2"), m.Dst2)
                            + annotationLine(QStringLiteral("SHpl"), m.SHpl)
                            + annotationLine(QStringLiteral("Vprz"), m.Vprz)
                            + annotationLine(QStringLiteral("Vpk"), m.Vpk)
                            + annotationLine(QStringLiteral("Du"), m.Du));
    // On the back, from its middle to 20 above the back's "(1 деталь)" caption (which takes
    // the lowest 40 of the piece, so the block cannot cover it). The block is drawn at 0.4
    // scale: placed by its unscaled height it would end far above that line.
    const QRectF R = backPiece->mapRectToParent(backPiece->boundingRect());
    const QRectF N = annotationItem->transform().mapRect(annotationItem->boundingRect());
    annotationItem->setPositionOnce(
        QPointF(R.x() + R.width() / 2 - N.x(), R.y() + R.height() - 40 - 20 - N.height() - N.y()));
}

QIcon lxPlatyeTrikotaz::icon()
{
    return QIcon(QStringLiteral(":/tools/Icons/tools/trik-plat.png"));
}

QRectF lxPlatyeTrikotaz::boundingRect() const
{
    const QRectF both = backPiece->mapRectToParent(backPiece->boundingRect())
                            .united(frontPiece->mapRectToParent(frontPiece->boundingRect()));
    if (both.isEmpty())
        return QRectF();
    // Outwards, so that the rounded rectangle still holds every cut line.
    const double left = std::floor(both.left());
    const double top = std::floor(both.top());
    return QRectF(left, top, std::ceil(both.right()) - left, std::ceil(both.bottom()) - top);
}
