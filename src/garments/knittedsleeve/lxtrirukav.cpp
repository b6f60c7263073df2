// Orvanta: the knitted sleeve, one symmetric piece with a cap drafted from the upper-arm girth.
#include "garments/knittedsleeve/lxtrirukav.h"

#include "garments/knittedsleeve/lxtrirukavsettings.h"
#include "measure/standartsizes.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QLineF>
#include <QPainterPath>

KnittedSleeveCap::KnittedSleeveCap(const lxTriRukavSettings_c &r)
    : h(double(float(r.Vprz + r.PVprz)) / 2 + 20)
    , f((r.Or + r.POr) / 2)
    , t(10 + f / 2)
{
}

namespace {

// The point d off the middle of the segment a -> b (left of it on screen for d > 0).
QPointF offMiddle(const QPointF &a, const QPointF &b, double d)
{
    return midNormalPoint(QLineF(a, b), d);
}

} // namespace

lxTriRukav::lxTriRukav(QWidget *mainWindow)
    : Garment(new lxTriRukavSettings(mainWindow))
    , sleevePiece(new LXLekaloItem)
{
    sleevePiece->setParentItem(this);
    lekaloName = QString::fromLatin1(QT_TRANSLATE_NOOP("lxTriRukav", "Knitted sleeve"));
    nameContext = QStringLiteral("lxTriRukav");
    lekaloName = translatedName();
}

void lxTriRukav::buildLekalo()
{
    const lxTriRukavSettings_c &m = settings;
    const KnittedSleeveCap cap(m);
    const double h = cap.h;   // underarm line below the top of the cap
    const double f = cap.f;   // half width at the underarm
    const double t = cap.t;   // half width halfway up the cap

    prepareGeometryChange();   // the extent is the piece's
    clearLabels();
    sleevePiece->clearPoints();
    sleevePiece->clear();

    const auto point = [this](const char *name, const QPointF &p) {
        sleevePiece->addPoint(p, QString::fromLatin1(name));
        return p;
    };

    // The cap's frame: the back half at x < 0, the front half at x > 0. L and R, 20 either
    // side of the top, only give the upper cap its direction.
    const QPointF O1{-f, h};                      // back underarm
    const QPointF O2{f, h};                       // front underarm
    const QPointF A2{-t, h / 2};                  // back cap, halfway up
    const QPointF A3{t, h / 2};                   // front cap, halfway up
    const QPointF L = 2 * A2 - O1;                // (-20, 0)
    const QPointF R = 2 * A3 - O2;                // (20, 0)
    // The upper cap bulges 10 outwards on both sides, the lower cap is hollowed 6 at the back
    // and 10 at the front.
    const QPointF C2 = offMiddle(L, A2, -10);
    const QPointF C3 = offMiddle(O1, A2, -6);
    const QPointF P2 = offMiddle(R, A3, 10);
    const QPointF P3 = offMiddle(A3, O2, -10);

    point("O1", O1);
    point("O", {0, h});                           // centre line on the underarm line
    point("C2", C2);
    point("A2", A2);
    point("C3", C3);
    const QPointF A = point("A", {0, 0});         // top of the cap
    point("P2", P2);
    point("A3", A3);
    point("P3", P3);
    point("O2", O2);
    const QPointF H = point("H", {0, m.Dr});      // centre line at the hem

    QPainterPath &outline = sleevePiece->outline;
    outline.moveTo(O1);
    addSplinePath(outline, {O1, C3, A2, C2, A, P2, A3, P3, O2});   // the whole cap
    const QPointF H2{m.Oz / 2, m.Dr};
    const QPointF H1{-m.Oz / 2, m.Dr};
    outline.lineTo(H2);            // front seam
    outline.lineTo(H1);            // hem
    outline.closeSubpath();        // back seam up to the underarm

    point("H1", H1);
    point("H2", H2);

    sleevePiece->threads.moveTo(A);
    sleevePiece->threads.lineTo(H);

    const QRectF Rc = outline.boundingRect();
    // Up the centre line from 20 above the hem, left of the grain line.
    addLabel(QRectF(QPointF(H.x() - 20, H.y() - 20), QPointF(Rc.right(), Rc.bottom())).normalized(),
             tr("<center>Долевая нить</center>"), -90);
    // In the front half, from the underarm line down.
    addLabel(QRectF(QPointF(Rc.x() + Rc.width() / 2 + 20, h), QPointF(Rc.right(), Rc.bottom())).normalized(),
             tr("<center><b>Рукав</b><br>\n 2 детали</center>"), 0);
    // Along the cap, inside it: which armhole each half of the cap is sewn to.
    const QLineF toBack(offMiddle(O1, A2, -20), C2);
    addLabel(QRectF(toBack.p1(), QSizeF(toBack.length(), 10)), tr("<center>к спинке</center>"), -toBack.angle());
    const QLineF toFront(P2, P3);
    addLabel(QRectF(toFront.p1(), QSizeF(toFront.length(), 10)), tr("<center>к полочке</center>"), -toFront.angle());

    annotationItem->setHtml(annotationHeader()
                            + annotationLine(QStringLiteral("Dr"), m.Dr)
                            + annotationLine(QStringLiteral("Drdol"), m.Drdol)
                            + annotationLine(QStringLiteral("Or"), m.Or)
                            + annotationLine(QStringLiteral("Oz"), m.Oz)
                            + annotationLine(QStringLiteral("Vprz"), m.Vprz));
    // Centred on the centre line, its top 50 above the sleeve's middle. The block is drawn at
    // 0.4 scale: centring its unscaled width would put it off the centre line.
    const QRectF B = boundingRect();
    const QRectF N = annotationItem->transform().mapRect(annotationItem->boundingRect());
    annotationItem->setPositionOnce(QPointF(-(N.x() + N.width() / 2), B.y() + B.height() / 2 - 50 - N.y()));
}

QIcon lxTriRukav::icon()
{
    return QIcon(QStringLiteral(":/tools/Icons/tools/trik-ryk-2.png"));
}

QRectF lxTriRukav::boundingRect() const
{
    return sleevePiece->mapRectToParent(sleevePiece->boundingRect());
}
