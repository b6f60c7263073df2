// Orvanta: one page picture of the print dialog's grid, with its check box and mark list.
#include "print/printpreviewpage.h"

#include "print/pagemark.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PrintPreviewPage::PrintPreviewPage(QWidget *parent, QGraphicsScene *scene, const PageGrid &grid, int column, int row)
    : QWidget(parent), scene(scene), grid(grid), source(grid.window(column, row)), col(column), rowIndex(row)
{
    const QSizeF tile = grid.tileSize();
    const QSizeF picture = grid.paperPictureSize();
    const QSize areaSize = grid.areaSize();
    resize(int(tile.width()), int(tile.height()));
    // The paper picture and the scene area are centred in the integer tile size that
    // PrintPagesSelect places the tile with. With a 120 px tile and a 100 px paper picture, the
    // paper starts at x 10.
    paper = QRectF((int(tile.width()) - picture.width()) / 2, (int(tile.height()) - picture.height()) / 2,
                   picture.width(), picture.height());
    area = QRect((int(tile.width()) - areaSize.width()) / 2, (int(tile.height()) - areaSize.height()) / 2,
                 areaSize.width(), areaSize.height());

    check = new QCheckBox(this);
    check->setObjectName(QStringLiteral("check"));
    check->adjustSize();
    check->move(0, 0);
    // Every page starts checked, so a freshly built grid prints all pages.
    check->setChecked(true);
    // The filter sees the check box's mouse and key events before the box acts on them, so
    // clickModifiers holds the modifiers of the input that toggles it.
    check->installEventFilter(this);
    connect(check, &QCheckBox::stateChanged, this, &PrintPreviewPage::on_check_stateChanged);

    pageMark = new PageMark(this);
    pageMark->setPageGeometry(area, grid.pageSize());
    pageMark->setMarkActivePos(column, row);
    // The mark starts where SheetPrinter::markPlace puts this sheet's mark list, the same place
    // SheetPrinter::allSheets uses.
    pageMark->setStartCentre(SheetPrinter::markPlace(scene, grid, column, row));
}

bool PrintPreviewPage::isChecked() const
{
    return check->checkState() == Qt::Checked;
}

Sheet PrintPreviewPage::sheet() const
{
    // The sheet takes the mark's state at the moment of the call, so moving or hiding a mark
    // changes what prints.
    return Sheet{col, rowIndex, pageMark->isMarkShown(), pageMark->centreMm()};
}

void PrintPreviewPage::renderPage(QPainter *painter) const
{
    SheetPrinter::renderSheet(painter, scene, grid, sheet());
}

bool PrintPreviewPage::eventFilter(QObject *watched, QEvent *event)
{
    // The check box toggles on release: remember whether Shift was held for that click.
    if (watched == check) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Only the modifiers are kept. The event goes on to the base filter, so the check box
            // still reacts.
            clickModifiers = static_cast<QInputEvent *>(event)->modifiers();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PrintPreviewPage::on_check_stateChanged(int state)
{
    const bool shift = clickModifiers & Qt::ShiftModifier;
    // The modifiers are cleared after each change, so a later change made from code is not taken
    // for a Shift-click.
    clickModifiers = Qt::NoModifier;
    // A state set from outside (Shift-click on another page, "All") is not passed on again.
    if (shift && !settingCheck && updatesEnabled())
        emit checkChanged(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    // This is emitted for every change, including those made through setPageChecked, so the
    // dialog's All/Selected choice follows.
    emit checkToggled();
}

void PrintPreviewPage::setPageChecked(Qt::CheckState state)
{
    // Both settingCheck and the disabled updates mark the change as coming from outside. Either
    // one stops on_check_stateChanged from sending it to every page again.
    settingCheck = true;
    setUpdatesEnabled(false);
    check->setCheckState(state);
    setUpdatesEnabled(true);
    settingCheck = false;
}

void PrintPreviewPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.drawRect(paper);
    if (scene && !area.isEmpty())
        scene->render(&painter, QRectF(area), source, Qt::KeepAspectRatio);
}
