// Orvanta: the command line's words and options, read into plain values.
#include "cli/options.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>

#include <cstdio>

namespace commandline {

// The defaults and ranges named in this text (164 and 44, the percentage range, the paper names)
// are stated again in parseExport, paperSize and readScalePercent; a change to one must be made to
// the other.
const char *const usageText =
    "Usage:\n"
    "  orvanta                       start the program's window\n"
    "  orvanta models [--lang ru|en]\n"
    "                                list the models, one a line: identifier<TAB>name\n"
    "  orvanta keys MODEL [--lang ru|en]\n"
    "                                list the fields of MODEL's dialog, one a line:\n"
    "                                key<TAB>label<TAB>unit<TAB>value at 164/44\n"
    "  orvanta export MODEL [options] -o FILE\n"
    "                                draft MODEL and write it to FILE\n"
    "  orvanta export --from FILE [options] -o OUT\n"
    "                                draft again what an SVG or JSON export of ours describes\n"
    "  orvanta calibration-page -o FILE.pdf [--paper P] [--printer NAME] [--lang ru|en]\n"
    "                                [--scale-x P --scale-y P]\n"
    "                                write the printer calibration page: a 100 x 100 mm square,\n"
    "                                a 20 cm and a 4 inch ruler, printed as pattern sheets are\n"
    "  orvanta --help | --version\n"
    "\n"
    "MODEL is an identifier listed by 'orvanta models' or the path of a .lua construction script.\n"
    "\n"
    "Export options:\n"
    "  --height H, --size S    start from the standard measurements of height H and size S\n"
    "                          (default 164 and 44)\n"
    "  --preset NAME           start from the measurements you saved under NAME in the program;\n"
    "                          given several times, one file each\n"
    "  --measurements FILE     a customer's measurements: a preset file exported by the\n"
    "                          program (.json), or a table (.csv) of a \"name\" column and\n"
    "                          measurement keys, centimetres, one customer a row (one file each)\n"
    "  --set KEY=VALUE         set one field of the model's dialog, VALUE in centimetres as the\n"
    "                          dialog shows it; KEY as 'orvanta keys MODEL' lists it, or its\n"
    "                          short name from the annotation (Ст, Сб, Ди, Дст1; HW, HH …);\n"
    "                          may be repeated\n"
    "  --heights LIST|all, --sizes LIST|all\n"
    "                          a batch: every height with every size (LIST: 164,170)\n"
    "  --strict                measurement warnings (values a body rarely has) are errors\n"
    "  --fastening zipper|elastic\n"
    "                          the fastening of a model whose dialog offers the choice (sun and\n"
    "                          half-sun skirts); on elastic the waist passes over the hips\n"
    "  --format pdf|svg|json   output format; by default taken from FILE's extension\n"
    "  --paper P               A4 (default), A5, A3, A2, A1, A0, Letter, Legal or Tabloid (pdf)\n"
    "  --landscape             landscape sheets (pdf)\n"
    "  --no-marks              leave out the mark list that shows where a sheet belongs (pdf)\n"
    "  --scale-x P, --scale-y P\n"
    "                          stretch the sheets across (down) by P percent to undo a\n"
    "                          printer's scale error: 100 x 100 / the side of the calibration\n"
    "                          page's square as measured (94 to 107; default 100) (pdf)\n"
    "  --single-sheet          one page as large as the pattern instead of tiled sheets (pdf)\n"
    "  --annotation            show the block with model, size, date and measurements on the\n"
    "                          drawing, as the dialog's \"Show measurements\" box does (pdf, svg)\n"
    "  --lang ru|en            language of messages, names and labels\n"
    "  -o, --output FILE       the file to write; it is replaced only when the export succeeds.\n"
    "                          In a batch FILE is a pattern: {model}, {height}, {size} and\n"
    "                          {preset} (the preset's or customer's name, else the size)\n"
    "\n"
    "pdf: full-scale sheets with 20 mm margins, joining edges and mark lists, as the print\n"
    "dialog prints them with all pages checked. svg: one drawing at true scale, sizes in mm,\n"
    "1 user unit = 1 mm. json: parameters, named points, outlines and labels of every piece.\n"
    "Every file records the model, height and size or preset, every parameter in mm, the\n"
    "language and the program's version (PDF: document information and XMP; SVG: <metadata>).\n"
    "\n"
    "Language: messages (with the system's reasons, such as why a file cannot be written),\n"
    "names and labels all follow --lang; without it the locale (LC_ALL, LC_MESSAGES, LANG):\n"
    "Russian for ru_*, English otherwise.\n"
    "Exit status: 0 on success, 1 when an export failed (in a batch: any of them), 2 on a\n"
    "usage error.\n";

QString tr(const char *text)
{
    // Looked up under the context "commandline", so translations of these messages must sit in
    // that context of the installed catalogue; untranslated text comes back as given.
    return QCoreApplication::translate("commandline", text);
}

QString defaultLanguage()
{
    // The first variable that is set decides, in POSIX priority order: LC_ALL=C with LANG=ru_RU
    // gives "en", and an unset LC_ALL with LC_MESSAGES=ru_RU.UTF-8 gives "ru". Only a value
    // starting with "ru" counts as Russian.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value.startsWith("ru") ? QStringLiteral("ru") : QStringLiteral("en");
    }
    return QStringLiteral("en");
}

QString languageOf(const QStringList &args)
{
    // The last --lang wins. A missing or unknown value falls back to the environment here and is
    // not an error; parseExport is what rejects it.
    const int i = args.lastIndexOf(QStringLiteral("--lang"));
    const QString lang = i >= 0 ? args.value(i + 1) : QString();
    return lang == QLatin1String("ru") || lang == QLatin1String("en") ? lang : defaultLanguage();
}

bool ExportOptions::isBatch() const
{
    // "all" counts as many before it is expanded, and a .csv measurements file counts as a batch
    // even when it has one row.
    return presets.size() > 1 || heights.size() > 1 || sizes.size() > 1
        || heights.contains(QLatin1String("all")) || sizes.contains(QLatin1String("all"))
        || measurements.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

void printError(const QString &text)
{
    // Local 8-bit encoding so the terminal shows the text in its own code page; flushed so
    // messages keep their order with the progress lines.
    std::fprintf(stderr, "orvanta: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void printOutput(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // UTF-8 whatever the locale, with no newline added and no flush.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

QPageSize paperSize(const QString &name)
{
    static const QMap<QString, QPageSize::PageSizeId> papers{
        {QStringLiteral("a4"), QPageSize::A4},         {QStringLiteral("a3"), QPageSize::A3},
        {QStringLiteral("a2"), QPageSize::A2},         {QStringLiteral("a1"), QPageSize::A1},
        {QStringLiteral("a0"), QPageSize::A0},         {QStringLiteral("a5"), QPageSize::A5},
        {QStringLiteral("letter"), QPageSize::Letter},
        {QStringLiteral("legal"), QPageSize::Legal},   {QStringLiteral("tabloid"), QPageSize::Tabloid},
    };
    // Keys are lower case and the name is lowered before lookup, so "A4", "a4" and "LETTER" all
    // match. An unknown name yields an invalid QPageSize, which parseExport reports as a usage
    // error.
    const auto it = papers.constFind(name.toLower());
    return it == papers.cend() ? QPageSize() : QPageSize(it.value());
}

QStringList argumentList(int argc, char **argv)
{
    QStringList args;
    // argv[0] is skipped, so the first element is the first word after the program's name.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

std::optional<Failure> readScalePercent(const QString &option, const QString &text, double &percent)
{
    bool ok = false;
    // A decimal comma is accepted: "98,5" reads as 98.5.
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // The range test is written negated so that NaN, which fails every comparison, is rejected as
    // well; code 2 makes it a usage error.
    if (!ok || !(value >= minScalePercent && value <= maxScalePercent))
        return Failure{QStringLiteral("%1 must be a percentage from %2 to %3, got \"%4\"")
                           .arg(option).arg(minScalePercent).arg(maxScalePercent).arg(text), 2};
    percent = value;
    return std::nullopt;
}

std::optional<Failure> parseExport(const QStringList &args, ExportOptions &o)
{
    auto usageError = [](const QString &m) { return Failure{m, 2}; };
    // Splits on commas and trims, dropping empty and blank items: " 164, ,170" gives 164 and 170.
    auto list = [](const QString &v) {
        QStringList items;
        for (const QString &item : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!item.trimmed().isEmpty())
                items << item.trimmed();
        return items;
    };
    // Set before the loop so that a --lang anywhere on the line replaces it; langGiven tells
    // takeRecorded later whether a --from file's language may replace it.
    o.lang = defaultLanguage();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        // Takes the next word whatever it looks like and advances i past it: "--height --size 46"
        // makes "--size" the height and then reads 46 as MODEL.
        auto value = [&](QString &into) -> bool {
            if (i + 1 >= args.size())
                return false;
            into = args.at(++i);
            return true;
        };
        QString v;
        if (a == QLatin1String("--height")) {
            if (!value(o.height)) return usageError(tr("--height needs a value"));
        } else if (a == QLatin1String("--size")) {
            if (!value(o.size)) return usageError(tr("--size needs a value"));
        } else if (a == QLatin1String("--heights")) {
            if (!value(v) || list(v).isEmpty()) return usageError(tr("--heights needs a list such as 164,170 or all"));
            o.heights = list(v);
        } else if (a == QLatin1String("--sizes")) {
            if (!value(v) || list(v).isEmpty()) return usageError(tr("--sizes needs a list such as 44,46 or all"));
            o.sizes = list(v);
        } else if (a == QLatin1String("--preset")) {
            if (!value(v)) return usageError(tr("--preset needs a name"));
            // The first --preset also becomes the single preset: "--preset Anna --preset Bea"
            // gives preset Anna and presets Anna, Bea, which isBatch counts as a batch.
            if (o.presets.isEmpty())
                o.preset = v;
            o.presets << v;
        } else if (a == QLatin1String("--measurements")) {
            if (!value(o.measurements)) return usageError(tr("--measurements needs a file"));
        } else if (a == QLatin1String("--from")) {
            if (!value(o.from)) return usageError(tr("--from needs a file"));
        } else if (a == QLatin1String("--strict")) {
            o.strict = true;
        } else if (a == QLatin1String("--set")) {
            if (!value(v)) return usageError(tr("--set needs KEY=VALUE"));
            const int eq = v.indexOf(QLatin1Char('='));
            // An '=' at index 0 or none at all (-1) is rejected, as is a blank key; an empty value
            // such as "Ct=" is passed on. Fields keep their command-line order.
            if (eq <= 0 || v.left(eq).trimmed().isEmpty())
                return usageError(tr("--set needs KEY=VALUE, got \"%1\"").arg(v));
            o.fields.append({v.left(eq).trimmed(), v.mid(eq + 1).trimmed()});
        } else if (a == QLatin1String("--fastening")) {
            if (!value(o.fastening) || (o.fastening != QLatin1String("zipper") && o.fastening != QLatin1String("elastic")))
                return usageError(QStringLiteral("--fastening needs zipper or elastic"));
        } else if (a == QLatin1String("--format")) {
            if (!value(o.format)) return usageError(tr("--format needs pdf, svg or json"));
            o.format = o.format.toLower();
        } else if (a == QLatin1String("--paper")) {
            if (!value(o.paper)) return usageError(tr("--paper needs a paper size"));
        } else if (a == QLatin1String("--landscape")) {
            o.landscape = true;
        } else if (a == QLatin1String("--no-marks")) {
            o.marks = false;
        } else if (a == QLatin1String("--scale-x") || a == QLatin1String("--scale-y")) {
            if (!value(v)) return usageError(QStringLiteral("%1 needs a percentage").arg(a));
            if (auto f = readScalePercent(a, v, a == QLatin1String("--scale-x") ? o.scaleX : o.scaleY))
                return f;
        } else if (a == QLatin1String("--single-sheet")) {
            o.singleSheet = true;
        } else if (a == QLatin1String("--annotation")) {
            o.annotation = true;
        } else if (a == QLatin1String("--lang")) {
            if (!value(o.lang)) return usageError(tr("--lang needs ru or en"));
            o.langGiven = true;
        } else if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (!value(o.output)) return usageError(tr("%1 needs a file name").arg(a));
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError(tr("unknown option %1").arg(a));
        } else if (o.model.isEmpty()) {
            o.model = a;
        } else {
            return usageError(tr("unexpected argument %1").arg(a));
        }
    }
    // MODEL may be left out only with --from, which supplies the model from the file.
    if (o.model.isEmpty() && o.from.isEmpty())
        return usageError(tr("export needs a MODEL (see 'orvanta models')"));
    if (o.output.isEmpty())
        return usageError(tr("export needs an output file: -o FILE"));
    // defaultLanguage only returns ru or en, so this catches only a bad --lang value.
    if (o.lang != QLatin1String("ru") && o.lang != QLatin1String("en"))
        return usageError(tr("--lang must be ru or en"));
    // Checked before the defaults 164 and 44 are filled in below; filled earlier, every run would
    // count as a standard size and --preset could never be used.
    const bool standard = !o.height.isEmpty() || !o.size.isEmpty() || !o.heights.isEmpty() || !o.sizes.isEmpty();
    const int sources = int(!o.presets.isEmpty()) + int(!o.measurements.isEmpty()) + int(!o.from.isEmpty());
    // Exactly one source of measurements is allowed: "--preset A --size 46" and "--preset A --from
    // f.svg" are both usage errors.
    if (sources > 1 || (sources == 1 && standard))
        return usageError(tr("use only one of --preset, --measurements, --from and --height/--size"));
    if ((!o.height.isEmpty() && !o.heights.isEmpty()) || (!o.size.isEmpty() && !o.sizes.isEmpty()))
        return usageError(tr("use either --height or --heights, and either --size or --sizes"));
    if (o.format.isEmpty())
        o.format = QFileInfo(o.output).suffix().toLower();
    if (o.format != QLatin1String("pdf") && o.format != QLatin1String("svg") && o.format != QLatin1String("json"))
        return usageError(o.format.isEmpty()
            ? tr("cannot tell the format from \"%1\": use --format pdf|svg|json").arg(o.output)
            : tr("unknown format \"%1\": use pdf, svg or json").arg(o.format));
    if (!paperSize(o.paper).isValid())
        return usageError(tr("unknown paper \"%1\": use A4, A5, A3, A2, A1, A0, Letter, Legal or Tabloid").arg(o.paper));
    // Filled in only when not given; with --heights alone height still becomes 164 here.
    if (o.height.isEmpty())
        o.height = QStringLiteral("164");
    if (o.size.isEmpty())
        o.size = QStringLiteral("44");
    return std::nullopt;
}

} // namespace commandline
