// Test helper: a small pattern that stands in for a garment in view, tab and window tests.
#pragma once

#include "pattern/lxlekalo.h"

#include <QPointF>
#include <QSizeF>

namespace testsupport {

// One rectangular piece of pieceSize millimetres at the origin. Its "parameter dialog" answers
// dialogResult at once, or, with useDialog, is a real modal QDialog named "testPatternDialog"
// that the test must accept or reject from a timer.
class TestPattern : public lxLekalo
{
    Q_OBJECT
public:
    explicit TestPattern(QObject *owner = nullptr);

    int showSettings(QWidget *parent) override;
    QGraphicsItem *graphicsItem() override { return this; }
    // Fills the annotation with its header and the piece size, placed once at annotationPlace.
    void buildLekalo() override;
    QString sizeName() override { return size; }
    void setTitle(const QString &text) override { title = text; }
    QIcon icon() override;
    void closeSettings() override { ++closeCount; }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), pieceSize); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setName(const QString &name) { lekaloName = name; }
    QString storedTitle() const { return title; }
    // Exposes the protected tail of showSettings.
    int finish(int result, bool annotationVisible) { return finishSettings(result, annotationVisible); }

    int dialogResult = 1;
    bool useDialog = false;
    bool annotationOn = true;
    QString size = QStringLiteral("44");
    QSizeF pieceSize{400, 600};
    QPointF annotationPlace{100, 200};
    int showCount = 0;
    int buildCount = 0;
    int closeCount = 0;
};

} // namespace testsupport
