#pragma once
// MeInfoClick: the info box, a message box without icon under the
// application's title with one OK button.
class QWidget;
void ShowInfo(QWidget* parent);
