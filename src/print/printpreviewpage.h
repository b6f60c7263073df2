// Orvanta: one page picture of the print dialog's grid, with its check box and mark list.
#pragma once

#include "print/pagegrid.h"
#include "print/sheetprinter.h"

#include <QWidget>

class QCheckBox;
class QGraphicsScene;
class PageMark;

class PrintPreviewPage : public QWidget
{
    Q_OBJECT
public:
    // The picture of window (column, row) of grid; scene is not owned.
    PrintPreviewPage(QWidget *parent, QGraphicsScene *scene, const PageGrid &grid, int column, int row);

    bool isChecked() const;
    int column() const { return col; }
    int row() const { return rowIndex; }
    QRectF sourceRect() const { return source; }
    QRectF paperRect() const { return paper; }
    QRect areaRect() const { return area; }
    QCheckBox *checkBox() const { return check; }
    PageMark *mark() const { return pageMark; }

    // The sheet this page prints: its window and its mark list where the block lies.
    Sheet sheet() const;
    // Prints the page; painter works in millimetres with its origin at the printable area's corner.
    void renderPage(QPainter *painter) const;

signals:
    // Shift-click: every page is to take this state.
    void checkChanged(Qt::CheckState state);
    // Any change of this page's check box.
    void checkToggled();

public slots:
    void on_check_stateChanged(int state);
    void setPageChecked(Qt::CheckState state);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGraphicsScene *scene;
    PageGrid grid;
    QRectF source;   // mm
    QRectF paper;    // px
    QRect area;      // px
    int col;
    int rowIndex;
    QCheckBox *check;
    PageMark *pageMark;
    bool settingCheck = false;
    Qt::KeyboardModifiers clickModifiers;
};
