// Orvanta: the view of one pattern in a tab, with its own scene.
#include "view/lxlekaloview.h"

#include "pattern/lxlekalo.h"
#include "view/patternscene.h"

#include <QCloseEvent>

lxLekaloView::lxLekaloView(QWidget *parent, lxLekalo *lekalo)
    : lxGraphicsView(parent)
    , patternScene(new PatternScene(this))
{
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setScene(patternScene);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setObjectName(QLatin1String(pageName));
    setLekalo(lekalo);
}

lxLekaloView::~lxLekaloView()
{
    // The pattern goes first, while its annotation is still alive on the scene;
    // the scene then deletes the annotation and whatever else it holds.
    delete shownLekalo.data();
}

void lxLekaloView::setLekalo(lxLekalo *lekalo)
{
    if (!lekalo)
        return;
    shownLekalo = lekalo;
    lekalo->setParent(this);
    lekalo->addToScene(patternScene);
    fitLekalo();
}

lxLekalo *lxLekaloView::lekalo() const
{
    return shownLekalo.data();
}

QString lxLekaloView::title() const
{
    if (!shownLekalo)
        return QString();
    return shownLekalo->sizeName() + QStringLiteral(" - ") + shownLekalo->name();
}

QIcon lxLekaloView::icon() const
{
    return shownLekalo ? shownLekalo->icon() : QIcon();
}

void lxLekaloView::fitLekalo()
{
    if (!shownLekalo)
        return;
    // The scene rectangle bounds scrolling: an annotation outside the pieces must stay reachable.
    const QRectF everything = patternScene->itemsBoundingRect();
    patternScene->setSceneRect(shownLekalo->graphicsItem()->boundingRect().united(everything));
    fitWithMargin(everything);
}

void lxLekaloView::fitWithMargin(const QRectF &rect)
{
    // Like fitInView, but with fitMargin free pixels on every side, so no line of the pattern
    // lies on the view's edge.
    const QRectF area = QRectF(viewport()->rect()).adjusted(fitMargin, fitMargin, -fitMargin, -fitMargin);
    if (rect.isEmpty() || area.width() <= 0 || area.height() <= 0) {
        fitInView(rect, Qt::KeepAspectRatio);
        return;
    }
    const qreal scaleToFit = qMin(area.width() / rect.width(), area.height() / rect.height());
    resetTransform();
    scale(scaleToFit, scaleToFit);
    centerOn(rect.center());
}

bool lxLekaloView::on_showSettings_clicked()
{
    // An accepted dialog has already rebuilt the pattern (showSettings constructs it).
    if (!shownLekalo || shownLekalo->showSettings(this) != 1)
        return false;
    viewport()->update();
    fitLekalo();
    return true;
}

void lxLekaloView::closeEvent(QCloseEvent *event)
{
    if (shownLekalo)
        shownLekalo->closeSettings();
    lxGraphicsView::closeEvent(event);
}
