// Orvanta: a printer's scale error, measured on the calibration page, and its correction.
#include "print/printercorrection.h"

#include <QLocale>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cmath>

bool PrinterCorrection::isPlausible(double measuredMm)
{
    // NaN and infinities fail isfinite; the range 94 to 106 mm is inclusive at both ends.
    return std::isfinite(measuredMm) && measuredMm >= minMeasured && measuredMm <= maxMeasured;
}

QSizeF PrinterCorrection::scale() const
{
    // An invalid correction gives the identity scale, so nothing is stretched.
    if (!isValid())
        return QSizeF(1, 1);
    // Measuring 98.5 mm across gives 100 / 98.5, about 1.0152, shown as 101.52 %.
    return QSizeF(calibratedSide / measuredX, calibratedSide / measuredY);
}

QString PrinterCorrection::percentText() const
{
    const QSizeF s = scale();
    const QLocale locale;
    return QStringLiteral("%1 % \u00d7 %2 %").arg(locale.toString(s.width() * 100, 'f', 2),
                                                 locale.toString(s.height() * 100, 'f', 2));
}

namespace printercorrection {

namespace {

// Printer names may hold '/' or '\', which the settings store reads as groups.
QString keyOf(const QString &printer)
{
    // Percent-encoding turns '/' and '\' into escapes, so each name stays a single group key;
    // printers() decodes it back.
    return QString::fromLatin1(QUrl::toPercentEncoding(printer));
}

// The program's own store, whatever the application object is called.
QSettings programSettings()
{
    // Fixed organisation and application names keep the store the same however the application
    // object is named.
    return QSettings(QStringLiteral("Marnoq"), QStringLiteral("Orvanta"));
}

} // namespace

std::optional<PrinterCorrection> stored(const QString &printer)
{
    if (printer.isEmpty())
        return std::nullopt;
    QSettings settings = programSettings();
    settings.beginGroup(QLatin1String(settingsGroup));
    settings.beginGroup(keyOf(printer));
    bool okX = false, okY = false;
    PrinterCorrection c;
    c.measuredX = settings.value(QStringLiteral("measuredX")).toDouble(&okX);
    c.measuredY = settings.value(QStringLiteral("measuredY")).toDouble(&okY);
    if (!okX || !okY || !c.isValid())
        return std::nullopt;
    return c;
}

bool store(const QString &printer, const PrinterCorrection &correction)
{
    if (printer.isEmpty() || !correction.isValid())
        return false;
    QSettings settings = programSettings();
    settings.beginGroup(QLatin1String(settingsGroup));
    settings.beginGroup(keyOf(printer));
    settings.setValue(QStringLiteral("measuredX"), correction.measuredX);
    settings.setValue(QStringLiteral("measuredY"), correction.measuredY);
    settings.endGroup();
    settings.endGroup();
    // sync() writes now, so status() can report a failed write to the caller.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void remove(const QString &printer)
{
    if (printer.isEmpty())
        return;
    QSettings settings = programSettings();
    settings.beginGroup(QLatin1String(settingsGroup));
    // The printer's whole group goes, both measured values together.
    settings.remove(keyOf(printer));
}

QStringList printers()
{
    QSettings settings = programSettings();
    settings.beginGroup(QLatin1String(settingsGroup));
    QStringList names;
    for (const QString &key : settings.childGroups()) {
        const QString name = QUrl::fromPercentEncoding(key.toLatin1());
        // Each key is read back through stored(), so groups holding unusable values are left out
        // of the list.
        if (stored(name))
            names << name;
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace printercorrection
