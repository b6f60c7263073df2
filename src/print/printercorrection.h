// Orvanta: a printer's scale error, measured on the calibration page, and its correction.
// Stored per printer name in the settings store, in a group of its own.
#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

struct PrinterCorrection
{
    // The calibration square's sides are 100 mm; these are the lengths the user measured
    // on paper, across (x) and down (y), in millimetres.
    double measuredX = calibratedSide;
    double measuredY = calibratedSide;

    static constexpr double calibratedSide = 100;
    // A measured side outside this range is a misreading, not a printer's error (and a
    // larger stretch would push a sheet toward the paper's edges).
    static constexpr double minMeasured = 94;
    static constexpr double maxMeasured = 106;
    static bool isPlausible(double measuredMm);
    bool isValid() const { return isPlausible(measuredX) && isPlausible(measuredY); }

    // What every sheet is stretched by before it goes to the printer, so that the printer's
    // error brings it back to true size: 100 / measured, across and down.
    QSizeF scale() const;
    // "101.52 % x 98.81 %": the stretch in percent, as the print dialog shows it.
    QString percentText() const;
};

namespace printercorrection {

// The settings group that holds the corrections (never "measure", the presets' group).
inline constexpr const char *settingsGroup = "printerCorrection";

// The stored correction of printer; none when nothing (or nothing plausible) is stored.
std::optional<PrinterCorrection> stored(const QString &printer);
// Stores correction for printer (an implausible one is refused: false).
bool store(const QString &printer, const PrinterCorrection &correction);
void remove(const QString &printer);
// Printers with a stored correction, sorted.
QStringList printers();

} // namespace printercorrection
