// Test helpers: drive modal dialogs and message boxes from a timer.
#include "support/modal.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <memory>

namespace testsupport {

void onNextModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    // The timer has no parent and deletes itself through deleteLater, whether it found a widget or
    // gave up.
    auto *timer = new QTimer;
    // Shared so that every copy of the lambda reads the same clock started here.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    // The slot runs only from an event loop, so it first fires inside the exec() that the caller
    // starts right after arming it.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action, timeoutMs]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

std::shared_ptr<MessageBoxSeen> answerNextMessageBox(QMessageBox::StandardButton button)
{
    auto seen = std::make_shared<MessageBoxSeen>();
    onNextModal([seen, button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // A modal that is not a message box is rejected, and seen stays false so the test can
        // tell.
        if (!box) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            return;
        }
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        for (QAbstractButton *b : box->buttons())
            seen->buttons << b->text();
        QAbstractButton *b = box->button(button);
        // When the box lacks the asked button it is rejected, after its title, text and button
        // labels are recorded.
        if (b)
            b->click();
        else
            box->reject();
    });
    return seen;
}

} // namespace testsupport
