// Orvanta: narrow men's trousers, a front and a back trouser piece with two back darts.
#include "garments/menstrousers/lxmanbruki.h"

#include "garments/menstrousers/lxmanbrukisettings.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloitem.h"

#include <QGraphicsScene>
#include <QPainterPath>

#include <cmath>

namespace {

// Rounds to single precision where the drafting rules say so.
double single(double v)
{
    return double(float(v));
}

QPointF mid(const QPointF &a, const QPointF &b)
{
    return a + (b - a) * 0.5;
}

double distance(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length();
}

// The crossing of the unbounded lines a1-a2 and b1-b2; (0, 0) when they are parallel.
QPointF crossing(const QPointF &a1, const QPointF &a2, const QPointF &b1, const QPointF &b2)
{
    QPointF at;
    if (QLineF(a1, a2).intersects(QLineF(b1, b2), &at) == QLineF::NoIntersection)
        return QPointF();
    return at;
}

} // namespace

double lxManBrukiSetting_c::hipLineDepth() const
{
    const double rise = single(Dbb - Dn);
    return rise - (single(2 * Cb) * 0.5 / 10 + 30);
}

double lxManBrukiSetting_c::sideLengthLimit() const
{
    return Dn + Cb / 10 + 30;
}

double lxManBrukiSetting_c::frontWaistLine() const
{
    // T4 = (10, -7), T3 = (Cb/2 - 5 - 15, 0).
    const double a1 = single(Cb / 2 - 5);
    return single(distance({10, -7}, {a1 - 15, 0}));
}

double lxManBrukiSetting_c::halfWaistLimit() const
{
    // Back waist L = Ct + 43 - |T4 T3|; the first dart spans 0.5 - 13/L .. 0.5 + 12/L of it,
    // the second 0.75 - 10/L .. 0.75 + 10/L: they meet when 22/L = 0.25, L = 88.
    return frontWaistLine() + 88 - 43;
}

lxManBruki::lxManBruki(QWidget *mainWindow)
    : Garment(new lxManBrukiSettings(mainWindow))
    , frontPiece(new LXLekaloItem)
    , backPiece(new LXLekaloItem)
{
    frontPiece->setParentItem(this);
    backPiece->setParentItem(this);
    nameContext = QStringLiteral("lxManBruki");
    lekaloName = QStringLiteral("men's pants");
    lekaloName = translatedName();
    annotated = false;   // the construction writes nothing into the annotation
}

void lxManBruki::buildLekalo()
{
    const double Ct = settings.Ct;
    const double Cb = settings.Cb;
    const double Dbb = settings.Dbb;
    const double SHn = settings.SHn;
    const double Dn = settings.Dn;

    // Derived lengths, millimetres; "single" marks values taken in single precision.
    const double S = single(Dbb - Dn);                      // crotch line below the waist line
    const double Kh = single(Dn / 10 - 20 + Dn / 2);        // knee line above the floor
    const double yK = Dbb - Kh;                             // knee line
    const double yB = settings.hipLineDepth();              // hip line: S - (Cb/10 + 30)
    const double a1 = single(Cb / 2 - 5);                   // front hip width
    const double e1 = single(Cb / 10 + 10);                 // front crotch width
    const double u = (a1 + e1) / 2;                         // crease line
    const double c = SHn * 2 * 0.25 - 10;                   // half the front hem
    const double Wb = single(single(Cb / 2 + 30) + single(single(Cb / 2 - 45) - e1));   // back hip width

    prepareGeometryChange();
    frontPiece->clear();
    frontPiece->clearPoints();
    backPiece->clear();
    backPiece->clearPoints();
    backPiece->setPos(0, 0);

    LXLekaloItem *piece = frontPiece;
    const auto point = [&piece](const char *name, const QPointF &p) {
        piece->addPoint(p, QString::fromLatin1(name));
        return p;
    };

    // Front: side line x = 0, waist line y = 0.
    point("H1", {0, Dbb});                                  // side at the hem
    const QPointF K1 = point("K1", {0, yK});                // side at the knee line
    point("C1", {0, S});                                    // side at the crotch line
    point("B1", {0, yB});                                   // side at the hip line
    const QPointF B2 = point("B2", {a1, yB});               // centre front at the hip line
    const QPointF B3 = point("B3", {a1 + e1, yB});          // crotch width at the hip line
    const QPointF B = point("B", {u, yB});
    const QPointF T = point("T", {u, 0});
    const QPointF C = point("C", {u, S});
    const QPointF K = point("K", {u, yK});
    point("H", {u, Dbb});
    const QPointF H3 = point("H3", {u + c, Dbb});           // hem, inside leg
    const QPointF H4 = point("H4", {u - c, Dbb});           // hem, side
    const QPointF H3_1 = point("H3_1", {u + c, Dbb - 40});
    const QPointF H4_1 = point("H4_1", {u - c, Dbb - 40});
    const QPointF B1_3 = point("B1_3", {0, yB + (S - yB) * 0.5});   // side, between hip and crotch lines
    const QPointF H3_3 = point("H3_3", {u + c - 5, Dbb});
    const QPointF H4_4 = point("H4_4", {u - c + 5, Dbb});
    point("B1_3", B1_3);
    const QPointF K_6 = point("K_6", crossing(K1, K, B1_3, H4_4));
    const QPointF K3 = point("K3", {K_6.x() + 15, yK});     // knee, side
    const QPointF K4 = point("K4", {u + single(distance(K3, K)), yK});   // knee, inside leg
    const QPointF T3 = point("T3", {a1 - 15, 0});           // centre front at the waist
    const QPointF T4 = point("T4", {10, -7});               // side waist
    const QPointF C3 = point("C3", crossing(B3, H3_3, C, {B3.x(), S}));   // front crotch point
    const double w = single(single(distance(T4, T3)) - Ct / 2);           // front dart width
    const QPointF T10 = point("T10", {u - w / 2, 0});
    const QPointF T11 = point("T11", {u + w / 2, 0});
    const QPointF T10_V_T10 = point("T10_V_T10", {u, 80});  // the dart's apex

    QPainterPath &front = frontPiece->outline;
    front.moveTo(T4);
    addSplinePath(front, {T4, B1_3, K3, H4_1});             // side seam
    for (const QPointF &p : {H4, H3, H3_1})
        front.lineTo(p);                                    // hem with 40 mm straight ends
    addSplinePath(front, {H3_1, K4, C3});                   // inside leg

    const double h = single(distance(C3, {H3.x(), C3.y()}) / 2);
    const QPointF C2_9 = point("C2_9", {H3.x(), C3.y() - h});
    const QPointF C2_1 = point("C2_1", crossing(T3, B2, C2_9, C3));
    const QPointF C2 = point("C2", {H3.x(), C3.y()});
    const QPointF C3_9 = point("C3_9", C2_9 + (C3 - C2_9) * 0.25);

    const QPointF M = mid(B2, C2_1);
    addSplinePath(front, {C3, C3_9, midNormalPoint(QLineF(C3_9, M), 5), M, B2});   // front crotch curve
    front.lineTo(T3);                                       // centre front
    for (const QPointF &p : {T11, T10_V_T10, T10})
        front.lineTo(p);                                    // the dart
    // The waist from the dart to the side: the second segment of the curve through T3, T10, T4.
    QVector<QPointF> c1, c2;
    if (splineControlPoints({T3, T10, T4}, c1, c2))
        front.cubicTo(c1[1], c2[1], T4);
    else
        front.lineTo(T4);
    front.closeSubpath();

    // Back, drafted over the front and then moved to its right.
    piece = backPiece;
    point("C2", C2);
    const QPointF H5 = point("H5", {H3.x() + 20, Dbb});     // hem, inside leg
    const QPointF H6 = point("H6", {H4.x() - 20, Dbb});     // hem, side
    const QPointF K6 = point("K6", {K3.x() - 20, yK});      // knee, side
    const QPointF K5 = point("K5", {K4.x() + 20, yK});      // knee, inside leg
    point("B4", {u, yB + 15});
    const QPointF C1_12 = point("C1_12", {-30, S});
    const QPointF B5 = point("B5", {u + Wb / 2, yB + 15});
    const QPointF B6 = point("B6", {u - Wb / 2, yB + 15});  // side at the hip line
    const QPointF T6 = point("T6", K6 + (B6 - K6) * (distance(T4, K3) / distance(K6, B6)));
    const QPointF B7 = point("B7", {B6.x() + single(Cb / 2 + 30), yB + 15});   // centre back at the hip line
    const QPointF B7p2 = point("B7T4.p2()", B7 + 2 * QPointF(B7.y() - C1_12.y(), C1_12.x() - B7.x()));
    const QPointF T7 = point("T7", crossing(B, T, B7, B7p2));   // centre back at the waist
    const QPointF C5 = point("C5", K5 + (B5 - K5) * ((distance(K4, C3) - 7) / distance(K5, B5)));   // back crotch point
    const QPointF d = (T7 - T6) / distance(T6, T7);
    const QPointF T9 = point("T9", T7 + (distance(T4, T3) - (Ct + 43)) * d);   // side waist
    point("T7", T7);
    const QPointF T7_16 = point("T7_16", midNormalPoint(QLineF(T7, T9), 95));
    const QPointF T7_15 = point("T7_15", midNormalPoint(QLineF(T9, mid(T7, T9)), -75));
    const double L = distance(T7, T9);
    const QPointF T7_13_1 = point("T7_13_1", T7 + (0.5 + 12 / L) * (T9 - T7));
    const QPointF T7_13_2 = point("T7_13_2", T7 + (0.5 - 13 / L) * (T9 - T7));
    const QPointF T7_14_1 = point("T7_14_1", T7 + (0.75 + 10 / L) * (T9 - T7));
    const QPointF T7_14_2 = point("T7_14_2", T7 + (0.75 - 10 / L) * (T9 - T7));

    QPainterPath &back = backPiece->outline;
    back.moveTo(T9);
    addSplinePath(back, {T9, B6, K6, H6});                  // side seam
    back.lineTo(H5);                                        // hem
    addSplinePath(back, {H5, K5, C5});                      // inside leg
    addSplinePath(back, {C5, C2_9, B7});                    // back crotch curve
    back.lineTo(T7);                                        // centre back
    // The waist line runs unbroken across both dart openings, each dart's V below it.
    for (const QPointF &p : {T7_13_1, T7_16, T7_13_2, T7_14_1, T7_15, T7_14_2, T9})
        back.lineTo(p);
    back.closeSubpath();

    // The back piece touches the front's right side, at the same height.
    const QRectF F = frontPiece->mapRectToParent(frontPiece->boundingRect());
    const QRectF R = backPiece->boundingRect();
    backPiece->setPos(single(F.x() + F.width() - R.x()), 0);
}

QRectF lxManBruki::boundingRect() const
{
    const QRectF r = frontPiece->mapRectToParent(frontPiece->boundingRect())
                         .united(backPiece->mapRectToParent(backPiece->boundingRect()));
    return QRectF(std::round(r.x()), std::round(r.y()), std::round(r.width()), std::round(r.height()));
}
