// Orvanta: one labelled measurement row, as generated for scripted models.
#pragma once

#include <QWidget>

class QLabel;
class ExDblSpinBox;
namespace Ui {
class lxDblParam;
}

// The row shows centimetres and speaks millimetres: setValue(705) shows 70.5, value() gives 705.
class lxDblParam : public QWidget
{
    Q_OBJECT
public:
    explicit lxDblParam(QWidget *parent = nullptr);
    ~lxDblParam() override;

    double value() const;
    QString name() const { return paramName; }
    ExDblSpinBox *spinBox() const;
    QLabel *label() const;

public slots:
    // The key's label and tooltip come from the "lekaloparam" translations; a key without
    // a translation shows itself.
    void setLabelName(const QString &key);
    void setValue(double millimetres);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Ui::lxDblParam *ui;
    QString paramName;
};
