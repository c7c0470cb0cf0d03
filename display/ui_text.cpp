#include "display/ui_text.h"

#include <QCoreApplication>
#include <span>
#include <string>
#include <vector>

#include "machine/cp1252.h"
#include "machine/text_template.h"
#include "machine/texts.h"
#include "machine/transfer_texts.h"

namespace {

QString Translated(const std::string& utf8) {
    return QCoreApplication::translate(CoreContext, utf8.c_str());
}

}  // namespace

QString CoreText(std::string_view cp1252) {
    const std::string utf8 = zk::Cp1252ToUtf8(cp1252);
    const QString translated = Translated(utf8);
    if (translated != QString::fromStdString(utf8)) return translated;
    for (const auto templates : {std::span<const char* const>(zk::text::Templates),
                                 std::span<const char* const>(zk::text::TransferTemplates)}) {
        for (const char* templ : templates) {
            const auto pieces = zk::MatchText(templ, cp1252);
            if (!pieces) continue;
            std::vector<std::string> utf8Pieces;
            for (const std::string& piece : *pieces) utf8Pieces.push_back(zk::Cp1252ToUtf8(piece));
            // The template's "%n" are ASCII, so the core fills the UTF-8 translation.
            return QString::fromStdString(
                zk::FillText(Translated(zk::Cp1252ToUtf8(templ)).toStdString(), utf8Pieces));
        }
    }
    return translated;
}

QString WindowText(const char* german) { return QCoreApplication::translate(WindowContext, german); }
