#include "app/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

void PlaceBeside(QWidget& window, const QWidget& mainWindow) {
    QPoint at = mainWindow.frameGeometry().topRight() + QPoint(8, 0);
    if (const QScreen* screen = mainWindow.screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() - window.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - window.height())));
    }
    window.move(at);
}
