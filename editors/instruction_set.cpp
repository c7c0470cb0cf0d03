/*
 * Reads instruction names out of the store's comments and looks them up again. The constructor
 * runs MnemonicOf over the rows from FirstOpcode on and keeps copies, so later changes to the
 * store do not reach an existing set. Find and Usable work on these copies alone.
 */
#include "editors/instruction_set.h"

namespace zk {

namespace {

// Only ASCII letters count, so a first word with an umlaut defines no mnemonic.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::size_t OperandPlace(std::string_view comment) { return comment.find("nn"); }

std::string_view MnemonicOf(std::string_view comment) {
    std::size_t first = 0;
    while (first < comment.size() && comment[first] == ' ') ++first;
    if (first == comment.size() || !IsLetter(comment[first])) return {};
    std::size_t end = first + 1;
    while (end < comment.size() && (IsLetter(comment[end]) || IsDigit(comment[end]))) ++end;
    if (end < comment.size() && comment[end] != ' ') return {};
    return comment.substr(first, end - first);
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

InstructionSet::InstructionSet(const std::array<MpsRow, 256>& store) {
    for (int op = FirstOpcode; op < 256; ++op) {
        const std::string& comment = store[op].Comment;
        // The result is a view into comment, which the pointer difference below relies on: for
        // "LDA nn" the search for the operand starts at index 3.
        const std::string_view word = MnemonicOf(comment);
        if (word.empty()) continue;
        mnemonics_[op] = std::string(word);
        // The "nn" belongs to the operand only after the word: "Inn" is a name.
        const std::size_t after = static_cast<std::size_t>(word.data() - comment.data()) + word.size();
        operands_[op] = OperandPlace(std::string_view(comment).substr(after)) != std::string_view::npos;
    }
}

InstructionSet::Lookup InstructionSet::Find(std::string_view word) const {
    Lookup found;
    for (int op = FirstOpcode; op < 256; ++op) {
        // The empty check keeps an empty word from matching the rows without a mnemonic.
        if (mnemonics_[op].empty() || !SameWord(mnemonics_[op], word)) continue;
        if (found.opcode < 0) {
            found.opcode = op;
        } else {
            found.other = op;
            break;
        }
    }
    return found;
}

bool InstructionSet::Usable(int opcode) const {
    const std::string& word = Mnemonic(opcode);
    // A word defined in rows 20 and 30 is usable for neither: for 20 a second row is found, and
    // for 30 the lowest match is 20.
    return !word.empty() && Find(word).opcode == (opcode & 0xFF) && Find(word).other < 0;
}

}  // namespace zk
