// Editing the microprogram store grid: the rule of each column at every change
// of the edited text, toggling gates by double-click and right-click, and the
// grid's focus (entering selects automatic gate control, leaving normalises
// every follow-up address).
#include "editors/store_editor.h"
#include "editors/typed_text.h"
#include "machine/hex.h"
#include "machine/hex_input.h"
#include "machine/texts.h"

namespace zk {

void StoreEditor::GrMpsSetEditText(int col, int row, const std::string& text) {
    // The header row and the address column are fixed and cannot be edited.
    if (!MpsGridModel::IsBodyCell(col, row)) return;
    // The text reported is that of the current cell, and is already its text.
    GrMpsSelectCell(col, row);
    TakeEditPoint({EditPlace::StoreCell, col, row});
    GrMps.Editor.text = text;
    GrMps.Editor.selStart = static_cast<int>(text.size());  // the caret after typing
    GrMps.Editor.selLength = 0;
    const int a = row - 1;

    if (col == MpsGridModel::CommentCol) {
        // Comments do not change MpsModified.
        if (static_cast<int>(text.size()) > MpsGridModel::MaxComment) {
            host_.message(text::CommentTooLong);
            machine_.SetMpsComment(a, text.substr(0, MpsGridModel::MaxComment));
        } else {
            machine_.ChangeMpsRow(a).Comment = text;
            host_.cellChanged(GridId::Mps, col, row);
        }
        return;
    }

    if (col == MpsGridModel::FaCol) {
        // Follow-up addresses do not change MpsModified either.
        // Decision: the cell never holds more than two characters; a third one
        // typed is refused as invalid input and removed.
        std::string replacement;
        if (CheckHexCellInput(host_, text, replacement)) {
            machine_.SetMpsFa(a, replacement);
        } else {
            machine_.ChangeMpsRow(a).SetFa(text);
            host_.cellChanged(GridId::Mps, col, row);
        }
        return;
    }

    // A gate column: gate j of store row a. Every set and clear goes through
    // SetMpsGate, so the cell ends showing the mark or nothing, whatever was
    // typed, and the store counts as modified.
    const int j = col - MpsGridModel::FirstGateCol;
    const bool wasSet = machine_.MpsGate(j, a);
    if (!wasSet && text == " " && GateMarkErased)
        machine_.SetMpsGate(j, a, false);  // a blank right after erasing a mark does not mark again
    else
        machine_.SetMpsGate(j, a, !text.empty());
    GateMarkErased = wasSet && text.empty();
    if (!text.empty()) {
        if (IsBadGateMark(host_, text))
            machine_.SetMpsGate(j, a, false);
        else if (machine_.MpsGate(j, a) && gates_.CheckGateConflict(j, a))
            machine_.SetMpsGate(j, a, false);
    }
}

void StoreEditor::EditCellUtf8(int col, int row, std::string_view utf8) {
    EditTypedText(host_, GridId::Mps, GrMps.Editor, col == MpsGridModel::CommentCol, utf8,
                  [&](const std::string& text) { GrMpsSetEditText(col, row, text); });
}

void StoreEditor::GrMpsDblClick() {
    const GridCursor c = GrMps.Current;
    if (!MpsGridModel::IsBodyRow(c.row) || !MpsGridModel::IsGateCol(c.col)) return;
    const int j = c.col - MpsGridModel::FirstGateCol;
    const int a = c.row - 1;
    // A toggle is a point of its own; the rule below belongs to it.
    EndEdit();
    TakeEditPoint({EditPlace::StoreCell, c.col, c.row});
    machine_.SetMpsGate(j, a, !machine_.MpsGate(j, a));
    // The new mark goes through the gate-column rule: a newly set gate is
    // checked for conflicts; GateMarkErased ends false.
    GrMpsSetEditText(c.col, c.row, MpsCellText(c.col, c.row));
    EndEdit();
}

void StoreEditor::GrMpsMouseDown(bool rightButton, int col, int row) {
    if (!rightButton || !MpsGridModel::IsBodyCell(col, row)) return;
    // The grid selects column first, then row; only the final cell is modelled.
    GrMpsSelectCell(col, row);
    GrMpsDblClick();
}

void StoreEditor::GrMpsEnter() {
    EndEdit();
    MpsGridFocused = true;
    if (GrMps.Current.row < 1 || GrMps.Current.col < 1)
        GrMpsSelectCell(MpsGridModel::CommentCol, 1);
    run_.SelectRaTor(0);  // automatic gate control
}

void StoreEditor::GateControlChanging(bool automatic) {
    // The RAM grid turns its permanent editor on again when it is entered; the
    // store grid never does.
    if (automatic && GrMps.Editor.alwaysShown) {
        GrMps.Editor.alwaysShown = false;
        host_.editorChanged(GridId::Mps);
    }
}

void StoreEditor::GateControlApplied(bool automatic) {
    if (automatic)
        GrMpsSelectCell(MpsGridModel::CommentCol, 1);
    else
        GrMpsSelectCell(-1, -1);
}

void StoreEditor::GrMpsExit() {
    // From now on the editor opens only on demand; the store grid never shows
    // it permanently again.
    if (GrMps.Editor.alwaysShown) {
        GrMps.Editor.alwaysShown = false;
        host_.editorChanged(GridId::Mps);
    }
    EndEdit();
    for (int r = 1; r <= 256; ++r) {
        const std::string& fa = machine_.Mps[r - 1].Fa();
        const std::string normal = fa.empty() ? (r <= 255 ? ByteToHex(r) : "00") : NormalizeHex(fa);
        if (normal != fa) machine_.SetMpsFa(r - 1, normal);
    }
    MpsGridFocused = false;
}

}  // namespace zk
