// Any bytes as a program text (.asm), assembled against a store whose
// comments define instructions with and without operand, one word twice and
// the directive words: the assembler must neither crash nor hang; its errors
// stand at a line and column of the text, in order, each with a message; a
// text without errors lists one line per line of the text; and the
// disassembly of the bytes (of a text that assembled, else of the input's
// first 256 bytes as a RAM image) assembles back to the same bytes.
#include <algorithm>
#include <array>

#include "files/program_text.h"
#include "fuzz_support.h"

namespace {

std::array<zk::MpsRow, 256> Store() {
    std::array<zk::MpsRow, 256> store;
    const char* comments[] = {"LDA nn", "LDI nn", "STA nn", "HLT", "JMP nn", "lda nn", "db nn", "ORG", "NOP", "B2 nn"};
    for (int i = 0; i < 10; ++i) store[0x0A + i].Comment = comments[i];
    // Row 10 jumps to the operand as JMP does in the example (gates 9 and 4),
    // so that the disassembler follows the flow, labels included.
    store[0x0E].Gates = zk::GateBit[zk::G9] | zk::GateBit[zk::G4];
    store[0x0E].SetFa("00");
    // The fetch of the example microprogram.
    const std::array<zk::GateSet, 8> fetch = {
        zk::GateBit[zk::G5] | zk::GateBit[zk::G8], zk::GateBit[zk::GC], zk::GateBit[zk::G6] | zk::GateBit[zk::G9],
        zk::GateBit[zk::G4] | zk::GateBit[zk::G5] | zk::GateBit[zk::G7] | zk::GateBit[zk::G8], zk::GateBit[zk::GC],
        zk::GateBit[zk::G4] | zk::GateBit[zk::G5] | zk::GateBit[zk::G7], zk::GateBit[zk::G8] | zk::GateBit[zk::G9],
        zk::GateBit[zk::GF]};
    for (int r = 0; r < 8; ++r) {
        store[r].Gates = fetch[r];
        store[r].SetFa(zk::ByteToHex(r == 7 ? 0 : r + 1));
    }
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk;
    using namespace zk::fuzz;
    static const std::array<MpsRow, 256> store = Store();
    const std::string_view input = Bytes(data, size);

    const Assembly a = AssembleProgram(input, store);
    const long lines = static_cast<long>(std::count(input.begin(), input.end(), '\n')) + 1;
    for (std::size_t i = 0; i < a.errors.size(); ++i) {
        const AsmError& e = a.errors[i];
        Check(e.line >= 1 && e.line <= lines && e.column >= 1, "an error outside the text");
        Check(e.templ != nullptr && !e.Text().empty(), "an error without message");
        if (i > 0) {
            const AsmError& before = a.errors[i - 1];
            Check(before.line < e.line || (before.line == e.line && before.column <= e.column), "errors out of order");
        }
    }

    std::array<std::uint8_t, 256> ram{};
    if (a.Ok()) {
        ram = a.bytes;
        Check(ProgramListing(input, a).size() <= static_cast<std::size_t>(lines) + 128, "listing too long");
    } else {
        std::copy_n(input.begin(), std::min<std::size_t>(input.size(), 256), ram.begin());
    }
    const std::string text = DisassembleProgram(ram, store);
    const Assembly back = AssembleProgram(text, store);
    Check(back.Ok(), "the disassembly does not assemble");
    Check(back.bytes == ram, "the disassembly gives other bytes");
    return 0;
}
