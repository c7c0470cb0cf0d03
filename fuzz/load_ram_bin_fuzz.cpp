// Any bytes as a .ram or .erm image: the first 256 bytes load, the rest of the
// RAM is zero, and the image written back reads the same.
#include "fuzz_support.h"

#include "files/ram_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string_view input = Bytes(data, size);
    Pieces pieces(input, PieceSize(input));
    const RamBytes ram = ReadRamImage(pieces);  // bytes in memory: any FileError is a finding
    for (std::size_t i = 0; i < 256; ++i) Check(ram[i] == (i < size ? data[i] : 0), "byte image read");

    // The input chooses the short (.ram) or the full (.erm) image.
    const bool shortImage = size / 2 % 2 == 1;
    const std::string saved = RamImageBytes(ram, shortImage);
    Check(saved.size() == (shortImage ? 32u : 256u), "image size");
    MemoryBytes back(saved);
    const RamBytes again = ReadRamImage(back);
    for (std::size_t i = 0; i < 256; ++i)
        Check(again[i] == (shortImage && i >= 32 ? 0 : ram[i]), "image changed by a round trip");
    return 0;
}
