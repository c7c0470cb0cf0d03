#pragma once
// The RAM formats as pure functions: the RAM's bytes to the bytes of a data
// listing (.rad), an assembler listing (.ras) or a byte image (.ram, .erm)
// and back. The file commands apply what these functions give to the RAM
// and its grid.
#include <array>
#include <bitset>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_source.h"

namespace zk {

using RamBytes = std::array<std::uint8_t, 256>;

// What a listing gave: a RAM cleared first, then the cells of the rows read,
// which `written` marks; and the error that ended the read, if one did (the
// rows before it stand).
struct RamRead {
    RamBytes ram{};
    std::bitset<256> written;
    std::exception_ptr error;
};

// ---- The listings: a header naming the file and the view, a column header,
// then the rows: the data view's 16 lines of 16 bytes (the line of row r holds
// the addresses r, 10+r, ..., F0+r), or the assembler view's lines of two
// bytes and the "Befehl" text, up to the last pair that is not 00 00. ----
std::vector<std::string> RadLines(const RamBytes& ram, std::string_view fileName);
// befehl: the assembler view's text of each pair of bytes, row 1 first.
std::vector<std::string> RasLines(const RamBytes& ram, const std::vector<std::string>& befehl,
                                  std::string_view fileName);
// One row line of the assembler listing, "%-3s %2s %2s %s".
std::string RasRowLine(std::string_view label, std::string_view op, std::string_view nn, std::string_view text);
// Fields that are no hex number read as 00; lines after the view's last row
// are not read.
RamRead ReadRamListing(ByteSource& source, bool asmView);

// ---- The byte images: the first 32 bytes (.ram) or all 256 (.erm). ----
std::string RamImageBytes(const RamBytes& ram, bool shortImage);
// Bytes the file does not hold read as 00; a read error is thrown.
RamBytes ReadRamImage(ByteSource& source);

// ---- By the file's name: .ras, .ram, .erm; .rad, any other extension or
// none a data listing. ----
enum class RamFormat { DataListing, AsmListing, ShortImage, FullImage };
RamFormat RamFormatOf(std::string_view path);
// The RAM a file gives when loaded into a cleared RAM; its error thrown.
RamBytes ReadRamFile(ByteSource& source, RamFormat format);

}  // namespace zk
