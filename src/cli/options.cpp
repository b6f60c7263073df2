// Orvanta: the command line's words and options, read into plain values.
#include "cli/options.h"

#include <QFileInfo>
#include <QMap>

namespace commandline {

const char *const usageText =
    "Usage:\n"
    "  orvanta                       start the program's window\n"
    "  orvanta models [--lang ru|en]\n"
    "                                list the models, one a line: identifier<TAB>name\n"
    "  orvanta export MODEL [options] -o FILE\n"
    "                                draft MODEL and write it to FILE\n"
    "  orvanta --help | --version\n"
    "\n"
    "MODEL is an identifier listed by 'orvanta models' or the path of a .lua construction script.\n"
    "\n"
    "Export options:\n"
    "  --height H, --size S    start from the standard measurements of height H and size S\n"
    "                          (default 164 and 44)\n"
    "  --preset NAME           start from the measurements you saved under NAME in the program\n"
    "  --set KEY=VALUE         set one field of the model's dialog, VALUE in centimetres as the\n"
    "                          dialog shows it; KEY as the annotation lists it (straight skirt:\n"
    "                          Ct, Cb, Du, Dst); may be repeated\n"
    "  --format pdf|svg|json   output format; by default taken from FILE's extension\n"
    "  --paper P               A4 (default), A3, A2, A1, A0, Letter, Legal or Tabloid (pdf)\n"
    "  --landscape             landscape sheets (pdf)\n"
    "  --no-marks              leave out the mark list that shows where a sheet belongs (pdf)\n"
    "  --single-sheet          one page as large as the pattern instead of tiled sheets (pdf)\n"
    "  --annotation            show the block with model, size, date and measurements on the\n"
    "                          drawing, as the dialog's \"Show measurements\" box does (pdf, svg)\n"
    "  --lang ru|en            language of names and labels (default ru)\n"
    "  -o, --output FILE       the file to write; it is replaced only when the export succeeds\n"
    "\n"
    "pdf: full-scale sheets with 20 mm margins, joining edges and mark lists, as the print\n"
    "dialog prints them with all pages checked. svg: one drawing at true scale, sizes in mm,\n"
    "1 user unit = 1 mm. json: parameters, named points, outlines and labels of every piece.\n"
    "Exit status: 0 on success, 1 when the export failed, 2 on a usage error.\n";

QPageSize paperSize(const QString &name)
{
    static const QMap<QString, QPageSize::PageSizeId> papers{
        {QStringLiteral("a4"), QPageSize::A4},         {QStringLiteral("a3"), QPageSize::A3},
        {QStringLiteral("a2"), QPageSize::A2},         {QStringLiteral("a1"), QPageSize::A1},
        {QStringLiteral("a0"), QPageSize::A0},         {QStringLiteral("letter"), QPageSize::Letter},
        {QStringLiteral("legal"), QPageSize::Legal},   {QStringLiteral("tabloid"), QPageSize::Tabloid},
    };
    const auto it = papers.constFind(name.toLower());
    return it == papers.cend() ? QPageSize() : QPageSize(it.value());
}

QStringList argumentList(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

std::optional<Failure> parseExport(const QStringList &args, ExportOptions &o)
{
    auto usageError = [](const QString &m) { return Failure{m, 2}; };
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        auto value = [&](QString &into) -> bool {
            if (i + 1 >= args.size())
                return false;
            into = args.at(++i);
            return true;
        };
        QString v;
        if (a == QLatin1String("--height")) {
            if (!value(o.height)) return usageError(QStringLiteral("--height needs a value"));
        } else if (a == QLatin1String("--size")) {
            if (!value(o.size)) return usageError(QStringLiteral("--size needs a value"));
        } else if (a == QLatin1String("--preset")) {
            if (!value(o.preset)) return usageError(QStringLiteral("--preset needs a name"));
        } else if (a == QLatin1String("--set")) {
            if (!value(v)) return usageError(QStringLiteral("--set needs KEY=VALUE"));
            const int eq = v.indexOf(QLatin1Char('='));
            if (eq <= 0 || v.left(eq).trimmed().isEmpty())
                return usageError(QStringLiteral("--set needs KEY=VALUE, got \"%1\"").arg(v));
            o.fields.append({v.left(eq).trimmed(), v.mid(eq + 1).trimmed()});
        } else if (a == QLatin1String("--format")) {
            if (!value(o.format)) return usageError(QStringLiteral("--format needs pdf, svg or json"));
            o.format = o.format.toLower();
        } else if (a == QLatin1String("--paper")) {
            if (!value(o.paper)) return usageError(QStringLiteral("--paper needs a paper size"));
        } else if (a == QLatin1String("--landscape")) {
            o.landscape = true;
        } else if (a == QLatin1String("--no-marks")) {
            o.marks = false;
        } else if (a == QLatin1String("--single-sheet")) {
            o.singleSheet = true;
        } else if (a == QLatin1String("--annotation")) {
            o.annotation = true;
        } else if (a == QLatin1String("--lang")) {
            if (!value(o.lang)) return usageError(QStringLiteral("--lang needs ru or en"));
        } else if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (!value(o.output)) return usageError(QStringLiteral("%1 needs a file name").arg(a));
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError(QStringLiteral("unknown option %1").arg(a));
        } else if (o.model.isEmpty()) {
            o.model = a;
        } else {
            return usageError(QStringLiteral("unexpected argument %1").arg(a));
        }
    }
    if (o.model.isEmpty())
        return usageError(QStringLiteral("export needs a MODEL (see 'orvanta models')"));
    if (o.output.isEmpty())
        return usageError(QStringLiteral("export needs an output file: -o FILE"));
    if (o.lang != QLatin1String("ru") && o.lang != QLatin1String("en"))
        return usageError(QStringLiteral("--lang must be ru or en"));
    if (!o.preset.isEmpty() && (!o.height.isEmpty() || !o.size.isEmpty()))
        return usageError(QStringLiteral("use either --preset or --height/--size"));
    if (o.format.isEmpty())
        o.format = QFileInfo(o.output).suffix().toLower();
    if (o.format != QLatin1String("pdf") && o.format != QLatin1String("svg") && o.format != QLatin1String("json"))
        return usageError(o.format.isEmpty()
            ? QStringLiteral("cannot tell the format from \"%1\": use --format pdf|svg|json").arg(o.output)
            : QStringLiteral("unknown format \"%1\": use pdf, svg or json").arg(o.format));
    if (!paperSize(o.paper).isValid())
        return usageError(QStringLiteral("unknown paper \"%1\": use A4, A3, A2, A1, A0, Letter, Legal or Tabloid").arg(o.paper));
    if (o.height.isEmpty())
        o.height = QStringLiteral("164");
    if (o.size.isEmpty())
        o.size = QStringLiteral("44");
    return std::nullopt;
}

} // namespace commandline
