// Any bytes as an .mpd listing: the reader must neither crash nor hang, must
// see the same lines whatever pieces the bytes come in, and what it read must
// survive writing and reading back unchanged.
#include "fuzz_support.h"

#include <vector>

#include "files/store_image.h"
#include "machine/gates.h"

namespace {

// The marks the grid shows for the gates of the rows: the gate digits.
zk::GateMarks DigitMarks(const zk::StoreRows& rows) {
    zk::GateMarks marks{};
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < zk::GateCount; ++g)
            if ((rows[r].Gates & zk::GateBit[g]) != 0) marks[r][g] = zk::GateDigit(g);
    return marks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string_view input = Bytes(data, size);
    Check(SameLinesInPieces(input), "pieces read differently");

    MemoryBytes whole(input, "input.mpd");
    const StoreRead read = ReadMpd(whole, StoreImage{});
    Check(read.error == nullptr, "bytes in memory read without an error");

    for (int r = 0; r < 256; ++r) {
        const std::string& c = read.image.rows[r].Comment;
        Check(c.size() <= 12, "comment longer than 12");
        for (char ch : c) Check(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F, "control in comment");
        Check(read.image.labels[r].size() <= 2, "label longer than 2");
    }
    const std::vector<std::string> first = MpdLines(read.image, DigitMarks(read.image.rows), "");
    for (std::size_t i = 2; i < first.size(); ++i) Check(first[i].size() == 51, "row line not 51 wide");

    const std::string saved = MpdBytes(read.image, DigitMarks(read.image.rows), "");
    MemoryBytes back(saved);
    const StoreRead again = ReadMpd(back, StoreImage{});
    const std::vector<std::string> second = MpdLines(again.image, DigitMarks(again.image.rows), "");
    Check(first == second, "listing changed by a round trip");
    return 0;
}
