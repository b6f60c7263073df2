// Orvanta: message boxes wide enough for their titles.
#pragma once

class QMessageBox;

namespace messageboxtitles {

// Width a box needs so that a window manager's title bar shows its whole title: the title in
// a bold font a fifth larger than the box's, plus room for the bar's icon and buttons.
int titleRoom(const QMessageBox &box);

// From now on every message box of the application is made at least titleRoom wide when it
// is shown (a message box sizes itself to its text, and a short text under a longer title
// gets the title cut: "Ошибоч… размеры"). Installing twice does nothing more.
void install();

} // namespace messageboxtitles
