// Any bytes as an .mps record file: a short file is a read error after the
// complete records, anything else loads; records written back read the same.
#include "fuzz_support.h"

#include "files/file_error.h"
#include "machine/hex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string input = WriteInput(data, size, "input.mps");
    Core a;
    bool failed = false;
    try {
        a.sim.LoadMpsBin(input);
    } catch (const FileError&) {
        failed = true;  // expected exactly for a short file, checked next
    }
    Check(failed == (size < 4096), "read error if and only if the file is short");

    const std::size_t complete = std::min<std::size_t>(size / 16, 256);
    for (std::size_t r = 0; r < complete; ++r) {
        const std::uint8_t* rec = data + 16 * r;
        Check(a.sim.MpsGates[r] == (rec[0] | (rec[1] << 8)), "gate set");
        Check(a.sim.GrMps.Fa[r] == ByteToHex(rec[2]), "follow-up address");
        Check(a.sim.GrMps.Comment[r].size() == std::min<std::size_t>(rec[3], 12), "comment length");
    }
    if (failed) return 0;

    const std::string saved = WorkFile("saved.mps");
    a.sim.SaveMpsBin(saved);
    Core b;
    b.sim.LoadMpsBin(saved);
    for (int r = 0; r < 256; ++r) {
        Check(b.sim.MpsGates[r] == a.sim.MpsGates[r], "gates changed by a round trip");
        Check(b.sim.GrMps.Comment[r] == a.sim.GrMps.Comment[r], "comment changed by a round trip");
        Check(b.sim.GrMps.Fa[r] == a.sim.GrMps.Fa[r], "follow-up changed by a round trip");
    }
    return 0;
}
