// Orvanta: one labelled measurement row, as generated for scripted models.
#include "measure/lxdblparam.h"

#include "ui_lxdblparam.h"

#include <QCoreApplication>
#include <QEvent>

// No comment here: the form's spin box is assumed to show centimetres, and value() and setValue()
// below convert to and from millimetres by a factor of 10.
lxDblParam::lxDblParam(QWidget *parent) : QWidget(parent), ui(new Ui::lxDblParam)
{
    ui->setupUi(this);
}

lxDblParam::~lxDblParam()
{
    delete ui;
}

double lxDblParam::value() const
{
    return ui->dblSpinBox->value() * 10;
}

ExDblSpinBox *lxDblParam::spinBox() const
{
    return ui->dblSpinBox;
}

QLabel *lxDblParam::label() const
{
    return ui->label;
}

void lxDblParam::setLabelName(const QString &key)
{
    paramName = key;
    // The label is translated at once, because changeEvent only translates again on later language
    // changes.
    retranslate();
}

void lxDblParam::setValue(double millimetres)
{
    ui->dblSpinBox->setValue(millimetres / 10);
}

void lxDblParam::changeEvent(QEvent *event)
{
    // A row that has no name yet has no key to look up, so a language change leaves its label
    // alone.
    if (event->type() == QEvent::LanguageChange && !paramName.isEmpty())
        retranslate();
    QWidget::changeEvent(event);
}

void lxDblParam::retranslate()
{
    const QByteArray key = paramName.toUtf8();
    ui->label->setText(QCoreApplication::translate("lekaloparam", key.constData()));
    // The tooltip is looked up in the same context under the key with "_tooltip" added, e.g.
    // "Ct_tooltip".
    ui->label->setToolTip(QCoreApplication::translate("lekaloparam", (key + "_tooltip").constData()));
}
