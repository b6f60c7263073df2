// Orvanta: the command line's words and options, read into plain values.
#pragma once

#include <QPageSize>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace commandline {

// Why a command could not be carried out; code 2 is a usage error, 1 a failed command.
struct Failure
{
    QString message;
    int code = 1;
};

struct ExportOptions
{
    QString model;
    QString height;
    QString size;
    QString preset;
    QVector<QPair<QString, QString>> fields;   // key, value in centimetres as typed
    QString format;
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    bool marks = true;
    bool singleSheet = false;
    bool annotation = false;
    double scaleX = 100;   // percent: sheets stretched to undo a printer's scale error
    double scaleY = 100;
    QString lang = QStringLiteral("ru");
    QString output;
};

// The text of 'orvanta --help'.
extern const char *const usageText;

// Arguments as text: the command line is in the locale's encoding.
QStringList argumentList(int argc, char **argv);

// The paper sizes a user names on the command line; an invalid size for an unknown name.
QPageSize paperSize(const QString &name);

// The range --scale-x and --scale-y accept, in percent: a printer's error, not a resize.
inline constexpr double minScalePercent = 94;
inline constexpr double maxScalePercent = 107;
// Reads the percentage given to option (--scale-x, --scale-y) into percent.
std::optional<Failure> readScalePercent(const QString &option, const QString &text, double &percent);

// Reads "export MODEL [options]" (args[0] is "export") into options, filling in the
// defaults; a usage error otherwise.
std::optional<Failure> parseExport(const QStringList &args, ExportOptions &options);

} // namespace commandline
