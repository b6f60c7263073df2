// Orvanta: 'orvanta export': draft one model through its own dialog and write it out.
//
// The command line drafts through the very objects the window uses: the model's pattern
// object runs its own parameter dialog (on the offscreen platform, never shown on a screen)
// and the dialog driver answers it as a user would. So every model, built-in or script, is
// exported the same way.
#include "cli/exportcommand.h"

#include "app/modelcatalog.h"
#include "cli/batch.h"
#include "cli/dialogdriver.h"
#include "cli/metadata.h"
#include "cli/writers.h"
#include "measure/presetfile.h"
#include "measure/sizestore.h"
#include "pattern/lxlekalo.h"
#include "print/printmetadata.h"
#include "pattern/lxlekaloannotation.h"
#include "script/lxlekalolua.h"
#include "view/patternscene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <chrono>
#include <clocale>
#include <cmath>
#include <deque>
#include <memory>

namespace commandline {

Language::Language(const QString &lang)
{
    const bool english = lang == QLatin1String("en");
    if (app.load(QStringLiteral(":/translations/velmora_%1.qm").arg(english ? "en" : "ru")))
        QCoreApplication::installTranslator(&app);
    // Qt's own texts (the reasons a file cannot be written among them) in the same language.
    if (!english && qt.load(QStringLiteral(":/translations/qt_ru.qm")))
        QCoreApplication::installTranslator(&qt);
    // Reasons the system itself words (strerror) follow the messages' language where the
    // system has that language; English otherwise.
    if (english || !std::setlocale(LC_MESSAGES, "ru_RU.UTF-8"))
        std::setlocale(LC_MESSAGES, "C");
    QLocale::setDefault(QLocale(english ? QLocale::English : QLocale::Russian));
}

Language::~Language()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&app);
}

std::optional<Failure> exportModel(const ExportOptions &o)
{
    QString error;
    std::optional<ModelEntry> entry = modelcatalog::find(o.model, &error);
    if (!entry)
        return Failure{error};
    QStringList warnings;
    auto f = draftModel(*entry, o, &warnings);
    for (const QString &w : std::as_const(warnings))
        printError(tr("warning: %1").arg(w));
    return f;
}

namespace {

// Drafts with lekalo, a new pattern of entry when it holds none.
std::optional<Failure> draftPattern(const ModelEntry &entry, const ExportOptions &o, QStringList *warnings,
                                    std::unique_ptr<lxLekalo> &lekalo, PendingWrite *later);

} // namespace

std::optional<Failure> draftModel(const ModelEntry &entry, const ExportOptions &o, QStringList *warnings,
                                  std::unique_ptr<lxLekalo> *kept, PendingWrite *later)
{
    std::unique_ptr<lxLekalo> pattern = kept ? std::move(*kept) : nullptr;
    auto f = draftPattern(entry, o, warnings, pattern, later);
    // A script's state may outlive a drafting: only the built-in patterns are kept.
    if (kept && !f && pattern && !qobject_cast<lxLekaloLua *>(pattern.get()))
        *kept = std::move(pattern);
    return f;
}

namespace {

std::optional<Failure> draftPattern(const ModelEntry &entry, const ExportOptions &o, QStringList *warnings,
                                    std::unique_ptr<lxLekalo> &lekalo, PendingWrite *later)
{
    // Fail early on an output we could never write, before any drafting.
    {
        QSaveFile probe(o.output);
        if (!probe.open(QIODevice::WriteOnly))
            return Failure{tr("cannot write %1: %2").arg(o.output, probe.errorString())};
        probe.cancelWriting();
    }

    DialogDriver driver(o);
    if (lekalo) {
        // Drafted before for another combination: placed afresh like a new pattern's.
        driver.reused = true;
        if (LXLekaloAnnotation *annotation = lekalo->annotation())
            annotation->forgetPosition();
    } else {
        lekalo.reset(entry.create());
    }
    if (!lekalo)
        return Failure{tr("model \"%1\" could not be created").arg(entry.id)};

    driver.start();
    const int result = lekalo->showSettings(nullptr);
    driver.stop();
    // Pieces and labels a rebuilt pattern let go of are gone before the scene measures it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (driver.failure)
        return driver.failure;
    if (!driver.warnings.isEmpty())
        return Failure{tr("model \"%1\" failed: %2").arg(entry.id, driver.warnings.join(QStringLiteral("; ")))};
    if (result != 1)
        return Failure{tr("model \"%1\" refused the parameters").arg(entry.id)};
    if (warnings)
        *warnings = driver.measureWarnings;

    // The same scene the window's view would hold: the pattern and its annotation.
    PatternScene scene;
    lekalo->addToScene(&scene);
    const QRectF rect = draftexport::draftRect(&scene);
    // The pattern outlives the scene: take its items back before the scene goes.
    struct SceneRelease {
        PatternScene &scene;
        lxLekalo *lekalo;
        ~SceneRelease()
        {
            scene.removeItem(lekalo->graphicsItem());
            if (lekalo->annotation() && lekalo->annotation()->scene())
                scene.removeItem(lekalo->annotation());
        }
    } release{scene, lekalo.get()};
    if (rect.isEmpty())
        return Failure{tr("model \"%1\" drafted nothing").arg(entry.id)};
    if (!std::isfinite(rect.width()) || !std::isfinite(rect.height()))
        return Failure{tr("model \"%1\" drafted a pattern whose size is not a finite number "
                          "(a point lies at infinity)").arg(entry.id)};

    draftexport::DraftInfo info;
    info.model = entry.id;
    info.name = lekalo->translatedName();
    info.height = driver.height;
    info.size = driver.size;
    info.preset = o.preset;
    info.parameters = driver.parameters;
    info.changed = driver.changed;
    info.lang = o.lang;
    info.version = QStringLiteral(ORVANTA_VERSION);
    if (QFileInfo(o.model).isFile())
        info.script = QFileInfo(o.model).absoluteFilePath();

    // The same title and description as the print dialog gives a PDF; the title names the
    // size (never the panel's "*" of an edited entry) and what was changed.
    const printmetadata::PatternInfo identity{info.model, info.name, info.height, info.size,
                                              info.parameters, info.preset, info.changed};
    const QString title = printmetadata::shortTitle(identity);
    const QString description = printmetadata::description(identity);

    Draft draft{&scene, lekalo.get(), rect, info, title, description};
    return writeDraft(o, draft, later);
}

} // namespace

namespace {

// The measurements of a --from file become the command's own: the recorded size (or a
// preset of the recorded name for this run), then every recorded field typed in.
std::optional<Failure> takeRecorded(ExportOptions &o, std::optional<Language> &language)
{
    draftexport::DraftInfo recorded;
    if (auto f = readRecorded(o.from, &recorded))
        return f;
    o.model = !recorded.script.isEmpty() && QFileInfo(recorded.script).isFile() ? recorded.script : recorded.model;
    if (!o.langGiven && (recorded.lang == QLatin1String("ru") || recorded.lang == QLatin1String("en"))
        && recorded.lang != o.lang) {
        o.lang = recorded.lang;
        language.emplace(o.lang);
    }
    SizeStore &store = SizeStore::instance();
    if (!recorded.preset.isEmpty()) {
        store.setHeight(QStringLiteral("164"));
        const measure_c *base = store.standardRecord(QStringLiteral("44"));
        store.addTransientPreset(recorded.preset, base ? *base : measure_c());
        o.preset = recorded.preset;
        o.presets = QStringList{recorded.preset};
    } else {
        o.height = recorded.height;
        o.size = recorded.size;
    }
    QVector<QPair<QString, QString>> fields;
    for (auto it = recorded.parameters.cbegin(); it != recorded.parameters.cend(); ++it)
        fields.append({it.key(), QString::number(it.value() / 10.0, 'g', 17)});
    o.fields = fields + o.fields;   // what the command line sets goes over the file
    return std::nullopt;
}

// Customers' measurements become presets for this run only: the stored presets stay as they
// are. Rows that are wrong are reported (and counted) and left out.
std::optional<Failure> takeMeasurements(ExportOptions &o, QStringList *names, QStringList *problems)
{
    QFile file(o.measurements);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{tr("cannot read %1: %2").arg(o.measurements, file.errorString())};
    const QByteArray bytes = file.readAll();
    QList<presetfile::Preset> presets;
    presetfile::Problem problem;
    if (o.measurements.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        QList<presetfile::Problem> rowProblems;
        if (!presetfile::readCsv(bytes, &presets, &rowProblems, &problem))
            return Failure{QStringLiteral("%1: %2").arg(o.measurements, presetfile::describe(problem))};
        for (const presetfile::Problem &p : std::as_const(rowProblems))
            *problems << QStringLiteral("%1: %2").arg(o.measurements, presetfile::describe(p));
    } else {
        presetfile::Preset preset;
        if (!presetfile::fromJson(bytes, &preset, &problem))
            return Failure{QStringLiteral("%1: %2").arg(o.measurements, presetfile::describe(problem))};
        presets << preset;
    }
    SizeStore &store = SizeStore::instance();
    store.setHeight(o.height);
    const measure_c *found = store.standardRecord(o.size);
    if (!found)
        return Failure{tr("unknown size \"%1\" for height %2 (sizes: %3)")
                           .arg(o.size, o.height, QStringList(store.sizes().keys()).join(QStringLiteral(", ")))};
    const measure_c base = *found;
    for (const presetfile::Preset &p : std::as_const(presets)) {
        if (store.isStandardName(p.name)) {
            *problems << QStringLiteral("%1: %2").arg(o.measurements,
                presetfile::describe({p.line, QStringLiteral("name"), tr("\"%1\" is the name of a standard size").arg(p.name)}));
            continue;
        }
        store.addTransientPreset(p.name, presetfile::apply(p, base));
        *names << p.name;
    }
    return std::nullopt;
}

} // namespace

int runExport(const ExportOptions &given)
{
    ExportOptions o = given;
    std::optional<Language> fileLanguage;
    auto fail = [](const Failure &f) {
        printError(f.message);
        if (f.code == 2)
            printError(tr("see 'orvanta --help'"));
        return f.code;
    };
    if (!o.from.isEmpty()) {
        if (auto f = takeRecorded(o, fileLanguage))
            return fail(*f);
    }

    QString error;
    std::optional<ModelEntry> entry = modelcatalog::find(o.model, &error);
    if (!entry)
        return fail(Failure{error});

    QStringList customers;
    QStringList problems;
    if (!o.measurements.isEmpty()) {
        if (auto f = takeMeasurements(o, &customers, &problems))
            return fail(*f);
    }

    QList<Job> jobs;
    if (auto f = planJobs(o, entry->id, customers, &jobs))
        return fail(*f);
    for (const QString &p : std::as_const(problems))
        printError(p);

    const bool batch = jobs.size() > 1 || o.isBatch();
    Progress progress(batch ? int(jobs.size()) : 0);
    int failed = int(problems.size());
    // What became of one combination; in a batch its file may still be going to disk while
    // the next one is drafted, and it is reported once that is done.
    struct Outcome
    {
        int index = -1;
        QStringList warnings;
        std::optional<Failure> failure;
        PendingWrite written;
    };
    const auto report = [&](Outcome &outcome) {
        const Job &job = jobs.at(outcome.index);
        if (!outcome.failure && outcome.written.valid())
            outcome.failure = outcome.written.get();
        const QString prefix = batch ? job.label + QStringLiteral(": ") : QString();
        for (const QString &w : std::as_const(outcome.warnings))
            progress.message(prefix + tr("warning: %1").arg(w));
        if (outcome.failure) {
            ++failed;
            progress.message(prefix + outcome.failure->message);
        }
        progress.step(outcome.index + 1, job.output, !outcome.failure);
    };
    std::unique_ptr<lxLekalo> kept;   // one pattern and its dialog for the whole batch
    // Files still going to disk, in the batch's order; the system syncs several at once.
    constexpr std::size_t inFlight = 16;
    std::deque<Outcome> pending;
    const auto written = [](const Outcome &outcome) {
        return !outcome.written.valid() || outcome.written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    for (int i = 0; i < jobs.size(); ++i) {
        const Job &job = jobs.at(i);
        ExportOptions one = o;
        one.height = job.height;
        one.size = job.size;
        one.preset = job.preset;
        one.presets = job.preset.isEmpty() ? QStringList() : QStringList{job.preset};
        one.output = job.output;
        if (batch)   // a batch's folder pattern ("DIR/{size}/…") is made as needed
            QDir().mkpath(QFileInfo(job.output).absolutePath());
        Outcome now;
        now.index = i;
        now.failure = draftModel(*entry, one, &now.warnings, &kept, batch ? &now.written : nullptr);
        pending.push_back(std::move(now));
        while (!pending.empty() && (pending.size() > inFlight || written(pending.front()))) {
            report(pending.front());
            pending.pop_front();
        }
    }
    for (Outcome &outcome : pending)
        report(outcome);
    progress.finish(int(jobs.size()) + int(problems.size()) - failed, failed);
    return failed ? 1 : 0;
}

} // namespace commandline
