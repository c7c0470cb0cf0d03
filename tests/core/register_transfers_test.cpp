// Store rows as register transfers: every gate set to its text and back, the
// texts the notation also takes, and the texts it refuses with their messages.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "fixture.h"
#include "machine/register_transfers.h"

namespace zk::test {
namespace {

// Combines the gates with OR, so neither their order nor a repeated gate changes the set.
GateSet Gates(std::initializer_list<int> gates) {
    GateSet set = 0;
    for (int g : gates) set |= GateBit[g];
    return set;
}

// The text with every letter in lower case and a blank after every character.
std::string Loosened(const std::string& text) {
    // For example, "AX:=DR" becomes "a x : = d r ", which also splits the signs := and -> in two.
    // An empty text stays empty.
    std::string out;
    for (char c : text) {
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        out += ' ';
    }
    return out;
}

// Goes through all 65536 combinations of the 16 gates, including those the data path does not
// allow, so each set must have a text that leads back to it. The assertions are fatal: the first
// set that fails ends the test instead of flooding the output.
TEST(RegisterTransfers, EveryGateSetReadsBackFromItsText) {
    std::set<std::string> texts;
    int allowed = 0;
    for (int s = 0; s < 0x10000; ++s) {
        const auto gates = static_cast<GateSet>(s);
        const std::string text = TransferText(gates);
        const TransferParse back = ParseTransfers(text);
        // The error is read only when the assertion fails, which is the one case where there is an
        // error to read.
        ASSERT_FALSE(back.error) << text << ": " << back.error->message.German();
        ASSERT_EQ(back.gates, gates) << text;
        // The conflict rules decide which sets are written as digits.
        ASSERT_EQ(GatesAllowed(gates), text.empty() || text[0] != '!') << text;
        // Adds one for each set that GatesAllowed accepts; the total is checked against the
        // formula at the end.
        allowed += GatesAllowed(gates);
        const TransferParse loose = ParseTransfers(Loosened(text));
        ASSERT_FALSE(loose.error) << Loosened(text);
        ASSERT_EQ(loose.gates, gates) << Loosened(text);
        texts.insert(text);
    }
    // No two sets share a text, since a shared one would leave the set smaller than the number of
    // combinations.
    EXPECT_EQ(texts.size(), 0x10000u);
    // B, C and F alone, or a register load set with at most one source per
    // ALU input and any of D and E: 3 + 2^8 * 4 * 3.
    EXPECT_EQ(allowed, 3 + 256 * 4 * 3);
}

// Targets come in the fixed order AX, BX, IP, OP, AR, DR, however the gates are listed. With no
// load gate the result is written to AL, an open input appears as 0 where a value is needed, D
// turns plus into minus and E adds ->SF. Sets that break a rule become ! and their digits in
// rising order: !13 puts two registers on input A, !79D two values on input B.
TEST(RegisterTransfers, CanonicalTexts) {
    const struct {
        std::initializer_list<int> gates;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{G5, G8}, "AR:=IP"},
        {{G4, G5, G7, G8}, "IP,AR:=IP+1"},
        {{G0, G1, G9, GD}, "AX:=AX-DR"},
        {{G0, G9}, "AX:=DR"},
        {{G1}, "AL:=AX"},
        {{G0}, "AX:=0"},
        {{G0, G1, G7, GE}, "AX:=AX+1; ->SF"},
        {{GB}, "RAM[AR]:=DR"},
        {{GC}, "DR:=RAM[AR]"},
        {{GF}, "->OP"},
        {{GE}, "->SF"},
        {{GD}, "AL:=0-0"},
        {{G3, GD}, "AL:=BX-0"},
        {{G7, GD}, "AL:=0-1"},
        {{G6, G9}, "OP:=DR"},
        {{G2, G3, G7}, "BX:=BX+1"},
        {{GA, G2, G0, G6, G4, G8, G5, G9}, "AX,BX,IP,OP,AR,DR:=IP+DR"},
        {{GD, GE}, "AL:=0-0; ->SF"},
        {{G1, G3}, "!13"},
        {{GB, GF}, "!BF"},
        {{GE, GF}, "!EF"},
        {{G0, GC}, "!0C"},
        {{G7, G9, GD}, "!79D"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "!0123456789ABCDEF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransferText(Gates(c.gates)), c.text);
        // The same row is read in the other direction, so a changed text has to suit both
        // TransferText and ParseTransfers.
        const TransferParse p = ParseTransfers(c.text);
        EXPECT_FALSE(p.error) << c.text;
        EXPECT_EQ(p.gates, Gates(c.gates)) << c.text;
    }
}

// Texts that are not canonical but mean one gate set.
TEST(RegisterTransfers, OtherSpellingsOfTheSameGates) {
    const struct {
        const char* text;
        std::initializer_list<int> gates;
    } cases[] = {
        {"ar,ip:=ip+1", {G4, G5, G7, G8}},
        {"  I P , A R : =  I P + 1  ", {G4, G5, G7, G8}},
        {"\tAX:=DR\t", {G0, G9}},
        {"AX:=AX+0", {G0, G1}},
        {"AX:=0+DR", {G0, G9}},
        {"AX:=0+0", {G0}},
        {"AL:=0", {}},
        {"->SF; AX:=AX+1", {G0, G1, G7, GE}},
        {"-> sf ;ax:=ax+1", {G0, G1, G7, GE}},
        {"dr:=ram[ar]", {GC}},
        {"RAM [ AR ] := DR", {GB}},
        {"- > OP", {GF}},
        {"!58", {G5, G8}},
        {"! 3 1", {G1, G3}},
        {"!fb", {GB, GF}},
        {"AL:=0; ->SF", {GE}},
    };
    for (const auto& c : cases) {
        const TransferParse p = ParseTransfers(c.text);
        EXPECT_FALSE(p.error) << c.text << ": " << p.error->message.German();
        EXPECT_EQ(p.gates, Gates(c.gates)) << c.text;
    }
}

// Messages are compared word for word, with umlauts as single bytes such as \xF6.
TEST(RegisterTransfers, RefusedTextsSayWhyAndWhere) {
    const struct {
        const char* text;
        const char* message;
        // Counts from 1 and includes blanks. It points at the part that cannot stay, often the
        // later of two that clash: in AX:=AX+BX that is BX at 8. For something missing it is the
        // place where it should stand, which may be one past the end, as 3 for the text AX.
        int column;
    } cases[] = {
        // The data path has no such way.
        {"AX:=DR+AX", "DR kann nur an Eingang B der ALU", 5},
        {"AX:=1-IP", "1 kann nur an Eingang B der ALU", 5},
        {"AX:=DR+DR", "DR kann nur an Eingang B der ALU", 5},
        {"AX:=AX+BX", "AX und BX k\xF6nnen nicht beide an Eingang A", 8},
        {"AX:=0+IP", "IP kann nur an Eingang A der ALU", 7},
        {"AX:=AX-AX", "AX kann nur an Eingang A der ALU", 8},
        {"AX:=1+DR", "1 und DR k\xF6nnen nicht beide an Eingang B", 7},
        {"AX:=OP", "OP kann nicht an die ALU", 5},
        {"AX:=AR+1", "AR kann nicht an die ALU", 5},
        {"AX:=AL", "AL kann nicht an die ALU", 5},
        {"AX:=SF", "SF kann nicht an die ALU", 5},
        {"SF:=AX", "SF kann nicht Ziel sein", 1},
        {"1:=AX", "1 kann nicht Ziel sein", 1},
        {"AX,0:=AX", "0 kann nicht Ziel sein", 4},
        {"AL,AX:=DR", "AL steht nur ohne andere Ziele", 4},
        {"AX,AL:=DR", "AL steht nur ohne andere Ziele", 4},
        {"AX,BX,AX:=DR", "AX steht zweimal", 7},
        {"AX:=AX+1+1", "Die ALU verkn\xFCpft nur zwei Werte", 9},
        {"AX:=1; BX:=1", "Die ALU liefert nur einen Wert je Zeile", 8},
        // Gates B, C and F stand alone.
        {"DR:=RAM[AR]; AX:=0", "Tor C steht allein", 14},
        {"AX:=0; DR:=RAM[AR]", "Tor C steht allein", 8},
        {"RAM[AR]:=DR; ->SF", "Tor B steht allein", 14},
        {"->OP; ->SF", "Tor F steht allein", 7},
        {"->SF; ->OP", "Tor F steht allein", 7},
        {"->OP; ->OP", "Tor F steht allein", 7},
        {"AX,RAM[AR]:=DR", "Tor B steht allein", 4},
        {"RAM[AR],AX:=DR", "Tor B steht allein", 8},
        {"->SF; ->SF", "->SF steht zweimal", 7},
        // The RAM moves DR only, and not through the ALU.
        {"RAM[AR]:=AX", "RAM[AR] nimmt nur DR auf", 10},
        {"RAM[AR]:=DR+1", "RAM[AR] nimmt nur DR auf", 12},
        {"AX:=RAM[AR]", "RAM[AR] geht nur nach DR", 5},
        {"DR,AX:=RAM[AR]", "RAM[AR] geht nur nach DR", 8},
        {"DR:=RAM[AR]+1", "RAM[AR] geht nicht durch die ALU", 12},
        {"DR:=1+RAM[AR]", "RAM[AR] geht nicht durch die ALU", 7},
        // Words and characters the notation does not know.
        {"CX:=AX", "CX gibt es im Datenpfad nicht", 1},
        {"AX:=AX+2", "2 gibt es im Datenpfad nicht", 8},
        {"AX:=RAM[IP]", "RAM gibt es im Datenpfad nicht", 5},
        {"A X B X:=0", "AXBX gibt es im Datenpfad nicht", 1},
        {"AX:=(DR)", "( geh\xF6rt nicht hierher", 5},
        {"AX:=DR)", ") geh\xF6rt nicht hierher", 7},
        {"AX:=0; !1", "! geh\xF6rt nicht hierher", 8},
        {"AX:=\xE4", "\xE4 geh\xF6rt nicht hierher", 5},
        {"AX:=\x01", "? geh\xF6rt nicht hierher", 5},
        // Something missing.
        {"AX", "Hier fehlt :=", 3},
        {"AX+1", "Hier fehlt :=", 3},
        {"AX:=", "Hier fehlt ein Wert: AX, BX, IP, 1, DR oder 0", 5},
        {"AX:=-1", "Hier fehlt ein Wert: AX, BX, IP, 1, DR oder 0", 5},
        {"AX:=AX+", "Hier fehlt ein Wert: AX, BX, IP, 1, DR oder 0", 8},
        {":=AX", "Hier fehlt ein Ziel: AX, BX, IP, OP, AR, DR oder AL", 1},
        {"AX,:=AX", "Hier fehlt ein Ziel: AX, BX, IP, OP, AR, DR oder AL", 4},
        {"AX:=AX ->SF", "Hier fehlt ;", 8},
        {"AX:=0;", "Hier fehlt ein Transfer", 7},
        {";->SF", "Hier fehlt ein Transfer", 1},
        {"->", "Nach -> folgt OP oder SF", 3},
        {"->AX", "Nach -> folgt OP oder SF", 3},
        {"RAM[AR]", "Hier fehlt :=", 8},
        // Gate digits.
        {"!", "Nach ! folgen nur Tornummern", 2},
        {"!1G", "Nach ! folgen nur Tornummern", 3},
        {"!1;3", "Nach ! folgen nur Tornummern", 3},
        {"!1 3 1", "1 steht zweimal", 6},
    };
    for (const auto& c : cases) {
        const TransferParse p = ParseTransfers(c.text);
        // Fatal, because the next two checks read the error and need it to exist.
        ASSERT_TRUE(p.error) << c.text;
        EXPECT_EQ(p.error->message.German(), c.message) << c.text;
        EXPECT_EQ(p.error->column, c.column) << c.text;
    }
}

// The shipped example names its rows by hand in their comments; where a
// comment reads as transfers, they are the row's gates and its text.
TEST(RegisterTransfers, TheExampleCommentsAreTheRowsTexts) {
    Fixture m;
    // The path is joined from two adjacent string literals, so ZELKOTRA_EXAMPLES has to expand to
    // a literal.
    m.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    int compared = 0;
    for (const MpsRow& row : m.core.machine.Mps) {
        const TransferParse p = ParseTransfers(row.Comment);
        // Free-text comments do not parse and are passed over. An empty comment would parse as the
        // empty gate set and be held against the row's gates, so it is skipped as well.
        if (p.error || row.Comment.empty()) continue;
        std::string comment;
        for (char c : row.Comment)
            if (c != ' ') comment += c;
        EXPECT_EQ(p.gates, row.Gates) << row.Comment;
        // Only blanks were taken out of the comment, so its capitals and the order of its targets
        // must already be canonical.
        EXPECT_EQ(TransferText(row.Gates), comment);
        ++compared;
    }
    // Guards against a loop that skips every row and still passes. The number changes when a row
    // comment in the example starts or stops reading as transfers.
    EXPECT_EQ(compared, 12);
}

}  // namespace
}  // namespace zk::test
