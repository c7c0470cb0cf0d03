// Any bytes as an .mps record file: a short file is a read error after the
// complete records; anything else loads, and written back gives exactly the
// records of the file in their clean form.
#include "fuzz_support.h"

#include <algorithm>

#include "files/store_image.h"
#include "machine/hex.h"

namespace {

// What the writer must give for a record read: gates and follow-up address as
// they were, the comment cut to 12 characters with control characters turned
// into blanks, the bytes after it zero.
std::string CleanRecord(const std::uint8_t* rec) {
    std::string out(16, '\0');
    out[0] = static_cast<char>(rec[0]);
    out[1] = static_cast<char>(rec[1]);
    out[2] = static_cast<char>(rec[2]);
    const std::size_t length = std::min<std::size_t>(rec[3], 12);
    out[3] = static_cast<char>(length);
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t c = rec[4 + i];
        out[4 + i] = static_cast<char>(c < 0x20 || c == 0x7F ? ' ' : c);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string_view input = Bytes(data, size);
    Pieces pieces(input, PieceSize(input));
    const StoreRead read = ReadMps(pieces, StoreImage{});
    const bool failed = read.error != nullptr;
    Check(failed == (size < 4096), "read error if and only if the file is short");

    const std::size_t complete = std::min<std::size_t>(size / 16, 256);
    Check(read.rows == static_cast<int>(complete), "rows read are the complete records");
    for (std::size_t r = 0; r < complete; ++r) {
        const std::uint8_t* rec = data + 16 * r;
        const MpsRow& row = read.image.rows[r];
        Check(row.Gates == (rec[0] | (rec[1] << 8)), "gate set");
        Check(row.Fa() == ByteToHex(rec[2]), "follow-up address");
        Check(row.Comment.size() == std::min<std::size_t>(rec[3], 12), "comment length");
    }
    if (failed) return 0;

    const std::string saved = MpsBytes(read.image.rows);
    Check(saved.size() == 4096, "record file not 4096 bytes");
    for (std::size_t r = 0; r < 256; ++r)
        Check(saved.compare(16 * r, 16, CleanRecord(data + 16 * r)) == 0, "record changed by a round trip");
    return 0;
}
