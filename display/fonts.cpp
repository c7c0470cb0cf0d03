#include "display/fonts.h"


void InstallFontSubstitutions() {
    // Liberation Sans and Mono have the metrics of Arial and Courier New. The
    // bold "System" face is a sans serif of Arial's proportions.
    struct Map {
        const char* name;
        const char* substitute;
    };
    for (const Map& m : {Map{"Arial", "Liberation Sans"}, Map{"Courier New", "Liberation Mono"},
                         Map{"System", "Liberation Sans"}}) {
        // A substitute serves only where the family itself is missing; asking
        // the font database first would load every family at start-up.
        QFont::insertSubstitution(m.name, m.substitute);
    }
}

QFont DesignFont(const QString& family, int pixelHeight, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleHint(family == "Courier New" ? QFont::TypeWriter : QFont::SansSerif);
    return f;
}
