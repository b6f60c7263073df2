// Orvanta: the classic dress, a fitted back and front drafted on one grid with darts.
#include "garments/classicdress/lxplatye.h"

#include "garments/classicdress/lxplatyesettings.h"
#include "measure/standartsizes.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The direction a in degrees, counter-clockwise on screen (y grows downwards).
QPointF direction(double degrees)
{
    const double r = degrees * M_PI / 180.0;
    return QPointF(std::cos(r), -std::sin(r));
}

// The unit vector from p towards q; none (0, 0) when they coincide, so a point moved
// along it stays where it is.
QPointF unit(const QPointF &p, const QPointF &q)
{
    const QPointF d = q - p;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(0, 0);
}

QPointF mid(const QPointF &p, const QPointF &q)
{
    return (p + q) / 2;
}

double distance(const QPointF &p, const QPointF &q)
{
    return std::hypot(q.x() - p.x(), q.y() - p.y());
}

// A quadratic from the path's current point to q whose control lies off the chord's middle
// by bulge (millimetres, positive to the left of the chord as seen on screen).
void quadWithBulge(QPainterPath &path, const QPointF &q, double bulge)
{
    path.quadTo(midNormalPoint(QLineF(path.currentPosition(), q), bulge), q);
}

// The smooth curve through a list of points, segment by segment (segment k ends at
// points[k + 1]); numbers the spline cannot carry give straight lines instead.
class Spline
{
public:
    explicit Spline(const QVector<QPointF> &points) : knots(points)
    {
        smooth = splineControlPoints(knots, c1, c2);
    }
    void segment(QPainterPath &path, int k) const
    {
        if (smooth)
            path.cubicTo(c1[k], c2[k], knots[k + 1]);
        else
            path.lineTo(knots[k + 1]);
    }
    BezierSegment bezier(int k) const
    {
        if (smooth)
            return BezierSegment{knots[k], c1[k], c2[k], knots[k + 1]};
        return BezierSegment{knots[k], knots[k], knots[k + 1], knots[k + 1]};
    }

private:
    QVector<QPointF> knots;
    QVector<QPointF> c1, c2;
    bool smooth = false;
};

// A double-pointed dart as a closed path: down one leg through its waist point to the
// lower tip, up the other leg through its waist point, back to the upper tip.
QPainterPath dart(const QPointF &top, const QPointF &left, const QPointF &bottom, const QPointF &right)
{
    QPainterPath path;
    path.moveTo(top);
    addSplinePath(path, {top, mid(top, left), left, mid(left, bottom), bottom});
    addSplinePath(path, {bottom, mid(bottom, right), right, mid(right, top), top});
    path.closeSubpath();
    return path;
}

// The width a caption needs to stay on one line (scene millimetres, in the captions' font).
// A caption as wide as a narrow piece would wrap, and a turned caption's second line would
// fall outside the piece, beyond its fold or seam.
double oneLineWidth(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return std::ceil(document.idealWidth() + 2 * document.documentMargin()) + 2;
}

// The rectangle as the pattern's bounding rectangle gives it: each field rounded to the
// nearest whole millimetre (halves away from zero).
QRectF rounded(const QRectF &r)
{
    return QRectF(std::round(r.x()), std::round(r.y()), std::round(r.width()), std::round(r.height()));
}

} // namespace

double platyeBustEase(double halfBust)
{
    if (halfBust <= 420)
        return 15;
    if (halfBust <= 440)
        return 20;
    if (halfBust <= 460)
        return 25;
    if (halfBust <= 480)   // no band of 30: the ease steps from 25 to 35
        return 35;
    if (halfBust <= 500)
        return 40;
    return 45;             // the last band, 500 to 520, and everything above it
}

LXplatye::LXplatye(QWidget *mainWindow)
    : Garment(new LXplatyeSettings(mainWindow))
    , backPiece(new LXLekaloItem)
    , frontPiece(new LXLekaloItem)
{
    backPiece->setParentItem(this);
    frontPiece->setParentItem(this);
    nameContext = QStringLiteral("LXplatye");
    lekaloName = tr("Classic dress");
}

void LXplatye::buildLekalo()
{
    using S_ = platye_setting_c;
    // The measurements, millimetres.
    const double Csh = settings.neck;
    const double Cg = settings.bust;
    const double Ct = settings.waist;
    const double Cb = settings.hip;
    const double Dst = settings.backWaistLength;
    const double SHs = settings.backWidth;
    const double Dpt = settings.frontWaistLength;
    const double Vg = settings.bustHeight;
    const double CENg = settings.bustPoints;
    const double Dpl = settings.shoulder;
    const double Du = settings.length;

    // The grid. The named quantities are kept in single precision, as the drafting tables
    // were worked out.
    const float W = float(Cg + platyeBustEase(Cg));      // centre front (fold)
    const float yW = float(Dst + 5);                      // waist line
    const float yH = float(yW + Dst / 2);                 // hip line
    const float wB = float(SHs + 15);                     // back width: back armhole line
    const float wA = float(Cg / 4 + 5);                   // armhole width
    const float xF = wB + wA;                             // front armhole line
    const double yA = Cg / 4 + 25 + S_::Proyma;           // chest line
    const float nW = float(5 + Csh / 3);                  // neck width
    const float nH = float(8 + Csh / 10);                 // back neck height
    const double xs = wB + wA / 3.0;                      // side line
    const double yN = yA - (Cg / 2 + S_::Srez_Gorloviny_Polochki);   // front neck line
    const double yWF = yN + Dpt + 5;                      // front waist on the centre front
    // How much the centre front is longer (or, with its waist higher, shorter) at the hem.
    const float Lf = float(yWF - yW);
    const float S = float((Cg + 50) - (Ct + 10));         // waist suppression
    const float backDart = 0.3f * S;
    const float sides = 0.45f * S;                        // both side seams together
    const float frontDart = 0.25f * S;
    // Half the difference between hip and bust with their eases: the side seams move by it
    // from the side line, outwards when the hip is the wider.
    const float h = float(((Cb + S_::Svobodnoe_Obleganie) - (Cg + 50)) / 2);

    prepareGeometryChange();   // the pattern's extent is the pieces' extent
    clearLabels();
    clearPoints();
    backPiece->clear();
    frontPiece->clear();
    frontPiece->setPos(0, 0);

    // Back neck and shoulder with its dart, from the centre back neck (the origin).
    QPainterPath back;
    back.moveTo(0, 0);
    const double L = std::abs(Csh / 10 - 3);
    const QPointF SA = QPointF(nW, 0) + L * direction(135);        // on the neck curve
    quadWithBulge(back, SA, float(SA.y() / 2));
    const QPointF A4(nW, -nH);                                     // back neck point
    quadWithBulge(back, A4, float(SA.y() / 2));
    const QPointF U = unit(A4, QPointF(wB, 25));
    const QPointF P1 = A4 + (Dpl + 20) * U;                        // shoulder point
    const QPointF D1 = A4 + 40 * U;                                // shoulder dart, neck leg
    const QPointF D2 = D1 + QPointF(0, 80);                        // dart tip
    const QPointF E = A4 + 60 * U;
    const QPointF D3 = D2 + 80 * unit(D2, E);                      // dart, armhole leg
    back.lineTo(D1);
    back.lineTo(D2);
    back.lineTo(D3);
    back.lineTo(P1);

    // Back armhole.
    const QPointF P2(wB, yA - ((yA - 25) / 3 + 20));
    const QPointF P3 = QPointF(wB, yA) + (wA / 10.0 + 15) * direction(45);
    const QPointF G4(wB + wA / 2.0, yA);                           // armhole bottom
    backPiece->addPoint(A4, QStringLiteral("A4"));
    backPiece->addPoint(P1, QStringLiteral("P1"));
    backPiece->addPoint(P2, QStringLiteral("P2"));
    backPiece->addPoint(P3, QStringLiteral("P3"));
    backPiece->addPoint(G4, QStringLiteral("G4"));

    // Front shoulder and armhole points.
    const QPointF P5(xF - Cg / 10, yA - (S_::Srez_Proymy_Pereda + Cg / 4));   // shoulder point
    const QPointF P6(xF, yA - (S_::Srez_Proymy_Pereda + Cg / 4) / 3);
    const double alpha = QLineF(P5, P6).angle();
    const QPointF P6_1 = mid(P5, P6) + 10 * direction(alpha + 90);
    const QPointF P7 = QPointF(xF, yA) + (wA / 10.0 + 8) * direction(135);
    // Front neck.
    const QPointF Nf(W - nW, yN);                                  // front neck point
    const QPointF Nc(W, yN + Csh / 3 + 20);                        // neck on the centre front
    const QPointF corner(W, yN);
    const QPointF Q = corner + (Csh / 3 + 10) * unit(corner, mid(Nf, Nc));
    // Bust dart from the shoulder; both legs |Bp D4| long.
    const QPointF Bp(W - CENg, yN + Vg);                           // bust point, dart apex
    const QPointF D4(W - CENg, yN + 10);                           // dart, neck leg
    const QPointF D5 = P5 + (Dpl - distance(Nf, D4) - 3) * unit(P5, D4);
    const QPointF D6 = Bp + distance(Bp, D4) * unit(Bp, D5);       // dart, armhole leg
    const QPointF H5(W, Du + Lf);                                  // centre front at the hem
    frontPiece->addPoint(P7, QStringLiteral("P7"));
    frontPiece->addPoint(P6_1, QStringLiteral("P6_1"));
    frontPiece->addPoint(P5, QStringLiteral("P5"));
    frontPiece->addPoint(P6, QStringLiteral("P6"));

    // The back armhole ends at R on the side line. The curve is cut there, so that it keeps
    // the shape of the whole armhole up to R instead of bending to reach it.
    const Spline armhole({P1, P2, P3, G4, P7, P6});
    const BezierSegment aroundR = armhole.bezier(2);
    const double tR = bezierParamAtX(aroundR, 0, 1, xs);
    BezierSegment toR, fromR;
    splitBezier(aroundR, tR, toR, fromR);
    const QPointF R = toR.p4;
    armhole.segment(back, 0);
    armhole.segment(back, 1);
    back.cubicTo(toR.p2, toR.p3, R);
    backPiece->addPoint(R, QStringLiteral("R"));

    // Front: armhole from R up to the shoulder, shoulder with the bust dart, neck, centre front.
    QPainterPath front;
    front.moveTo(R);
    const Spline frontArmhole({P2, P3, R, G4, P7, P6, P6_1, P5});
    for (int k = 2; k <= 6; ++k)
        frontArmhole.segment(front, k);
    front.lineTo(D6);
    front.lineTo(Bp);
    front.lineTo(D4);
    front.lineTo(Nf);
    addSplinePath(front, {Nf, Q, Nc});
    front.lineTo(W, yW);
    front.lineTo(H5);
    frontPiece->addPoint(R, QStringLiteral("R"));

    // Back waist dart, double-pointed between the chest line and the hip line.
    const QPointF G8(wB / 2.0, yA);
    const QPointF backTop(wB / 2.0, yA + 10);
    const QPointF T7(wB / 2.0 - backDart / 2.0, yW);
    const QPointF T8(wB / 2.0 + backDart / 2.0, yW);
    const QPointF backBottom(wB / 2.0, yH - 30);
    const QPainterPath backWaistDart = dart(backTop, T7, backBottom, T8);
    backPiece->addPoint(T7, QStringLiteral("T7"));
    backPiece->addPoint(T8, QStringLiteral("T8"));
    backPiece->addPoint(G8, QStringLiteral("G8"));

    // Side seams at the waist, and at the hip and hem moved by h from the side line.
    const double hip = std::trunc(yH);
    const QPointF T3(xs - sides / 2.0, yW);                        // back side waist
    const QPointF T4(xs + sides / 2.0, yW);                        // front side waist
    const QPointF BH(std::trunc(xs + h), hip);                     // back hip
    const QPointF BE(std::trunc(xs + h), Du);                      // back hem
    const QPointF FH(std::trunc(xs - h), hip);                     // front hip
    const QPointF FE(std::trunc(xs - h), Du);                      // front hem
    const QPointF B2(std::trunc(xs), hip);                         // side line on the hip line
    const QPointF B3 = FH;
    const QPointF H3 = FE;
    const QPointF H4 = BE;

    // Front waist dart, double-pointed below the bust; its waist points lie on the front
    // waist curve (from T4 to the centre front's waist, not drawn).
    const QPointF frontTop(W - CENg, yA + 40);
    const QPointF B7_4(W - CENg, yH - 40);
    const QPointF Wc(W, yWF);
    const QPointF Nw = midNormalPoint(QLineF(T4, Wc), float(-(yWF - yW) / 2));
    const BezierSegment waistCurve{T4, (T4 + 2 * Nw) / 3, (Wc + 2 * Nw) / 3, Wc};
    const double td = bezierParamAtX(waistCurve, 0, 1, W - CENg);
    const QPointF Wd = waistCurve.pointAt(td);
    const QPointF T10 = waistCurve.pointAt(bezierParamAtX(waistCurve, 0, td, Wd.x() - (frontDart / 2.0 - 1)));
    const QPointF T11 = waistCurve.pointAt(bezierParamAtX(waistCurve, td, 1, Wd.x() + frontDart / 2.0 + 1));
    const QPainterPath frontWaistDart = dart(frontTop, T10, B7_4, T11);
    frontPiece->addPoint(B7_4, QStringLiteral("B7_4"));
    frontPiece->addPoint(T11, QStringLiteral("T11"));
    frontPiece->addPoint(T10, QStringLiteral("T10"));

    // Hem and side seams.
    quadWithBulge(front, FE, Lf);
    front.lineTo(FH);
    const Spline frontSide({FE, FH, T4, R});
    frontSide.segment(front, 1);
    frontSide.segment(front, 2);
    const Spline backSide({R, T3, BH, BE});
    backSide.segment(back, 0);
    backSide.segment(back, 1);
    back.lineTo(BE);
    back.lineTo(0, Du);
    back.closeSubpath();
    front.closeSubpath();

    frontPiece->addPoint(H3, QStringLiteral("H3"));
    frontPiece->addPoint(H4, QStringLiteral("H4"));
    backPiece->addPoint(T3, QStringLiteral("T3"));
    frontPiece->addPoint(T4, QStringLiteral("T4"));
    backPiece->addPoint(B2, QStringLiteral("B2"));
    frontPiece->addPoint(B3, QStringLiteral("B3"));
    frontPiece->addPoint(QPointF(W, Du), QStringLiteral("H1"));
    frontPiece->addPoint(H5, QStringLiteral("H5"));
    back.addPath(backWaistDart);
    front.addPath(frontWaistDart);
    backPiece->outline = back;
    frontPiece->outline = front;

    // The front stands right of the back, its leftmost point on the back's rightmost x.
    const float frontX = float(backPiece->boundingRect().right() - frontPiece->boundingRect().left());
    frontPiece->setPos(frontX, 0);

    // Captions, each 40 high and as wide as its piece, or as its text on one line where the
    // piece is narrower.
    const QRectF A = backPiece->mapRectToParent(backPiece->boundingRect());
    const QRectF B = frontPiece->mapRectToParent(frontPiece->boundingRect());
    const auto caption = [this](double x, double y, double width, const QString &html, qreal angle) {
        addLabel(QRectF(x, y, std::max(width, oneLineWidth(html)), 40), html, angle);
    };
    const QString frontSideSeam = tr("<center>Боковой шов</center>");
    // The front's side seam caption runs downwards and ends on the front's lower edge: it
    // starts as far above that edge as it is long.
    const double frontSideRun = std::max(B.width(), oneLineWidth(frontSideSeam));
    // The side seam captions stand 20 inside the seam at the hem: that is the pieces' outer
    // edge when the hip is the wider (h >= 0); with a narrower hip the seams lie |h| inside
    // the edge, and a caption placed from the edge would lie across the seam.
    const double backSeam = std::min(A.right(), backPiece->mapToParent(BE).x());
    const double frontSeam = std::max(B.x(), frontPiece->mapToParent(FE).x());
    caption(A.x() + 20, A.y() + A.height() / 2, A.width(),
            tr("<center>Середина спинки. Долевая. Сгиб</center>"), 90);
    caption(backSeam - 20, A.bottom() - 40, A.width(), tr("<center>Боковой шов</center>"), -90);
    caption(frontSeam + 20, B.bottom() - frontSideRun, B.width(), frontSideSeam, 90);
    caption(B.right() - 20, B.bottom() - B.width(), B.width(),
            tr("<center>Середина переда. Долевая. Сгиб</center>"), -90);
    caption(A.x(), A.bottom() - 40, A.width(), tr("<center>(1 деталь)</center>"), 0);
    caption(B.x(), B.bottom() - 40, B.width(), tr("<center>(1 деталь)</center>"), 0);

    // Control lines, in each piece's own coordinates. The hip lines end at the side seams.
    backPiece->addControlLine(QLineF(0, yW, T3.x(), yW), tr("Линия талии"));
    frontPiece->addControlLine(QLineF(T4.x(), yW, W, yW), tr("Линия талии"));
    backPiece->addControlLine(QLineF(A.x(), yA, wB, yA), tr("Линия груди"));
    frontPiece->addControlLine(QLineF(xF, yA, W, yA), tr("Линия груди"));
    backPiece->addControlLine(QLineF(A.x(), hip, BH.x(), hip), tr("Линия бедер"));
    frontPiece->addControlLine(QLineF(B3.x(), hip, W, hip), tr("Линия бедер"));

    // Annotation: the measurements, the armhole width and the allowances.
    QString text = annotationHeader();
    for (const auto &f : platye_setting_c::fields)
        text += annotationLine(QString::fromLatin1(f.key), settings.*(f.field));
    text += annotationLine(QStringLiteral("SHpr"), wA);
    text += annotationLine(QStringLiteral("Proyma"), S_::Proyma);
    text += annotationLine(QStringLiteral("Srez_Proymy_Pereda"), S_::Srez_Proymy_Pereda);
    text += annotationLine(QStringLiteral("Srez_Gorloviny_Polochki"), S_::Srez_Gorloviny_Polochki);
    text += annotationLine(QStringLiteral("Svobodnoe_Obleganie"), S_::Svobodnoe_Obleganie);
    annotationItem->setHtml(text);
    // Over the back, 20 right of its left edge, the block as shown (scaled) ending 40 above
    // the front's lower edge, clear of the "(1 деталь)" captions.
    const QRectF shown = annotationItem->transform().mapRect(annotationItem->boundingRect());
    annotationItem->setPositionOnce(QPointF(A.x() + 20 - shown.x(), B.bottom() - 40 - shown.bottom()));
}

QIcon LXplatye::icon()
{
    return QIcon(QStringLiteral(":/tools/Icons/tools/trik-plat.png"));
}

QRectF LXplatye::boundingRect() const
{
    const QRectF back = backPiece->mapRectToParent(backPiece->boundingRect());
    const QRectF front = frontPiece->mapRectToParent(frontPiece->boundingRect());
    return rounded(back.united(front));
}
