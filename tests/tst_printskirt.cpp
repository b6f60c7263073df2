// The whole road on a machine without a printer: the straight skirt opened from the menu,
// "Print", "Print to file", a file name, progress, and a PDF whose sheets glue back into the
// drafted skirt at true scale.
#include "app/mainwindow.h"
#include "print/printpagesselect.h"
#include "print/printpreviewpage.h"
#include "print/sewingprintdialog.h"
#include "support/modal.h"
#include "support/pdfprobe.h"
#include "view/lxlekaloview.h"
#include "view/patternscene.h"
#include "view/lxtabwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QProcess>
#include <QtTest>

using namespace testsupport;

namespace {

// A small skirt (centimetres, as the dialog shows them): half waist 25, half hip 28, length 40,
// back waist length 30. Then the side seam lies at R = 28 / 2 + 1 = 15 cm from the centre
// front, the centre back at 28 cm, the waist at y = 0 and the hem at y = 40 cm.
constexpr double Cb = 280, Du = 400, R = Cb / 2 + 10;

void fillSkirtDialog(QWidget *dialog)
{
    const QList<QPair<const char *, double>> values{{"Ct", 25}, {"Cb", 28}, {"Du", 40}, {"dsbDst", 30}};
    for (const auto &v : values) {
        auto *box = dialog->findChild<QDoubleSpinBox *>(QLatin1String(v.first));
        QVERIFY2(box, v.first);
        box->setValue(v.second);
    }
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

void answerFileQuestion(const QString &fileName)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fileName]() {
        auto *question = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!question)
            return;
        timer->stop();
        timer->deleteLater();
        // Typed as a user would: selectFile() races with the folder model still loading.
        if (auto *edit = question->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(fileName);
        else
            question->selectFile(fileName);
        static_cast<QDialog *>(question)->accept();
    });
    timer->start();
    QTimer::singleShot(10000, timer, [timer]() { timer->deleteLater(); });
}

} // namespace

class TestPrintSkirt : public QObject
{
    Q_OBJECT
private slots:
    void skirtFromTheMenuToPdf()
    {
        if (!havePoppler())
            QSKIP("pdfinfo and pdftoppm are needed (scripts/install-deps.sh installs them)");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("skirt.pdf"));

        MainWindow w;
        w.show();
        onNextModal([](QWidget *dialog) { fillSkirtDialog(dialog); });
        w.findChild<QAction *>(QStringLiteral("action_simpleskirt"))->trigger();
        QCOMPARE(w.tabWidget()->count(), 1);
        QAction *print = w.findChild<QAction *>(QStringLiteral("actionPrint"));
        QVERIFY(print->isEnabled());
        const QRectF S = w.tabWidget()->currentLekaloView()->scene()->itemsBoundingRect();

        int windows = 0;
        bool progressSeen = false;
        onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<SewingPrintDialog *>(modal);
            QVERIFY(dialog);
            const auto closeAfter = qScopeGuard([dialog] { dialog->close(); });   // also when a check fails
            connect(dialog, &SewingPrintDialog::sheetPrinted, dialog, [&progressSeen, dialog]() {
                progressSeen = progressSeen || dialog->findChild<QProgressDialog *>();
            });
            // The skirt spans about 282 x 412 mm with its 2 mm outline: 2 x 2 A4 sheets.
            const QList<PrintPreviewPage *> &pages = dialog->pagesSelect()->pages();
            windows = int(pages.size());
            QCOMPARE(windows, 4);
            // Leave out the top right sheet: the PDF holds sheets (0, 0), (0, 1), (1, 1).
            QCheckBox *topRight = pages.at(1)->checkBox();
            QTest::mouseClick(topRight, Qt::LeftButton, {}, topRight->rect().center());
            dialog->findChild<QCheckBox *>(QStringLiteral("cbPrintToFile"))->click();
            answerFileQuestion(file);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnPrint")), Qt::LeftButton);
        });
        print->trigger();
        QVERIFY(progressSeen);
        QVERIFY(!QApplication::activeModalWidget());

        const PdfPages pdf = readPdfPages(file);
        QVERIFY(pdf.ok);
        // The same title and creator as the command line gives the same skirt: the dialog
        // opened on height 146, size 40, and took the four lengths typed in.
        {
            QTemporaryDir cliDir;
            const QString cliFile = cliDir.filePath(QStringLiteral("cli.pdf"));
            QProcess cli;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            cli.setProcessEnvironment(env);
            cli.start(qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta"),
                      {"export", "straight-skirt", "--lang", "ru", "--height", "146", "--size", "40", "--set", "Ct=25", "--set", "Cb=28",
                       "--set", "Du=40", "--set", "Dst=30", "-o", cliFile});
            QVERIFY(cli.waitForFinished(120000) && cli.exitCode() == 0);
            const QString title = pdfInfoField(file, QStringLiteral("Title"));
            // The size as the table names it, and which measurements were edited (never the
            // panel's "*"), in the window's language: the command line is asked for the same.
            QVERIFY2(title.startsWith(QStringLiteral("straight-skirt 146/40, изменены: Cb, Ct, Dst, Du; ")), qPrintable(title));
            QVERIFY2(title.contains(QStringLiteral("; Cb=28 Ct=25 Dst=30 Du=40 cm; Orvanta ")), qPrintable(title));
            QCOMPARE(title, pdfInfoField(cliFile, QStringLiteral("Title")));
            QCOMPARE(pdfInfoField(file, QStringLiteral("Creator")), QStringLiteral("Orvanta " ORVANTA_VERSION));
        }
        QCOMPARE(pdf.count, windows - 1);
        for (const QSizeF &size : pdf.sizesPt)
            QCOMPARE(size, QSizeF(595, 842));   // A4 in whole points

        // At 254 dpi, 10 px per mm. A scene point (x, y) on sheet (column, row) lies at
        // 20 mm + (x - S.x - 170 column, y - S.y - 257 row) on the paper.
        const auto px = [](double mm) { return mm * 10; };
        const auto pageX = [&](double x, int column) { return px(20 + x - S.x() - 170 * column); };
        const auto pageY = [&](double y, int row) { return px(20 + y - S.y() - 257 * row); };
        const QImage topLeft = renderPdfPage(file, 1, 254);
        const QImage bottomLeft = renderPdfPage(file, 2, 254);
        const QImage bottomRight = renderPdfPage(file, 3, 254);
        QVERIFY(!topLeft.isNull() && !bottomLeft.isNull() && !bottomRight.isNull());

        // Down the front 3 cm from the centre front: the waist on the first sheet, the hem on
        // the sheet below; glued, they are Du = 400 mm apart.
        const double waist = nearestRunMiddle(darkRuns(topLeft, Qt::Vertical, int(pageX(30, 0))), pageY(0, 0));
        const double hem = nearestRunMiddle(darkRuns(bottomLeft, Qt::Vertical, int(pageX(30, 0))), pageY(Du, 1));
        QVERIFY2(qAbs(waist - pageY(0, 0)) <= 2, qPrintable(QString::number(waist - pageY(0, 0))));
        QVERIFY2(qAbs(hem - pageY(Du, 1)) <= 2, qPrintable(QString::number(hem - pageY(Du, 1))));
        QVERIFY2(qAbs(hem + px(257) - waist - px(Du)) <= 2, qPrintable(QString::number(hem + px(257) - waist)));

        // Across the skirt 1 cm above the hem: the centre front and the side seam on one
        // sheet (the front hem, R = 150 mm), the centre back on the next (Cb = 280 mm).
        const int row = int(pageY(Du - 10, 1));
        const double front = nearestRunMiddle(darkRuns(bottomLeft, Qt::Horizontal, row), pageX(0, 0));
        const double side = nearestRunMiddle(darkRuns(bottomLeft, Qt::Horizontal, row), pageX(R, 0));
        const double back = nearestRunMiddle(darkRuns(bottomRight, Qt::Horizontal, row), pageX(Cb, 1));
        QVERIFY2(qAbs(front - pageX(0, 0)) <= 2, qPrintable(QString::number(front - pageX(0, 0))));
        QVERIFY2(qAbs(side - front - px(R)) <= 2, qPrintable(QString::number(side - front)));
        QVERIFY2(qAbs(back + px(170) - front - px(Cb)) <= 2, qPrintable(QString::number(back + px(170) - front)));
    }
};

QTEST_MAIN(TestPrintSkirt)
#include "tst_printskirt.moc"
