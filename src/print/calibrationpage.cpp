// Orvanta: the calibration page.
#include "print/calibrationpage.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QPen>
#include <QTextDocument>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CalibrationPage", text);
}

QPen linePen(qreal width = CalibrationPage::lineMm)
{
    QPen pen(Qt::black, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Text em-high heightMm, its top-left at pos (mm). Text lays out in screen pixels, which
// the scene takes for millimetres: a large font scaled down keeps the glyphs' shapes.
QGraphicsTextItem *addText(QGraphicsScene *scene, const QString &text, const QPointF &pos, qreal heightMm,
                           qreal widthMm = -1, bool bold = false)
{
    constexpr int fontPx = 40;
    auto *item = scene->addText(QString());
    QFont font = item->font();
    font.setPixelSize(fontPx);
    font.setBold(bold);
    item->setFont(font);
    item->document()->setDocumentMargin(0);
    const qreal scale = heightMm / fontPx;
    if (widthMm > 0)
        item->setTextWidth(widthMm / scale);
    item->setPlainText(text);
    item->setScale(scale);
    item->setPos(pos);
    return item;
}

} // namespace

CalibrationPage::CalibrationPage(const QPageLayout &layout, const QString &printerName)
    : portrait(layout.pageSize(), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter),
      pageScene(std::make_unique<QGraphicsScene>())
{
    build(printerName);
}

bool CalibrationPage::fits() const
{
    const QSizeF page = printer().grid().pageSize();
    return portrait.isValid() && page.width() >= needed.width() && page.height() >= needed.height();
}

SheetPrinter CalibrationPage::printer() const
{
    return SheetPrinter(pageScene.get(), portrait);
}

void CalibrationPage::build(const QString &printerName)
{
    QGraphicsScene *s = pageScene.get();
    // A frame without a pen makes the scene exactly one page, its corner at the printable
    // area's corner.
    const QSizeF page = PageGrid::forLayout(QRectF(0, 0, 1, 1), portrait).pageSize();
    s->addRect(QRectF(QPointF(0, 0), page), Qt::NoPen);

    addText(s, tr("Orvanta: printer calibration page"), QPointF(0, 0), 5, page.width() - 1, true);
    QString line = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (!printerName.isEmpty())
        line = tr("Printer: %1").arg(printerName) + QStringLiteral("    ") + line;
    addText(s, line, QPointF(0, 8), 3.5, page.width() - 1);
    addText(s, tr("Print at 100 % (no \"fit to page\"). Measure the square's sides with a ruler "
                  "and enter them in Orvanta: Print > Calibration page."),
            QPointF(0, 14), 3.5, page.width() - 1);

    // The square, its lines centred on the exact 100 mm outline.
    s->addRect(square, linePen());
    addText(s, tr("across: 100 mm"), QPointF(square.left() + 30, square.top() + 3), 4);
    auto *down = addText(s, tr("down: 100 mm"), QPointF(square.left() + 3, square.bottom() - 30), 4);
    down->setRotation(-90);

    // 20 cm ruler: millimetre ticks to the right of its spine, longer every 5 and 10 mm.
    const QPointF c0 = centimetreZero;
    s->addLine(QLineF(c0, c0 + QPointF(0, centimetreLength)), linePen());
    for (int mm = 0; mm <= int(centimetreLength); ++mm) {
        const qreal length = mm % 10 == 0 ? 6 : mm % 5 == 0 ? 4 : 2;
        const qreal y = c0.y() + mm;
        s->addLine(QLineF(c0.x(), y, c0.x() + length, y), linePen(0.15));
        if (mm % 10 == 0)
            addText(s, QString::number(mm / 10), QPointF(c0.x() + 7, y - 1.6), 3);
    }
    addText(s, tr("cm"), QPointF(c0.x() + 12, c0.y() - 1.6), 3);

    // 4 inch ruler: eighth-inch ticks below its spine, longer at halves and whole inches.
    const QPointF i0 = inchZero;
    s->addLine(QLineF(i0, i0 + QPointF(inchLength, 0)), linePen());
    for (int eighth = 0; eighth <= 32; ++eighth) {
        const qreal length = eighth % 8 == 0 ? 6 : eighth % 4 == 0 ? 4.5 : eighth % 2 == 0 ? 3.5 : 2;
        const qreal x = i0.x() + eighth * 25.4 / 8;
        s->addLine(QLineF(x, i0.y(), x, i0.y() + length), linePen(0.15));
        if (eighth % 8 == 0)
            addText(s, QString::number(eighth / 8), QPointF(qMax(0.0, x - 0.8), i0.y() + 7), 3);
    }
    addText(s, tr("inches"), QPointF(i0.x() + inchLength + 3, i0.y() - 1.6), 3);
}
