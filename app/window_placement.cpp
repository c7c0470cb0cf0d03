/*
 * Tries four places around the main window in a fixed order and takes the first that lies wholly
 * within the screen's available area; failing that, the right-hand place is pushed back into it.
 */
#include "app/window_placement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

constexpr int Gap = 8;

QRect KeptOn(QRect r, const QRect& room) {
    // The outer max wins for a window wider than the room, keeping its left edge visible. With
    // room 0 to 1919 and width 400, left is at most 1520.
    r.moveLeft(std::max(room.left(), std::min(r.left(), room.right() - r.width() + 1)));
    r.moveTop(std::max(room.top(), std::min(r.top(), room.bottom() - r.height() + 1)));
    return r;
}

}  // namespace

void PlaceBeside(QWidget& window, const QWidget& mainWindow) {
    const QRect main = mainWindow.frameGeometry();
    const QSize size = window.frameGeometry().size();
    // QRect's right and bottom are the last pixels inside, hence the + 1.
    const std::array<QPoint, 4> places = {
        QPoint(main.right() + 1 + Gap, main.top()),
        QPoint(main.left() - Gap - size.width(), main.top()),
        QPoint(main.left(), main.bottom() + 1 + Gap),
        QPoint(main.left(), main.top() - Gap - size.height()),
    };
    const QScreen* screen = mainWindow.screen();
    if (!screen) {
        window.move(places[0]);
        return;
    }
    const QRect room = screen->availableGeometry();
    for (const QPoint& at : places) {
        if (room.contains(QRect(at, size))) {
            window.move(at);
            return;
        }
    }
    // On the right, over the RAM grid's side rather than the menu bar or the
    // store grid's rows.
    window.move(KeptOn(QRect(places[0], size), room).topLeft());
}
