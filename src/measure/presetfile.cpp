// Orvanta: a customer's measurements as a file: one preset as JSON, or many as CSV rows.
#include "measure/presetfile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <optional>

#include <cmath>

namespace presetfile {

namespace {

constexpr double largestValue = 9999;   // millimetres; no body measurement comes near

QString tr(const char *text)
{
    return QCoreApplication::translate("presetfile", text);
}

// The line (from 1) of a byte offset.
int lineAt(const QByteArray &bytes, qsizetype offset)
{
    // Counts the newlines before the offset, so an offset on the third line, after two newlines,
    // gives 3.
    return int(bytes.left(offset).count('\n')) + 1;
}

// The line where "key" first stands as a JSON member name; 0 when not found.
int lineOfKey(const QByteArray &bytes, const QString &key)
{
    // Matches the quoted name, optional whitespace and a colon; escaping makes the key's
    // characters literal.
    const QRegularExpression member(QStringLiteral("\"%1\"\\s*:").arg(QRegularExpression::escape(key)));
    const QString text = QString::fromUtf8(bytes);
    const QRegularExpressionMatch m = member.match(text);
    // The first match anywhere in the text counts, so for a name that also appears in a nested
    // object the reported line is its first appearance. 0 (not found) makes describe drop the
    // line.
    return m.hasMatch() ? int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1 : 0;
}

// One CSV line split into cells; double quotes enclose cells that hold the separator.
QStringList splitCsv(const QString &line, QChar separator)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Inside quotes a doubled quote gives one quote character and a single quote ends the
        // quoting. A quote anywhere outside quotes starts quoting, not only at the start of a
        // cell. For example, a,"b,c","""" gives a, b,c and ".
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell is added after the loop, so an empty line gives one empty cell and a trailing
    // separator gives a trailing empty cell. Cells are trimmed, quoted ones included.
    cells << cell.trimmed();
    return cells;
}

} // namespace

QString describe(const Problem &p)
{
    // Chooses one of four forms by whether a line (greater than 0) and a field are given.
    if (p.line > 0 && !p.field.isEmpty())
        return tr("line %1, field %2: %3").arg(p.line).arg(p.field, p.reason);
    if (p.line > 0)
        return tr("line %1: %2").arg(p.line).arg(p.reason);
    if (!p.field.isEmpty())
        return tr("field %1: %2").arg(p.field, p.reason);
    return p.reason;
}

QByteArray toJson(const QString &name, const measure_c &record)
{
    QJsonObject values;
    // keys() lists "Ok" twice; the second insert replaces the first with the same value. "Cg" is
    // not in keys() and is not written.
    for (const QString &key : measure_c::keys())
        values.insert(key, record.value(key).toDouble());
    const QJsonObject root{
        {QStringLiteral("name"), name},
        {QStringLiteral("date"), record.date.toString(Qt::ISODate)},
        {QStringLiteral("unit"), QStringLiteral("mm")},
        {QStringLiteral("measurements"), values},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool fromJson(const QByteArray &bytes, Preset *preset, Problem *problem)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // The parse error's byte offset is turned into a 1-based line for the problem.
    if (error.error != QJsonParseError::NoError) {
        *problem = Problem{lineAt(bytes, error.offset), QString(), error.errorString()};
        return false;
    }
    if (!doc.isObject()) {
        *problem = Problem{1, QString(), tr("not a measurements file (a JSON object is expected)")};
        return false;
    }
    const QJsonObject root = doc.object();
    const QJsonValue name = root.value(QStringLiteral("name"));
    if (!name.isString() || name.toString().trimmed().isEmpty()) {
        *problem = Problem{lineOfKey(bytes, QStringLiteral("name")), QStringLiteral("name"), tr("a name is needed")};
        return false;
    }
    const QJsonValue unit = root.value(QStringLiteral("unit"));
    // The unit may be missing. Any present value other than the string "mm" fails, including a
    // number, whose toString() is empty.
    if (!unit.isUndefined() && unit.toString() != QLatin1String("mm")) {
        *problem = Problem{lineOfKey(bytes, QStringLiteral("unit")), QStringLiteral("unit"),
                           tr("only \"mm\" is understood")};
        return false;
    }
    const QJsonValue measurements = root.value(QStringLiteral("measurements"));
    if (!measurements.isObject()) {
        *problem = Problem{lineOfKey(bytes, QStringLiteral("measurements")), QStringLiteral("measurements"),
                           tr("an object of measurement keys and millimetres is needed")};
        return false;
    }
    // Fills a local Preset, so *preset is written only when every check passes.
    Preset read;
    read.name = name.toString().trimmed();
    // A missing or malformed date falls back to today instead of failing.
    read.date = QDate::fromString(root.value(QStringLiteral("date")).toString(), Qt::ISODate);
    if (!read.date.isValid())
        read.date = QDate::currentDate();
    const QJsonObject values = measurements.toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        // The line is looked up before either check, so both kinds of problem point at the
        // member's first appearance in the text.
        const int line = lineOfKey(bytes, it.key());
        if (!measure_c::isKey(it.key())) {
            *problem = Problem{line, it.key(), tr("not a measurement key")};
            return false;
        }
        // A non-number value gives the NaN default, and isDouble also rejects it, so quoted
        // numbers such as "12" fail. The range is 0 to 9999 inclusive, so 0 is accepted here,
        // unlike in CSV.
        const double v = it.value().toDouble(std::nan(""));
        if (!it.value().isDouble() || !std::isfinite(v) || v < 0 || v > largestValue) {
            *problem = Problem{line, it.key(), tr("a number of millimetres from 0 to 9999 is needed")};
            return false;
        }
        // Only the keys the file gives are stored; apply leaves the others as the base has them.
        read.values.insert(it.key(), v);
    }
    *preset = read;
    return true;
}

measure_c apply(const Preset &preset, measure_c base)
{
    for (auto it = preset.values.cbegin(); it != preset.values.cend(); ++it)
        base.setValue(it.key(), it.value());
    // An invalid date keeps the base's date.
    if (preset.date.isValid())
        base.date = preset.date;
    // Cleared because the record now matches what was loaded.
    base.modified = false;
    return base;
}

bool readCsv(const QByteArray &bytes, QList<Preset> *rows, QList<Problem> *rowProblems, Problem *fileProblem)
{
    QString text = QString::fromUtf8(bytes);
    // fromUtf8 keeps a byte-order mark as U+FEFF, and that character would otherwise prefix the
    // first header cell.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Splits on '\n' only; the '\r' of CRLF lines is removed later by trimmed(). Index plus 1 is
    // the file line used in problems.
    const QStringList lines = text.split(QLatin1Char('\n'));

    int headerLine = 0;
    while (headerLine < lines.size() && lines.at(headerLine).trimmed().isEmpty())
        ++headerLine;
    if (headerLine >= lines.size()) {
        *fileProblem = Problem{0, QString(), tr("the file is empty")};
        return false;
    }
    const QString header = lines.at(headerLine).trimmed();
    // ';' is chosen only when the header has ';' and no ','. For example, "name;Ct;Cb" uses ';',
    // while "name,Ct" and "name;Ct,Cb" use ','.
    const QChar separator = header.contains(QLatin1Char(';')) && !header.contains(QLatin1Char(','))
        ? QLatin1Char(';') : QLatin1Char(',');
    const QStringList columns = splitCsv(header, separator);
    int nameColumn = -1;
    for (int c = 0; c < columns.size(); ++c) {
        const QString &column = columns.at(c);
        // "name" matches in any case, but measurement keys must match exactly; any other column,
        // an empty one included, fails the whole file.
        if (column.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) {
            nameColumn = c;
        } else if (!measure_c::isKey(column)) {
            *fileProblem = Problem{headerLine + 1, column, tr("not a measurement key")};
            return false;
        }
    }
    if (nameColumn < 0) {
        *fileProblem = Problem{headerLine + 1, QStringLiteral("name"), tr("the header has no \"name\" column")};
        return false;
    }

    QSet<QString> names;
    // Blank lines are skipped but still counted, so row.line stays the line in the file.
    for (int l = headerLine + 1; l < lines.size(); ++l) {
        const QString line = lines.at(l).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList cells = splitCsv(line, separator);
        Preset row;
        row.line = l + 1;
        row.date = QDate::currentDate();
        std::optional<Problem> problem;
        // A wrong cell count stops the cell loop at once; each row reports only its first problem.
        if (cells.size() != columns.size())
            problem = Problem{row.line, QString(), tr("%1 cells where the header has %2").arg(cells.size()).arg(columns.size())};
        for (int c = 0; !problem && c < columns.size(); ++c) {
            const QString cell = cells.at(c);
            // Only names of accepted rows are in names, so a row that repeats the name of a
            // rejected row is accepted.
            if (c == nameColumn) {
                row.name = cell;
                if (cell.isEmpty())
                    problem = Problem{row.line, QStringLiteral("name"), tr("a name is needed")};
                else if (names.contains(cell))
                    problem = Problem{row.line, QStringLiteral("name"), tr("\"%1\" is named by an earlier row").arg(cell)};
                // Skips number parsing for the name cell; when it set a problem, the loop ends at
                // its next test.
                continue;
            }
            // An empty cell stores no value, so apply keeps the base's value for that key.
            if (cell.isEmpty())
                continue;
            bool ok = false;
            QString number = cell;
            if (separator == QLatin1Char(';'))
                number.replace(QLatin1Char(','), QLatin1Char('.'));
            const double cm = number.toDouble(&ok);
            // Values are centimetres, stored as millimetres: "65.5" becomes 655. A value must be
            // above 0 and at most 999.9 cm, so a cell of 0 fails here although JSON accepts 0.
            if (!ok || !std::isfinite(cm) || cm <= 0 || cm * 10 > largestValue)
                problem = Problem{row.line, columns.at(c), tr("\"%1\" is not a number of centimetres greater than 0").arg(cell)};
            else
                row.values.insert(columns.at(c), cm * 10);
        }
        // A faulty row is reported and left out; the other rows are still read.
        if (problem) {
            rowProblems->append(*problem);
            continue;
        }
        names.insert(row.name);
        rows->append(row);
    }
    // True whenever the header was read, even if every row failed or there were none.
    return true;
}

} // namespace presetfile
