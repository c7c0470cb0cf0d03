#pragma once
// A RAM program as text (.asm, UTF-8): one statement a line,
//   [label:] MNEMONIC [operand]    two bytes: the opcode, the operand or 00
//   [label:] db VALUE[, VALUE...]  bytes
//   [label:] org VALUE             the address of the next byte
//   label:                         the address of the next byte
// with ";" starting a comment. The mnemonics are those the store's comments
// define (editors/instruction_set.h), so the language follows the loaded
// microprogram. A value is a byte in one or two hex digits, a label, or
// label+N / label-N (N in hex), taken modulo 256.
//
// Reading a text goes in two steps: ParseProgram finds every error that does
// not depend on the store (numbers, labels, the addresses), Assemble the rest
// (unknown or ambiguous mnemonics, operands). Grading reads a text once and
// assembles it against every student's store.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_state.h"
#include "machine/shown_text.h"

namespace zk {

inline constexpr std::array<std::string_view, 1> ProgramTextExts = {"ASM"};

// What is wrong and where: line and column count from 1, the column in
// characters (a tab is one).
struct AsmError {
    int line = 0;
    int column = 0;
    ShownText message;  // one of text::AsmMessages with its pieces
    bool operator==(const AsmError&) const = default;
};

// The bytes a line of the text put into the RAM.
struct PlacedLine {
    int line = 0;
    int address = 0;
    int count = 0;
    bool operator==(const PlacedLine&) const = default;
};

// An instruction statement whose bytes wait for the store.
struct AsmInstruction {
    int line = 0;
    int column = 0;  // of the mnemonic
    std::string mnemonic;
    bool hasOperand = false;
    int operand = 0;         // resolved, 0..255
    int operandColumn = 0;
    int address = 0;
};

struct ParsedProgram {
    std::array<std::uint8_t, 256> bytes{};  // those of db; the instructions' are still 00
    std::vector<AsmInstruction> instructions;
    std::vector<PlacedLine> placed;  // in the order of the text
    std::vector<AsmError> errors;
};

struct Assembly {
    std::array<std::uint8_t, 256> bytes{};  // the RAM the text gives; bytes no line writes are 00
    std::vector<PlacedLine> placed;         // in the order of the text
    std::vector<AsmError> errors;           // by line and column; empty: bytes is the program

    bool Ok() const { return errors.empty(); }
    int LineAt(int address) const;
};

// The line whose bytes hold the address, or 0 when none does.
int LineAt(const std::vector<PlacedLine>& placed, int address);

ParsedProgram ParseProgram(std::string_view utf8);
Assembly Assemble(const ParsedProgram& program, const std::array<MpsRow, 256>& store);
// Both steps.
Assembly AssembleProgram(std::string_view utf8, const std::array<MpsRow, 256>& store);

// The RAM as a program text that assembles against the store to the same 256
// bytes: an instruction wherever the program flow from address 00 reaches an
// opcode whose mnemonic the store defines once (its effect on IP learned by
// running it, files/instruction_flow.h), with a label at every jump target;
// "db" for all other bytes, "org" over long runs of 00.
std::string DisassembleProgram(const std::array<std::uint8_t, 256>& ram, const std::array<MpsRow, 256>& store);

// The text as .ras-style lines, for checking by eye: every line of the text
// after its address and up to two of its bytes ("%-3s %2s %2s %s"), a line
// that placed more bytes followed by lines of their address and bytes; a
// line that placed none after blank columns. UTF-8, without line ends.
std::vector<std::string> ProgramListing(std::string_view utf8, const Assembly& assembly);

// The text of a .asm file, at most ProgramTextLimit bytes of it; a FileError
// when it cannot be read.
inline constexpr std::size_t ProgramTextLimit = 1024 * 1024;
std::string ReadProgramText(const std::string& path);

// Writes the disassembly of the RAM as a .asm file (FileError on failure),
// replacing the file only once the new one is whole.
void SaveProgramText(const std::string& path, const std::array<std::uint8_t, 256>& ram,
                     const std::array<MpsRow, 256>& store);

// A program text file that does not assemble: its errors, by line and column.
class ProgramTextError : public std::runtime_error {
public:
    ProgramTextError(std::string path, std::vector<AsmError> errors);
    const std::string& Path() const { return path_; }  // as given
    const std::vector<AsmError>& Errors() const { return errors_; }

private:
    std::string path_;
    std::vector<AsmError> errors_;
};

}  // namespace zk
