// Orvanta: writing a drafted pattern to the file the command line names, in each format.
#pragma once

#include "cli/draftexport.h"
#include "cli/options.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <optional>

class QGraphicsScene;
class lxLekalo;

namespace commandline {

// A drafted pattern in its scene, with what identifies it.
struct Draft
{
    QGraphicsScene *scene = nullptr;
    lxLekalo *lekalo = nullptr;
    QRectF rect;                       // the area every output covers, scene millimetres
    draftexport::DraftInfo info;
    QString title;                     // "model height/size"
    QString description;               // name, parameters in cm, program version
};

// Writes bytes to path through a temporary file: an older file stays until the new one is
// complete, and a failure leaves nothing behind.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error);

// Writes draft to options.output in options.format (json, svg or pdf with the paper,
// orientation, marks and single-sheet choices), atomically.
std::optional<Failure> writeDraft(const ExportOptions &options, const Draft &draft);

} // namespace commandline
