// Any bytes as a .ram or .erm image: the first 256 bytes load, the rest of the
// RAM is zero, and the view stays.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string input = WriteInput(data, size, "input.erm");
    Core a;
    const bool asmView = size % 2 == 1;
    a.sim.SelectRaRam(asmView ? 1 : 0);
    a.sim.LoadRamBin(input);  // the file exists: any FileError is a finding
    for (std::size_t i = 0; i < 256; ++i)
        Check(a.sim.Ram[i] == (i < size ? data[i] : 0), "byte image read");
    Check(a.sim.RamAsmView == asmView, "view kept");
    return 0;
}
