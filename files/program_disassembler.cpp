// The RAM as a program text: instructions where the program flow from 00
// reaches them, data elsewhere, so that the text assembles to the same bytes.
#include <algorithm>
#include <vector>

#include "editors/instruction_set.h"
#include "files/instruction_flow.h"
#include "files/program_text.h"
#include "files/program_words.h"
#include "machine/hex.h"

namespace zk {

namespace {

constexpr std::size_t LabelWidth = 8;  // the statements start in column 9
constexpr int BytesPerDb = 8;
// A run of this many bytes 00 (or more) is left out: "org" goes past it.
constexpr int OrgRun = 4;

std::string Label(int address) { return "L" + ByteToHex(address); }

class Disassembler {
public:
    Disassembler(const std::array<std::uint8_t, 256>& ram, const std::array<MpsRow, 256>& store)
        : ram_(ram), set_(store), probe_(store) {}

    std::string Run();

private:
    // An instruction the text can name and the bytes at the address hold whole.
    bool Decodable(int a) const;
    void FollowFlow();
    // A byte 00 that is neither an instruction nor labelled.
    bool Skippable(int a) const;
    // True when the bytes from a on are a run of such bytes to leave out:
    // OrgRun long or up to the end of the RAM.
    bool SkippedRun(int a) const;
    void Statement(int address, const std::string& text);

    const std::array<std::uint8_t, 256>& ram_;
    InstructionSet set_;
    FlowProbe probe_;
    std::array<bool, 256> instruction_{};  // an instruction starts here
    std::array<bool, 256> labelled_{};     // a jump goes here
    std::array<bool, 256> jumps_{};        // the instruction here jumps to its operand
    std::string text_;
    int next_ = 0;  // the address the assembler would place the next byte at
};

bool Disassembler::Decodable(int a) const {
    if (a > 0xFE) return false;  // the operand would lie past FF
    const int op = ram_[a];
    if (op < FirstOpcode || !set_.Usable(op) || program_words::IsDirective(set_.Mnemonic(op))) return false;
    return set_.TakesOperand(op) || ram_[a + 1] == 0;
}

void Disassembler::FollowFlow() {
    std::array<bool, 256> seen{};
    std::vector<int> work = {0};  // IP after start-up
    while (!work.empty()) {
        const int a = work.back();
        work.pop_back();
        if (seen[a]) continue;
        seen[a] = true;
        if (!Decodable(a)) continue;
        instruction_[a] = true;
        const InstructionFlow flow = probe_.Of(ram_[a]);
        if (!flow.known) continue;
        if (flow.next) work.push_back((a + 2) & 0xFF);
        if (flow.jump) {
            jumps_[a] = true;
            work.push_back(ram_[a + 1]);
        }
    }
    // Where two instructions would overlap, the one first in the RAM is kept.
    for (int a = 0; a < 256; ++a)
        if (instruction_[a] && a + 1 < 256) instruction_[a + 1] = false;
    for (int a = 0; a < 256; ++a) {
        if (!instruction_[a] || !jumps_[a] || !set_.TakesOperand(ram_[a])) continue;
        const int target = ram_[a + 1];
        // A target inside an instruction gets no label: the operand stays a number.
        if (!(target > 0 && instruction_[target - 1])) labelled_[target] = true;
    }
}

bool Disassembler::Skippable(int a) const { return ram_[a] == 0 && !instruction_[a] && !labelled_[a]; }

bool Disassembler::SkippedRun(int a) const {
    int b = a;
    while (b < 256 && Skippable(b)) ++b;
    return b > a && (b == 256 || b - a >= OrgRun);
}

void Disassembler::Statement(int address, const std::string& text) {
    if (address != next_) text_ += std::string(LabelWidth, ' ') + std::string(program_words::Org) + " " +
                                   ByteToHex(address) + "\n";
    std::string label = labelled_[address] ? Label(address) + ":" : std::string();
    label.resize(std::max(label.size() + 1, LabelWidth), ' ');
    text_ += label + text + "\n";
}

std::string Disassembler::Run() {
    FollowFlow();
    int a = 0;
    while (a < 256) {
        if (instruction_[a]) {
            const int op = ram_[a];
            std::string text = set_.Mnemonic(op);
            if (set_.TakesOperand(op)) {
                const int operand = ram_[a + 1];
                text += " " + (jumps_[a] && labelled_[operand] ? Label(operand) : ByteToHex(operand));
            }
            Statement(a, text);
            a += 2;
            next_ = a;
            continue;
        }
        if (SkippedRun(a)) {
            while (a < 256 && Skippable(a)) ++a;
            continue;
        }
        // Data up to the next instruction, label or run to leave out.
        const int first = a;
        std::string text = std::string(program_words::Db) + " ";
        do {
            text += (a > first ? ", " : "") + ByteToHex(ram_[a]);
            ++a;
        } while (a < 256 && a - first < BytesPerDb && !instruction_[a] && !labelled_[a] && !SkippedRun(a));
        Statement(first, text);
        next_ = a;
    }
    return text_;
}

}  // namespace

std::string DisassembleProgram(const std::array<std::uint8_t, 256>& ram, const std::array<MpsRow, 256>& store) {
    return Disassembler(ram, store).Run();
}

}  // namespace zk
