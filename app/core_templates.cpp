#include "app/core_templates.h"

#include <QCoreApplication>

#include "display/ui_text.h"
#include "machine/cp1252.h"

zk::TemplateTranslator CoreTemplates() {
    // Through the translation installed, back into the core's bytes.
    return [](const char* templ) {
        const QString text = QCoreApplication::translate(CoreContext, zk::Cp1252ToUtf8(templ).c_str());
        std::string bytes;
        zk::Utf8ToCp1252(text.toStdString(), bytes, '?');
        return bytes;
    };
}
