#pragma once
// The window's fonts by the names of its design. "Courier New" and "Arial" are
// mapped to metric-compatible fonts where they are missing, so the texts
// measure as designed; "System" is drawn as Arial.
#include <QFont>
#include <QString>

void InstallFontSubstitutions();

// A font of the given family and pixel height.
QFont DesignFont(const QString& family, int pixelHeight, bool bold);
