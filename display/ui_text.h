#pragma once
// The window's texts in the language chosen. The core's texts (Windows-1252)
// and the window's own German texts are the source texts of Qt's translation
// system; with no translation installed, or none for a text, a text shows as
// it is, so the German window is exactly the core's.
#include <QString>

#include "machine/shown_text.h"

// The translation contexts: texts of the core, texts of the window.
inline constexpr char CoreContext[] = "Core";
inline constexpr char WindowContext[] = "Window";

// A text of the core: its template's translation with its pieces (gate
// digit, file names, number) filled in.
QString CoreText(const zk::ShownText& text);

// The core's templates in the language installed, as the core's line makers
// take them (machine/protocol_lines.h).
zk::TemplateTranslator CoreTemplates();

// A text of the window itself, German in UTF-8.
QString WindowText(const char* german);
