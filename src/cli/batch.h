// Orvanta: one export command, many files: the combinations of a batch, their file names
// and the progress shown while they are written.
#pragma once

#include "cli/options.h"

#include <QList>
#include <QString>

#include <optional>

namespace commandline {

// One file of an export: a standard height and size, or a preset (a saved one or a
// customer's), and the file it goes to.
struct Job
{
    QString height;
    QString size;
    QString preset;
    QString output;
    QString label;   // "164/44" or the preset's name, for messages
};

// A name pattern filled in for one job: {model}, {height}, {size}, {preset} (the preset's
// name, else the size). A name taken from a preset cannot leave its folder: "/" and "\"
// become "_".
QString expandName(const QString &pattern, const QString &model, const Job &job);

// The jobs of options: one per --preset, one per customer (customers: the names of the
// presets read from --measurements), else every height of --heights with every size of
// --sizes ("all": the whole table), else the one height and size. Refuses (usage error,
// before anything is written) a batch whose names would put two files under one name.
std::optional<Failure> planJobs(const ExportOptions &options, const QString &model,
                                const QStringList &customers, QList<Job> *jobs);

// Progress of a batch on stderr: a bar redrawn in place when stderr is a terminal, one plain
// line a file otherwise. Silent for a single export (total 0).
class Progress
{
public:
    explicit Progress(int total);
    // A message (a failure, a warning) between the progress lines.
    void message(const QString &text);
    void step(int done, const QString &file, bool ok);
    void finish(int written, int failed);

private:
    int total;
    bool terminal;
    bool barShown = false;
};

} // namespace commandline
