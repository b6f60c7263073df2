// Orvanta: 'orvanta calibration-page': the printer calibration sheet as a PDF file.
#pragma once

#include "cli/options.h"

#include <QStringList>

#include <optional>

namespace commandline {

struct CalibrationOptions
{
    QString output;
    QString paper = QStringLiteral("A4");
    QString printer;                 // printed on the sheet, when given
    QString lang = QStringLiteral("ru");
    double scaleX = 100;             // percent, as for export
    double scaleY = 100;
};

// Reads "calibration-page [options]" (args[0] is the command); a usage error otherwise.
std::optional<Failure> parseCalibration(const QStringList &args, CalibrationOptions &options);

// Writes the calibration page to options.output, through the sheet printer that prints
// pattern sheets (portrait, 20 mm margins).
std::optional<Failure> writeCalibrationPage(const CalibrationOptions &options);

} // namespace commandline
