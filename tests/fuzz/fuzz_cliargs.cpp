// Fuzz target: the command line's words, read by the export command's option parser. The
// input is split at zero bytes into arguments after "export".
// What must hold: nothing crashes, and an accepted command line is complete and sound: a
// model, an output, a known format, paper and language, a height and size (or a preset), and
// every --set with a key.
#include "fuzzsupport.h"

#include "cli/commandline.h"
#include "cli/options.h"

#include <QStringList>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList args{QStringLiteral("export")};
    std::vector<std::string> words(1, "export");
    std::string word;
    for (size_t i = 0; i <= size && args.size() < 40; ++i) {
        if (i == size || data[i] == 0) {
            args << QString::fromUtf8(word.data(), qsizetype(word.size()));
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(char(data[i]));
        }
    }

    // The same words as the process gets them.
    std::vector<char *> argv{const_cast<char *>("orvanta")};
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    if (!commandline::isCommand(int(argv.size()) - 1, argv.data()))
        fuzzsupport::fault("an export command line is not taken for a command");

    commandline::ExportOptions o;
    if (commandline::parseExport(args, o))
        return 0;
    if (o.model.isEmpty() || o.output.isEmpty())
        fuzzsupport::fault("accepted without a model or an output");
    if (o.format != QLatin1String("pdf") && o.format != QLatin1String("svg") && o.format != QLatin1String("json"))
        fuzzsupport::fault("accepted an unknown format");
    if (!commandline::paperSize(o.paper).isValid())
        fuzzsupport::fault("accepted an unknown paper");
    if (o.lang != QLatin1String("ru") && o.lang != QLatin1String("en"))
        fuzzsupport::fault("accepted an unknown language");
    if (o.height.isEmpty() || o.size.isEmpty())
        fuzzsupport::fault("accepted without a height and size");
    for (const auto &field : o.fields) {
        if (field.first.isEmpty())
            fuzzsupport::fault("accepted --set without a key");
    }
    return 0;
}
