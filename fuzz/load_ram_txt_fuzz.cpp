// Any bytes as a .rad or .ras listing: the reader must neither crash nor hang,
// must see the same lines whatever pieces the bytes come in, and the RAM it
// read must survive a listing of either view.
#include "fuzz_support.h"

#include "files/ram_image.h"
#include "files/safe_write.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    const std::string_view input = Bytes(data, size);
    // The input chooses the view it is read in and the view it is written back
    // in, so that the fuzzer covers all four pairs without doing each for every
    // input.
    const bool asmView = size % 2 == 1;
    const bool saveAsm = size / 2 % 2 == 1;

    Check(SameLinesInPieces(input), "pieces read differently");

    MemoryBytes whole(input, "input.txt");
    const RamRead read = ReadRamListing(whole, asmView);
    Check(read.error == nullptr, "bytes in memory read without an error");
    for (int a = 0; a < 256; ++a) Check(read.written[a] || read.ram[a] == 0, "a byte no line wrote is 00");

    const std::string saved = TextFileBytes(saveAsm ? RasLines(read.ram, {}, "") : RadLines(read.ram, ""));
    MemoryBytes back(saved);
    const RamRead again = ReadRamListing(back, saveAsm);
    Check(again.ram == read.ram, "RAM changed by a round trip");
    return 0;
}
