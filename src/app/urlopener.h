// Orvanta: hands URLs (help pages) to the desktop, with a seam for tests.
#pragma once

#include <QUrl>
#include <functional>

namespace urlopener {

using Handler = std::function<bool(const QUrl &)>;

// Replaces the way URLs are opened (tests record them instead); an empty handler
// restores the desktop's default handler.
void setHandler(Handler handler);
// Opens url with the desktop's default handler, or with the handler set above.
bool open(const QUrl &url);

} // namespace urlopener
