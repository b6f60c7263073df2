// Orvanta: message boxes and small dialogs wide enough for their titles.
#pragma once

class QWidget;

namespace messageboxtitles {

// Width a window needs so that a window manager's title bar shows its whole title: the title
// in a bold font a fifth larger than the window's, plus room for the bar's icon and buttons.
int titleRoom(const QWidget &window);

// From now on every message box and dialog of the application is made at least titleRoom
// wide when it is shown (within its maximum width). A message box sizes itself to its text,
// and a short text under a longer title gets the title cut: "Ошибоч… размеры"; a name
// dialog is as narrow as its label. Installing twice does nothing more.
void install();

} // namespace messageboxtitles
