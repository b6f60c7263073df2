// Tests of where mark lists start on real patterns: printed by the command line with and
// without mark lists, the difference is the mark list; on every sheet that has an empty
// corner it must cover no line or text of the pattern.
#include "print/sheetprinter.h"
#include "support/pdfprobe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

constexpr int dpi = 127;          // 5 px per mm
// Must match dpi: 127 / 25.4 = 5 px per mm, so changing one without the other shifts every
// rectangle below.
constexpr double pxPerMm = 5;

bool exportPdf(const QString &model, const QString &file, bool marks)
{
    // Runs the command-line export with DISPLAY and QT_QPA_PLATFORM removed, so it must work
    // without a display; --no-marks prints the same sheets without mark lists.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    QStringList args{QStringLiteral("export"), model, QStringLiteral("-o"), file};
    if (!marks)
        args << QStringLiteral("--no-marks");
    p.start(qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta"), args);
    // Succeeds only if the process ends within 120 s, exits normally and returns 0.
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

int darkIn(const QImage &image, const QRect &box)
{
    int n = 0;
    // Counts dark pixels with both edges included, since QRect::bottom() and right() are the last
    // row and column inside the box.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += isDark(image, x, y) ? 1 : 0;
    return n;
}

} // namespace

class TestMarkPlacement : public QObject
{
    Q_OBJECT
private slots:
    void noMarkListOnTheLinesOfA4Sheets_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("straight skirt") << QStringLiteral("straight-skirt");
        QTest::newRow("knitted trousers") << QStringLiteral("knitted-trousers");
    }

    void noMarkListOnTheLinesOfA4Sheets()
    {
        if (!havePoppler())
            QSKIP("pdfinfo and pdftoppm are needed (scripts/install-deps.sh installs them)");
        QFETCH(QString, model);
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
        const QString marked = dir.filePath(QStringLiteral("marked.pdf"));
        QVERIFY(exportPdf(model, plain, false));
        QVERIFY(exportPdf(model, marked, true));
        // Both exports must have the same number of pages and more than one, so sheets can be
        // compared page by page.
        const int pages = readPdfPages(plain).count;
        QVERIFY(pages > 1);
        QCOMPARE(readPdfPages(marked).count, pages);

        // The printable area of A4 portrait: 20 mm in from each edge of 210 x 297 mm.
        const QRect area(int(20 * pxPerMm), int(20 * pxPerMm), int(170 * pxPerMm), int(257 * pxPerMm));
        // The inset of the mark list from the area's edges, in pixels.
        const int inset = int(SheetPrinter::markInsetMm * pxPerMm);
        int withEmptyCorner = 0;
        for (int page = 1; page <= pages; ++page) {
            const QImage pattern = renderPdfPage(plain, page, dpi);
            const QImage sheet = renderPdfPage(marked, page, dpi);
            QVERIFY(!pattern.isNull() && pattern.size() == sheet.size());
            // The mark list: what the marked sheet has and the plain one has not.
            QRect list;
            // The mark list is the bounding box of every pixel dark on the marked sheet but not on
            // the plain one.
            for (int y = 0; y < sheet.height(); ++y)
                for (int x = 0; x < sheet.width(); ++x)
                    if (isDark(sheet, x, y) && !isDark(pattern, x, y))
                        list |= QRect(x, y, 1, 1);
            QVERIFY2(!list.isEmpty(), qPrintable(QStringLiteral("page %1 has no mark list").arg(page)));
            // The mark list must lie wholly inside the printable area.
            QVERIFY(area.contains(list));

            // Four boxes of the list's size, each inset from one corner of the area; the +1
            // follows from right() = left + width - 1: area.right() is 100 + 850 - 1 = 949, so
            // with an inset of 10 px and a width of 200 the top-right box starts at 949 - 10 - 200
            // + 1 = 740 and ends at 939.
            const QList<QRect> corners{
                QRect(area.topLeft() + QPoint(inset, inset), list.size()),
                QRect(QPoint(area.right() - inset - list.width() + 1, area.top() + inset), list.size()),
                QRect(QPoint(area.left() + inset, area.bottom() - inset - list.height() + 1), list.size()),
                QRect(QPoint(area.right() - inset - list.width() + 1, area.bottom() - inset - list.height() + 1),
                      list.size()),
            };
            const bool emptyCorner = std::any_of(corners.cbegin(), corners.cend(),
                                                 [&](const QRect &c) { return darkIn(pattern, c) == 0; });
            // A sheet whose pattern fills every corner leaves no free place, so it is not checked.
            if (!emptyCorner)
                continue;
            ++withEmptyCorner;
            QVERIFY2(darkIn(pattern, list) == 0,
                     qPrintable(QStringLiteral("page %1: the mark list at (%2, %3) mm covers %4 px of the pattern")
                                        .arg(page)
                                        .arg(list.x() / pxPerMm)
                                        .arg(list.y() / pxPerMm)
                                        .arg(darkIn(pattern, list))));
        }
        // At least one sheet must have been checked, or the test would prove nothing.
        QVERIFY(withEmptyCorner > 0);
    }
};

QTEST_MAIN(TestMarkPlacement)
#include "tst_markplacement.moc"
