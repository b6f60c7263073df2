// Orvanta: what a printed or exported pattern says about itself: the PDF's title and
// creator, the same whether the print dialog or the command line writes the file.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QPdfWriter;
class QPrinter;
class lxLekalo;

namespace printmetadata {

// What identifies a drafted pattern.
struct PatternInfo
{
    QString model;                      // stable model identifier, e.g. "straight-skirt"
    QString name;                       // the model's name in the current language
    QString height;                     // standard height chosen in the presets panel
    QString size;                       // size or preset name
    QMap<QString, double> parameters;   // the dialog's fields by key, millimetres
    QString preset;                     // a user preset's name, when one was chosen
    QStringList changed;                // keys whose values differ from the chosen entry
};

// What the window knows of a drafted pattern: its model, name and size, and from its
// parameter dialog the height and every field. Null gives an empty info.
PatternInfo describe(lxLekalo *pattern);

// "straight-skirt 164/44", "straight-skirt Anna", "straight-skirt 164/44, changed: Ct, Du"
QString shortTitle(const PatternInfo &info);
// "Прямая юбка; Cb=28 Ct=... cm; Orvanta 0.1.0" (parameters in centimetres, six digits)
QString description(const PatternInfo &info);
// The PDF title: short title and description, joined by "; ".
QString title(const PatternInfo &info);
// "Orvanta <version>"
QString creator();

// Title and creator (and whatever else a PDF should carry) set on writer.
void apply(QPdfWriter &writer, const PatternInfo &info);
// The document name and creator a printer job carries.
void apply(QPrinter &printer, const PatternInfo &info);

} // namespace printmetadata
