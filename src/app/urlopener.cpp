// Orvanta: hands URLs (help pages) to the desktop, with a seam for tests.
#include "app/urlopener.h"

#include <QDesktopServices>

namespace urlopener {
namespace {
Handler &handler()
{
    static Handler current;
    return current;
}
} // namespace

void setHandler(Handler h)
{
    handler() = std::move(h);
}

bool open(const QUrl &url)
{
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace urlopener
