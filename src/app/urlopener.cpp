// Orvanta: hands URLs (help pages) to the desktop, with a seam for tests.
#include "app/urlopener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace urlopener {
namespace {
Handler &handler()
{
    static Handler current;
    return current;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
// xdg-open reports what went wrong only by its exit code (3: no program for the file, 4: the
// program failed, 2: no such file), and it does so at once. When it started a browser it may
// wait for it and end much later with whatever code the browser had: that is no failure.
constexpr qint64 launcherAnswersWithinMs = 10000;

bool openWithXdgOpen(const QString &launcher, const QUrl &url, const std::function<void()> &failedLater)
{
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto clock = std::make_shared<QElapsedTimer>();
    auto done = std::make_shared<bool>(false);
    const auto finish = [process, clock, done, failedLater](bool failed) {
        if (*done)
            return;
        *done = true;
        if (failed && clock->elapsed() < launcherAnswersWithinMs && failedLater)
            failedLater();
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
        finish(status != QProcess::NormalExit || code != 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(true);
    });
    clock->start();
    process->start(launcher, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    return true;
}
#endif
} // namespace

void setHandler(Handler h)
{
    handler() = std::move(h);
}

bool open(const QUrl &url, const std::function<void()> &failedLater)
{
    if (handler())
        return handler()(url);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!launcher.isEmpty())
        return openWithXdgOpen(launcher, url, failedLater);
#else
    Q_UNUSED(failedLater);
#endif
    return QDesktopServices::openUrl(url);
}

} // namespace urlopener
