// Tests of printer calibration: the calibration page measured on the PDF, the corrections
// kept per printer, the calibration dialog, and the command line's calibration page and
// stretch options.
#include "app/mainwindow.h"
#include "print/calibrationdialog.h"
#include "print/calibrationpage.h"
#include "print/printercorrection.h"
#include "support/modal.h"
#include "support/pdfprobe.h"
#include "support/presetsettings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Outcome of one run of the executable. exitCode stays -1 and err stays empty when the process did
// not end within the wait or did not exit normally, so any comparison with an expected exit code
// fails.
struct Run
{
    int exitCode = -1;
    QString err;
};

// Runs the built executable at ORVANTA_BINARY_DIR/bin/orvanta and waits up to 120000 ms. Only
// standard error is kept; standard output is never read.
Run orvanta(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing DISPLAY and QT_QPA_PLATFORM means the calibration-page and export commands are
    // checked the way a script would run them, with no display set.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta"), args);
    Run r;
    // A timeout or a crash returns the default Run, so the caller sees exit code -1 and no
    // message.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Lengths on a page rendered at 254 dpi (10 px per mm), paper millimetres; the printable
// area starts 20 mm in.
struct Measured
{
    // The starting values mean "not found". A length of -1 is never within 0.2 mm of its expected
    // value, and a tick count of 0 fails its QCOMPARE, so a ruler that was missed fails the test
    // instead of passing by chance.
    double squareAcross = -1;
    double squareDown = -1;
    int centimetreTicks = 0;
    double centimetreRuler = -1;
    int inchTicks = 0;
    double inchRuler = -1;
};

// Works in pixels of a 254 dpi render. px maps a printable-area coordinate to paper pixels as (20
// + mm) * 10; for example, an area coordinate of 30 mm lies at 500 px. Each length is the distance
// between middles of dark runs found by darkRuns, divided by 10 px per mm.
Measured measure(const QImage &page)
{
    Measured m;
    // The 20 mm offset is where the printable area begins on the paper, so area coordinates from
    // CalibrationPage are shifted before scaling.
    const auto px = [](double areaMm) { return (20 + areaMm) * 10; };
    const QRectF sq = CalibrationPage::square;
    // The square's sides, as line middles along a row and a column through the square, away
    // from its captions.
    const auto row = darkRuns(page, Qt::Horizontal, int(px(sq.center().y())));
    m.squareAcross = (nearestRunMiddle(row, px(sq.right())) - nearestRunMiddle(row, px(sq.left()))) / 10;
    // The column lies 10 mm inside the right side, so it crosses the top and bottom sides but not
    // the right side itself.
    const auto column = darkRuns(page, Qt::Vertical, int(px(sq.right() - 10)));
    m.squareDown = (nearestRunMiddle(column, px(sq.bottom())) - nearestRunMiddle(column, px(sq.top()))) / 10;
    // 5 mm beside the 20 cm ruler's spine only its 6 mm centimetre ticks reach.
    const QPointF c0 = CalibrationPage::centimetreZero;
    const auto cm = darkRuns(page, Qt::Vertical, int(px(c0.x() + 5)));
    m.centimetreTicks = int(cm.size());
    if (!cm.isEmpty())
        m.centimetreRuler = ((cm.last().first + cm.last().second) - (cm.first().first + cm.first().second)) / 20.0;
    // 5 mm below the 4 inch ruler's spine only its 6 mm whole-inch ticks reach.
    const QPointF i0 = CalibrationPage::inchZero;
    auto in = darkRuns(page, Qt::Horizontal, int(px(i0.y() + 5)));
    // Runs that start more than 2 mm past the inch ruler's end are dropped. The 20 cm ruler's
    // spine crosses this row, and without this step it would count as a sixth tick.
    in.erase(std::remove_if(in.begin(), in.end(), [&](const QPair<int, int> &run) {
                 return run.first > px(i0.x() + CalibrationPage::inchLength + 2);   // the 20 cm ruler's spine
             }),
             in.end());
    m.inchTicks = int(in.size());
    if (!in.isEmpty())
        m.inchRuler = ((in.last().first + in.last().second) - (in.first().first + in.first().second)) / 20.0;
    return m;
}

// Polls every 10 ms for an active modal widget of type T and runs action on it once. It gives up
// after 500 tries, about 5 seconds. The timer has no parent and deletes itself through deleteLater
// on either path.
template<typename T>
void onNextModalOf(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    // The counter is shared because the connected lambda is stored by copy; a plain int captured
    // by value could not be incremented across timeouts.
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, action]() {
        if (T *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // The timer is stopped before the action runs. If the action spins the event loop, a
            // later timeout then cannot find the same dialog and run the action a second time.
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace

// Each test that writes printer corrections removes its group from the store at the end, so later
// tests start with no stored printers.
class TestCalibration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Tests that store corrections depend on this settings object, so the whole test case
        // stops here if it is not valid.
        QVERIFY(settings.isValid());
    }

    // Papers of A4 size and larger, all of which must hold the 200 mm ruler and the 100 mm square.
    void pageMeasuresTrue_data()
    {
        QTest::addColumn<int>("paperId");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
        QTest::newRow("A3") << int(QPageSize::A3);
    }

    // Renders the calibration page to a PDF, rasterises it and measures the drawn lengths. The
    // page must print true to scale on each paper, whatever orientation was asked for.
    void pageMeasuresTrue()
    {
        if (!havePoppler())
            QSKIP("pdftoppm is needed (scripts/install-deps.sh installs it)");
        QFETCH(int, paperId);
        // The page is asked for in landscape with no margins; the layout check that follows shows
        // the page replaces the orientation with portrait.
        const CalibrationPage page(QPageLayout(QPageSize(QPageSize::PageSizeId(paperId)), QPageLayout::Landscape,
                                               QMarginsF()),
                                   QStringLiteral("Atelier"));
        QVERIFY(page.fits());
        QCOMPARE(page.layout().orientation(), QPageLayout::Portrait);   // whatever the paper was set to
        const SheetPrinter printer = page.printer();
        // The page is a single sheet, so writePdf must report exactly one written page.
        QCOMPARE(printer.grid().count(), 1);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("calibration.pdf"));
        QCOMPARE(printer.writePdf(file, page.sheets()), 1);
        // At 254 dpi, 25.4 mm per inch gives exactly 10 px per mm, which is the scale measure
        // assumes.
        const QImage image = renderPdfPage(file, 1, 254);
        QVERIFY(!image.isNull());

        // Within 0.2 mm: 100 mm, 200 mm with a tick every centimetre, 4 x 25.4 mm.
        const Measured m = measure(image);
        QVERIFY2(qAbs(m.squareAcross - 100) <= 0.2, qPrintable(QString::number(m.squareAcross)));
        QVERIFY2(qAbs(m.squareDown - 100) <= 0.2, qPrintable(QString::number(m.squareDown)));
        // 21 ticks are the 0 to 20 cm marks of the 200 mm ruler.
        QCOMPARE(m.centimetreTicks, 21);
        QVERIFY2(qAbs(m.centimetreRuler - 200) <= 0.2, qPrintable(QString::number(m.centimetreRuler)));
        // Five ticks are the 0 to 4 inch marks; 4 × 25.4 gives the 101.6 mm expected length.
        QCOMPARE(m.inchTicks, 5);
        QVERIFY2(qAbs(m.inchRuler - 101.6) <= 0.2, qPrintable(QString::number(m.inchRuler)));
    }

    void smallPaperDoesNotHoldThePage()
    {
        // A5 is too small for the page, so fits must be false; this is the condition under which
        // the command line answers "use A4 or larger".
        QVERIFY(!CalibrationPage(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF())).fits());
    }

    void correctionsAreKeptPerPrinter_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::newRow("plain name") << QStringLiteral("HP LaserJet 1020");
        QTest::newRow("network path") << QStringLiteral("\\\\server\\Laser/2");
        QTest::newRow("Cyrillic") << QStringLiteral("Принтер в мастерской");
    }

    // Printer names with backslashes, slashes and Cyrillic text must come back unchanged as keys.
    // In QSettings a slash separates groups, so such a name must not split into nested groups.
    void correctionsAreKeptPerPrinter()
    {
        QFETCH(QString, printer);
        QSettings store = PrivateSettings::store();
        // A key under another group, written before any correction, must still hold 350 after
        // corrections are stored and removed.
        store.setValue(QStringLiteral("measure/Anna/Ct"), 350.0);   // a preset that must survive
        store.sync();

        QVERIFY(!printercorrection::stored(printer));
        QVERIFY(printercorrection::store(printer, PrinterCorrection{98.5, 101.2}));
        QVERIFY(printercorrection::store(QStringLiteral("Other"), PrinterCorrection{100.4, 99.6}));
        const std::optional<PrinterCorrection> c = printercorrection::stored(printer);
        QVERIFY(c);
        QCOMPARE(c->measuredX, 98.5);
        QCOMPARE(c->measuredY, 101.2);
        // The scale is 100 divided by the measured side on each axis; for example, a measured 98.5
        // mm gives a 1.0152 stretch across.
        QCOMPARE(c->scale(), QSizeF(100 / 98.5, 100 / 101.2));
        QVERIFY(printercorrection::printers().contains(printer));

        printercorrection::remove(printer);
        QVERIFY(!printercorrection::stored(printer));
        // Removing one printer leaves the other listed, so remove affects only its own entry.
        QCOMPARE(printercorrection::printers(), QStringList{QStringLiteral("Other")});
        printercorrection::remove(QStringLiteral("Other"));

        PrivateSettings::store().sync();
        QCOMPARE(PrivateSettings::store().value(QStringLiteral("measure/Anna/Ct")).toDouble(), 350.0);
        PrivateSettings::store().remove(QStringLiteral("measure"));
    }

    // A misread ruler (or a hand-edited store) gives no correction rather than a sheet
    // shrunk to nothing or stretched off the paper.
    void implausibleMeasurementsAreRefused_data()
    {
        QTest::addColumn<QVariant>("x");
        QTest::addColumn<QVariant>("y");
        QTest::newRow("zero") << QVariant(0.0) << QVariant(100.0);
        QTest::newRow("centimetres typed for millimetres") << QVariant(10.0) << QVariant(10.0);
        QTest::newRow("far too long") << QVariant(100.0) << QVariant(150.0);
        QTest::newRow("over 6 % short") << QVariant(93.9) << QVariant(100.0);
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << QVariant(100.0);
        QTest::newRow("missing") << QVariant() << QVariant(100.0);
    }

    // Implausible values are checked on two paths. When both are numbers, store must refuse them.
    // Then the raw values are written straight into the settings group, and stored must still
    // return nothing and printers must list none.
    void implausibleMeasurementsAreRefused()
    {
        QFETCH(QVariant, x);
        QFETCH(QVariant, y);
        if (x.typeId() == QMetaType::Double && y.typeId() == QMetaType::Double)
            QVERIFY(!printercorrection::store(QStringLiteral("P"), PrinterCorrection{x.toDouble(), y.toDouble()}));
        {
            QSettings store = PrivateSettings::store();
            store.beginGroup(QLatin1String(printercorrection::settingsGroup));
            store.setValue(QStringLiteral("P/measuredX"), x);
            store.setValue(QStringLiteral("P/measuredY"), y);
        }
        QVERIFY(!printercorrection::stored(QStringLiteral("P")));
        QVERIFY(printercorrection::printers().isEmpty());
        // Cleanup, so that a hand-written entry does not show up in later tests.
        PrivateSettings::store().remove(QLatin1String(printercorrection::settingsGroup));
    }

    // Print > Calibration page: needs no pattern; the square's sides typed in become the
    // printer's correction; removing it forgets it.
    void dialogFromTheMenuStoresTheCorrection()
    {
        // Uses the main window's Calibration action, which must be enabled even though no pattern
        // is open.
        MainWindow w;
        QAction *calibration = w.findChild<QAction *>(QStringLiteral("actionCalibration"));
        QVERIFY(calibration && calibration->isEnabled());
        QString shown, afterRemoval;
        bool seen = false;
        // The handler is set up before trigger because the dialog is shown from within trigger,
        // and seen is checked only after trigger returns.
        onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<CalibrationDialog *>(modal);
            QVERIFY(dialog);
            // The guard rejects the dialog when the handler ends, even when a QVERIFY returns
            // early, so trigger returns and the test cannot hang.
            const auto closeAfter = qScopeGuard([dialog] { dialog->reject(); });
            seen = true;
            auto *printer = dialog->findChild<QComboBox *>(QStringLiteral("cbPrinter"));
            // The typed text names a printer the combo box need not list; printerName must report
            // exactly what was typed.
            printer->setEditText(QStringLiteral("Copy shop"));
            QCOMPARE(dialog->printerName(), QStringLiteral("Copy shop"));
            dialog->findChild<QDoubleSpinBox *>(QStringLiteral("dsbAcross"))->setValue(98.5);
            dialog->findChild<QDoubleSpinBox *>(QStringLiteral("dsbDown"))->setValue(101.2);
            dialog->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
            // The label is read right after Save, so it shows the correction that was just stored.
            shown = dialog->findChild<QLabel *>(QStringLiteral("lblCurrent"))->text();
            const std::optional<PrinterCorrection> c = printercorrection::stored(QStringLiteral("Copy shop"));
            QVERIFY(c);
            QCOMPARE(c->measuredX, 98.5);
            QCOMPARE(c->measuredY, 101.2);
            dialog->findChild<QPushButton *>(QStringLiteral("btnRemove"))->click();
            afterRemoval = dialog->findChild<QLabel *>(QStringLiteral("lblCurrent"))->text();
        });
        calibration->trigger();
        QVERIFY(seen);
        // The window speaks Russian: 100 / 98.5 = 101,52 %, 100 / 101.2 = 98,81 %.
        QVERIFY2(shown.contains(QStringLiteral("101,52 % \u00d7 98,81 %")), qPrintable(shown));
        QCOMPARE(afterRemoval, QStringLiteral("Для этого принтера поправка не сохранена."));
        QVERIFY(!printercorrection::stored(QStringLiteral("Copy shop")));
    }

    // Two modal levels are involved: the calibration dialog's exec, and inside it the file dialog
    // opened by btnSavePdf.
    void dialogSavesThePageAsPdf()
    {
        if (!havePoppler())
            QSKIP("pdfinfo is needed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("calibration.pdf"));
        CalibrationDialog dialog;
        onNextModal([&](QWidget *) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.reject(); });
            // Set up inside the first handler so it waits for the file dialog. The click below
            // blocks in that dialog until the polling timer accepts it.
            onNextModalOf<QFileDialog>([&file](QFileDialog *question) {
                // A widget-based file dialog has a line edit named fileNameEdit; when there is
                // none, selectFile sets the name instead.
                if (auto *edit = question->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    edit->setText(file);
                else
                    question->selectFile(file);
                // Called through QDialog, where accept is public; because accept is virtual, the
                // file dialog's own accept still runs and takes the typed name.
                static_cast<QDialog *>(question)->accept();
            });
            dialog.findChild<QPushButton *>(QStringLiteral("btnSavePdf"))->click();
        });
        dialog.exec();
        const PdfPages pages = readPdfPages(file);
        QVERIFY(pages.ok);
        QCOMPARE(pages.count, 1);
        // 595 × 842 pt is A4 (210 × 297 mm at 72 pt per inch), the paper used when none is named.
        QCOMPARE(pages.sizesPt.value(0), QSizeF(595, 842));
    }

    // The command writes the same page; --scale-x/--scale-y stretch it as a stored
    // correction would (101.5 % and 98.8 %: the square measures 101.5 and 98.8 mm).
    void commandLinePage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        QTest::newRow("as it is") << QStringList() << 100.0 << 100.0;
        QTest::newRow("stretched") << QStringList{"--scale-x", "101.5", "--scale-y", "98.8"} << 101.5 << 98.8;
    }

    // Runs the calibration-page command, checks that the PDF is a single A4 page, then measures
    // the square as stretched by the scale options.
    void commandLinePage()
    {
        if (!havePoppler())
            QSKIP("pdfinfo and pdftoppm are needed");
        QFETCH(QStringList, options);
        QFETCH(double, across);
        QFETCH(double, down);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        // The temporary directory's path goes in as the output file, so each data row writes a
        // fresh file.
        const Run r = orvanta(QStringList{"calibration-page", "-o", file, "--printer", "Atelier"} + options);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const PdfPages pages = readPdfPages(file);
        QVERIFY(pages.ok);
        QCOMPARE(pages.count, 1);
        QCOMPARE(pages.sizesPt.value(0), QSizeF(595, 842));
        // Stretched about the printable area's centre (105, 148.5 mm on A4 paper): a point
        // p of the area lies at centre + (20 + p - centre) s on paper; 10 px per mm.
        const QImage image = renderPdfPage(file, 1, 254);
        QVERIFY(!image.isNull());
        const QRectF sq = CalibrationPage::square;
        const double sx = across / 100, sy = down / 100;
        // For example, with sx = 1.015 and p = 0: (105 + (20 − 105) × 1.015) × 10 = (105 − 86.275)
        // × 10 = 187.25 px.
        const auto x = [sx](double p) { return (105 + (20 + p - 105) * sx) * 10; };
        const auto y = [sy](double p) { return (148.5 + (20 + p - 148.5) * sy) * 10; };
        const auto row = darkRuns(image, Qt::Horizontal, qRound(y(sq.center().y())));
        const auto column = darkRuns(image, Qt::Vertical, qRound(x(sq.right() - 10)));
        const double a = nearestRunMiddle(row, x(sq.right())) - nearestRunMiddle(row, x(sq.left()));
        const double d = nearestRunMiddle(column, y(sq.bottom())) - nearestRunMiddle(column, y(sq.top()));
        // across * 10 is the expected side in pixels; a tolerance of 2 px is 0.2 mm, the same
        // limit pageMeasuresTrue uses.
        QVERIFY2(qAbs(a - across * 10) <= 2, qPrintable(QString::number(a)));
        QVERIFY2(qAbs(d - down * 10) <= 2, qPrintable(QString::number(d)));
    }

    void commandLineRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Each "@" is a placeholder that commandLineRefusals replaces with a temporary path. Rows
        // without "-o" show that a missing output is refused with exit code 2.
        QTest::newRow("no output") << QStringList{"calibration-page"} << 2 << "needs an output file";
        QTest::newRow("paper too small") << QStringList{"calibration-page", "--paper", "A5", "-o", "@"} << 1 << "use A4 or larger";
        QTest::newRow("stretch out of range") << QStringList{"calibration-page", "--scale-x", "300", "-o", "@"} << 2
                                              << "--scale-x must be a percentage from 94 to 107";
        QTest::newRow("stretch not a number") << QStringList{"calibration-page", "--scale-y", "much", "-o", "@"} << 2
                                              << "--scale-y must be a percentage";
        QTest::newRow("export stretch out of range")
                << QStringList{"export", "straight-skirt", "--scale-y", "50", "-o", "@"} << 2
                << "--scale-y must be a percentage from 94 to 107";
    }

    // Each refusal must return the expected exit code, print its message on stderr and leave no
    // output file.
    void commandLineRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("refused.pdf"));
        // replaceInStrings replaces "@" inside every argument, so only the placeholder argument
        // changes.
        args.replaceInStrings(QStringLiteral("@"), file);
        const Run r = orvanta(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(file));
    }

    // Export stretches the pattern itself: one sheet, the drawing's extent grows by 106 %.
    void exportStretchReachesTheDrawing()
    {
        if (!havePoppler())
            QSKIP("pdftoppm is needed");
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
        const QString wide = dir.filePath(QStringLiteral("wide.pdf"));
        QCOMPARE(orvanta({"export", "straight-skirt", "--single-sheet", "-o", plain}).exitCode, 0);
        QCOMPARE(orvanta({"export", "straight-skirt", "--single-sheet", "--scale-x", "106", "-o", wide}).exitCode, 0);
        // Finds the bounding rectangle of dark pixels. It checks every second row to halve the
        // work and every column, so widths are exact and heights are within one pixel.
        const auto extent = [](const QImage &image) {
            QRect ink;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); ++x)
                    if (isDark(image, x, y))
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        // 50.8 dpi: 2 px per mm.
        const QRect a = extent(renderPdfPage(plain, 1, 51));
        const QRect b = extent(renderPdfPage(wide, 1, 51));
        // More than 200 px (about 100 mm) shows that a real drawing was found, not a stray mark.
        QVERIFY(a.width() > 200);
        // Width must grow by 6 %: for example, 400 px plain must become about 424 px, within 3 px.
        // Height must stay within 2 px.
        QVERIFY2(qAbs(b.width() - 1.06 * a.width()) <= 3, qPrintable(QStringLiteral("%1 %2").arg(a.width()).arg(b.width())));
        QVERIFY2(qAbs(b.height() - a.height()) <= 2, qPrintable(QStringLiteral("%1 %2").arg(a.height()).arg(b.height())));
    }

private:
    PrivateSettings settings;
};

// QTEST_MAIN creates a QApplication, which the dialogs and the main window need.
QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
