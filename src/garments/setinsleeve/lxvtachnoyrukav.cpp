// Orvanta: the set-in sleeve of the classic dress.
#include "garments/setinsleeve/lxvtachnoyrukav.h"

#include "garments/setinsleeve/lxvrukavsettings.h"
#include "measure/standartsizes.h"
#include "pattern/geometry.h"
#include "pattern/lxlekaloannotation.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace {

QPointF mid(const QPointF &p, const QPointF &q)
{
    return (p + q) / 2;
}

// Where the infinite lines through a and b meet; (0, 0) when they are parallel.
QPointF meet(const QLineF &a, const QLineF &b)
{
    QPointF at(0, 0);
    if (a.intersects(b, &at) == QLineF::NoIntersection)
        return QPointF(0, 0);
    return at;
}

} // namespace

float lxVtRukav_setting_c::capHeight() const
{
    const float t = float(bust / 4 + 40);
    return 0.75f * t + 10;
}

double lxVtRukav_setting_c::elbowLine() const
{
    return elbowLength + 20;
}

lxVtachnoyRukav::lxVtachnoyRukav(QWidget *mainWindow)
    : Garment(new lxVRukavSettings(mainWindow))
{
    nameContext = QStringLiteral("lxVtachnoyRukav");
    lekaloName = tr("set-in sleeve");
}

void lxVtachnoyRukav::buildLekalo()
{
    // The measurements, millimetres.
    const double Op = settings.upperArm;
    const double Oz = settings.wrist;
    const double Druk = settings.sleeveLength;

    // The cap height follows the bust, the width the upper arm. t, hc, u and the dart width
    // are kept in single precision, as the drafting tables were worked out.
    const float hc = settings.capHeight();   // the underarm line
    const double w = Op + 70;                // sleeve width at the underarm line
    const float u = float(w / 6);            // the centre line is x = 3u
    const double yE = settings.elbowLine();  // the elbow line
    const double halfWrist = 30 + Oz / 2;    // the wrist each side of the lower centre line

    prepareGeometryChange();
    clearLabels();
    clearPoints();
    outline = QPainterPath();
    threads = QPainterPath();
    const auto point = [this](const char *name, const QPointF &p) {
        addPoint(p, QString::fromLatin1(name));
        return p;
    };

    // Cap.
    const QPointF O = point("O", {0, hc});                    // back underarm point
    point("A", {0, 0});
    const QPointF O1 = point("O1", {w, hc});                  // front underarm point
    const QPointF A6 = point("A6", {u, hc - (hc / 3 - 10)});  // back cap, low
    const QPointF A7 = point("A7", {2 * u, hc / 3 - 22});     // back cap, high
    const QPointF A8 = point("A8", {4 * u, hc / 3 - 22});     // front cap, high
    const QPointF A9 = point("A9", {5 * u, hc - hc / 6});     // front cap, low
    const QPointF O7 = point("O7", {w - u / 3, hc});          // where the cap meets the underarm line
    const QPointF A3 = point("A3", {3 * u, 0});               // top of the cap
    outline.moveTo(O);
    addSplinePath(outline, {O, A6, mid(A6, A7), A7, A3, A8, mid(A8, A9), A9, O7});
    outline.lineTo(O1);

    // Lower sleeve: the lower centre line runs from the elbow on the centre line to the
    // wrist 20 forward; the wrist is square to it.
    const QPointF L2(3 * u, yE);
    const QPointF H3(3 * u + 20, Druk);                       // wrist on the lower centre line
    const QPointF H4(3 * u + 20 + halfWrist, Druk);           // front wrist point
    const double beta = QLineF(L2, H3).angle() - 90;
    const double b = beta * M_PI / 180;
    const QPointF H5 = H3 + halfWrist * QPointF(std::cos(b), -std::sin(b));   // back wrist point
    const QLineF elbowLine(0, yE, w, yE);
    const QPointF L3 = meet(QLineF(O1, H4), elbowLine) - QPointF(10, 0);      // front elbow, bent in
    // Elbow dart on the back seam: as wide as the back seam's overshoot of the wrist line.
    const QPointF Eb(20, yE);                                 // back elbow point
    const QPointF H6 = meet(QLineF(H5, Eb), QLineF(0, Druk, w, Druk));
    const float e = float(QLineF(H5, H6).length());
    const QLineF towardsWrist(Eb, H5);
    const QPointF K = towardsWrist.length() > 0 ? Eb + e * (H5 - Eb) / towardsWrist.length() : H5;
    const QPointF D(std::trunc(Eb.x() + 60), std::trunc(yE)); // dart tip
    point("L2", L2);
    const QPointF H2 = point("H2", {3 * u, Druk});
    point("H5", H5);
    point("L3", L3);
    point("L2", L2);
    point("H3", H3);
    point("H4", H4);
    point("H6", H6);

    // Front seam with its bend at the elbow, wrist, back seam with the elbow dart.
    outline.lineTo(L3);
    outline.lineTo(H4);
    outline.lineTo(H3);
    outline.lineTo(H5);
    outline.lineTo(K);
    outline.lineTo(D);
    outline.lineTo(Eb);
    outline.closeSubpath();

    threads.moveTo(A3);
    threads.lineTo(H2);

    // Captions.
    const QRectF br = outline.boundingRect();
    const QPointF c = br.center();
    addLabel(QRectF(3 * u - 20, Druk - 20, br.right() - (3 * u - 20), br.bottom() - (Druk - 20)).normalized(),
             tr("<center>Долевая нить</center>"), -90);
    addLabel(QRectF(c.x() + 20, c.y() + 100, br.right() - (c.x() + 20), br.bottom() - (c.y() + 100)).normalized(),
             tr("<center><b>Рукав</b><br>\n 2 детали</center>"), 0);
    addLabel(QRectF(A6, QSizeF(QLineF(A6, A7).length(), 10)), tr("<center>к спинке</center>"),
             -QLineF(A6, A7).angle());
    addLabel(QRectF(A8, QSizeF(QLineF(A8, A9).length(), 10)), tr("<center>к полочке</center>"),
             -QLineF(A8, A9).angle());

    QString text = annotationHeader();
    for (const auto &f : lxVtRukav_setting_c::fields)
        text += annotationLine(QString::fromLatin1(f.key), settings.*(f.field));
    annotationItem->setHtml(text);
    // Its top 100 above the middle, placed as it is shown (scaled), centred on the back half
    // of the sleeve: centred on the whole sleeve the grain line would run through the text.
    const QRectF shown = annotationItem->transform().mapRect(annotationItem->boundingRect());
    const double middle = (br.left() + 3 * u) / 2;
    annotationItem->setPositionOnce(QPointF(middle - (shown.x() + shown.width() / 2), c.y() - 100 - shown.y()));
}

QIcon lxVtachnoyRukav::icon()
{
    return QIcon(QStringLiteral(":/tools/Icons/tools/ryk-2.png"));
}

QRectF lxVtachnoyRukav::boundingRect() const
{
    return outline.boundingRect();
}

void lxVtachnoyRukav::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->save();
    QPen pen = painter->pen();
    pen.setWidthF(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline);
    QPen threadPen(Qt::black, 0, Qt::DashLine);
    threadPen.setCosmetic(true);
    painter->setPen(threadPen);
    painter->drawPath(threads);
    painter->restore();
    lxLekalo::paint(painter, option, widget);   // the point names, when asked for
}
