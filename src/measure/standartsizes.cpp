// Orvanta: the presets panel every parameter dialog embeds.
#include "measure/standartsizes.h"

#include "ui_standartsizes.h"

#include "measure/presetfile.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QMessageBox>
#include <QScopedValueRollback>

standartSizes::standartSizes(QWidget *parent)
    : QWidget(parent), ui(new Ui::standartSizes), store(SizeStore::instance())
{
    // The store is bound before this point, so the height handler that filling cbHeight triggers
    // can already read and set it.
    ui->setupUi(this);
    // Filling the heights selects the first one, which sets the store's height and fills
    // the size list through the height change.
    ui->cbHeight->addItems(store.heights());
    ui->cbSize->setCurrentIndex(0);
    // Taken from the item data rather than the display text, so the remembered name never carries
    // the "*" mark.
    previousIndex = ui->cbSize->currentIndex();
    currentName = entryName(previousIndex);
    ui->pbDelete->setEnabled(false);

    // A customer's measurements travel as a small file: export the chosen entry, import one.
    pbExport = new QPushButton(this);
    pbExport->setObjectName(QStringLiteral("pbExport"));
    pbImport = new QPushButton(this);
    pbImport->setObjectName(QStringLiteral("pbImport"));
    // The two buttons take columns 3 and 4 of row 0 of the grid; they are not in the .ui, so
    // retranslateUi never touches their texts.
    ui->gridLayout_2->addWidget(pbExport, 0, 3);
    ui->gridLayout_2->addWidget(pbImport, 0, 4);
    connect(pbExport, &QPushButton::clicked, this, &standartSizes::exportClicked);
    connect(pbImport, &QPushButton::clicked, this, &standartSizes::importClicked);
    retranslateFileButtons();
}

void standartSizes::retranslateFileButtons()
{
    pbExport->setText(tr("Export…"));
    pbExport->setToolTip(tr("Write the chosen measurements to a file"));
    pbImport->setText(tr("Import…"));
    pbImport->setToolTip(tr("Read measurements from a file and keep them as a preset"));
}

bool standartSizes::exportPreset(const QString &path, QString *error)
{
    const QString name = entryName(ui->cbSize->currentIndex());
    // The lookup uses the bare name, so an entry marked "*" exports its stored values, not the
    // unsaved edits in the dialog.
    const measure_c *record = store.record(name);
    if (!record) {
        *error = tr("No measurements are chosen");
        return false;
    }
    // QSaveFile writes to a temporary file and only commit() replaces the target, so a failed or
    // short write leaves an existing file unchanged; error must point to a string.
    QSaveFile file(path);
    const QByteArray bytes = presetfile::toJson(name, *record);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = tr("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool standartSizes::importPreset(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    presetfile::Preset preset;
    presetfile::Problem problem;
    if (!presetfile::fromJson(file.readAll(), &preset, &problem)) {
        *error = presetfile::describe(problem);
        return false;
    }
    // Checked before storability, so a standard name is reported as such even when it also
    // contains a separator.
    if (store.isStandardName(preset.name)) {
        *error = tr("System preset can't be changed");
        return false;
    }
    if (!SizeStore::isStorableName(preset.name)) {
        *error = tr("Preset name can't contain \"/\" or \"\\\"");
        return false;
    }
    if (!store.saveUserPreset(preset.name, presetfile::apply(preset, measure_c())))
        return false;
    // Item data holds the bare name, so this finds the entry even while its text shows "*"; a new
    // name goes to the end of the list.
    int index = ui->cbSize->findData(preset.name);
    if (index < 0) {
        ui->cbSize->addItem(preset.name, preset.name);
        index = ui->cbSize->count() - 1;
    }
    // setCurrentIndex to the index already current emits no change, so reset() is what makes the
    // dialog reload the replaced values.
    if (index == ui->cbSize->currentIndex())
        reset();   // the same entry: its values are new all the same
    else
        ui->cbSize->setCurrentIndex(index);
    return true;
}

void standartSizes::exportClicked()
{
    const QString name = entryName(ui->cbSize->currentIndex());
    // The suggested file name is the entry name plus ".json"; an empty path means the dialog was
    // cancelled.
    const QString path = QFileDialog::getSaveFileName(this, tr("Export measurements"), name + QStringLiteral(".json"),
                                                      tr("Measurements (*.json)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!exportPreset(path, &error))
        QMessageBox::warning(this, tr("Orvanta"), error);
}

void standartSizes::importClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import measurements"), QString(),
                                                      tr("Measurements (*.json)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!importPreset(path, &error))
        QMessageBox::warning(this, tr("Orvanta"), tr("The file was not imported: %1").arg(error));
}

standartSizes::~standartSizes()
{
    delete ui;
}

int standartSizes::currentIndex() const
{
    return ui->cbSize->currentIndex();
}

QString standartSizes::entryName(int index) const
{
    // An index out of range yields an empty name, which no lookup in the store finds.
    return ui->cbSize->itemData(index).toString();
}

measure_c standartSizes::measure(int index) const
{
    const measure_c *r = store.record(entryName(index));
    return r ? *r : measure_c();
}

measure_c standartSizes::saveBase(const QString &name, bool fromTarget) const
{
    // Without a target, the base is the entry selected last, whose values the garment record was
    // loaded from.
    if (!fromTarget)
        return measure(previousIndex);
    const measure_c *target = store.record(name);
    return target ? *target : measure_c();
}

void standartSizes::save(const QString &name, const measure_c &record)
{
    // The store's result is not checked: the mark is cleared even if the name was refused.
    store.saveUserPreset(name, record);
    modified = false;
}

QString standartSizes::sizeName() const
{
    return ui->cbSize->currentText();
}

bool standartSizes::isAnnotationChecked() const
{
    return ui->cbAnnotation->isChecked();
}

void standartSizes::fillSizes()
{
    // Clearing and refilling emit index changes of their own; every caller holds the refilling
    // guard so they do not reach selectionChanged.
    ui->cbSize->clear();
    const SizeStore::SizeMap sizes = store.sizes();
    for (auto it = sizes.keyBegin(); it != sizes.keyEnd(); ++it)
        ui->cbSize->addItem(*it, *it);
    // Standard sizes come first in key order; a user preset that shares a name with a standard
    // size of this height is listed only once, as the standard one.
    for (const QString &name : store.userPresetNames()) {
        if (!sizes.contains(name))
            ui->cbSize->addItem(name, name);
    }
}

void standartSizes::on_cbHeight_currentIndexChanged(int index)
{
    // Clearing cbHeight reports -1; there is no height to switch to.
    if (index < 0)
        return;
    // Asked before the height changes, while previousIndex still names the old entry and its
    // stored record is still reachable.
    askSaveModified();
    {
        QScopedValueRollback<bool> guard(refilling, true);
        store.setHeight(ui->cbHeight->itemText(index));
        fillSizes();
        // With the guard set, no selection signal runs, so reset() is what tells the dialog about
        // the newly selected entry.
        reset();
        // The refill selected another entry: that is the one a later edit marks and a later
        // change of entry unmarks or offers to save.
        previousIndex = ui->cbSize->currentIndex();
        currentName = entryName(previousIndex);
        // Delete is offered only for a user preset that no standard size of this height shadows.
        ui->pbDelete->setEnabled(store.userRecord(currentName) && !store.standardRecord(currentName));
    }
}

void standartSizes::on_cbSize_currentIndexChanged(int index)
{
    if (refilling)
        return;
    selectionChanged(index);
}

void standartSizes::selectionChanged(int index)
{
    {
        // The guard keeps combo changes made while saving (such as a newly added entry) from
        // re-entering this handler.
        QScopedValueRollback<bool> guard(refilling, true);
        askSaveModified();
        // Removes the "*" from the entry being left; previousIndex is -1 after a deletion and may
        // lie beyond the list after a refill.
        if (previousIndex >= 0 && previousIndex < ui->cbSize->count())
            ui->cbSize->setItemText(previousIndex, entryName(previousIndex));
    }
    const QString name = entryName(index);
    ui->pbDelete->setEnabled(store.userRecord(name) && !store.standardRecord(name));
    modified = false;
    // measureChanged is emitted before previousIndex moves on, so a receiver still sees the entry
    // that was left as the one selected last.
    emit measureChanged(index);
    previousIndex = index;
    currentName = name;
}

void standartSizes::userParamsChanged()
{
    const int index = ui->cbSize->currentIndex();
    // Only the first edit marks the entry; later edits find modified already set.
    if (modified || index < 0)
        return;
    const QString name = entryName(index);
    ui->cbSize->setItemText(index, QLatin1Char('*') + name);
    modified = true;
    // Only a user preset carries the mark: the standard table never changes.
    if (measure_c *r = store.userRecord(name))
        r->modified = true;
}

void standartSizes::reset()
{
    const int index = ui->cbSize->currentIndex();
    if (index >= 0)
        ui->cbSize->setItemText(index, entryName(index));
    modified = false;
    // measureReset is emitted before measureChanged, so the dialog drops its edits before it
    // reloads the values of index, which may be -1.
    emit measureReset();
    emit measureChanged(index);
}

void standartSizes::on_pbReset_clicked(bool)
{
    reset();
}

bool standartSizes::askPresetName(QString &name)
{
    bool ok = false;
    const QString entered = QInputDialog::getText(this, tr("Save preset"), tr("Preset name:"),
                                                  QLineEdit::Normal, name, &ok);
    // Cancel and an empty name count as "not refused", which ends the retry loops in
    // askSaveModified and on_pbSave_clicked.
    if (!ok || entered.isEmpty())
        return true;
    if (store.isStandardName(entered)) {
        QMessageBox::warning(this, tr("Orvanta"), tr("System preset can't be changed"));
        return false;
    }
    // The settings store would read "/" and "\" as group separators and give the preset back
    // under another name, or not at all.
    if (!SizeStore::isStorableName(entered)) {
        QMessageBox::warning(this, tr("Orvanta"), tr("Preset name can't contain \"/\" or \"\\\""));
        return false;
    }
    // The storing itself is left to whoever handles measureSave; the panel clears its own mark
    // right after, whatever that handler did.
    emit measureSave(entered);
    modified = false;
    name = entered;
    if (ui->cbSize->findData(entered) < 0)
        ui->cbSize->addItem(entered, entered);
    return true;
}

void standartSizes::askSaveModified()
{
    if (!modified)
        return;
    QMessageBox box(this);
    box.setWindowTitle(tr("Orvanta"));
    box.setText(tr("Current param was modified"));
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Declining leaves modified set; each caller then clears it when it moves to another entry.
    if (box.exec() != QMessageBox::Yes)
        return;
    // A refused name asks again: the user leaves only by saving or by cancelling the name.
    QString name = entryName(previousIndex);
    while (!askPresetName(name)) {
    }
}

void standartSizes::on_pbSave_clicked(bool)
{
    QString name = entryName(ui->cbSize->currentIndex());
    // modified still true after a true return means the name dialog was cancelled.
    if (!askPresetName(name) || modified)
        return; // refused, or cancelled while edited: the entry keeps its mark
    const int index = ui->cbSize->findData(name);
    if (index < 0)
        return;
    ui->cbSize->setItemText(index, name);
    // For a new name this is a real change and runs selectionChanged, which now finds nothing
    // modified to ask about.
    ui->cbSize->setCurrentIndex(index);
}

void standartSizes::on_pbDelete_clicked(bool)
{
    const int index = ui->cbSize->currentIndex();
    const QString name = entryName(index);
    // The question names what goes, so that a user who picked the wrong entry notices.
    if (QMessageBox::question(this, tr("Remove preset"), tr("Remove the preset \"%1\"?").arg(name),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Rechecked after the question, with the same rule that enables the Delete button.
    if (name.isEmpty() || !store.userRecord(name) || store.standardRecord(name))
        return;
    store.removeUserPreset(name);
    // The entry and its edits are gone: nothing is left to unmark or to offer for saving.
    modified = false;
    // -1 makes selectionChanged skip both the save offer and restoring the text of the removed
    // entry.
    previousIndex = -1;
    {
        QScopedValueRollback<bool> guard(refilling, true);
        ui->cbSize->removeItem(index);
    }
    // The guarded removal emitted nothing, so the entry that the combo selected in its place is
    // announced here.
    selectionChanged(ui->cbSize->currentIndex());
}

void standartSizes::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The file buttons are created after setupUi, so a language change that arrives before
        // then finds them null.
        if (pbExport)
            retranslateFileButtons();
    }
    QWidget::changeEvent(event);
}
