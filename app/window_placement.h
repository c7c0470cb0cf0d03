#pragma once
// Where a window of its own first appears: beside the main window, so that
// both can be seen, and on the screen.
class QWidget;

void PlaceBeside(QWidget& window, const QWidget& mainWindow);
