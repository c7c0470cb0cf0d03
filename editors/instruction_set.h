#pragma once
// The instruction set a microprogram defines through its store comments: the
// row whose number is an opcode names the instruction in its comment, and the
// first lower-case "nn" of that comment stands for the operand. The RAM's
// assembler view shows instructions by this rule, and the program text
// (files/program_text.h) is written in it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "machine/machine_state.h"

namespace zk {

// Opcodes 00 to 09 are the fetch's rows: they name no instruction.
inline constexpr int FirstOpcode = 0x0A;

// Where the operand stands in a row's comment: its first lower-case "nn"
// (an upper-case "NN" is text), or npos.
std::size_t OperandPlace(std::string_view comment);

// The mnemonic a comment defines: its first word, when that word (after any
// blanks) is a letter followed by letters or digits and ends at a blank or
// the comment's end ("LDA nn", "HLT"); empty otherwise ("AX:=DR", "SF=1").
std::string_view MnemonicOf(std::string_view comment);

// Whether two words are the same mnemonic: letter case does not count.
bool SameWord(std::string_view a, std::string_view b);

// The instructions of a store: for every opcode 0A..FF whose comment defines
// a mnemonic, that word and whether it takes an operand (the comment holds
// "nn" after the word).
class InstructionSet {
public:
    explicit InstructionSet(const std::array<MpsRow, 256>& store);

    // What a word names: no instruction, one, or several rows (the two lowest).
    struct Lookup {
        int opcode = -1;  // -1: no row defines the word
        int other = -1;   // a second row defining it: the word is ambiguous
    };
    Lookup Find(std::string_view word) const;

    // The opcode's mnemonic as its comment writes it (empty: none), and
    // whether the instruction takes an operand.
    const std::string& Mnemonic(int opcode) const { return mnemonics_[opcode & 0xFF]; }
    bool TakesOperand(int opcode) const { return operands_[opcode & 0xFF]; }
    // The mnemonic names this opcode alone, so a program text can use it.
    bool Usable(int opcode) const;

private:
    std::array<std::string, 256> mnemonics_;
    std::array<bool, 256> operands_{};
};

}  // namespace zk
