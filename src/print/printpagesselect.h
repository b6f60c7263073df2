// Orvanta: the grid of page pictures in the print dialog, where pages are chosen.
#pragma once

#include "print/pagegrid.h"
#include "print/sheetprinter.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QWidget>

class QPrinter;
class PrintPreviewPage;

class PrintPagesSelect : public QWidget
{
    Q_OBJECT
public:
    explicit PrintPagesSelect(QWidget *parent = nullptr);

    // The printer whose paper is tiled (not owned).
    void setPrinter(QPrinter *printer);
    // The pattern view to print and its scene (not owned).
    void setView(QGraphicsView *view);
    QGraphicsScene *scene() const { return viewScene; }

    // Discards the page pictures and builds them again from the scene and the printer's paper.
    void rebuildPages();
    void setMarksVisible(bool visible);
    bool marksVisible() const { return marksShown; }

    // Row by row.
    const QList<PrintPreviewPage *> &pages() const { return pageList; }
    int columns() const { return grid.columns(); }
    int rows() const { return grid.rows(); }
    const PageGrid &pageGrid() const { return grid; }
    // The checked pages as sheets to print, row by row.
    QVector<Sheet> checkedSheets() const;

signals:
    void on_marksView_changed(bool visible);
    void setMarksCount(QSize count);
    void pageCheckChanged(Qt::CheckState state);
    void markPositionChanging(QPointF topLeft);
    // Some page was checked or unchecked.
    void checksChanged();

public slots:
    void on_checkState_changed(Qt::CheckState state);
    void _proxyMarkPosChanging(QPointF topLeft);

private:
    QPrinter *printer = nullptr;
    QPointer<QGraphicsView> view;
    QPointer<QGraphicsScene> viewScene;
    QList<PrintPreviewPage *> pageList;
    PageGrid grid;
    bool marksShown = false;
};
