// Orvanta: 'orvanta calibration-page': the printer calibration sheet as a PDF file.
#include "cli/calibration.h"

#include "cli/exportcommand.h"
#include "print/calibrationpage.h"
#include "print/printmetadata.h"

#include <QPdfWriter>

namespace commandline {

// Reads the options after the command word (index 0), each option taking the next argument as its
// value. The checks on output, language and paper run only after the whole list is read, so
// options may come in any order, and a repeated option keeps its last value.
std::optional<Failure> parseCalibration(const QStringList &args, CalibrationOptions &o)
{
    // Exit code 2 marks a usage error, the code the command line also returns for its other usage
    // errors.
    auto usageError = [](const QString &m) { return Failure{m, 2}; };
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        // Moves i past the value, so the loop never reads a value as an option; returns false when
        // the option is the last argument.
        auto value = [&](QString &into) -> bool {
            if (i + 1 >= args.size())
                return false;
            into = args.at(++i);
            return true;
        };
        QString v;
        if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (!value(o.output)) return usageError(QStringLiteral("%1 needs a file name").arg(a));
        } else if (a == QLatin1String("--paper")) {
            if (!value(o.paper)) return usageError(QStringLiteral("--paper needs a paper size"));
        } else if (a == QLatin1String("--printer")) {
            if (!value(o.printer)) return usageError(QStringLiteral("--printer needs a name"));
        } else if (a == QLatin1String("--lang")) {
            if (!value(o.lang)) return usageError(QStringLiteral("--lang needs ru or en"));
        } else if (a == QLatin1String("--scale-x") || a == QLatin1String("--scale-y")) {
            if (!value(v)) return usageError(QStringLiteral("%1 needs a percentage").arg(a));
            // The option's own name picks the field the percentage goes to, and any failure from
            // reading it is passed on unchanged.
            if (auto f = readScalePercent(a, v, a == QLatin1String("--scale-x") ? o.scaleX : o.scaleY))
                return f;
        } else {
            return usageError(QStringLiteral("calibration-page: unexpected argument %1").arg(a));
        }
    }
    if (o.output.isEmpty())
        return usageError(QStringLiteral("calibration-page needs an output file: -o FILE.pdf"));
    if (o.lang != QLatin1String("ru") && o.lang != QLatin1String("en"))
        return usageError(QStringLiteral("--lang must be ru or en"));
    // A name that paperSize does not know gives an invalid size, so misspelt or unsupported papers
    // are refused here, before anything is written.
    if (!paperSize(o.paper).isValid())
        return usageError(QStringLiteral("unknown paper \"%1\": use A4, A5, A3, A2, A1, A0, Letter, Legal or Tabloid").arg(o.paper));
    return std::nullopt;
}

std::optional<Failure> writeCalibrationPage(const CalibrationOptions &o)
{
    Language language(o.lang);
    // The layout has no margins, and fits() decides whether the page's content fits this paper;
    // A5, for example, can be refused here.
    const CalibrationPage page(QPageLayout(paperSize(o.paper), QPageLayout::Portrait, QMarginsF()), o.printer);
    if (!page.fits())
        return Failure{QStringLiteral("the calibration page needs paper of at least %1 x %2 mm inside the margins: "
                                      "use A4 or larger")
                           .arg(CalibrationPage::needed.width()).arg(CalibrationPage::needed.height())};
    SheetPrinter printer = page.printer();
    // Percentages become factors: 100 gives 1.0, and 98.5 gives 0.985.
    printer.setCorrection(QSizeF(o.scaleX / 100, o.scaleY / 100));
    QString error;
    const int written = printer.writePdf(o.output, page.sheets(), {}, &error, [](QPdfWriter &writer) {
        writer.setTitle(QStringLiteral("Orvanta calibration page"));
        writer.setCreator(printmetadata::creator());
    });
    // writePdf returns how many pages it wrote and fills error otherwise; the calibration page is
    // one sheet, so any other count is a failure.
    if (written != 1)
        return Failure{QStringLiteral("cannot write %1: %2").arg(o.output, error)};
    return std::nullopt;
}

} // namespace commandline
