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
    QString preset;                 // the first --preset
    QStringList presets;            // every --preset, in order: one file each
    QStringList heights;            // --heights: a list, or "all"
    QStringList sizes;              // --sizes: a list, or "all"
    QString measurements;           // --measurements FILE.json | FILE.csv
    QString from;                   // --from FILE: re-draft what an export of ours describes
    bool strict = false;            // measurement warnings are errors
    bool langGiven = false;         // --lang was on the command line
    QVector<QPair<QString, QString>> fields;   // key, value in centimetres as typed
    QString fastening;                         // "zipper", "elastic" or empty: the dialog's choice
    QString format;
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    bool marks = true;
    bool singleSheet = false;
    bool annotation = false;
    QString lang = QStringLiteral("ru");
    QString output;

    // More than one file from one command: lists of heights or sizes, several presets, or a
    // CSV of customers.
    bool isBatch() const;
};

// The text of 'orvanta --help' (translated in the context "commandline").
extern const char *const usageText;

// A message of the command line in the chosen language (context "commandline").
QString tr(const char *text);

// Messages, names and labels follow --lang; without it the locale's language
// (LC_ALL, else LC_MESSAGES, else LANG): "ru" for Russian locales, "en" otherwise.
QString defaultLanguage();
// The language the arguments ask for: a valid "--lang ru|en" anywhere, else the default.
QString languageOf(const QStringList &args);

// "orvanta: text" on stderr, in the locale's encoding.
void printError(const QString &text);
// text on stdout, UTF-8.
void printOutput(const QString &text);

// Arguments as text: the command line is in the locale's encoding.
QStringList argumentList(int argc, char **argv);

// The paper sizes a user names on the command line; an invalid size for an unknown name.
QPageSize paperSize(const QString &name);

// Reads "export MODEL [options]" (args[0] is "export") into options, filling in the
// defaults; a usage error otherwise.
std::optional<Failure> parseExport(const QStringList &args, ExportOptions &options);

} // namespace commandline
