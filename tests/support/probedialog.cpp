// Test helpers: a small parameter dialog on the shared dialog base.
#include "support/probedialog.h"

#include <QVBoxLayout>

namespace testsupport {

QObject *modalDrivers()
{
    // Created once on first use and owned by the application object, so it outlives every test
    // function.
    static QObject *drivers = new QObject(qApp);
    return drivers;
}

void cancelModalDrivers()
{
    // Only timers that are still direct children are deleted, that is, drivers whose onModal call
    // has not yet found its widget.
    qDeleteAll(modalDrivers()->findChildren<QTimer *>(Qt::FindDirectChildrenOnly));
}

ProbeDialog::ProbeDialog(QWidget *parent) : lxMeasureDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    panel = new standartSizes(this);
    // These object names are what child<T> and field look up in tests.
    panel->setObjectName("presets");
    layout->addWidget(panel);
    // Both fields get the same decimals, maximum and step, holding centimetres.
    for (ExDblSpinBox **box : {&waist, &length}) {
        *box = new ExDblSpinBox(this);
        (*box)->setDecimals(1);
        (*box)->setMaximum(999);
        (*box)->setSingleStep(0.5);
        layout->addWidget(*box);
    }
    waist->setObjectName("dsbWaist");
    length->setObjectName("dsbLength");
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName("buttonBox");
    layout->addWidget(buttonBox);
    // Runs after the panel and the button box exist, since both are passed in.
    connectParams(panel, buttonBox);
    // Comes last, once the panel and both fields exist.
    loadSettings(panel->measureAs<probe_c>(0));
}

probe_c ProbeDialog::readSettings() const
{
    probe_c r;
    // The fields hold centimetres and the record millimetres, so 38.5 in the field becomes 385.
    r.waist = waist->value() * 10;
    r.length = length->value() * 10;
    return r;
}

void ProbeDialog::setFields(const probe_c &record)
{
    // The reverse of readSettings: 385 mm shows as 38.5.
    waist->setValue(record.waist / 10);
    length->setValue(record.length / 10);
}

} // namespace testsupport
