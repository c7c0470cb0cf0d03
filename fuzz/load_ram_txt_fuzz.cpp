// Any bytes as a .rad or .ras listing: the reader must neither crash nor hang,
// must see the same lines whatever pieces the bytes come in, and the RAM it
// read must survive a listing of either view.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string_view input = Bytes(data, size);
    // The input chooses the view it is read in and the view it is written back
    // in, so that the fuzzer covers all four pairs without doing each for every
    // input. The reader switches the view and clears the RAM itself: the cores
    // need no reset.
    const int view = static_cast<int>(size % 2);
    const int saveView = static_cast<int>(size / 2 % 2);

    Check(SameLinesInPieces(input), "pieces read differently");

    Simulator& a = CoreInSlot(0);
    MemoryBytes whole(input, "input.txt");
    a.files.LoadRamTxt(whole, view);  // bytes in memory: any FileError is a finding
    Check(a.ram.RamAsmView == (view == 1), "view follows the listing");

    const std::string saved = a.files.RamTxtBytes(saveView);
    Simulator& b = CoreInSlot(1);
    MemoryBytes back(saved);
    b.files.LoadRamTxt(back, saveView);
    Check(b.machine.Ram == a.machine.Ram, "RAM changed by a round trip");
    return 0;
}
