// Orvanta: 'orvanta export': draft a model through its own dialog and write it out, once or
// for a whole batch of sizes, presets or customers.
#pragma once

#include "cli/options.h"
#include "cli/writers.h"

#include <QTranslator>

#include <memory>
#include <optional>

struct ModelEntry;
class lxLekalo;

namespace commandline {

// The program's catalogues for the chosen language, as the window installs them, and the
// system's messages in the same language, for as long as the object lives.
class Language
{
public:
    explicit Language(const QString &lang);
    ~Language();

private:
    QTranslator app;
    QTranslator qt;
};

// Drafts options.model with the options' one height and size or preset and writes
// options.output.
std::optional<Failure> exportModel(const ExportOptions &options);

// Drafts entry with the options' height and size or preset and writes options.output.
// Measurement warnings go to warnings (with --strict they are the failure).
// kept, when given, carries one pattern of entry from one combination of a batch to the
// next: a pattern it holds is drafted again (through its dialog, as the window's "options"
// does) instead of a new one being made, and a built-in pattern that drafted well is left
// in it. A failure empties it. With later, the file is put on disk on another thread (see
// writeDraft).
std::optional<Failure> draftModel(const ModelEntry &entry, const ExportOptions &options, QStringList *warnings,
                                  std::unique_ptr<lxLekalo> *kept = nullptr, PendingWrite *later = nullptr);

// The whole 'export' command: --from, --measurements, batches; prints failures, warnings and
// progress on stderr. Returns the exit status.
int runExport(const ExportOptions &options);

} // namespace commandline
