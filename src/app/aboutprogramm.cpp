// Orvanta: the about box: program name, picture and version.
#include "app/aboutprogramm.h"
#include "ui_aboutprogramm.h"

aboutProgramm::aboutProgramm(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::aboutProgramm)
{
    ui->setupUi(this);
    // The version label is filled by code rather than by the form, so retranslate runs once here
    // and again whenever the language changes.
    retranslate();
}

aboutProgramm::~aboutProgramm()
{
    delete ui;
}

void aboutProgramm::retranslate()
{
    // The version is inserted after translation, so a catalogue holds the one text "Version %1"
    // for every version.
    ui->txtVersion->setText(tr("Version %1").arg(QStringLiteral(ORVANTA_VERSION)));
}

void aboutProgramm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}
