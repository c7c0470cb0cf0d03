/*
 * Finds a Windows-1252 text in the translation table by its UTF-8 form and converts the
 * translation back; the first match wins.
 */
#include "runner/english_texts.h"

#include "core_texts_en.h"
#include "machine/cp1252.h"

namespace zk::runner {

std::string EnglishText(const char* cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    for (const TranslatedText& t : EnglishCoreTexts) {
        if (t.source != utf8) continue;
        std::string out;
        Utf8ToCp1252(t.translation, out, '?');
        return out;
    }
    return cp1252;
}

}  // namespace zk::runner
