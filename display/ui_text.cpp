#include "display/ui_text.h"

#include <QCoreApplication>
#include <string>
#include <vector>

#include "machine/cp1252.h"

namespace {

QString Translated(const std::string& cp1252) {
    return QCoreApplication::translate(CoreContext, zk::Cp1252ToUtf8(cp1252).c_str());
}

}  // namespace

QString CoreText(const zk::ShownText& text) {
    if (text.pieces.empty()) return Translated(text.templ);
    std::vector<std::string> pieces;
    for (const std::string& piece : text.pieces) pieces.push_back(zk::Cp1252ToUtf8(piece));
    // The template's "%n" are ASCII, so the UTF-8 translation is filled as it is.
    return QString::fromStdString(zk::FillText(Translated(text.templ).toStdString(), pieces));
}

zk::TemplateTranslator CoreTemplates() {
    // Through the translation installed, back into the core's bytes.
    return [](const char* templ) {
        std::string bytes;
        zk::Utf8ToCp1252(Translated(templ).toStdString(), bytes, '?');
        return bytes;
    };
}

QString WindowText(const char* german) { return QCoreApplication::translate(WindowContext, german); }
