// Test helpers: draft a model the way 'orvanta export' does, and look for broken geometry.
#pragma once

#include "app/modelcatalog.h"
#include "cli/options.h"

#include <QMap>
#include <QStringList>

#include <memory>
#include <optional>

class QGraphicsScene;
class PatternScene;
class lxLekalo;

namespace testsupport {

// One model drafted through its own parameter dialog, answered by the command line's dialog
// driver with options (height, size or preset, --set fields), then put into a scene as the
// window's view and the export hold it.
class Draft
{
public:
    Draft(const ModelEntry &model, const commandline::ExportOptions &options);
    ~Draft();
    Draft(const Draft &) = delete;
    Draft &operator=(const Draft &) = delete;

    // Drafted and accepted: no refusal, no message box, the dialog returned 1.
    bool ok() const { return !failure && warnings.isEmpty() && result == 1; }
    // Everything that went wrong, for a failure message.
    QString why() const;

    std::optional<commandline::Failure> failure;   // the driver's own refusal
    QStringList warnings;                          // message boxes: "title: text"
    int result = 0;
    QMap<QString, double> parameters;              // the dialog's fields, millimetres
    QString height;
    std::unique_ptr<lxLekalo> lekalo;
    std::unique_ptr<PatternScene> scene;           // holds the pattern only when ok()
};

// Faults of a drafted pattern, one line each: a coordinate, path element, position or
// rectangle that is not finite; no piece; a piece with an empty outline; with requireClosed,
// a cut outline with an open end: a subpath that does not end where it starts, unless the
// outline is drawn as strokes that meet end to end (within 0.01 mm).
QStringList geometryFaults(lxLekalo *lekalo, QGraphicsScene *scene, bool requireClosed);

} // namespace testsupport
