// Any bytes as an .mpd listing: the reader must neither crash nor hang, and
// what it read must survive writing and reading back unchanged.
#include "fuzz_support.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string input = WriteInput(data, size, "input.mpd");
    Core a;
    a.sim.LoadMpsTxt(input);  // the file exists: any FileError is a finding

    for (int r = 0; r < 256; ++r) {
        const std::string& c = a.sim.GrMps.Comment[r];
        Check(c.size() <= 12, "comment longer than 12");
        for (char ch : c) Check(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F, "control in comment");
        Check(a.sim.GrMps.Label[r].size() <= 2, "label longer than 2");
    }
    const std::vector<std::string> first = a.sim.GetMpsList();
    for (std::size_t i = 2; i < first.size(); ++i) Check(first[i].size() == 51, "row line not 51 wide");

    const std::string saved = WorkFile("saved.mpd");
    a.sim.SaveMpsTxt(saved);
    Core b;
    b.sim.LoadMpsTxt(saved);
    const std::vector<std::string> second = b.sim.GetMpsList();
    Check(first.size() == second.size(), "listing length changed by a round trip");
    for (std::size_t i = 2; i < first.size(); ++i) Check(first[i] == second[i], "listing changed by a round trip");
    return 0;
}
