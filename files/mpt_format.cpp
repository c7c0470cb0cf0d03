// The microprogram as text (.mpt): a pair of pure functions, store rows to
// bytes and bytes to store rows or the first error.
#include "files/mpt_format.h"

#include <vector>

#include "files/listing_text.h"
#include "machine/cp1252.h"
#include "machine/hex.h"
#include "machine/register_transfers.h"
#include "machine/utf8.h"
#include "machine/transfer_texts.h"

namespace zk {

namespace {

constexpr int Rows = 256;
constexpr std::size_t CommentWidth = MpsRow::MaxComment;
// Columns (from 0) of a row line: the address, a blank, the comment, a blank,
// then the transfers.
constexpr std::size_t CommentStart = 3;
constexpr std::size_t TransfersStart = CommentStart + CommentWidth + 1;

std::uint8_t ClearedFa(int row) { return static_cast<std::uint8_t>((row + 1) & 0xFF); }

bool IsCleared(const MpsRow& row, int r) {
    return row.Gates == 0 && row.Comment.empty() && row.FaValue() == ClearedFa(r);
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A line's characters as Windows-1252 bytes, one a character, or the column
// of the first character that is not UTF-8, a control character (a tab is
// a blank to the transfers) or outside Windows-1252.
struct LineText {
    std::string text;
    std::optional<MptError> error;
};

LineText DecodeLine(std::string_view line, int number, bool comment) {
    LineText out;
    std::string one;
    std::size_t i = 0;
    int column = 1;
    const auto fail = [&](const char* message) {
        out.error = MptError{number, column, message};
        return out;
    };
    while (i < line.size()) {
        char32_t c = 0;
        const std::size_t length = Utf8SequenceAt(line, i, c);
        if (length == 0) return fail(text::MptNotUtf8);
        if (!comment) {
            if ((c < 0x20 && c != '\t') || c == 0x7F) return fail(text::MptControl);
            if (!Utf8ToCp1252(line.substr(i, length), one)) return fail(text::MptNotCp1252);
            out.text += one;
        }
        i += length;
        ++column;
    }
    return out;
}

// One row line, already in Windows-1252; its address and row, or the error.
struct RowLine {
    int address = 0;
    MpsRow row;
    std::optional<MptError> error;
};

RowLine ReadRowLine(const std::string& s, int number) {
    RowLine out;
    const auto fail = [&](std::size_t index, const char* message, std::vector<std::string> pieces = {}) {
        out.error = MptError{number, static_cast<int>(index) + 1, {message, std::move(pieces)}};
        return out;
    };
    for (std::size_t i = 0; i < 2; ++i)
        if (i >= s.size() || !IsHexDigit(s[i])) return fail(i, text::MptAddress);
    out.address = HexToByte(s.substr(0, 2));
    if (s.size() <= 2 || s[2] != ' ') return fail(2, text::MptBlank);
    if (s.size() < TransfersStart) return fail(s.size(), text::MptComment);
    if (s[TransfersStart - 1] != ' ') return fail(TransfersStart - 1, text::MptComment);
    for (std::size_t i = CommentStart; i < CommentStart + CommentWidth; ++i)
        if (s[i] == '\t') return fail(i, text::MptControl);

    // From the end: the follow-up address, blanks, "->", the transfers.
    std::size_t end = s.size();
    while (end > TransfersStart && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
    if (end < TransfersStart + 2) return fail(end, text::MptFa);
    for (std::size_t i = end - 2; i < end; ++i)
        if (!IsHexDigit(s[i])) return fail(i, text::MptFa);
    std::size_t arrow = end - 2;
    while (arrow > TransfersStart && (s[arrow - 1] == ' ' || s[arrow - 1] == '\t')) --arrow;
    if (arrow < TransfersStart + 2 || s.compare(arrow - 2, 2, "->") != 0) return fail(end - 2, text::MptArrow);
    const std::string_view transfers = std::string_view(s).substr(TransfersStart, arrow - 2 - TransfersStart);
    const TransferParse gates = ParseTransfers(transfers);
    if (gates.error) {
        out.error = MptError{number, static_cast<int>(TransfersStart) + gates.error->column, gates.error->message};
        return out;
    }
    out.row.Gates = gates.gates;
    std::string_view comment = std::string_view(s).substr(CommentStart, CommentWidth);
    while (!comment.empty() && comment.back() == ' ') comment.remove_suffix(1);
    out.row.Comment = std::string(comment);
    out.row.SetFa(ByteToHex(HexToByte(s.substr(end - 2, 2))));
    return out;
}

}  // namespace

StoreRows ClearedStoreRows() {
    StoreRows rows;
    for (int r = 0; r < Rows; ++r) rows[r].SetFa(ByteToHex(ClearedFa(r)));
    return rows;
}

std::string MptBytes(const StoreRows& rows) {
    std::string out =
        "; Zelkotra-Mikroprogramm als Text: Adresse, Befehl (12 Zeichen), Tore als Transfers -> Folgeadresse\n";
    for (int r = 0; r < Rows; ++r) {
        const MpsRow& row = rows[r];
        if (IsCleared(row, r)) continue;
        std::string line = ByteToHex(r) + ' ';
        AppendLeft(line, WithoutControls(std::string_view(row.Comment).substr(0, CommentWidth)), CommentWidth);
        line += ' ';
        const std::string transfers = TransferText(row.Gates);
        if (!transfers.empty()) line += transfers + ' ';
        line += "-> " + ByteToHex(row.FaValue());
        out += Cp1252ToUtf8(line) + '\n';
    }
    return out;
}

namespace {

// Reads every line; each error goes to errors when it is given, else the
// first one ends the read.
MptRead ReadLines(std::string_view bytes, std::vector<MptError>* errors) {
    MptRead out{ClearedStoreRows(), std::nullopt};
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::array<int, Rows> listedIn{};  // the line that listed a row, 0 for none
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        const bool comment = first == std::string_view::npos || line[first] == ';';
        const LineText decoded = DecodeLine(line, number, comment);
        RowLine row;
        if (decoded.error)
            row.error = decoded.error;
        else if (comment)
            continue;
        else
            row = ReadRowLine(decoded.text, number);
        if (!row.error && listedIn[row.address])
            row.error = MptError{number, 1, {text::MptRowTwice, {ByteToHex(row.address)}}};
        if (row.error) {
            if (!errors) return {out.rows, row.error};
            errors->push_back(*row.error);
            continue;
        }
        listedIn[row.address] = number;
        out.rows[row.address] = std::move(row.row);
    }
    return out;
}

}  // namespace

MptRead ReadMpt(std::string_view bytes) { return ReadLines(bytes, nullptr); }

std::vector<MptError> MptErrors(std::string_view bytes) {
    std::vector<MptError> errors;
    ReadLines(bytes, &errors);
    return errors;
}

}  // namespace zk
