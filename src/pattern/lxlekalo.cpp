// Orvanta: base class of every pattern.
#include "pattern/lxlekalo.h"

#include "pattern/lxlekaloannotation.h"
#include "pattern/lxlekaloitem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QPainter>
#include <QWidget>

// The annotation is created at once, with no parent and outside any scene, so annotation() is
// non-null from the start. It reaches a scene only through addToScene and is never a child of the
// pattern's own item.
lxLekalo::lxLekalo(QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , annotationItem(new LXLekaloAnnotation)
{
}

lxLekalo::~lxLekalo()
{
    // The scene owns the annotation once the pattern is shown; before that nobody does.
    if (annotationItem && !annotationItem->scene())
        delete annotationItem.data();
}

QPainterPath lxLekalo::ownOutline() const
{
    return QPainterPath();
}

QPainterPath lxLekalo::ownThreads() const
{
    return QPainterPath();
}

QIcon lxLekalo::icon()
{
    return QIcon();
}

LXLekaloAnnotation *lxLekalo::annotation()
{
    return annotationItem;
}

void lxLekalo::closeSettings()
{
}

void lxLekalo::addLabel(const QRectF &rect, const QString &html, qreal angle)
{
    // The label is a child of graphicsItem(), so it moves and is drawn with the pattern. The
    // labels list also tracks it, so that clearLabels can remove it.
    auto *label = new QGraphicsTextItem(graphicsItem());
    label->setPos(rect.topLeft());
    label->setTextWidth(rect.width());   // before the text: the text is laid out once
    label->setHtml(html);
    // The html is stored exactly as passed, under the same key LXLekaloItem::newLabel uses, so
    // labels of either kind carry their source text the same way.
    label->setData(LXLekaloItem::LabelHtmlKey, html);
    // Rotation turns about the item's origin, which setPos put at rect's top-left, so the label
    // pivots on that corner.
    label->setRotation(angle);
    labels.append(label);
}

void lxLekalo::clearLabels()
{
    for (QGraphicsTextItem *label : std::as_const(labels)) {
        // Pending paint events may still reach the label: hide it now, delete it later.
        label->hide();
        label->deleteLater();
    }
    // The list forgets the labels at once; the items themselves are deleted when the event loop
    // next runs.
    labels.clear();
}

void lxLekalo::addPoint(const QPointF &point, const QString &name)
{
    points.append(LekaloPoint{name, point.x(), point.y()});
}

void lxLekalo::clearPoints()
{
    points.clear();
}

void lxLekalo::setAnnotationVisible(bool visible)
{
    // The QPointer becomes null once the scene has deleted the annotation, so this check keeps a
    // deleted item from being touched.
    if (annotationItem)
        annotationItem->setVisible(visible);
}

void lxLekalo::addToScene(QGraphicsScene *scene)
{
    if (!scene)
        return;
    // The annotation goes in as its own top-level item, separate from the pattern's item, so it
    // can be dragged on its own.
    if (annotationItem)
        scene->addItem(annotationItem);
    scene->addItem(graphicsItem());
}

QString lxLekalo::annotationHeader()
{
    // The month is written out in the default locale's language and the day always has two digits.
    const QString date = QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy"));
    // This uses name(), the untranslated lekaloName, not translatedName().
    const QString heading = sizeName() + QStringLiteral(" - ") + name();
    return QStringLiteral("<center>%1<br>(%2)</center><p>").arg(heading, date);
}

QString lxLekalo::translatedName() const
{
    // translate needs C strings, and these byte arrays keep them alive through the call. When no
    // translation exists, translate returns the key text unchanged.
    const QByteArray context = nameContext.toUtf8();
    const QByteArray key = lekaloName.toUtf8();
    return QCoreApplication::translate(context.constData(), key.constData());
}

void lxLekalo::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!showPointNames)
        return;
    for (const LekaloPoint &p : std::as_const(points)) {
        painter->drawText(QPointF(p.x, p.y), p.name);
        // A 4 mm square is centred on the point; the name's baseline starts at the point itself.
        painter->drawRect(QRectF(p.x - 2, p.y - 2, 4, 4));
    }
}

void lxLekalo::on_showSettings_clicked()
{
    // parent() is the QObject parent; when it is missing or is not a widget, the dialog gets a
    // null parent.
    QWidget *asking = qobject_cast<QWidget *>(parent());
    // Result 1 means the pattern has already rebuilt itself inside showSettings, so listeners of
    // paramsChanged see the new geometry.
    if (showSettings(asking) == 1)
        emit paramsChanged();
}

int lxLekalo::finishSettings(int result, bool annotationVisible)
{
    // Any result other than acceptance passes through untouched and leaves the old drawing as it
    // was.
    if (result != 1)
        return result;
    buildLekalo();
    setAnnotationVisible(annotationVisible);
    graphicsItem()->update();
    if (QGraphicsScene *s = graphicsItem()->scene())
        s->setSceneRect(graphicsItem()->boundingRect());
    return result;
}

QString lxLekalo::annotationLine(const QString &key, double millimetres)
{
    const QByteArray k = key.toUtf8();
    // The value is converted from millimetres to centimetres. For example, 385 mm gives "38.5" and
    // 1000 mm gives "100", because 'g' drops trailing zeros.
    return QStringLiteral("%1 - %2<br>")
        .arg(QCoreApplication::translate("lekaloparam", k.constData()))
        .arg(millimetres / 10.0, 0, 'g', 6);
}
