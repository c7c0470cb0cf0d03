// Any bytes as a .rad and as a .ras listing: the reader must neither crash nor
// hang, and the RAM it read must survive a listing of either view.
#include "fuzz_support.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string input = WriteInput(data, size, "input.txt");
    for (int view : {0, 1}) {
        Core a;
        a.sim.LoadRamTxt(input, view);  // the file exists: any FileError is a finding
        Check(a.sim.RamAsmView == (view == 1), "view follows the listing");
        for (int saveView : {0, 1}) {
            const std::string saved = WorkFile("saved.txt");
            a.sim.SaveRamTxt(saved, saveView);
            Core b;
            b.sim.LoadRamTxt(saved, saveView);
            Check(b.sim.Ram == a.sim.Ram, "RAM changed by a round trip");
        }
    }
    return 0;
}
