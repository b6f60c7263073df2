// Orvanta: the calibration page: a 100 x 100 mm square, a 20 cm ruler and a 4 inch ruler
// on one sheet, printed through the same sheet printer as a pattern. The user measures
// the printed square; the difference is the printer's scale error.
#pragma once

#include "print/sheetprinter.h"

#include <QGraphicsScene>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <memory>

class CalibrationPage
{
public:
    // Everything lies in the printable area, in mm from its top-left corner, a little in
    // from its edges so that no line sticks out of the one sheet.
    static constexpr QRectF square{1, 32, 100, 100};
    // The 20 cm ruler runs down from its zero tick; the 4 inch ruler across.
    static constexpr QPointF centimetreZero{130, 32};
    static constexpr qreal centimetreLength = 200;
    static constexpr QPointF inchZero{1, 150};
    static constexpr qreal inchLength = 4 * 25.4;
    // Every drawn line is this wide.
    static constexpr qreal lineMm = 0.3;
    // The smallest printable area that holds it all (portrait).
    static constexpr QSizeF needed{150, 236};

    // The page for paper of layout's size, always portrait; printerName, when given,
    // is printed on the sheet.
    explicit CalibrationPage(const QPageLayout &layout, const QString &printerName = QString());

    // The paper's printable area holds the page.
    bool fits() const;
    QPageLayout layout() const { return portrait; }
    QGraphicsScene *scene() const { return pageScene.get(); }
    // A sheet printer for the one sheet, with no mark list and no correction.
    SheetPrinter printer() const;
    QVector<Sheet> sheets() const { return {Sheet{0, 0, false, {}}}; }

private:
    void build(const QString &printerName);

    QPageLayout portrait;
    std::unique_ptr<QGraphicsScene> pageScene;
};
