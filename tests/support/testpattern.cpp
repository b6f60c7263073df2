// Test helper: a small pattern that stands in for a garment in view, tab and window tests.
#include "support/testpattern.h"

#include "pattern/lxlekaloannotation.h"

#include <QDialog>
#include <QPainter>
#include <QPixmap>

namespace testsupport {

TestPattern::TestPattern(QObject *owner)
{
    setParent(owner);
    lekaloName = QStringLiteral("Test piece");
}

int TestPattern::showSettings(QWidget *parent)
{
    // Counted on every call, whether or not a real dialog is shown.
    ++showCount;
    int result = dialogResult;
    if (useDialog) {
        QDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("testPatternDialog"));
        // Blocks until the test's timer driver accepts or rejects, and the result is exec()'s
        // return value.
        result = dialog.exec();
    }
    // Both paths end in the base class's finishSettings, with annotationOn passed in.
    return finishSettings(result, annotationOn);
}

void TestPattern::buildLekalo()
{
    ++buildCount;
    // Cleared first, so repeated builds do not pile up labels or points.
    clearLabels();
    clearPoints();
    addPoint(QPointF(0, 0), QStringLiteral("A"));
    // Carries the piece width, which is 400 with the default pieceSize.
    annotation()->setHtml(annotationHeader() + annotationLine(QStringLiteral("width"), pieceSize.width()));
    annotation()->setPositionOnce(annotationPlace);
}

QIcon TestPattern::icon()
{
    // A solid 16×16 dark green square.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

void TestPattern::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The outline is drawn first, so the base class's painting lands on top of it.
    painter->drawRect(boundingRect());
    lxLekalo::paint(painter, option, widget);
}

} // namespace testsupport
