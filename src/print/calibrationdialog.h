// Orvanta: the printer calibration dialog: print the calibration page, enter the square's
// sides as measured, and the program keeps the correction for that printer.
#pragma once

#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CalibrationDialog(QWidget *parent = nullptr);

    // The printer the correction is for (an installed one, or a name typed in).
    QString printerName() const;

private slots:
    void printerChanged();
    void printPage();
    void savePdf();
    void saveCorrection();
    void removeCorrection();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showStored();
    QPageLayout pageLayout() const;

    QLabel *intro;
    QLabel *printerLabel;
    QComboBox *printer;
    QLabel *paperLabel;
    QComboBox *paper;
    QPushButton *printButton;
    QPushButton *pdfButton;
    QLabel *acrossLabel;
    QDoubleSpinBox *across;
    QLabel *downLabel;
    QDoubleSpinBox *down;
    QLabel *current;
    QPushButton *saveButton;
    QPushButton *removeButton;
    QPushButton *closeButton;
};
