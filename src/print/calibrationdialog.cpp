// Orvanta: the printer calibration dialog.
#include "print/calibrationdialog.h"

#include "print/calibrationpage.h"
#include "print/printercorrection.h"
#include "print/sewingprintdialog.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box starts at PrinterCorrection::calibratedSide and takes tenths of a millimetre. A value
// typed outside minMeasured..maxMeasured is clamped by the spin box.
QDoubleSpinBox *measuredBox(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(PrinterCorrection::minMeasured, PrinterCorrection::maxMeasured);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setValue(PrinterCorrection::calibratedSide);
    return box;
}

} // namespace

CalibrationDialog::CalibrationDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CalibrationDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/programmicons/Icons/logo-proba-16-16.png")));

    intro = new QLabel(this);
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setWordWrap(true);

    printer = new QComboBox(this);
    printer->setObjectName(QStringLiteral("cbPrinter"));
    printer->setEditable(true);   // a printer of another machine (a copy shop) has a name too
    printer->addItems(QPrinterInfo::availablePrinterNames());
    // Printers that have a stored correction but are not installed here are appended, so their
    // correction can still be seen, changed or removed. findText keeps installed names from
    // appearing twice.
    for (const QString &name : printercorrection::printers())
        if (printer->findText(name) < 0)
            printer->addItem(name);
    // The default printer is preselected when it is listed. Otherwise index 0 stays; with no names
    // at all, the editable box is empty and Save stays disabled.
    const int preferred = printer->findText(QPrinterInfo::defaultPrinterName());
    if (preferred >= 0)
        printer->setCurrentIndex(preferred);
    printerLabel = new QLabel(this);
    printerLabel->setBuddy(printer);

    paper = new QComboBox(this);
    paper->setObjectName(QStringLiteral("cbPaper"));
    // Each entry carries its page-size id as item data, which pageLayout reads back through
    // currentData.
    for (const QPageSize::PageSizeId id : SewingPrintDialog::filePapers())
        paper->addItem(SewingPrintDialog::paperName(id), int(id));
    paperLabel = new QLabel(this);
    paperLabel->setBuddy(paper);

    printButton = new QPushButton(this);
    printButton->setObjectName(QStringLiteral("btnPrintPage"));
    pdfButton = new QPushButton(this);
    pdfButton->setObjectName(QStringLiteral("btnSavePdf"));

    across = measuredBox(this, "dsbAcross");
    down = measuredBox(this, "dsbDown");
    acrossLabel = new QLabel(this);
    acrossLabel->setBuddy(across);
    downLabel = new QLabel(this);
    downLabel->setBuddy(down);

    current = new QLabel(this);
    current->setObjectName(QStringLiteral("lblCurrent"));
    current->setWordWrap(true);

    saveButton = new QPushButton(this);
    saveButton->setObjectName(QStringLiteral("btnSave"));
    removeButton = new QPushButton(this);
    removeButton->setObjectName(QStringLiteral("btnRemove"));
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("btnClose"));

    auto *form = new QFormLayout;
    form->addRow(printerLabel, printer);
    form->addRow(paperLabel, paper);
    auto *pageButtons = new QHBoxLayout;
    pageButtons->addWidget(printButton);
    pageButtons->addWidget(pdfButton);
    form->addRow(pageButtons);
    form->addRow(acrossLabel, across);
    form->addRow(downLabel, down);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(current);
    layout->addLayout(buttons);

    // This signal fires on each edit of the editable text as well as on selection, so the measured
    // boxes and the status follow every keystroke.
    connect(printer, &QComboBox::currentTextChanged, this, &CalibrationDialog::printerChanged);
    connect(printButton, &QPushButton::clicked, this, &CalibrationDialog::printPage);
    connect(pdfButton, &QPushButton::clicked, this, &CalibrationDialog::savePdf);
    connect(saveButton, &QPushButton::clicked, this, &CalibrationDialog::saveCorrection);
    connect(removeButton, &QPushButton::clicked, this, &CalibrationDialog::removeCorrection);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumWidth(480);
    retranslate();
    // This is called by hand because the preferred printer was chosen before the signal was
    // connected. It loads that printer's stored values into the boxes.
    printerChanged();
}

QString CalibrationDialog::printerName() const
{
    // The name is trimmed, so surrounding spaces neither create a distinct printer name nor make a
    // blank name look non-empty.
    return printer->currentText().trimmed();
}

QPageLayout CalibrationDialog::pageLayout() const
{
    // The page is portrait with zero margins, so the calibration page is laid out on the whole
    // sheet. toInt restores the id stored in the constructor.
    return QPageLayout(QPageSize(QPageSize::PageSizeId(paper->currentData().toInt())), QPageLayout::Portrait,
                       QMarginsF());
}

void CalibrationDialog::retranslate()
{
    setWindowTitle(tr("Calibration page"));
    intro->setText(tr("Print the calibration page on the printer at 100 % (no \"fit to page\"). Measure the "
                      "square's sides with a ruler and enter them below: every sheet sent to this printer "
                      "is then corrected to true size."));
    printerLabel->setText(tr("Printer"));
    paperLabel->setText(tr("Paper"));
    printButton->setText(tr("Print calibration page"));
    pdfButton->setText(tr("Save as PDF..."));
    across->setSuffix(tr(" mm"));
    down->setSuffix(tr(" mm"));
    acrossLabel->setText(tr("Square across, as measured"));
    downLabel->setText(tr("Square down, as measured"));
    saveButton->setText(tr("Save correction"));
    removeButton->setText(tr("Remove correction"));
    closeButton->setText(tr("Close"));
    // The status text is translated too, so it is rebuilt in the new language.
    showStored();
}

void CalibrationDialog::changeEvent(QEvent *event)
{
    // LanguageChange arrives when translators change; the base class still gets the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CalibrationDialog::showStored()
{
    // This is empty when no correction is stored under this exact trimmed name.
    const std::optional<PrinterCorrection> stored = printercorrection::stored(printerName());
    current->setText(stored ? tr("Correction in use for this printer: %1").arg(stored->percentText())
                            : tr("No correction is stored for this printer."));
    removeButton->setEnabled(stored.has_value());
    saveButton->setEnabled(!printerName().isEmpty());
    // Printing needs an installed printer. Names known only from stored corrections can still be
    // saved or removed, and Save as PDF is never disabled.
    printButton->setEnabled(QPrinterInfo::availablePrinterNames().contains(printerName()));
}

void CalibrationDialog::printerChanged()
{
    // With nothing stored, a default PrinterCorrection fills both boxes, so the previous printer's
    // values do not carry over.
    const PrinterCorrection c = printercorrection::stored(printerName()).value_or(PrinterCorrection());
    across->setValue(c.measuredX);
    down->setValue(c.measuredY);
    showStored();
}

void CalibrationDialog::printPage()
{
    QPrinter device(QPrinter::ScreenResolution);
    device.setPrinterName(printerName());
    const CalibrationPage page(pageLayout(), printerName());
    // An invalid printer, or one whose output format is not native, is refused before anything is
    // sent.
    if (!device.isValid() || device.outputFormat() != QPrinter::NativeFormat) {
        QMessageBox::warning(this, tr("Calibration page"), tr("Can't initialize printer"), QMessageBox::Ok);
        return;
    }
    // The paper check runs before the print job is named or started, so an unsuitable sheet sends
    // nothing.
    if (!page.fits()) {
        QMessageBox::warning(this, tr("Calibration page"), tr("The calibration page needs A4 or larger paper."),
                             QMessageBox::Ok);
        return;
    }
    device.setDocName(tr("Calibration page"));
    // No correction: the page measures the printer as it is.
    if (page.printer().print(&device, page.sheets()) < 0)
        QMessageBox::warning(this, tr("Calibration page"), tr("Can't initialize printer"), QMessageBox::Ok);
}

void CalibrationDialog::savePdf()
{
    const CalibrationPage page(pageLayout(), printerName());
    if (!page.fits()) {
        QMessageBox::warning(this, tr("Calibration page"), tr("The calibration page needs A4 or larger paper."),
                             QMessageBox::Ok);
        return;
    }
    QFileDialog question(this, tr("Save calibration page"), QString(), tr("PDF files (*.pdf)"));
    question.setAcceptMode(QFileDialog::AcceptSave);
    question.setFileMode(QFileDialog::AnyFile);
    question.setDefaultSuffix(QStringLiteral("pdf"));
    // A cancelled dialog or an empty selection ends quietly; value(0) yields an empty string when
    // nothing was chosen.
    if (question.exec() != QDialog::Accepted || question.selectedFiles().value(0).isEmpty())
        return;
    const QString fileName = question.selectedFiles().value(0);
    QString error;
    // The lambda sets the PDF title on the writer that writePdf uses.
    const int written = page.printer().writePdf(fileName, page.sheets(), {}, &error, [this](QPdfWriter &writer) {
        writer.setTitle(tr("Calibration page"));
    });
    // Only a result of 1 counts as success. Otherwise the error text, possibly empty, follows the
    // file name on a new line.
    if (written != 1)
        QMessageBox::warning(this, tr("Calibration page"),
                             tr("Can't save the file %1").arg(QDir::toNativeSeparators(fileName)) + QStringLiteral("\n")
                                     + error,
                             QMessageBox::Ok);
}

void CalibrationDialog::saveCorrection()
{
    // The correction is built from the two sides as entered. A failed store leaves the list and
    // the status unchanged.
    if (!printercorrection::store(printerName(), PrinterCorrection{across->value(), down->value()})) {
        QMessageBox::warning(this, tr("Calibration page"), tr("The correction could not be stored."), QMessageBox::Ok);
        return;
    }
    // A typed name becomes a list entry once its correction is stored, matching the stored names
    // the constructor adds.
    if (printer->findText(printerName()) < 0)
        printer->addItem(printerName());
    showStored();
}

void CalibrationDialog::removeCorrection()
{
    printercorrection::remove(printerName());
    // printerChanged resets the boxes to defaults and refreshes the status and buttons.
    printerChanged();
}
