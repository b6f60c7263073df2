// Orvanta: 'orvanta export': draft one model through its own dialog and write it out.
#pragma once

#include "cli/options.h"

#include <QTranslator>

#include <optional>

namespace commandline {

// The program's catalogues for the chosen language, as the window installs them, for as
// long as the object lives.
class Language
{
public:
    explicit Language(const QString &lang);
    ~Language();

private:
    QTranslator app;
    QTranslator qt;
};

// Drafts options.model with the options' measurements and writes options.output.
std::optional<Failure> exportModel(const ExportOptions &options);

} // namespace commandline
