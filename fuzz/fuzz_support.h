#pragma once
// Shared by the fuzz targets: the input as bytes in memory, in one piece or
// in small pieces, and a check that stops the run with a message. The readers
// are pure functions: nothing touches the disk, and no core is needed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_source.h"
#include "files/text_lines.h"

namespace zk::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The bytes handed out in pieces of the given size: a reader must read the
// same whatever the pieces, as a file arrives in chunks of the system's choice.
class Pieces : public ByteSource {
public:
    Pieces(std::string_view bytes, std::size_t piece) : ByteSource("pieces"), bytes_(bytes), piece_(piece) {}

protected:
    std::string_view Fill() override {
        const std::string_view next = bytes_.substr(0, piece_);
        bytes_.remove_prefix(next.size());
        return next;
    }

private:
    std::string_view bytes_;
    std::size_t piece_;
};

// A piece size of 1, 2, 4, ... 4096 bytes taken from the input itself, so
// that the fuzzer can steer it.
inline std::size_t PieceSize(std::string_view bytes) {
    return bytes.empty() ? 1 : std::size_t{1} << (static_cast<unsigned char>(bytes.back()) % 13);
}

// The lines a reader sees, for comparing two ways of handing out the same bytes.
inline std::vector<std::string> AllLines(ByteSource& source) {
    TextLineReader reader(source);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

// The line reader must see the same lines whatever pieces the bytes come in.
inline bool SameLinesInPieces(std::string_view input) {
    MemoryBytes whole(input);
    Pieces pieces(input, PieceSize(input));
    return AllLines(whole) == AllLines(pieces);
}

inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace zk::fuzz
