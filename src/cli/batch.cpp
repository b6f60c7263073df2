// Orvanta: one export command, many files.
#include "cli/batch.h"

#include "measure/sizestore.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cstdio>
#include <unistd.h>

namespace commandline {

QString expandName(const QString &pattern, const QString &model, const Job &job)
{
    // The preset falls back to the size. Slashes become underscores so a preset name cannot add
    // folders: "a/b" gives "a_b".
    QString preset = job.preset.isEmpty() ? job.size : job.preset;
    preset.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    QString name = pattern;
    // For example, "{model}-{height}-{preset}.svg" with height 170, size 48 and no preset gives
    // "straight-skirt-170-48.svg".
    name.replace(QLatin1String("{model}"), model)
        .replace(QLatin1String("{height}"), job.height)
        .replace(QLatin1String("{size}"), job.size)
        .replace(QLatin1String("{preset}"), preset);
    return name;
}

std::optional<Failure> planJobs(const ExportOptions &o, const QString &model, const QStringList &customers,
                                QList<Job> *jobs)
{
    QList<Job> planned;
    // Explicit presets take precedence over customers. When presets or measurements are given,
    // there is one job per preset, and measurements without presets plan no jobs at all.
    const QStringList presets = !o.presets.isEmpty() ? o.presets : customers;
    if (!presets.isEmpty() || !o.measurements.isEmpty()) {
        for (const QString &p : presets)
            planned.append(Job{o.height, o.size, p, QString(), p});
    } else {
        SizeStore &store = SizeStore::instance();
        const QStringList allHeights = store.heights();
        const QStringList heights = o.heights.contains(QLatin1String("all")) ? allHeights
            : !o.heights.isEmpty() ? o.heights : QStringList{o.height};
        QStringList allSizes;
        // Sizes are read at the first height only and then used for every height. The store's
        // current height is restored afterwards.
        const QString previous = store.height();
        store.setHeight(allHeights.value(0));
        allSizes = store.sizes().keys();
        store.setHeight(previous);
        const QStringList sizes = o.sizes.contains(QLatin1String("all")) ? allSizes
            : !o.sizes.isEmpty() ? o.sizes : QStringList{o.size};
        for (const QString &h : heights)
            for (const QString &s : sizes)
                planned.append(Job{h, s, QString(), QString(), h + QLatin1Char('/') + s});
    }

    QHash<QString, QString> taken;   // file -> the job that writes it
    for (Job &job : planned) {
        job.output = expandName(o.output, model, job);
        // Paths are made absolute and cleaned, so "out/a.svg" and "./out/a.svg" collide.
        const QString file = QDir::cleanPath(QFileInfo(job.output).absoluteFilePath());
        // The first clash stops planning with 2 and leaves jobs unchanged. jobs is written only
        // when every file is distinct.
        if (taken.contains(file))
            return Failure{tr("%1 and %2 would both be written to %3: put {height}, {size} or {preset} "
                              "into the file name")
                               .arg(taken.value(file), job.label, job.output),
                           2};
        taken.insert(file, job.label);
    }
    *jobs = planned;
    return std::nullopt;
}

Progress::Progress(int total) : total(total), terminal(isatty(fileno(stderr)) != 0) {}

void Progress::message(const QString &text)
{
    if (barShown) {
        // The bar line is erased before a message is printed, so the text does not run into it.
        std::fputs("\r\033[K", stderr);
        barShown = false;
    }
    printError(text);
}

void Progress::step(int done, const QString &file, bool ok)
{
    // With no total there is nothing to show, and the division below cannot divide by zero.
    if (total <= 0)
        return;
    if (!terminal) {
        if (ok)
            printError(tr("[%1/%2] wrote %3").arg(done).arg(total).arg(file));
        else
            printError(tr("[%1/%2] failed: %3").arg(done).arg(total).arg(file));
        return;
    }
    constexpr int width = 30;
    // For example, 7 of 20 done gives 7*30/20 = 10 '#' and 20 '-'.
    const int filled = done * width / total;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(width - filled, QLatin1Char('-'));
    std::fprintf(stderr, "\r\033[K[%s] %d/%d %s", bar.toLatin1().constData(), done, total,
                 QFileInfo(file).fileName().toLocal8Bit().constData());
    std::fflush(stderr);
    barShown = true;
}

void Progress::finish(int written, int failed)
{
    if (total <= 0)
        return;
    if (barShown) {
        // The newline ends the bar's line. A summary is printed only when something failed.
        std::fputs("\n", stderr);
        barShown = false;
    }
    if (failed)
        printError(tr("%1 written, %2 failed").arg(written).arg(failed));
}

} // namespace commandline
