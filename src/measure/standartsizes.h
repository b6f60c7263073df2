// Orvanta: the presets panel every parameter dialog embeds (height, size or saved preset).
#pragma once

#include "measure/measure_c.h"
#include "measure/sizestore.h"

#include <QWidget>
#include <type_traits>

namespace Ui {
class standartSizes;
}

// Lists the standard sizes of the chosen height, then the user's presets. An entry edited in
// the dialog shows as "*" + name until it is saved, reset or left. Every panel shares the one
// SizeStore. In a dialog's .ui it is a promoted QWidget named "presets"
// (class standartSizes, header "measure/standartsizes.h").
class standartSizes : public QWidget
{
    Q_OBJECT
public:
    explicit standartSizes(QWidget *parent = nullptr);
    ~standartSizes() override;

    int currentIndex() const;
    // A copy of the stored record of entry index; a default record when there is none.
    measure_c measure(int index) const;
    // The same entry converted to a garment record (its PresetConversion).
    template <class R>
    R measureAs(int index) const
    {
        return PresetConversion<R>::fromPreset(measure(index));
    }

    // Stores record as the user preset name; the panel is no longer modified.
    void save(const QString &name, const measure_c &record);
    // Stores a garment record: its own fields go into the preset fields they come from, on top
    // of the entry selected last (or of the target preset, when its conversion says so).
    template <class R>
    void save(const QString &name, const R &record)
    {
        measure_c preset = saveBase(name, startsFromTarget<R>::value);
        PresetConversion<R>::toPreset(preset, record);
        save(name, preset);
    }

    // The size selector's current text ("*44" while modified).
    QString sizeName() const;
    bool isAnnotationChecked() const;
    bool isModified() const { return modified; }

    // Asks for a preset name (initially name) and, unless refused, asks the dialog to save
    // under it. Returns false only when the name is refused; a cancelled or empty answer
    // returns true with nothing saved and name unchanged.
    bool askPresetName(QString &name);

    // Writes the chosen entry as stored (a standard size or a user preset) to a preset file
    // (see presetfile.h). False with the reason in error.
    bool exportPreset(const QString &path, QString *error);
    // Reads a preset file and stores it as a user preset under the name it gives, replacing
    // one of that name, and selects it. A file that is wrong, or a name that is a standard
    // size or cannot be stored, changes nothing: false with the reason in error.
    bool importPreset(const QString &path, QString *error);
    // When the values were edited, offers to save them before they are replaced.
    void askSaveModified();

signals:
    void measureChanged(int newValue);
    void measureSave(const QString &name);
    void measureReset();

public slots:
    void userParamsChanged();

private slots:
    void on_cbSize_currentIndexChanged(int index);
    void on_cbHeight_currentIndexChanged(int index);
    void on_pbSave_clicked(bool);
    void on_pbDelete_clicked(bool);
    void on_pbReset_clicked(bool);
    void exportClicked();
    void importClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    template <class R, class = void>
    struct startsFromTarget : std::false_type
    {
    };
    template <class R>
    struct startsFromTarget<R, std::void_t<decltype(PresetConversion<R>::startsFromTarget)>>
        : std::bool_constant<PresetConversion<R>::startsFromTarget>
    {
    };

    QString entryName(int index) const;
    measure_c saveBase(const QString &name, bool fromTarget) const;
    void fillSizes();
    void selectionChanged(int index);
    void reset();

    void retranslateFileButtons();

    Ui::standartSizes *ui;
    class QPushButton *pbExport = nullptr;
    class QPushButton *pbImport = nullptr;
    SizeStore &store;
    int previousIndex = -1;
    QString currentName;
    bool modified = false;
    bool refilling = false;
};
