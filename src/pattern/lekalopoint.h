// Orvanta: a named construction point of a pattern.
#pragma once

#include <QString>
#include <QVector>

// A construction point in scene millimetres (x to the right, y downwards).
// Names are not unique; points keep the order in which they were added.
struct LekaloPoint
{
    QString name;
    double x = 0.0;
    double y = 0.0;
};

using LekaloPoints = QVector<LekaloPoint>;
