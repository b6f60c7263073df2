// Test helpers: drive modal dialogs and message boxes from a timer, never wait for a person.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

namespace testsupport {

// Polls every 10 ms for the active modal widget and hands it to action once,
// so a test can answer a dialog that a call below is about to exec().
void onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 5000);

// Clicks the standard button of the next message box and records its title and text.
struct MessageBoxSeen
{
    QString title;
    QString text;
    QStringList buttons;
    bool seen = false;
};
std::shared_ptr<MessageBoxSeen> answerNextMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok);

} // namespace testsupport
