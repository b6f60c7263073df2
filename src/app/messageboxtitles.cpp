// Orvanta: message boxes and small dialogs wide enough for their titles.
#include "app/messageboxtitles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace messageboxtitles {
namespace {

// Title bars use their own, often bold and larger font, and carry an icon and two or three
// buttons: room the box's own sizing (title width + 50 px) does not leave.
constexpr int titleBarControls = 150;
const char *const spacerProperty = "orvantaTitleSpacer";

class TitleFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show reaches the filter before the box's own show handler fixes its size from its layout.
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                widen(box);
            else if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow())
                widen(dialog);
        }
        return false;
    }

private:
    static void widen(QDialog *dialog)
    {
        const int room = qMin(titleRoom(*dialog), dialog->maximumWidth());
        if (dialog->minimumWidth() < room)
            dialog->setMinimumWidth(room);
        if (dialog->width() < room)
            dialog->resize(room, dialog->height());
    }

    static void widen(QMessageBox *box)
    {
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        if (!grid)
            return;
        const int room = titleRoom(*box);
        auto *spacer = static_cast<QSpacerItem *>(box->property(spacerProperty).value<void *>());
        if (spacer && grid->indexOf(spacer) >= 0) {
            spacer->changeSize(room, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        } else {
            spacer = new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
            box->setProperty(spacerProperty, QVariant::fromValue(static_cast<void *>(spacer)));
        }
        grid->invalidate();
    }
};

} // namespace

int titleRoom(const QWidget &window)
{
    QFont font = window.font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.2);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * 1.2));
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + titleBarControls;
}

void install()
{
    static QPointer<TitleFit> filter;   // dies with the application object
    if (filter || !qApp)
        return;
    filter = new TitleFit(qApp);
    qApp->installEventFilter(filter);
}

} // namespace messageboxtitles
