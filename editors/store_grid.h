#pragma once
// The microprogram store as its grid holds it: per row the address label, the
// comment, the follow-up address text and the gate marks. Grid row r + 1 shows
// store row r; grid row 0 is the header. The gate sets themselves are
// Simulator::MpsGates.
#include <array>
#include <cstdint>
#include <string>

#include "editors/cell_editor.h"
#include "machine/hex.h"

namespace zk {

struct MpsGridModel {
    static constexpr int ColCount = 19;   // AD, Befehl, 0..F, FA
    static constexpr int RowCount = 257;  // header and 256 rows
    static constexpr int FaCol = 18;
    static constexpr int CommentCol = 1;
    static constexpr int MaxComment = 12;

    std::array<std::string, 256> Label;
    std::array<std::string, 256> Comment;
    std::array<std::string, 256> Fa;                  // as entered: "", one or two digits
    std::array<std::uint8_t, 256> FaValue{};          // HexToByte(Fa), kept for the sequencer
    std::array<std::array<char, 16>, 256> Mark{};     // '\0': empty cell
    GridCursor Current{1, 1};
    CellEditor Editor;

    void SetFa(int row, const std::string& text) {
        Fa[row] = text;
        FaValue[row] = static_cast<std::uint8_t>(HexToByte(text) & 0xFF);
    }
};

}  // namespace zk
