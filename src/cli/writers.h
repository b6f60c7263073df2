// Orvanta: writing a drafted pattern to the file the command line names, in each format.
#pragma once

#include "cli/draftexport.h"
#include "cli/options.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <future>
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

// The outcome of a write that finishes on another thread.
using PendingWrite = std::future<std::optional<Failure>>;

// Writes draft to options.output in options.format (json, svg or pdf with the paper,
// orientation, marks and single-sheet choices), atomically. With later, an SVG or JSON file
// is put on disk on another thread (the next file of a batch is drafted meanwhile): the
// failure returned then is only the drawing's, later holds the writing's.
std::optional<Failure> writeDraft(const ExportOptions &options, const Draft &draft, PendingWrite *later = nullptr);

} // namespace commandline
