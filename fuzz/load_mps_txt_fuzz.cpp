// Any bytes as an .mpd listing: the reader must neither crash nor hang, must
// see the same lines whatever pieces the bytes come in, and what it read must
// survive writing and reading back unchanged.
#include "fuzz_support.h"

#include <vector>

#include "files/safe_write.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string_view input = Bytes(data, size);
    Check(SameLinesInPieces(input), "pieces read differently");

    Simulator& a = FreshStoreCore(0);
    MemoryBytes whole(input, "input.mpd");
    a.files.LoadMpsTxt(whole);  // bytes in memory: any FileError is a finding

    for (int r = 0; r < 256; ++r) {
        const std::string& c = a.machine.Mps[r].Comment;
        Check(c.size() <= 12, "comment longer than 12");
        for (char ch : c) Check(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F, "control in comment");
        Check(a.store.GrMps.Label[r].size() <= 2, "label longer than 2");
    }
    const std::vector<std::string> first = a.files.GetMpsList();
    for (std::size_t i = 2; i < first.size(); ++i) Check(first[i].size() == 51, "row line not 51 wide");

    const std::string saved = TextFileBytes(first);
    Simulator& b = FreshStoreCore(1);
    MemoryBytes back(saved);
    b.files.LoadMpsTxt(back);
    const std::vector<std::string> second = b.files.GetMpsList();
    Check(first.size() == second.size(), "listing length changed by a round trip");
    for (std::size_t i = 2; i < first.size(); ++i) Check(first[i] == second[i], "listing changed by a round trip");
    return 0;
}
