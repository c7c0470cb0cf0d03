#pragma once
// The microprogram formats as pure functions: the store as its files hold it
// (the rows and the labels of the grid's first column) to the bytes of a
// listing (.mpd) or a record file (.mps) and back. The text (.mpt) is
// files/mpt_format.h; the file commands apply what these functions give to
// the store and its grid.
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_source.h"
#include "files/mpt_format.h"

namespace zk {

struct StoreImage {
    StoreRows rows = ClearedStoreRows();
    std::array<std::string, 256> labels = HexLabels();  // a listing may name rows otherwise

    static std::array<std::string, 256> HexLabels();
    bool operator==(const StoreImage&) const = default;
};

// What a reader made of a file: the image, the number of rows from row 00 the
// file gave (the later rows are those of the image it started from), and the
// error that ended the read, if one did. A file that breaks off keeps the rows
// read before, as the store keeps them.
struct StoreRead {
    StoreImage image;
    int rows = 0;
    std::exception_ptr error;
};

// ---- The listing (.mpd): a header naming the file, a column header, one line
// per row up to the last that is not empty, with the gate marks the grid
// shows ('\0': none, written as "."). ----
using GateMarks = std::array<std::array<char, GateCount>, 256>;
std::vector<std::string> MpdLines(const StoreImage& image, const GateMarks& marks, std::string_view fileName);
std::string MpdBytes(const StoreImage& image, const GateMarks& marks, std::string_view fileName);
// Row lines after the column header replace the rows from 00, labels
// included; a line ending before a gate's column leaves that gate closed.
StoreRead ReadMpd(ByteSource& source, StoreImage image);

// ---- The record file (.mps): 256 records of 16 bytes: the gates (low byte
// first), the follow-up address, the comment's length and its bytes. ----
std::string MpsBytes(const StoreRows& rows);
// A file that runs short ends with "unexpected end of file"; labels stay.
StoreRead ReadMps(ByteSource& source, StoreImage image);

// ---- The text (.mpt) read whole: every row, labels back to hex numbers, or
// its MptFileError and no row. ----
StoreRead ReadMptFile(ByteSource& source, StoreImage image);

// ---- By the file's name: .mps records, .mpt text; .mpd, any other
// extension or none a listing. ----
enum class StoreFormat { Listing, Records, Text };
StoreFormat StoreFormatOf(std::string_view path);
StoreRead ReadStore(ByteSource& source, StoreFormat format, StoreImage image);

}  // namespace zk
