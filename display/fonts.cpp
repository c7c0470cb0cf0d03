#include "display/fonts.h"


void InstallFontSubstitutions() {
    // Liberation Sans and Mono have the metrics of Arial and Courier New.
    struct Map {
        const char* name;
        const char* substitute;
    };
    for (const Map& m : {Map{"Arial", "Liberation Sans"}, Map{"Courier New", "Liberation Mono"}}) {
        // A substitute serves only where the family itself is missing; asking
        // the font database first would load every family at start-up.
        QFont::insertSubstitution(m.name, m.substitute);
    }
}

QFont DesignFont(const QString& family, int pixelHeight, bool bold) {
    // The bold "System" face is a sans serif of Arial's proportions, and is
    // named Arial: a saved SVG picture names its fonts, and no viewer knows a
    // font called "System".
    QFont f(family == QStringLiteral("System") ? QStringLiteral("Arial") : family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleHint(family == "Courier New" ? QFont::TypeWriter : QFont::SansSerif);
    return f;
}
