// Orvanta: a drafted pattern written out as data (JSON) or as a true-scale vector drawing (SVG).
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QGraphicsScene;
class QIODevice;
class QPainterPath;
class lxLekalo;

namespace draftexport {

// What identifies a draft besides its geometry.
struct DraftInfo
{
    QString model;        // stable model identifier, e.g. "straight-skirt"
    QString name;         // the model's name in the chosen language
    QString size;
    QString height;
    QMap<QString, double> parameters;   // dialog fields, millimetres
    QString preset;       // the user's preset or customer's name; empty for a standard size
    QStringList changed;  // keys typed over the chosen size or preset
    QString lang;         // language of names and labels
    QString version;      // the program's version
    QString script;       // a script model given by its path: that path
};

// The area every output covers: all items of the pattern's scene (pieces, labels,
// annotation), as the print tiling uses it. Scene millimetres.
QRectF draftRect(QGraphicsScene *scene);

// Painter path as [["M",x,y],["L",x,y],["C",x1,y1,x2,y2,x,y],["Z"]].
QJsonArray pathToJson(const QPainterPath &path);

// The whole draft: parameters, named points, pieces with outlines, grain lines,
// control lines and labels, the pattern's own labels and the annotation text.
QJsonObject draftToJson(lxLekalo *lekalo, const DraftInfo &info);

// Writes the scene as SVG at true scale: width and height in millimetres,
// one user unit = one millimetre, viewBox covering draftRect.
bool writeSvg(QGraphicsScene *scene, QIODevice *device, const QString &title,
              const QString &description);

} // namespace draftexport
