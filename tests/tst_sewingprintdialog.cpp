// Tests of the print dialog: opening state, options, and the road from "Print" to a PDF on disk.
#include "print/pagemark.h"
#include "print/printpagesselect.h"
#include "print/printercorrection.h"
#include "print/printpreviewpage.h"
#include "print/sewingprintdialog.h"
#include "support/modal.h"
#include "support/pdfprobe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace testsupport;

namespace {

// Runs action on the first modal widget of type T that shows up (the print dialog itself
// stays modal underneath the dialogs it opens).
template<typename T>
void onNextModalOf(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, action]() {
        if (T *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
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

// Types fileName into a file question as a user would: selectFile() races with the
// folder model that is still loading.
void typeFileName(QFileDialog *dialog, const QString &fileName)
{
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->setText(fileName);
    else
        dialog->selectFile(fileName);
}

// Answers the next file question with fileName, or cancels it when fileName is empty.
void answerFileQuestion(const QString &fileName, bool *asked = nullptr)
{
    onNextModalOf<QFileDialog>([fileName, asked](QFileDialog *dialog) {
        if (asked)
            *asked = true;
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        typeFileName(dialog, fileName);
        static_cast<QDialog *>(dialog)->accept();   // as the Save button does   // as the Save button does
    });
}

template<typename T>
T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

bool noPrinters()
{
    return QPrinterInfo::availablePrinterNames().isEmpty();
}

// A 400 x 250 mm pattern: three A4 portrait pages in a row.
struct PatternFixture
{
    PatternFixture()
    {
        scene.addRect(QRectF(0, 0, 400, 250), Qt::NoPen);
        view.setScene(&scene);
    }
    QGraphicsScene scene;
    QGraphicsView view;
};

// A dialog on the fixture's view with A4 paper in the given orientation.
void prepare(SewingPrintDialog &dialog, PatternFixture &f, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    dialog.printer()->setPageSize(QPageSize(QPageSize::A4));
    dialog.printer()->setPageOrientation(orientation);
    dialog.setView(&f.view);
}

QList<bool> checks(SewingPrintDialog &dialog)
{
    QList<bool> result;
    for (const PrintPreviewPage *page : dialog.pagesSelect()->pages())
        result << page->isChecked();
    return result;
}

} // namespace

class TestSewingPrintDialog : public QObject
{
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("pages");
        QTest::newRow("portrait printer") << int(QPageLayout::Portrait) << 3;
        QTest::newRow("landscape printer") << int(QPageLayout::Landscape) << 4;
    }

    void opening()
    {
        QFETCH(int, orientation);
        QFETCH(int, pages);
        PatternFixture f;
        SewingPrintDialog dialog;
        prepare(dialog, f, QPageLayout::Orientation(orientation));
        bool seen = false;
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            seen = true;
            QCOMPARE(w, &dialog);
            QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
            QCOMPARE(child<QRadioButton>(w, "rbPortrait")->isChecked(), orientation == QPageLayout::Portrait);
            QCOMPARE(child<QRadioButton>(w, "rbLandscape")->isChecked(), orientation == QPageLayout::Landscape);
            QVERIFY(child<QRadioButton>(w, "rbPrintAll")->isChecked());
            QVERIFY(child<QGroupBox>(w, "gbMarkPosition")->isChecked());
            QVERIFY(!child<QCheckBox>(w, "cbPrintToFile")->isChecked());
            QCOMPARE(dialog.pagesSelect()->pages().size(), pages);
            for (const PrintPreviewPage *page : dialog.pagesSelect()->pages()) {
                QVERIFY(page->isChecked());
                QVERIFY(page->mark()->isVisible());
            }
            // Paper printing needs an installed printer.
            QCOMPARE(child<QPushButton>(w, "btnPrint")->isEnabled(), !noPrinters());
            QTest::mouseClick(child<QPushButton>(w, "btnClose"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(seen);
    }

    void printToFileNeedsNoPrinter()
    {
        if (!noPrinters())
            QSKIP("a printer is installed on this machine");
        PatternFixture f;
        SewingPrintDialog dialog;
        prepare(dialog, f);
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            auto *toFile = child<QCheckBox>(w, "cbPrintToFile");
            auto *print = child<QPushButton>(w, "btnPrint");
            auto *settings = child<QPushButton>(w, "btnPrintSettings");
            QVERIFY(!print->isEnabled());
            QVERIFY(!settings->isEnabled());
            toFile->click();
            QVERIFY(print->isEnabled());
            QVERIFY(!settings->isEnabled());
            QCOMPARE(dialog.printer()->outputFormat(), QPrinter::PdfFormat);
            toFile->click();
            QVERIFY(!print->isEnabled());
            QVERIFY(!settings->isEnabled());
        });
        dialog.exec();
    }

    void paperPrintingWithoutPrinterIsRefused()
    {
        if (!noPrinters())
            QSKIP("a printer is installed on this machine");
        PatternFixture f;
        SewingPrintDialog dialog;
        prepare(dialog, f);
        std::shared_ptr<MessageBoxSeen> box;
        bool stillOpen = false;
        onNextModal([&](QWidget *) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            box = answerNextMessageBox();
            // The button is disabled; the slot is what a click would run.
            QMetaObject::invokeMethod(&dialog, "on_btnPrint_clicked", Q_ARG(bool, false));
            stillOpen = dialog.isVisible();
        });
        dialog.exec();
        QVERIFY(box && box->seen);
        QCOMPARE(box->title, QStringLiteral("Print"));
        QCOMPARE(box->text, QStringLiteral("Can't initialize printer"));
        QVERIFY(stillOpen);
    }

    void orientationRebuildsTheGrid()
    {
        PatternFixture f;
        SewingPrintDialog dialog;
        prepare(dialog, f);
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            child<QRadioButton>(w, "rbLandscape")->click();
            QCOMPARE(dialog.printer()->pageLayout().orientation(), QPageLayout::Landscape);
            QCOMPARE(dialog.pagesSelect()->pages().size(), 4);
            QCOMPARE(dialog.pagesSelect()->pages().at(0)->size(), QSize(200, 141));
            child<QRadioButton>(w, "rbPortrait")->click();
            QCOMPARE(dialog.printer()->pageLayout().orientation(), QPageLayout::Portrait);
            QCOMPARE(dialog.pagesSelect()->pages().size(), 3);
            QCOMPARE(dialog.pagesSelect()->pages().at(0)->size(), QSize(141, 200));
        });
        dialog.exec();
    }

    void pageChecksAndTheChoiceOfPages()
    {
        PatternFixture f;
        SewingPrintDialog dialog;
        prepare(dialog, f);
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            auto *all = child<QRadioButton>(w, "rbPrintAll");
            auto *selected = child<QRadioButton>(w, "rbPrintSelected");
            QCheckBox *box = dialog.pagesSelect()->pages().at(2)->checkBox();
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QCOMPARE(checks(dialog), QList<bool>({true, true, false}));
            QVERIFY(selected->isChecked());
            all->click();
            QCOMPARE(checks(dialog), QList<bool>({true, true, true}));
            QVERIFY(all->isChecked());
            // "Selected" by itself changes no page.
            selected->click();
            QCOMPARE(checks(dialog), QList<bool>({true, true, true}));
            // The mark lists follow their group.
            child<QGroupBox>(w, "gbMarkPosition")->setChecked(false);
            for (const PrintPreviewPage *page : dialog.pagesSelect()->pages())
                QVERIFY(!page->sheet().marks);
        });
        dialog.exec();
    }

    // The mark group says what it is for and can put moved mark lists back.
    void markListsGoBackToTheirStart()
    {
        PatternFixture f;
        SewingPrintDialog dialog;
        prepare(dialog, f);
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            PageMark *mark = dialog.pagesSelect()->pages().at(0)->mark();
            QCOMPARE(mark->centreMm(), QPointF(3 + 32, 3 + 10));   // empty page: top-left corner
            mark->positionMove(QPointF(mark->pos() + QPoint(20, 40)));
            QVERIFY(mark->centreMm().x() > 40 && mark->centreMm().y() > 40);
            QVERIFY(!child<QLabel>(w, "lblMarkHint")->text().isEmpty());
            child<QPushButton>(w, "btnMarksAuto")->click();
            QCOMPARE(mark->centreMm(), QPointF(35, 13));
            QCOMPARE(dialog.pagesSelect()->pages().at(0)->sheet().markCentre, QPointF(35, 13));
        });
        dialog.exec();
    }

    // Uncheck the middle page, print to file, choose a file, watch the progress, read the PDF.
    void printToPdfFile()
    {
        if (!havePoppler())
            QSKIP("pdfinfo and pdftoppm are needed (scripts/install-deps.sh installs them)");
        PatternFixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pattern.pdf"));
        SewingPrintDialog dialog;
        prepare(dialog, f);
        QString progressLabel;
        QStringList progressButtons;
        QList<int> progress;
        connect(&dialog, &SewingPrintDialog::sheetPrinted, this, [&](int printed) {
            progress << printed;
            if (auto *window = dialog.findChild<QProgressDialog *>()) {
                progressLabel = window->labelText();
                for (const QPushButton *b : window->findChildren<QPushButton *>())
                    progressButtons << b->text();
            }
        });
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            QCheckBox *middle = dialog.pagesSelect()->pages().at(1)->checkBox();
            QTest::mouseClick(middle, Qt::LeftButton, {}, middle->rect().center());
            child<QCheckBox>(w, "cbPrintToFile")->click();   // keeps the choice of pages
            QCOMPARE(checks(dialog), QList<bool>({true, false, true}));
            answerFileQuestion(file);
            QTest::mouseClick(child<QPushButton>(w, "btnPrint"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(progress, QList<int>({1, 2}));
        QCOMPARE(progressLabel, QStringLiteral("Printing"));
        QVERIFY(progressButtons.contains(QStringLiteral("Abort")));

        const PdfPages pages = readPdfPages(file);
        QVERIFY(pages.ok);
        QCOMPARE(pages.count, 2);
        for (const QSizeF &size : pages.sizesPt)
            QCOMPARE(size, QSizeF(595, 842));   // A4 in whole points
        // Empty pages: the 64 x 20 mm mark list in the top-left corner, 3 mm in, so cell i's
        // middle lies at x = 20 + 3 + 22 i + 10 mm, y = 20 + 3 + 10 mm on paper; at 10 px per
        // mm. Sheet 1 fills cell 0, sheet 2 cell 2.
        const QList<int> own{0, 2};
        for (int sheet = 0; sheet < 2; ++sheet) {
            const QImage image = renderPdfPage(file, sheet + 1, 254);
            QVERIFY(!image.isNull());
            for (int cell = 0; cell < 3; ++cell) {
                const int x = (33 + 22 * cell) * 10, y = 330;
                QCOMPARE(isDark(image, x, y), cell == own.at(sheet));
            }
        }
    }

    // Qt's page setup refuses a PDF printer: with "Print to file" the dialog offers the paper
    // itself, and the grid and the file follow it.
    void paperChoiceForAFile_data()
    {
        QTest::addColumn<int>("paperId");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<QSizeF>("pagePt");
        // 400 x 250 mm on A3 landscape (380 x 257 inside the margins): 2 x 1 pages, tiles
        // 200 x 200 / (420 / 297) px; on Letter portrait (175.9 x 239.4): 3 x 2 pages, tiles
        // 200 x 215.9 / 279.4 by 200 px. PDF sizes in whole points.
        QTest::newRow("A3 landscape") << int(QPageSize::A3) << true << 2 << QSize(200, 141) << QSizeF(1191, 842);
        QTest::newRow("Letter portrait") << int(QPageSize::Letter) << false << 6 << QSize(154, 200) << QSizeF(612, 792);
    }

    void paperChoiceForAFile()
    {
        if (!havePoppler())
            QSKIP("pdfinfo is needed");
        QFETCH(int, paperId);
        QFETCH(bool, landscape);
        QFETCH(int, pages);
        QFETCH(QSize, tile);
        QFETCH(QSizeF, pagePt);
        PatternFixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("paper.pdf"));
        SewingPrintDialog dialog;
        prepare(dialog, f);
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            auto *paper = child<QComboBox>(w, "cbPaper");
            QVERIFY(!paper->isEnabled());   // the printer's own page setup serves paper printing
            QCOMPARE(paper->currentText(), QStringLiteral("A4"));
            child<QCheckBox>(w, "cbPrintToFile")->click();
            QVERIFY(paper->isEnabled());
            QCOMPARE(paper->count(), 6);
            paper->setCurrentIndex(paper->findData(paperId));
            if (landscape)
                child<QRadioButton>(w, "rbLandscape")->click();
            QCOMPARE(dialog.pagesSelect()->pages().size(), pages);
            QCOMPARE(dialog.pagesSelect()->pages().at(0)->size(), tile);
            answerFileQuestion(file);
            QTest::mouseClick(child<QPushButton>(w, "btnPrint"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const PdfPages pdf = readPdfPages(file);
        QVERIFY(pdf.ok);
        QCOMPARE(pdf.count, pages);
        for (const QSizeF &size : pdf.sizesPt)
            QCOMPARE(size, pagePt);
    }

    // A correction stored for a printer is offered, shown and applied; "None" switches it off.
    void storedCorrectionAppliesAndSwitchesOff_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::addColumn<double>("acrossMm");
        QTest::addColumn<double>("downMm");
        // The square printed 98.5 x 101.2 mm: a 100 mm line goes out as 100 / 0.985 and 100 / 1.012 mm.
        QTest::newRow("applied") << true << 100 / 0.985 << 100 / 1.012;
        QTest::newRow("switched off") << false << 100.0 << 100.0;
    }

    void storedCorrectionAppliesAndSwitchesOff()
    {
        if (!havePoppler())
            QSKIP("pdftoppm is needed");
        QFETCH(bool, applied);
        QFETCH(double, acrossMm);
        QFETCH(double, downMm);
        const QString name = QStringLiteral("Atelier/Laser 2");
        QVERIFY(printercorrection::store(name, PrinterCorrection{98.5, 101.2}));
        const auto forget = qScopeGuard([name] { printercorrection::remove(name); });

        // One page with a 100 mm line across and one down.
        QGraphicsScene scene;
        scene.addRect(QRectF(0, 0, 150, 200), Qt::NoPen);
        QPen pen(Qt::black, 0.5);
        pen.setCapStyle(Qt::FlatCap);
        scene.addLine(QLineF(10, 10, 110, 10), pen);
        scene.addLine(QLineF(5, 20, 5, 120), pen);
        QGraphicsView view(&scene);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("corrected.pdf"));
        SewingPrintDialog dialog;
        dialog.printer()->setPageSize(QPageSize(QPageSize::A4));
        dialog.setView(&view);
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            child<QCheckBox>(w, "cbPrintToFile")->click();
            child<QGroupBox>(w, "gbMarkPosition")->setChecked(false);   // only the two lines on paper
            auto *correction = child<QComboBox>(w, "cbCorrection");
            QCOMPARE(correction->itemText(0), QStringLiteral("None"));
            const int entry = correction->findData(name);
            QVERIFY(entry > 0);
            // 100 / 98.5 = 101.52 %, 100 / 101.2 = 98.81 %.
            QCOMPARE(correction->itemText(entry), QStringLiteral("Atelier/Laser 2: 101.52 % \u00d7 98.81 %"));
            correction->setCurrentIndex(applied ? entry : 0);
            answerFileQuestion(file);
            QTest::mouseClick(child<QPushButton>(w, "btnPrint"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const QImage page = renderPdfPage(file, 1, 254);
        QVERIFY(!page.isNull());
        // The lines lie at y = 30 mm and x = 25 mm on paper, stretched about the printable
        // area's centre (105, 148.5 mm); 10 px per mm.
        const double sx = acrossMm / 100, sy = downMm / 100;
        const auto across = darkRunInRow(page, qRound((148.5 + (30 - 148.5) * sy) * 10));
        const auto down = darkRunInColumn(page, qRound((105 + (25 - 105) * sx) * 10));
        // Within 0.2 mm: 2 px at 10 px per mm.
        QVERIFY2(qAbs(across.second + 1 - across.first - acrossMm * 10) <= 2,
                 qPrintable(QString::number(across.second + 1 - across.first)));
        QVERIFY2(qAbs(down.second + 1 - down.first - downMm * 10) <= 2,
                 qPrintable(QString::number(down.second + 1 - down.first)));
    }

    void cancellingTheFileQuestionPrintsNothing()
    {
        PatternFixture f;
        QTemporaryDir dir;
        SewingPrintDialog dialog;
        prepare(dialog, f);
        bool asked = false, stillOpen = false;
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            child<QCheckBox>(w, "cbPrintToFile")->click();
            answerFileQuestion(QString(), &asked);
            QTest::mouseClick(child<QPushButton>(w, "btnPrint"), Qt::LeftButton);
            stillOpen = dialog.isVisible();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(asked);
        QVERIFY(stillOpen);
        QVERIFY(dialog.printer()->outputFileName().isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void unwritableFileIsReportedAndTheDialogStays()
    {
        PatternFixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("no-such-folder/pattern.pdf"));
        SewingPrintDialog dialog;
        prepare(dialog, f);
        QString warning;
        bool stillOpen = false;
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            child<QCheckBox>(w, "cbPrintToFile")->click();
            onNextModalOf<QFileDialog>([&](QFileDialog *question) {
                // Only the message box: the progress window may show up first.
                onNextModalOf<QMessageBox>([&warning](QMessageBox *box) {
                    warning = box->text();
                    box->button(QMessageBox::Ok)->click();
                });
                typeFileName(question, file);
                static_cast<QDialog *>(question)->done(QDialog::Accepted);   // past its own checks
            });
            QTest::mouseClick(child<QPushButton>(w, "btnPrint"), Qt::LeftButton);
            stillOpen = dialog.isVisible();
        });
        dialog.exec();
        QVERIFY2(warning.startsWith(QStringLiteral("Can't save the file ")), qPrintable(warning));
        QVERIFY(stillOpen);
        QVERIFY(!QFile::exists(file));
    }

    void abortKeepsAValidPartialPdf()
    {
        if (!havePoppler())
            QSKIP("pdfinfo is needed");
        QGraphicsScene scene;
        scene.addRect(QRectF(0, 0, 4 * 170 - 1, 3 * 257 - 1));   // 12 A4 sheets
        QGraphicsView view(&scene);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("aborted.pdf"));
        SewingPrintDialog dialog;
        dialog.printer()->setPageSize(QPageSize(QPageSize::A4));
        dialog.setView(&view);
        connect(&dialog, &SewingPrintDialog::sheetPrinted, this, [&](int printed) {
            auto *progress = dialog.findChild<QProgressDialog *>();
            if (printed == 2 && progress)
                progress->cancel();   // as "Abort" does
        });
        onNextModal([&](QWidget *w) {
            const auto closeAfter = qScopeGuard([&dialog] { dialog.close(); });   // also when a check fails
            QCOMPARE(dialog.pagesSelect()->pages().size(), 12);
            child<QCheckBox>(w, "cbPrintToFile")->click();
            answerFileQuestion(file);
            QTest::mouseClick(child<QPushButton>(w, "btnPrint"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const PdfPages pages = readPdfPages(file);
        QVERIFY(pages.ok);
        QCOMPARE(pages.count, 2);
    }

    void russianTexts()
    {
        QTranslator ru;
        QVERIFY(ru.load(QStringLiteral(":/translations/velmora_ru.qm")));
        QCoreApplication::installTranslator(&ru);
        {
            SewingPrintDialog dialog;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Печать"));
            QCOMPARE(child<QPushButton>(&dialog, "btnPrint")->text(), QStringLiteral("Распечатать"));
            QCOMPARE(child<QPushButton>(&dialog, "btnClose")->text(), QStringLiteral("Отменить"));
            QCOMPARE(child<QRadioButton>(&dialog, "rbPrintSelected")->text(), QStringLiteral(" Выборочно \n(отметить нужные)"));
            QCOMPARE(child<QGroupBox>(&dialog, "gbMarkPosition")->title(), QStringLiteral("Маркировка страниц"));
            QCOMPARE(child<QCheckBox>(&dialog, "cbPrintToFile")->text(), QStringLiteral("Сохранить в файл"));
        }
        QCoreApplication::removeTranslator(&ru);
    }
};

QTEST_MAIN(TestSewingPrintDialog)
#include "tst_sewingprintdialog.moc"
