/*
 * Puts a protocol record into one line of words. LineMaker picks the parts by the record's kind,
 * and Part joins them with two blanks. The transfers come from TransferText and the values beside
 * them from the registers kept in the record, so the machine is not needed by then. Fixed words
 * are templates that pass through translate, if one is given, before their numbers are filled in;
 * the notation itself is not translated.
 */
#include "machine/protocol_lines.h"

#include "machine/breakpoints.h"
#include "machine/cycle_rules.h"
#include "machine/hex.h"
#include "machine/protocol_texts.h"
#include "machine/register_transfers.h"
#include "machine/text_template.h"
#include "machine/texts.h"

namespace zk {

namespace {

constexpr GateSet Bit(int gate) { return GateBit[gate]; }
// The gates that load a register from AL at the bus clock.
constexpr GateSet LoadGates = Bit(G0) | Bit(G2) | Bit(G4) | Bit(G6) | Bit(G8) | Bit(GA);
// The gates that stand for themselves in a line, beside the ALU's.
constexpr GateSet OwnGates = Bit(GB) | Bit(GC) | Bit(GE) | Bit(GF);

std::string Hex(int value) { return ByteToHex(value & 0xFF); }

// Good for one record: line_ only grows, so a second call of Line would append to the first
// result. The record and the translator are held by reference and must outlive it.
class LineMaker {
public:
    LineMaker(const ProtocolRecord& r, const TemplateTranslator& translate) : r_(r), translate_(translate) {}

    std::string Words(const char* templ, const std::vector<std::string>& pieces = {}) const {
        return FillText(translate_ ? translate_(templ) : std::string(templ), pieces);
    }

    void Part(const std::string& text) {
        if (text.empty()) return;
        if (!line_.empty()) line_ += "  ";
        line_ += text;
    }

    std::string Line() {
        using Kind = ProtocolRecord::Kind;
        switch (r_.kind) {
            case Kind::Cycle:
            case Kind::AluPhase: Cycle(); break;
            case Kind::BusPhase: BusPhase(); break;
            case Kind::Stop: Part(Words(text::ProtocolStop)); break;
            case Kind::Break: Part(Words(r_.atRow ? text::BreakAtRow : text::BreakAtAddress, {Hex(r_.value)})); break;
            case Kind::Restart: Part(Words(text::ProtocolRestart)); break;
            case Kind::Cleared: Part(Words(text::ProtocolCleared)); break;
            case Kind::Loaded: Part(Words(text::ProtocolLoaded)); break;
            case Kind::Skipped: Part(Words(text::ProtocolSkipped, {std::to_string(r_.cycle)})); break;
        }
        return line_;
    }

private:
    int Reg(int reg) const { return r_.regs[reg]; }

    void Cycle() {
        const bool alu = r_.kind == ProtocolRecord::Kind::AluPhase;
        const std::string number = std::to_string(r_.cycle);
        if (r_.byHand) {
            Part(Words(alu ? text::ProtocolAluPhaseByHand : text::ProtocolCycleByHand, {number}));
        } else {
            std::string head = Words(alu ? text::ProtocolAluPhase : text::ProtocolCycle, {number, Hex(r_.row)});
            // The length is passed because a comment that fills the array leaves no terminating
            // zero.
            if (r_.commentLength > 0) head += " \"" + std::string(r_.comment.data(), r_.commentLength) + "\"";
            Part(head);
        }
        const GateSet g = r_.gates;
        if (!GatesAllowed(g)) {
            // A row no rule allows (a file can hold one): its gates and AL.
            Part(TransferText(g) + "  AL=" + Hex(r_.al));
        } else {
            // The registers are loaded at the bus clock: until it ran, the
            // ALU's value goes to AL only.
            const bool loaded = r_.kind == ProtocolRecord::Kind::Cycle && r_.busRan;
            // The RAM write belongs to the ALU clock, so it is named even before the bus clock
            // ran; the read of gate C has to wait for it.
            if (g & Bit(GB)) Part("RAM[AR]:=DR  " + Words(text::ProtocolRamWrite, {Hex(Reg(DR)), Hex(Reg(AR))}));
            if (g & Bit(GC)) Part(loaded ? "DR:=RAM[AR]  " + RamRead() : std::string());
            // Without the load gates TransferText names AL as the target, so "AX:=AX+DR" reads
            // "AL:=AX+DR" until the bus clock has run.
            Alu(loaded ? g : g & ~LoadGates);
        }
        if (!r_.byHand) Next();
    }

    std::string RamRead() const { return Words(text::ProtocolRamRead, {Hex(r_.read), Hex(Reg(AR))}); }

    // The ALU's transfer and the values that went through it.
    void Alu(GateSet g) {
        const std::string transfer = TransferText(g & ~OwnGates);
        if (transfer.empty()) return;
        // -1 marks an input with no open source, since 0 is a value a register can hold.
        int a = -1;
        int b = -1;
        if (g & Bit(G1)) a = Reg(AX);
        if (g & Bit(G3)) a = Reg(BX);
        if (g & Bit(G5)) a = Reg(IP);
        if (g & Bit(G7)) b = 1;
        if (g & Bit(G9)) b = Reg(DR);
        std::string values;
        // A subtraction shows both inputs: AX at 05 with no second source gives "05-00=". An
        // addition is written out only when both inputs have a source; otherwise the result stands
        // alone.
        if (g & Bit(GD))
            values = Hex(a < 0 ? 0 : a) + "-" + Hex(b < 0 ? 0 : b) + "=";
        else if (a >= 0 && b >= 0)
            values = Hex(a) + "+" + Hex(b) + "=";
        Part(transfer + "  " + values + Hex(r_.al));
    }

    // The row after this one, and why.
    void Next() {
        // The sign comes from AX before the clock, the same registers AluClockComing gave the
        // sequencer, so the reason shown fits r_.next.
        std::string next;
        if (r_.gates & Bit(GF))
            next = "-> OP " + Hex(r_.next);
        else if ((r_.gates & Bit(GE)) && SignFlag(Reg(AX)))
            next = "->SF " + Hex(r_.next);
        else if (r_.gates & Bit(GE))
            next = "-> " + Hex(r_.next) + " (SF=0)";
        else
            next = "-> " + Hex(r_.next);
        Part(next);
        if (r_.halted) Part(Words(text::ProtocolHalt));
    }

    void BusPhase() {
        Part(Words(text::ProtocolBusPhase, {std::to_string(r_.cycle)}));
        const GateSet loads = r_.gates & LoadGates;
        if (loads) {
            // "AX,BX:=AL": the destinations as the notation names them.
            std::string names = TransferText(loads);
            // For load gates alone TransferText writes a source of 0, as in "AX,BX:=0"; everything
            // from ":=" on is replaced by AL and its value.
            names = names.substr(0, names.find(":=")) + ":=AL  " + Hex(r_.al);
            Part(names);
        }
        if (r_.gates & Bit(GC)) Part("DR:=RAM[AR]  " + RamRead());
    }

    const ProtocolRecord& r_;
    const TemplateTranslator& translate_;
    std::string line_;
};

}  // namespace

std::string ProtocolLine(const ProtocolRecord& record, const TemplateTranslator& translate) {
    return LineMaker(record, translate).Line();
}

std::string CounterText(std::uint64_t cycles, bool halted, const TemplateTranslator& translate) {
    const auto words = [&](const char* templ) { return translate ? translate(templ) : std::string(templ); };
    std::string text = FillText(words(text::CycleCounter), {std::to_string(cycles)});
    if (halted) text += "  " + words(text::ProtocolHalt);
    return text;
}

}  // namespace zk
