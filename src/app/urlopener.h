// Orvanta: hands URLs (help pages) to the desktop, with a seam for tests.
#pragma once

#include <QUrl>
#include <functional>

namespace urlopener {

using Handler = std::function<bool(const QUrl &)>;

// Replaces the way URLs are opened (tests record them instead); an empty handler
// restores the desktop's default handler.
void setHandler(Handler handler);
// Opens url with the desktop's default handler, or with the handler set above. Returns false
// when the desktop has nothing to hand it to. Where the desktop's launcher runs as a program
// of its own (xdg-open), it may find only afterwards that nothing can show url: failedLater,
// when given, is then called once, from the event loop.
bool open(const QUrl &url, const std::function<void()> &failedLater = {});

} // namespace urlopener
