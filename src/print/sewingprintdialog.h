// Orvanta: the print dialog: page grid, options, and printing at full scale or to PDF.
#pragma once

#include "print/printercorrection.h"

#include <QAbstractPrintDialog>
#include <QPageSize>
#include <QGraphicsView>
#include <QPointer>
#include <memory>

class QPrinter;
class PrintPagesSelect;

namespace Ui {
class SewingPrintDialog;
}

class SewingPrintDialog : public QAbstractPrintDialog
{
    Q_OBJECT
public:
    explicit SewingPrintDialog(QWidget *parent = nullptr);
    ~SewingPrintDialog() override;

    // The pattern view to print (not owned); a null view is ignored.
    void setView(QGraphicsView *view);
    // Prepares the controls (all pages, mark lists shown, the printer's orientation) and runs modally.
    int exec() override;

    PrintPagesSelect *pagesSelect() const;

    // The papers offered when printing to a file, where Qt's page setup does not serve.
    static QList<QPageSize::PageSizeId> filePapers();
    // "A4", "Letter", ...: the name a paper is sold under.
    static QString paperName(QPageSize::PageSizeId id);
    // The correction the printed sheets get: that of the printer chosen under "Printer
    // correction", or none.
    PrinterCorrection correctionInUse() const;

signals:
    // After each printed sheet, with the number printed so far.
    void sheetPrinted(int printed);

private slots:
    void on_cbPrintToFile_stateChanged(int state);
    void on_btnPrint_clicked(bool checked);
    void on_rbPrintSelected_clicked(bool checked);
    void on_rbPrintAll_clicked(bool checked);
    void on_btnPrintSettings_clicked(bool checked);
    void ongbMarkPosition_toggled(bool on);
    void on_rbPortrait_toggled();
    void on_rbLandscape_toggled();
    void pagesCheckChanged();
    void on_cbPaper_currentIndexChanged(int index);
    void on_btnMarksAuto_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The printer is valid and one of the installed printers: paper printing is possible.
    bool printerInstalled() const;
    void rebuildPages();
    void showOrientation();
    void showPaper();
    // Lists the stored corrections and chooses the one of the printer the sheets go to.
    void fillCorrections();
    void applyOrientation();
    QString askPdfFileName();
    // Prints the checked pages with a progress window; false (message shown) if output failed.
    bool printPages();

    std::unique_ptr<Ui::SewingPrintDialog> ui;
    QPointer<QGraphicsView> view;
};
