// Test helpers: a small parameter dialog on the shared dialog base, and a modal driver that
// waits for a widget of one type.
#pragma once

#include "measure/exdblspinbox.h"
#include "measure/lxparamdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QTimer>
#include <functional>

namespace testsupport {

// A garment-like record: two own fields taken from the preset's Ct and Du_skirt.
struct probe_c : measure_c
{
    double waist = 0;  // half waist girth, mm
    double length = 0; // skirt length, mm
};

} // namespace testsupport

template <>
struct PresetConversion<testsupport::probe_c>
{
    static testsupport::probe_c fromPreset(const measure_c &preset)
    {
        testsupport::probe_c r;
        r.waist = preset.Ct;
        r.length = preset.Du_skirt;
        return r;
    }
    static void toPreset(measure_c &preset, const testsupport::probe_c &record)
    {
        preset.Ct = record.waist;
        preset.Du_skirt = record.length;
    }
};

namespace testsupport {

// Built in code the way a garment dialog's form would be: "presets", two centimetre fields,
// "buttonBox". Starts with the first preset, as the garments do.
class ProbeDialog : public lxMeasureDialog<probe_c>
{
    Q_OBJECT
public:
    explicit ProbeDialog(QWidget *parent = nullptr);

    probe_c readSettings() const override;

    standartSizes *panel;
    ExDblSpinBox *waist;
    ExDblSpinBox *length;
    QDialogButtonBox *buttonBox;

protected:
    void setFields(const probe_c &record) override;
};

// The parent of every pending onModal driver.
QObject *modalDrivers();
// Stops the drivers that found nothing, so a failed test does not answer the next one's dialogs.
void cancelModalDrivers();

// Polls every 10 ms for an active modal widget of type T and hands it to action once.
template <class T>
void onModal(std::function<void(T *)> action, int timeoutMs = 5000)
{
    auto *timer = new QTimer(modalDrivers());
    auto left = std::make_shared<int>(timeoutMs / 10);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, left, action]() {
        T *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (--*left <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace testsupport
