// Orvanta: classic women's trousers, a front and a back trouser piece, each cut twice.
#include "garments/womenstrousers/lxbruki.h"

#include "garments/womenstrousers/lxbrukisettings.h"
#include "measure/standartsizes.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

double lxBrukiSetting_c::halfHipLimit() const
{
    // Front: the side dart sits halfway between the side waist T4 and the crease dart's left
    // leg T_1, both 20 mm wide, so they overlap once T_1.x - T4.x <= 20. With S = Cb + Pb,
    // T4.x = S/2 - 20 - ((Ct + Pt)/2 + 40) and T_1.x = 0.3 S - 15, that is
    // (Ct + Pt)/2 + 45 - 0.2 S <= 20, or Cb >= 2.5 (Ct + Pt) + 125 - Pb.
    const double frontDarts = 2.5 * (Ct + Pt) + 125 - Pb;
    // Back: the waist runs U = (Ct + Pt)/2 + 40 from the centre back, which starts
    // E = 0.1 S - 10 above the waist line; it reaches the line only while U > E, that is
    // Cb < 5 (Ct + Pt) + 500 - Pb (the square root of U^2 - E^2 has no real value beyond).
    const double backWaist = 5 * (Ct + Pt) + 500 - Pb;
    return std::min(frontDarts, backWaist);
}

namespace {

QPointF mid(const QPointF &a, const QPointF &b)
{
    return a + (b - a) * 0.5;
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

lxBruki::lxBruki(QWidget *mainWindow)
    : Garment(new lxBrukiSettings(mainWindow))
    , frontPiece(new LXLekaloItem)
    , backPiece(new LXLekaloItem)
{
    frontPiece->setParentItem(this);
    backPiece->setParentItem(this);
    nameContext = QStringLiteral("lxBruki");
    lekaloName = tr("women's pants");
    lekaloName = translatedName();
}

void lxBruki::buildLekalo()
{
    const double Ct = settings.Ct;
    const double Cb = settings.Cb;
    const double Dbk = settings.Dbk;
    const double Dbb = settings.Dbb;
    const double SHn = settings.SHn;
    const double Pt = settings.Pt;
    const double Pb = settings.Pb;
    const double Oshik = settings.Oshik;

    // Derived lengths, millimetres.
    const double S = Cb + Pb;                // hip girth with ease
    const double w = S / 2 + 10;             // crotch line below the waist line
    const double b = SHn - 20;               // front hem width
    const double h = b < Oshik / 2 ? Oshik / 4 : b / 2;   // half the front hem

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

    // Front: waist line y = 0, side line x = 0.
    point("T1", {0, 0});                                           // side at the waist
    const QPointF Y1 = point("Y1", {0, w});                        // side at the crotch line
    const QPointF B1 = point("B1", {0, w - w / 3});                // side at the hip line
    const QPointF B2 = point("B2", {B1.x() + S / 2 - 10, B1.y()}); // centre front at the hip line
    const QPointF T2 = point("T2", {B2.x(), 0});
    const QPointF Y2 = point("Y2", {B2.x(), w});
    const QPointF Y3 = point("Y3", {Y2.x() + 0.1 * S, Y2.y()});    // front crotch point
    const double m = Y1.x() + (Y3.x() - Y1.x()) * 0.5;             // the crease line
    const QPointF Y = point("Y", {m, w});
    const QPointF T = point("T", {m, 0});
    const QPointF B = point("B", {m, B1.y()});
    point("K", {m, Dbk});
    const QPointF H = point("H", {m, Dbb});
    const QPointF H1 = point("H1", {m - h, Dbb});
    const QPointF H2 = point("H2", {m + h, Dbb});
    const QPointF K1 = point("K1", {H1.x(), Dbk});
    const QPointF K2 = point("K2", {H2.x(), Dbk});
    const QPointF Y21 = point("Y21", {Y2.x() + (Y3.x() - Y2.x()) * 0.5, Y2.y()});
    const QPointF Y21_K2 = point("Y21_K2", mid(Y21, K2));
    const QPointF D = point("D", mid(B2, Y3));
    const QPointF D1 = point("D1", mid(Y2, D));
    const QPointF T0 = point("T0", {T2.x() - 10, 0});              // centre front at the waist
    const QPointF T4 = point("T4", {T0.x() - ((Ct + Pt) / 2 + 40), 0});   // side waist
    const QPointF T_1 = point("T_1", {m - 10, 0});                 // crease dart
    const QPointF T_2 = point("T_2", {m + 10, 0});
    const QPointF T_3 = point("T_3", {m, 100});                    // its apex
    const QPointF T5 = point("T5", T_1 + (T4 - T_1) * 0.5);        // side dart
    const QPointF T5_1 = point("T5_1", {T5.x() - 10, T5.y()});
    const QPointF T5_2 = point("T5_2", {T5.x() + 10, T5.y()});
    const QPointF T5_3 = point("T5_3", {T5.x(), T5.y() + 80});     // its apex
    const QPointF Y1_K1_1 = point("Y1_K1_1", midNormalPoint(QLineF(Y1, K1), 6));

    // Front outline: waist with both darts, centre front, crotch, inside leg, hem, side seam.
    QPainterPath &front = frontPiece->outline;
    front.moveTo(T4);
    for (const QPointF &p : {T5_1, T5_3, T5_2, T_1, T_3, T_2, T0, B2})
        front.lineTo(p);
    addSplinePath(front, {B2, D1, Y3});              // front crotch curve
    addSplinePath(front, {Y3, Y21_K2, K2});          // inside leg to the knee
    for (const QPointF &p : {H2, H, H1, K1})
        front.lineTo(p);
    addSplinePath(front, {K1, Y1_K1_1, Y1});         // side seam, knee to crotch level
    addSplinePath(front, {Y1, B1, T4});              // side seam over the hip
    front.closeSubpath();

    // Back, drafted over the front. E and U (and the root) are single precision.
    piece = backPiece;
    const QPointF Y5{Y2.x() + 0.2 * S + 10, w};                    // back crotch width (not stored)
    const float E = float(0.1 * S - 10);                           // centre back rise above the waist line
    const float U = float((Ct + Pt) / 2 + 40);                     // back waist with its darts
    const float UE = U * U - E * E;
    // The dialog refuses hips that leave no back waist (U <= E); a record set elsewhere gets
    // a waist straight down from the centre back instead of coordinates that are not numbers.
    const float root = UE > 0 ? std::sqrt(UE) : 0.0f;
    const QPointF H3 = point("H3", {H1.x() - 20, Dbb});
    const QPointF H4 = point("H4", {H2.x() + 20, Dbb});
    const QPointF H5 = point("H5", {H.x(), Dbb + 5});              // hem, 5 lower at the crease
    const QPointF K3 = point("K3", {H3.x(), Dbk});
    const QPointF K4 = point("K4", {H4.x(), Dbk});
    const QPointF Y5_K4_1 = point("Y5_K4_1", midNormalPoint(QLineF(Y5, K4), -6));
    const QPointF crotchGuide{Y3.x(), Y3.y() + 10};
    const QPointF Y51 = point("Y51", crossing(Y5, K4, Y2, crotchGuide));   // back crotch point
    const QPointF D2 = point("D2", mid(D1, Y2));
    const QPointF T21 = point("T21", {T.x() + (T2.x() - T.x()) * 0.33, 0});
    const QPointF BT5 = point("T5", {T21.x(), -double(E)});        // centre back at the waist
    const QPointF B3 = point("B3", crossing(BT5, Y2, B, B2));      // centre back at the hip line
    const QPointF B4 = point("B4", {B3.x() - (S - QLineF(B1, B2).length()), B3.y()});   // side at the hip line
    const QPointF T7 = point("T7", {T21.x() - double(root), 0});   // side waist
    const double f = 10 / double(U);                               // 10 mm as a fraction of the waist
    const auto along = [&](double t) { return BT5 + t * (T7 - BT5); };
    point("T5_V1", along(0.33));                                   // first dart's axis
    const QPointF T5_V1_1 = point("T5_V1_1", along(0.33 - f));
    const QPointF T5_V1_2 = point("T5_V1_2", along(0.33 + f));
    const QPointF T5_V1_3 = point("T5_V1_3", midNormalPoint(QLineF(T5_V1_1, T5_V1_2), 100));
    point("T5_V2", along(0.66));                                   // second dart's axis
    const QPointF T5_V2_1 = point("T5_V2_1", along(0.66 - f));
    const QPointF T5_V2_2 = point("T5_V2_2", along(0.66 + f));
    const QPointF T5_V2_3 = point("T5_V2_3", midNormalPoint(QLineF(T5_V2_1, T5_V2_2), 80));
    const QPointF B4_1 = point("B4_1", midNormalPoint(QLineF(B4, B4 + 0.66 * (K3 - B4)), -6));
    const QPointF B4_2 = point("B4_2", midNormalPoint(QLineF(B4 + 0.33 * (K3 - B4), K3), 6));

    // Back outline: waist with two darts, centre back seam, crotch, inside leg, hem, side seam.
    QPainterPath &back = backPiece->outline;
    back.moveTo(T7);
    for (const QPointF &p : {T5_V2_2, T5_V2_3, T5_V2_1, T5_V1_2, T5_V1_3, T5_V1_1, BT5, B3})
        back.lineTo(p);
    addSplinePath(back, {B3, D2, crotchGuide, Y51});  // back crotch curve
    addSplinePath(back, {Y51, Y5_K4_1, K4});          // inside leg
    for (const QPointF &p : {H4, H5, H3, K3})
        back.lineTo(p);
    addSplinePath(back, {K3, B4_2, B4_1, B4, T7});    // side seam
    back.closeSubpath();

    // Grain lines along the creases with their captions, reading up from the hem.
    const QString grain = tr("<center>long thread</center>");
    frontPiece->threads.moveTo(H);
    frontPiece->threads.lineTo(H.x(), B.y());
    frontPiece->addLabel(QRectF(H, QSizeF(Dbb - B.y(), 20)).normalized(), grain, -90);
    backPiece->threads.moveTo(H5);
    backPiece->threads.lineTo(H5.x(), B.y());
    backPiece->addMemo(QLineF(QPointF(H5.x(), B.y()), H5), grain);
    frontPiece->addMemo(QLineF(Y1, Y), tr("<center>Front detail<br>2 pats</center>"));
    backPiece->addLabel(QRectF(B4_1.x(), B4_1.y(), H5.x() - B4_1.x(), D2.y() - B4_1.y()).normalized(),
                        tr("<center>Back detail<br>2 pats</center>"), 0);

    frontPiece->addControlLine(QLineF(B1, B2), tr("Линия бедер"));
    backPiece->addControlLine(QLineF(B4, B3), tr("Линия бедер"));
    frontPiece->addControlLine(QLineF(K1, K2), tr("Линия колен"));
    backPiece->addControlLine(QLineF(K3, K4), tr("Линия колен"));

    annotationItem->setHtml(annotationHeader()
                            + annotationLine(QStringLiteral("Dbk"), Dbk)
                            + annotationLine(QStringLiteral("Ct"), Ct)
                            + annotationLine(QStringLiteral("Cb"), Cb)
                            + annotationLine(QStringLiteral("Dbb"), Dbb)
                            + annotationLine(QStringLiteral("SHn"), SHn));

    // The annotation is centred on the front piece, its top 100 mm above the piece's middle;
    // the block is shown at 0.4 scale, so centre the rectangle as shown.
    const QRectF shown = frontPiece->pieceSceneRect();
    const QRectF A = annotationItem->transform().mapRect(annotationItem->boundingRect());
    annotationItem->setPositionOnce(QPointF(shown.x() + shown.width() / 2 - (A.width() / 2 + A.x()),
                                            shown.y() + shown.height() / 2 - 100));
    // The back piece touches the front's right side, at the same height.
    const QRectF F = frontPiece->mapRectToParent(frontPiece->boundingRect());
    const QRectF R = backPiece->boundingRect();
    backPiece->setPos(double(float(F.x() + F.width() - R.x())), 0);
}

QIcon lxBruki::icon()
{
    return QIcon(QStringLiteral(":/tools/Icons/tools/bryki-shorty.png"));
}

QRectF lxBruki::boundingRect() const
{
    const QRectF r = frontPiece->mapRectToParent(frontPiece->boundingRect())
                         .united(backPiece->mapRectToParent(backPiece->boundingRect()));
    return QRectF(std::round(r.x()), std::round(r.y()), std::round(r.width()), std::round(r.height()));
}
