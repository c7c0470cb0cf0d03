#include "editors/typed_text.h"

#include "machine/cp1252.h"
#include "machine/texts.h"

namespace zk {

void EditTypedText(Host& host, GridId grid, CellEditor& editor, bool freeText, std::string_view utf8,
                   const std::function<void(const std::string&)>& setEditText) {
    std::string text;
    bool complete = Utf8ToCp1252(utf8, text, freeText ? '\0' : '?');
    if (freeText) {
        // A one-line text holds no control characters (a pasted line break, a
        // tab), nor the five bytes Windows-1252 leaves undefined, which arrive
        // as the C1 controls of the same number and would stand invisible.
        const auto isControl = [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 ||
                   b == 0x9D;
        };
        if (std::erase_if(text, isControl) > 0) complete = false;
    }
    if (!complete && freeText) host.message(text::BadInput);
    editor.text = text;
    setEditText(text);
    if (complete || !freeText) return;
    // The editor still shows the refused character: it is rewritten with the
    // remaining text (or with what the edit rule made of it), fully selected.
    editor.Rewrite(editor.text);
    host.editorChanged(grid);
}

}  // namespace zk
