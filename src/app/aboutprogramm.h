// Orvanta: the about box: program name, picture and version.
#pragma once

#include <QDialog>

namespace Ui {
class aboutProgramm;
}

class aboutProgramm : public QDialog
{
    Q_OBJECT
public:
    explicit aboutProgramm(QWidget *parent = nullptr);
    ~aboutProgramm() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Ui::aboutProgramm *ui;
};
