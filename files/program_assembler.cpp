// Assembling a read program text against a store: the mnemonics the store's
// comments define give the opcodes.
#include <algorithm>

#include "editors/instruction_set.h"
#include "files/program_text.h"
#include "files/program_texts.h"
#include "machine/cp1252.h"
#include "machine/hex.h"

namespace zk {

// Gives the source line that placed the byte at the address, or 0 when none did. Each entry covers
// count bytes from its address, and where entries overlap the first one wins.
int LineAt(const std::vector<PlacedLine>& placed, int address) {
    for (const PlacedLine& p : placed)
        if (address >= p.address && address < p.address + p.count) return p.line;
    return 0;
}

int Assembly::LineAt(int address) const { return zk::LineAt(placed, address); }

Assembly Assemble(const ParsedProgram& program, const std::array<MpsRow, 256>& store) {
    Assembly out;
    // The parser's bytes and errors are the starting point; the loop below adds the instructions'
    // bytes and its own errors.
    out.bytes = program.bytes;
    out.placed = program.placed;
    out.errors = program.errors;
    const InstructionSet set(store);
    for (const AsmInstruction& ins : program.instructions) {
        std::string word;
        // The converted word serves only the messages; the lookup takes the mnemonic as parsed.
        Utf8ToCp1252(ins.mnemonic, word, '?');
        const InstructionSet::Lookup found = set.Find(ins.mnemonic);
        if (found.opcode < 0) {
            out.errors.push_back({ins.line, ins.column, {text::AsmUnknownMnemonic, {word}}});
            continue;
        }
        if (found.other >= 0) {
            out.errors.push_back({ins.line, ins.column,
                                  {text::AsmAmbiguousMnemonic, {word, ByteToHex(found.opcode), ByteToHex(found.other)}}});
            continue;
        }
        // An operand error does not end the instruction: its two bytes are still written, with 0
        // for a missing operand.
        const bool takesOperand = set.TakesOperand(found.opcode);
        if (takesOperand && !ins.hasOperand)
            out.errors.push_back({ins.line, ins.column, {text::AsmMissingOperand, {word}}});
        if (!takesOperand && ins.hasOperand)
            out.errors.push_back({ins.line, ins.operandColumn, {text::AsmExtraOperand, {word}}});
        out.bytes[ins.address] = static_cast<std::uint8_t>(found.opcode);
        out.bytes[ins.address + 1] = static_cast<std::uint8_t>(ins.hasOperand ? ins.operand : 0);
    }
    // The parser's errors stand before those found here, so both are merged into text order; at
    // the same line and column the parser's stay first.
    std::stable_sort(out.errors.begin(), out.errors.end(), [](const AsmError& a, const AsmError& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return out;
}

Assembly AssembleProgram(std::string_view utf8, const std::array<MpsRow, 256>& store) {
    return Assemble(ParseProgram(utf8), store);
}

}  // namespace zk
