// Orvanta: the print dialog: page grid, options, and printing at full scale or to PDF.
#include "print/sewingprintdialog.h"
#include "ui_sewingprintdialog.h"

#include <algorithm>

#include "print/printpagesselect.h"
#include "print/printpreviewpage.h"
#include "print/pagemark.h"
#include "print/printmetadata.h"
#include "print/sheetprinter.h"
#include "pattern/lxlekalo.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QSignalBlocker>

SewingPrintDialog::SewingPrintDialog(QWidget *parent)
    : QAbstractPrintDialog(new QPrinter(QPrinter::ScreenResolution), parent),
      ui(std::make_unique<Ui::SewingPrintDialog>())
{
    printer()->setPageOrientation(QPageLayout::Portrait);
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/programmicons/Icons/logo-proba-16-16.png")));
    setWindowModality(Qt::ApplicationModal);
    // The page grid tiles this same printer's layout, so every change to the printer below reaches
    // the preview through rebuildPages.
    ui->pages->setPrinter(printer());
    connect(ui->gbMarkPosition, &QGroupBox::toggled, this, &SewingPrintDialog::ongbMarkPosition_toggled);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Any check change on a page updates the All/Selected radio buttons.
    connect(ui->pages, &PrintPagesSelect::checksChanged, this, &SewingPrintDialog::pagesCheckChanged);
    {
        // Filling the list must not choose a paper for the printer.
        const QSignalBlocker quiet(ui->cbPaper);
        for (const QPageSize::PageSizeId id : filePapers())
            ui->cbPaper->addItem(SewingPrintDialog::paperName(id), int(id));
    }
    showPaper();
}

QList<QPageSize::PageSizeId> SewingPrintDialog::filePapers()
{
    return {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid};
}

SewingPrintDialog::~SewingPrintDialog()
{
    delete printer();   // handed to the base class, which does not own it
}

void SewingPrintDialog::setView(QGraphicsView *v)
{
    // A null view leaves the earlier view in place.
    if (!v)
        return;
    view = v;
    ui->pages->setView(v);
}

PrintPagesSelect *SewingPrintDialog::pagesSelect() const
{
    return ui->pages;
}

int SewingPrintDialog::exec()
{
    // Running the print-to-file handler first brings the printer's output format and the buttons
    // in line with the check box. It also builds the pages when there are none yet.
    on_cbPrintToFile_stateChanged(ui->cbPrintToFile->checkState());
    ui->gbMarkPosition->setChecked(true);
    setWindowModality(Qt::ApplicationModal);
    ui->rbPrintAll->setChecked(true);
    // Checking a radio button here runs the toggled slots. applyOrientation then finds the printer
    // already in that orientation and returns.
    showOrientation();
    // The list is filled on each run, so newly stored corrections and the printer now chosen are
    // taken into account.
    fillCorrections();
    return QAbstractPrintDialog::exec();
}

bool SewingPrintDialog::printerInstalled() const
{
    // A valid printer is not enough: its name must also be among the printers available now.
    return printer()->isValid() && printer()->outputFormat() == QPrinter::NativeFormat
            && !printer()->printerName().isEmpty()
            && QPrinterInfo::availablePrinterNames().contains(printer()->printerName());
}

void SewingPrintDialog::rebuildPages()
{
    ui->pages->rebuildPages();
    // New pages all start checked, so the mark visibility is applied again and the All/Selected
    // choice updated.
    ui->pages->setMarksVisible(ui->gbMarkPosition->isChecked());
    pagesCheckChanged();
}

void SewingPrintDialog::on_cbPrintToFile_stateChanged(int state)
{
    // Writing a PDF needs no printer; only paper printing needs an installed one. Qt's page
    // setup works on installed printers only, so a PDF takes the paper chosen before.
    const bool toFile = state == Qt::Checked;
    const QPageLayout layout = printer()->pageLayout();
    printer()->setOutputFormat(toFile ? QPrinter::PdfFormat : QPrinter::NativeFormat);
    // The layout is saved and put back around the format change, so the paper and orientation
    // chosen so far are kept.
    printer()->setPageLayout(layout);
    const bool installed = printerInstalled();
    // Print works for a file always, and for paper only with an installed printer. Settings are
    // only for paper with an installed printer. The paper list is only for a file.
    ui->btnPrint->setEnabled(toFile || installed);
    ui->btnPrintSettings->setEnabled(!toFile && installed);
    ui->cbPaper->setEnabled(toFile);
    ui->lblPaper->setEnabled(toFile);
    showOrientation();
    showPaper();
    // The pages chosen so far stay chosen unless the paper itself changed.
    const PageGrid &shown = ui->pages->pageGrid();
    const PageGrid wanted = PageGrid::forLayout(shown.sceneRect(), printer()->pageLayout());
    // Only the paper size is compared. Switching between file and paper on the same paper keeps
    // the checks and the moved marks.
    if (ui->pages->pages().isEmpty() || shown.paperSize() != wanted.paperSize())
        rebuildPages();
}

void SewingPrintDialog::showOrientation()
{
    if (printer()->pageLayout().orientation() == QPageLayout::Landscape)
        ui->rbLandscape->setChecked(true);
    else
        ui->rbPortrait->setChecked(true);
}

void SewingPrintDialog::showPaper()
{
    // An id missing from the list makes findData return -1, which leaves no paper shown.
    ui->cbPaper->setCurrentIndex(ui->cbPaper->findData(int(printer()->pageLayout().pageSize().id())));
}

void SewingPrintDialog::on_cbPaper_currentIndexChanged(int index)
{
    const QVariant id = ui->cbPaper->itemData(index);
    // An index with no data, or the paper the printer already has, is ignored. This way showPaper
    // setting the list causes no rebuild.
    if (!id.isValid() || printer()->pageLayout().pageSize().id() == QPageSize::PageSizeId(id.toInt()))
        return;
    printer()->setPageSize(QPageSize(QPageSize::PageSizeId(id.toInt())));
    rebuildPages();
}

void SewingPrintDialog::fillCorrections()
{
    // Paper goes to the printer chosen; a file most likely to the default printer.
    const QString target = printerInstalled() ? printer()->printerName() : QPrinterInfo::defaultPrinterName();
    ui->cbCorrection->clear();
    ui->cbCorrection->addItem(tr("None"), QString());
    for (const QString &name : printercorrection::printers()) {
        const std::optional<PrinterCorrection> c = printercorrection::stored(name);
        ui->cbCorrection->addItem(QStringLiteral("%1: %2").arg(name, c->percentText()), name);
        // After clear, the first item added becomes current, so "None" stays chosen when no stored
        // name matches target.
        if (name == target)
            ui->cbCorrection->setCurrentIndex(ui->cbCorrection->count() - 1);
    }
}

QString SewingPrintDialog::paperName(QPageSize::PageSizeId id)
{
    switch (id) {
    case QPageSize::Letter:
        return QStringLiteral("Letter");
    case QPageSize::Legal:
        return QStringLiteral("Legal");
    case QPageSize::Tabloid:
        return QStringLiteral("Tabloid");
    default:
        return QPageSize::name(id);
    }
}

PrinterCorrection SewingPrintDialog::correctionInUse() const
{
    // value_or gives a default-constructed correction whenever stored returns no value for the
    // chosen name.
    return printercorrection::stored(ui->cbCorrection->currentData().toString()).value_or(PrinterCorrection());
}

void SewingPrintDialog::on_btnMarksAuto_clicked()
{
    for (PrintPreviewPage *page : ui->pages->pages())
        page->mark()->returnToStart();
}

void SewingPrintDialog::applyOrientation()
{
    // Moving the choice unchecks one button and checks the other: both land here, and the
    // checked button decides.
    const auto orientation = ui->rbLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (printer()->pageLayout().orientation() == orientation)
        return;
    printer()->setPageOrientation(orientation);
    // With updates disabled, the printer still takes the orientation, but the pages are not
    // rebuilt.
    if (updatesEnabled())
        rebuildPages();
}

void SewingPrintDialog::on_rbPortrait_toggled()
{
    applyOrientation();
}

void SewingPrintDialog::on_rbLandscape_toggled()
{
    applyOrientation();
}

void SewingPrintDialog::on_btnPrintSettings_clicked(bool)
{
    if (!printerInstalled())
        return;
    // The setup dialog edits the printer itself. Once it is accepted, the controls are read back
    // from the printer and the pages rebuilt.
    QPageSetupDialog setup(printer(), this);
    if (setup.exec() != QDialog::Accepted)
        return;
    showOrientation();
    showPaper();
    rebuildPages();
}

void SewingPrintDialog::on_rbPrintAll_clicked(bool)
{
    for (PrintPreviewPage *page : ui->pages->pages())
        page->setPageChecked(Qt::Checked);
}

void SewingPrintDialog::on_rbPrintSelected_clicked(bool)
{
    // The pages print as they are checked.
}

void SewingPrintDialog::pagesCheckChanged()
{
    // The choice follows the pages: "All" while every page is checked, "Selected" otherwise.
    const QList<PrintPreviewPage *> &pages = ui->pages->pages();
    // all_of is true for an empty list, so a grid with no pages shows "All".
    const bool all = std::all_of(pages.cbegin(), pages.cend(), [](const PrintPreviewPage *p) { return p->isChecked(); });
    (all ? ui->rbPrintAll : ui->rbPrintSelected)->setChecked(true);
}

void SewingPrintDialog::ongbMarkPosition_toggled(bool on)
{
    ui->pages->setMarksVisible(on);
}

QString SewingPrintDialog::askPdfFileName()
{
    QFileDialog dialog(this, tr("Save to PDF"), QString(), tr("Text Files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string when nothing was selected, which the caller treats like a
    // cancel.
    return dialog.selectedFiles().value(0);
}

void SewingPrintDialog::on_btnPrint_clicked(bool)
{
    // A pattern that cannot be tiled is said so before anything is asked or printed.
    const PageGrid::Problem problem = ui->pages->pageGrid().problem();
    if (problem != PageGrid::Problem::None) {
        QMessageBox::warning(this, tr("Print", "message title"),
                             QCoreApplication::translate("PageGrid", PageGrid::problemText(problem)),
                             QMessageBox::Ok);
        return;
    }
    const bool toFile = ui->cbPrintToFile->isChecked();
    // Without a view, no file name is asked for and the printer keeps its current output file
    // name.
    if (toFile && view) {
        const QString fileName = askPdfFileName();
        if (fileName.isEmpty())
            return;   // the user cancelled: nothing is printed, the dialog stays
        printer()->setOutputFileName(fileName);
    } else if (!toFile) {
        // Clearing the name keeps paper printing from going to a file named by an earlier PDF.
        printer()->setOutputFileName(QString());
    }
    if (!toFile && !printerInstalled()) {
        QMessageBox::warning(this, tr("Print", "message title"), tr("Can't initialize printer"), QMessageBox::Ok);
        return;
    }
    // The dialog closes only when output succeeded; after a failure message it stays open.
    if (printPages())
        accept();
}

bool SewingPrintDialog::printPages()
{
    const QVector<Sheet> sheets = ui->pages->checkedSheets();
    if (sheets.isEmpty())
        return true;
    const bool toFile = ui->cbPrintToFile->isChecked();
    // SheetPrinter builds its own grid from the scene and the layout. It skips sheets whose column
    // or row falls outside that grid.
    SheetPrinter sheetPrinter(ui->pages->scene(), printer()->pageLayout());
    sheetPrinter.setCorrection(correctionInUse().scale());
    // The pattern shown, for the document's title.
    lxLekalo *pattern = nullptr;
    // scene->items() lists items from the top of the stacking order down, so the topmost lxLekalo
    // names the document. With none found, describe gets null.
    if (QGraphicsScene *scene = ui->pages->scene()) {
        for (QGraphicsItem *item : scene->items()) {
            if (QGraphicsObject *object = item->toGraphicsObject())
                pattern = pattern ? pattern : qobject_cast<lxLekalo *>(object);
        }
    }
    const printmetadata::PatternInfo info = printmetadata::describe(pattern);
    if (!toFile)
        printmetadata::apply(*printer(), info);

    QProgressDialog progress(tr("Printing"), tr("Abort"), 0, int(sheets.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Auto-close is off, so the window is closed by hand on every return path.
    progress.setAutoClose(false);
    progress.setValue(0);
    const auto step = [this, &progress](int printed) {
        progress.setValue(printed);
        emit sheetPrinted(printed);
        // Returning false stops SheetPrinter after the sheet just finished. A PDF cut short this
        // way is still committed.
        return !progress.wasCanceled();   // "Abort" keeps what is printed so far
    };

    if (toFile) {
        QString error;
        const QString fileName = printer()->outputFileName();
        const auto setup = [&info](QPdfWriter &writer) { printmetadata::apply(writer, info); };
        // A negative count means failure. SheetPrinter then cancels the save file, so no partial
        // PDF is committed.
        if (sheetPrinter.writePdf(fileName, sheets, step, &error, setup) < 0) {
            progress.close();
            QMessageBox::warning(this, tr("Print", "message title"),
                                 tr("Can't save the file %1").arg(QDir::toNativeSeparators(fileName))
                                         + QStringLiteral("\n") + error,
                                 QMessageBox::Ok);
            return false;
        }
    } else if (sheetPrinter.print(printer(), sheets, step) < 0) {
        progress.close();
        QMessageBox::warning(this, tr("Print", "message title"), tr("Can't initialize printer"), QMessageBox::Ok);
        return false;
    }
    progress.close();
    return true;
}

void SewingPrintDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QAbstractPrintDialog::changeEvent(event);
}
