// Orvanta: the movable mark-list block on a page picture of the print dialog.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QWidget>

#include <optional>

class PageMark : public QWidget
{
    Q_OBJECT
public:
    explicit PageMark(QWidget *parent = nullptr);

    // The printable area of the page picture (px, in the parent) and its scale: the block
    // stays inside the area, and its centre is told in millimetres of the page.
    void setPageGeometry(const QRect &area, const QSizeF &pageMm);

    // Where the block starts (and returns to), as the printed list's centre in mm from the
    // printable area's corner; the page centre unless told otherwise.
    void setStartCentre(const QPointF &mm);
    QPointF startCentre() const;
    // Puts the block back where it started.
    void returnToStart();

    // Where the printed mark list's centre lies, in mm from the printable area's corner:
    // the start until the block is moved.
    QPointF centreMm() const { return centre; }
    // The block is shown (independently of whether the dialog is on screen).
    bool isMarkShown() const { return shown; }

    QSize marksCount() const { return QSize(columns, rows); }
    QPoint activePos() const { return QPoint(activeColumn, activeRow); }
    QRect allowedRect() const { return allowedArea; }

signals:
    // A Shift-drag asks every block to move to this top-left position (px, in the parent).
    void movingToPosition(QPointF);

public slots:
    void setMarkActivePos(int column, int row);
    void on_marksView_changed(bool visible);
    void setMarksCount(QSize count);
    void positionMove(QPointF topLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSizeF pxPerMm() const;
    void updateCentre();

    int columns = 1;
    int rows = 1;
    int activeColumn = 0;
    int activeRow = 0;
    QSizeF cellSize{20, 20};   // px
    int gap = 2;               // mm in the block's size, px between painted cells
    QRect allowedArea;
    QSizeF pageSize;           // mm
    QPointF centre;            // mm
    std::optional<QPointF> start;   // mm; none: the page centre
    bool shown = false;
    bool dragging = false;
    QPointF pressPos;
};
