// Orvanta: a graphics view that zooms with the wheel and pans with the left button.
#pragma once

#include <QGraphicsView>

class lxGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit lxGraphicsView(QWidget *parent = nullptr);

    // Zoom limits: the view's scale (screen pixels per scene millimetre) stays within them.
    static constexpr qreal minimumScale = 0.07;
    static constexpr qreal maximumScale = 100.0;

    // Pixels per scene unit along x under the current transform.
    qreal currentScale() const;
    bool isPanning() const { return panning; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointF panStart;   // last cursor position while panning, viewport pixels
    bool panning = false;
};
