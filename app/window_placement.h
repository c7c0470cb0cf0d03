#pragma once
// Where a window of its own first shows: beside the main window, so that both
// can be seen.
class QWidget;

// Moves `window` next to `mainWindow`: to its right, else to its left, below
// or above, whichever fits on the screen first; where none fits, on the
// right as far as the screen allows.
void PlaceBeside(QWidget& window, const QWidget& mainWindow);
