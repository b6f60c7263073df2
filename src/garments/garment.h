// Orvanta: what every built-in garment shares: its record, the parameter dialog it keeps, and
// the dialog's road from the presets panel to a constructed pattern.
#pragma once

#include "measure/garmentrecord.h"
#include "measure/lxparamdialog.h"
#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloannotation.h"

#include <QPointer>

// R is the garment's record (a GarmentRecord with its table), D its parameter dialog (an
// lxMeasureDialog<R>). A garment derives from Garment<R, D>, creates its dialog in its
// constructor and hands it over here; it then adds only its pieces, buildLekalo(), its icon
// and its extent (see the README's developer section).
template <class R, class D>
class Garment : public lxLekalo
{
public:
    using Record = R;

    ~Garment() override
    {
        // The dialog's parent is the main window, which may outlive many patterns.
        delete dialog.data();
    }

    // Runs the kept dialog on the current record; on acceptance the presets panel names the
    // size again and the pattern is constructed (see lxLekalo::finishSettings).
    int showSettings(QWidget *) override
    {
        const int result = dialog->execSettings(settings);
        if (result == 1)
            sizeOverride = QString();
        // A garment that writes no annotation leaves its visibility as it is.
        const bool visible = annotated ? dialog->presets()->isAnnotationChecked()
                                       : (annotationItem && annotationItem->isVisible());
        return finishSettings(result, visible);
    }
    QGraphicsItem *graphicsItem() override { return this; }
    // The size set by setSizeName, else the one chosen in the dialog's presets panel (none for
    // a garment without an annotation).
    QString sizeName() override
    {
        if (!sizeOverride.isNull())
            return sizeOverride;
        return annotated && dialog ? dialog->presets()->sizeName() : QString();
    }
    void setTitle(const QString &text) override { title = text; }
    void closeSettings() override
    {
        // A hidden dialog has nothing to close: closing it would still ask to save edited values.
        if (dialog && dialog->isVisible())
            dialog->close();
    }
    QDialog *parameterDialog() const override { return dialog; }

    // Drafting without the dialog (command line, tests): set the record, then buildLekalo().
    const R &currentSettings() const { return settings; }
    void setSettings(const R &s) { settings = s; }
    // The size shown in the annotation when no presets panel chose it; an accepted dialog
    // hands the choice back to the panel.
    void setSizeName(const QString &name) { sizeOverride = name; }
    D *settingsDialog() const { return static_cast<D *>(dialog.data()); }

protected:
    // Takes dialog (parented to the main window, or none) for the pattern's life: it keeps
    // the last entries. The record starts as the presets panel's first entry gives it.
    explicit Garment(D *parameterDialog)
        : dialog(parameterDialog)
    {
        dialog->measureChanged(0);
        settings = dialog->readSettings();
    }

    R settings;
    // False for a garment that writes nothing into its annotation: it names no size and
    // leaves the annotation's visibility alone.
    bool annotated = true;

private:
    QPointer<lxMeasureDialog<R>> dialog;
    QString sizeOverride;
};
