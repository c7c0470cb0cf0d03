#pragma once
// The microprogram as text (.mpt): one line per store row that differs from a
// cleared row, "AA COMMENT TRANSFERS -> FA", with the comment padded to its 12
// characters and the gates as register transfers (machine/register_transfers.h);
// lines starting with ";" are comments. The file is UTF-8 with LF; comments
// are converted from and to the store's Windows-1252.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "machine/machine_state.h"
#include "machine/shown_text.h"

namespace zk {

using StoreRows = std::array<MpsRow, 256>;

// The rows of a cleared store: no gates, no comment, row r followed by r + 1.
StoreRows ClearedStoreRows();

// The file's bytes. A comment is written without its control characters and
// cut to 12 characters, as the listing writes it.
std::string MptBytes(const StoreRows& rows);

// Where a text stops being a microprogram, and why (a message of the
// interface, machine/transfer_texts.h); line and column count from 1, the
// column in characters.
struct MptError {
    int line = 1;
    int column = 1;
    ShownText message;
    bool operator==(const MptError&) const = default;
};

// The rows a text holds, every row not listed cleared; or the first error,
// and then rows that mean nothing.
// A CR before an LF and a byte-order mark at the start are taken too; a
// comment loses the blanks at its end.
struct MptRead {
    StoreRows rows;
    std::optional<MptError> error;
};
MptRead ReadMpt(std::string_view bytes);

// The first error of every line that has one, in the order of the lines; a
// row listed twice is an error of the later line.
std::vector<MptError> MptErrors(std::string_view bytes);

// A file whose text is no microprogram: "Error in file" with the path, and
// as its reason the line, the column and the message (in UTF-8).
class MptFileError : public FileError {
public:
    MptFileError(std::string path, MptError error);
    const MptError& Error() const { return error_; }

private:
    MptError error_;
};

}  // namespace zk
