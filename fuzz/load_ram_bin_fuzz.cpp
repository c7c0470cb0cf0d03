// Any bytes as a .ram or .erm image: the first 256 bytes load, the rest of the
// RAM is zero, the view stays, and the image written back reads the same.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string_view input = Bytes(data, size);
    // The image sets all 256 bytes and the view is chosen here: no reset needed.
    Simulator& a = CoreInSlot(0);
    const bool asmView = size % 2 == 1;
    a.ram.SelectRaRam(asmView ? 1 : 0);
    Pieces pieces(input, PieceSize(input));
    a.files.LoadRamBin(pieces);  // bytes in memory: any FileError is a finding
    for (std::size_t i = 0; i < 256; ++i)
        Check(a.machine.Ram[i] == (i < size ? data[i] : 0), "byte image read");
    Check(a.ram.RamAsmView == asmView, "view kept");

    // The input chooses the short (.ram) or the full (.erm) image.
    const bool shortImage = size / 2 % 2 == 1;
    const std::string saved = a.files.RamBinBytes(shortImage);
    Check(saved.size() == (shortImage ? 32u : 256u), "image size");
    Simulator& b = CoreInSlot(1);
    MemoryBytes back(saved);
    b.files.LoadRamBin(back);
    for (std::size_t i = 0; i < 256; ++i)
        Check(b.machine.Ram[i] == (shortImage && i >= 32 ? 0 : a.machine.Ram[i]), "image changed by a round trip");
    return 0;
}
