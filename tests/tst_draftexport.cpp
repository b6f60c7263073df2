// Tests of the SVG drawing of a draft: texts keep the size and place they have on printed sheets.
#include "cli/draftexport.h"
#include "pattern/lxlekaloannotation.h"
#include "print/sheetprinter.h"
#include "support/pdfprobe.h"

#include <QBuffer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int pxPerMm = 10;   // both pictures are rendered at 254 dpi

// Every dark pixel of a grey picture, as a rectangle in pixels; null when there is none.
QRect inkBox(const QImage &image, const QRect &within)
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    const QRect area = within.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The text's ink relative to the frame's outer top-left corner, in millimetres.
// The frame is the outermost ink; the text is all ink 3 mm or more inside it.
QRectF textExtentMm(const QImage &picture)
{
    const QRect frame = inkBox(picture, picture.rect());
    if (frame.isNull())
        return QRectF();
    const QRect text = inkBox(picture, frame.adjusted(3 * pxPerMm, 3 * pxPerMm, -3 * pxPerMm, -3 * pxPerMm));
    if (text.isNull())
        return QRectF();
    return QRectF(QPointF(text.left() - frame.left(), text.top() - frame.top()) / pxPerMm,
                  QSizeF(text.width(), text.height()) / pxPerMm);
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2) %3 x %4 mm").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestDraftExport : public QObject
{
    Q_OBJECT
private slots:
    // A frame of 160 x 110 mm with one label inside, as the constructions place them: a
    // piece's name, a fold rotated along an edge, the annotation block scaled to 0.4.
    void svgTextMatchesThePdf_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<bool>("annotation");
        QTest::newRow("piece name") << QStringLiteral("<center>Переднее полотнище<br>(1 деталь)</center>")
                                    << QPointF(20, 30) << 120.0 << 0.0 << false;
        QTest::newRow("fold, rotated") << QStringLiteral("сгиб") << QPointF(60, 20) << 60.0 << 90.0 << false;
        QTest::newRow("annotation block")
            << QStringLiteral("<center>44 - Прямая юбка<br>(01 января 2026)</center><p>Ст - 35<br>Сб - 48<br>")
            << QPointF(30, 20) << -1.0 << 0.0 << true;
    }
    void svgTextMatchesThePdf()
    {
        QFETCH(QString, html);
        QFETCH(QPointF, pos);
        QFETCH(qreal, width);
        QFETCH(qreal, angle);
        QFETCH(bool, annotation);
        if (!testsupport::havePoppler())
            QSKIP("pdftoppm is not installed");

        QGraphicsScene scene;
        auto *frame = scene.addRect(QRectF(0, 0, 160, 110), QPen(Qt::black, 0.5));
        frame->setBrush(Qt::NoBrush);
        QGraphicsTextItem *label = annotation ? new LXLekaloAnnotation : new QGraphicsTextItem;
        scene.addItem(label);
        label->setHtml(html);
        label->setTextWidth(width);
        label->setPos(pos);
        label->setRotation(angle);

        // The printed sheet: A4 holds the whole frame on one page.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("draft.pdf"));
        SheetPrinter printer(&scene, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QCOMPARE(printer.grid().columns() * printer.grid().rows(), 1);
        QCOMPARE(printer.writePdf(pdf, printer.allSheets(false)), 1);
        const QImage sheet = testsupport::renderPdfPage(pdf, 1, 254);
        QVERIFY(!sheet.isNull());

        // The SVG drawing of the same scene, rendered at the same 10 pixels a millimetre.
        QBuffer svg;
        QVERIFY(svg.open(QIODevice::WriteOnly));
        QVERIFY(draftexport::writeSvg(&scene, &svg, QStringLiteral("t"), QStringLiteral("d")));
        QSvgRenderer renderer(svg.data());
        QVERIFY(renderer.isValid());
        const QRectF box = renderer.viewBoxF();
        QImage drawing(qCeil(box.width() * pxPerMm), qCeil(box.height() * pxPerMm), QImage::Format_Grayscale8);
        drawing.fill(Qt::white);
        {
            QPainter painter(&drawing);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), box.size() * pxPerMm));
        }

        const QRectF printed = textExtentMm(sheet);
        const QRectF drawn = textExtentMm(drawing);
        QVERIFY2(!printed.isEmpty() && !drawn.isEmpty(), "no text found");
        const QString both = QStringLiteral("PDF %1, SVG %2").arg(describe(printed), describe(drawn));
        QVERIFY2(qAbs(printed.left() - drawn.left()) <= 0.5 && qAbs(printed.top() - drawn.top()) <= 0.5
                     && qAbs(printed.right() - drawn.right()) <= 0.5 && qAbs(printed.bottom() - drawn.bottom()) <= 0.5,
                 qPrintable(both));
    }
};

QTEST_MAIN(TestDraftExport)
#include "tst_draftexport.moc"
