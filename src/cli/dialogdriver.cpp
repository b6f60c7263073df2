// Orvanta: answers a model's parameter dialog with the command line's values.
#include "cli/dialogdriver.h"

#include "measure/exdblspinbox.h"
#include "measure/lxdblparam.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>

namespace commandline {

QMap<QString, QDoubleSpinBox *> dialogFields(QDialog *dialog)
{
    QMap<QString, QDoubleSpinBox *> fields;
    for (ExDblSpinBox *box : dialog->findChildren<ExDblSpinBox *>()) {
        if (qobject_cast<lxDblParam *>(box->parentWidget()) || !box->isVisibleTo(dialog))
            continue;   // a row's box is keyed below; a hidden field is not the user's to set
        QString key = box->objectName();
        if (key.startsWith(QLatin1String("dsb")))
            key = key.mid(3);
        if (!key.isEmpty())
            fields.insert(key, box);
    }
    for (lxDblParam *row : dialog->findChildren<lxDblParam *>())
        fields.insert(row->name(), row->spinBox());
    return fields;
}

void DialogDriver::start()
{
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this]() { poll(); });
    timer.start();
}

void DialogDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        warnings << (box->windowTitle() + QStringLiteral(": ") + box->text());
        box->done(QMessageBox::Ok);
        return;
    }
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (!dialog)
        return;
    if (driven.contains(dialog)) {
        // The dialog refused OK (it showed its warning, now closed): give up.
        dialog->reject();
        return;
    }
    driven.append(dialog);
    if (auto f = fill(dialog)) {
        failure = f;
        dialog->reject();
        return;
    }
    // Queued: OK may answer with a warning box, whose own loop must still see this timer
    // (a timer never fires again while its previous timeout is being handled).
    QMetaObject::invokeMethod(dialog, "accepting", Qt::QueuedConnection);
}

std::optional<Failure> DialogDriver::fill(QDialog *dialog)
{
    auto *presets = dialog->findChild<standartSizes *>(QStringLiteral("presets"));
    if (!presets)
        return Failure{QStringLiteral("the model's dialog has no measurement presets")};
    auto *heightBox = presets->findChild<QComboBox *>(QStringLiteral("cbHeight"));
    auto *sizeBox = presets->findChild<QComboBox *>(QStringLiteral("cbSize"));
    if (!heightBox || !sizeBox)
        return Failure{QStringLiteral("the model's dialog has no height and size lists")};

    if (o.preset.isEmpty()) {
        const int h = heightBox->findText(o.height);
        if (h < 0)
            return Failure{QStringLiteral("unknown height \"%1\" (heights: %2)")
                               .arg(o.height, SizeStore::instance().heights().join(QStringLiteral(", ")))};
        heightBox->setCurrentIndex(h);
        SizeStore &store = SizeStore::instance();
        const int s = sizeBox->findData(o.size);
        if (s < 0 || !store.standardRecord(o.size))
            return Failure{QStringLiteral("unknown size \"%1\" for height %2 (sizes: %3)")
                               .arg(o.size, o.height, QStringList(store.sizes().keys()).join(QStringLiteral(", ")))};
        sizeBox->setCurrentIndex(s);
    } else {
        const int s = sizeBox->findData(o.preset);
        if (s < 0 || !SizeStore::instance().userRecord(o.preset))
            return Failure{QStringLiteral("no saved preset named \"%1\"").arg(o.preset)};
        sizeBox->setCurrentIndex(s);
    }
    height = heightBox->currentText();
    if (auto *show = presets->findChild<QCheckBox *>(QStringLiteral("cbAnnotation")))
        show->setChecked(o.annotation);

    if (!o.fastening.isEmpty()) {
        const QString name = o.fastening == QLatin1String("elastic") ? QStringLiteral("rbElastic")
                                                                     : QStringLiteral("rbZipLock");
        auto *choice = dialog->findChild<QRadioButton *>(name);
        if (!choice || !choice->isVisibleTo(dialog))
            return Failure{QStringLiteral("--fastening: this model's dialog offers no zipper/elastic choice")};
        choice->click();
    }

    const QMap<QString, QDoubleSpinBox *> fields = dialogFields(dialog);
    for (const auto &[key, text] : o.fields) {
        QDoubleSpinBox *box = fields.value(key);
        if (!box)
            return Failure{QStringLiteral("unknown key \"%1\" (this model's keys: %2)")
                               .arg(key, QStringList(fields.keys()).join(QStringLiteral(", ")))};
        bool ok = false;
        const double cm = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || !qIsFinite(cm))
            return Failure{QStringLiteral("%1: \"%2\" is not a number").arg(key, text)};
        if (cm <= 0)
            return Failure{QStringLiteral("%1 must be greater than 0, got %2").arg(key, text)};
        if (cm > box->maximum())
            return Failure{QStringLiteral("%1: %2 cm is more than the largest value %3 cm")
                               .arg(key, text).arg(box->maximum())};
        box->setValue(cm);
    }
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.value()->value() <= 0)
            return Failure{QStringLiteral("%1 must be greater than 0 (the chosen measurements give %2)")
                               .arg(it.key()).arg(it.value()->value())};
        parameters.insert(it.key(), it.value()->value() * 10.0);
    }
    return std::nullopt;
}

} // namespace commandline
