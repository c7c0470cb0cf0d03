// Programs as text: the instruction set the store's comments define, the
// assembler, the disassembler and the listing.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "editors/instruction_set.h"
#include "file_test_dir.h"
#include "files/file_error.h"
#include "files/instruction_flow.h"
#include "files/program_text.h"
#include "files/program_texts.h"
#include "fixture.h"

namespace zk::test {
namespace {

using Store = std::array<MpsRow, 256>;
using Bytes = std::array<std::uint8_t, 256>;

// The example instruction set, loaded as the window loads it.
Store ExampleStore() {
    Fixture m;
    m.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    // Returned by value, so the store outlives the fixture it was loaded into.
    return m.core.machine.Mps;
}

Bytes ExampleRam(const std::string& name) {
    Fixture m;
    // The store is loaded first, then the RAM image; the name includes its extension.
    m.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    m.core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/" + name);
    return m.core.machine.Ram;
}

// A store whose only comments are the given ones.
Store StoreWith(std::initializer_list<std::pair<int, const char*>> comments) {
    // Rows not listed keep the default MpsRow and its empty comment. If a row is listed twice, the
    // later comment wins.
    Store store;
    for (const auto& [row, comment] : comments) store[row].Comment = comment;
    return store;
}

std::string Hex(const Bytes& bytes, int count) {
    std::string out;
    // Two digits per byte, one blank between them, from address 00 on. The count may be at most
    // 256.
    for (int a = 0; a < count; ++a) out += (a ? " " : "") + ByteToHex(bytes[a]);
    return out;
}

// ---- The instruction set ----

TEST(InstructionSet, TheFirstWordOfACommentIsTheMnemonic) {
    // A mnemonic starts with a letter, goes on with letters or digits and must end at a blank or
    // at the end of the comment. AX:=DR therefore gives nothing, not AX, and comments that merely
    // describe transfers define no instruction. The spelling is kept as written.
    const struct {
        const char* comment;
        const char* mnemonic;
    } cases[] = {
        {"LDA nn", "LDA"},     {"HLT", "HLT"},          {"  JMP nn", "JMP"}, {"add2 nn", "add2"},
        {"AX:=DR", ""},        {"SF=1 IP:=DR", ""},     {"", ""},            {"2ND nn", ""},
        {"IP,AR:=IP+1", ""},   {"-> OP", ""},           {"A_B", ""},         {"NEG ; AX:=-AX", "NEG"},
    };
    for (const auto& c : cases) EXPECT_EQ(MnemonicOf(c.comment), c.mnemonic) << c.comment;
}

TEST(InstructionSet, RowsFrom0ADefineInstructionsWithOperandWhenNnFollows) {
    // Row 05 lies below the first opcode, 0A, and row FF is the last one possible, so both ends of
    // the range are covered.
    const Store store = StoreWith({{0x05, "FIVE nn"}, {0x0A, "LDA nn"}, {0x11, "HLT"}, {0x12, "Inn"},
                                   {0x13, "OUT NN"}, {0x14, "lsl nn nn"}, {0xFF, "LAST nn"}});
    const InstructionSet set(store);
    // An opcode of -1 means that the word was not found.
    EXPECT_EQ(set.Find("FIVE").opcode, -1);  // a fetch row names nothing
    EXPECT_EQ(set.Find("lda").opcode, 0x0A);
    EXPECT_TRUE(set.TakesOperand(0x0A));
    EXPECT_FALSE(set.TakesOperand(0x11));
    EXPECT_FALSE(set.TakesOperand(0x12));  // the "nn" of the word itself is no operand
    EXPECT_FALSE(set.TakesOperand(0x13));  // only lower case stands for the operand
    EXPECT_TRUE(set.TakesOperand(0x14));
    // Find ignores case, while Mnemonic returns the word as the comment spells it.
    EXPECT_EQ(set.Find("LSL").opcode, 0x14);
    EXPECT_EQ(set.Find("last").opcode, 0xFF);
    EXPECT_EQ(set.Mnemonic(0x14), "lsl");
    EXPECT_TRUE(set.Usable(0x0A));
    // A row without a mnemonic cannot be used for assembling or disassembling.
    EXPECT_FALSE(set.Usable(0x20));
}

TEST(InstructionSet, TwoRowsWithOneWordMakeItAmbiguous) {
    const InstructionSet set(StoreWith({{0x0A, "LDA nn"}, {0x30, "lda nn"}, {0x40, "LDA"}}));
    // The lookup reports the first two rows in store order, 0A and 30; the third row with the word
    // is not named. Case and a missing operand make no difference to the clash.
    const InstructionSet::Lookup found = set.Find("Lda");
    EXPECT_EQ(found.opcode, 0x0A);
    EXPECT_EQ(found.other, 0x30);
    EXPECT_FALSE(set.Usable(0x0A));
    EXPECT_FALSE(set.Usable(0x30));
}

// ---- Assembling ----

const Store Isa = StoreWith({{0x0A, "LDA nn"}, {0x0B, "LDI nn"}, {0x0C, "STA nn"}, {0x0F, "JMP nn"},
                             {0x11, "HLT"},    {0x20, "AX:=DR"}});

TEST(Assembler, StatementsGiveTheirBytes) {
    // Numbers are hexadecimal, and labels may be used before they are defined. In "p: db q, p+2,
    // q-3" three bytes put q at 03, which gives 03 02 00. Sums wrap to a byte: in "db low - 2" low
    // is 01, and 01 - 2 gives FF. A label in front of org takes the address after it, so "here:
    // org 3" makes here 03. HLT also fills two bytes, the second being 00.
    const struct {
        const char* text;
        const char* bytes;  // the first eight
    } cases[] = {
        {"LDA 20", "0A 20 00 00 00 00 00 00"},
        {"lda 5\nhlt", "0A 05 11 00 00 00 00 00"},
        {"  Hlt   ; stop", "11 00 00 00 00 00 00 00"},
        {"\tLDI\tff", "0B FF 00 00 00 00 00 00"},
        {"db 1, 2,3 ,  fe", "01 02 03 FE 00 00 00 00"},
        {"DB 7", "07 00 00 00 00 00 00 00"},
        {"org 4\nHLT", "00 00 00 00 11 00 00 00"},
        {"ORG 06\ndb 1\norg 1\ndb 2", "00 02 00 00 00 00 01 00"},
        {"start: JMP start", "0F 00 00 00 00 00 00 00"},
        {"JMP end\nend: HLT", "0F 02 11 00 00 00 00 00"},
        {"JMP end+1\nend:", "0F 03 00 00 00 00 00 00"},
        {"JMP x - 1\norg 5\nx: db 5", "0F 04 00 00 00 05 00 00"},
        {"p: db q, p+2, q-3\nq:", "03 02 00 00 00 00 00 00"},
        {"db z-1\nz:", "00 00 00 00 00 00 00 00"},
        {"LDI z-2\nz:", "0B 00 00 00 00 00 00 00"},
        {"db low - 2\nlow:", "FF 00 00 00 00 00 00 00"},
        {"here: org 3\nJMP here", "00 00 00 0F 03 00 00 00"},
        {"x: y: z: db x, y, z", "00 00 00 00 00 00 00 00"},
        {"Loop: LDA 1\nJMP LOOP", "0A 01 0F 00 00 00 00 00"},
        {"_x1: db _X1+1", "01 00 00 00 00 00 00 00"},
        {"\xEF\xBB\xBFHLT\r\nHLT\r\n", "11 00 11 00 00 00 00 00"},
        {"; only a comment\n\n   \n", "00 00 00 00 00 00 00 00"},
        {"", "00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        const Assembly a = AssembleProgram(c.text, Isa);
        // GoogleTest evaluates the streamed part only on failure, so front() is not called on an
        // empty list.
        ASSERT_TRUE(a.Ok()) << c.text << ": " << a.errors.front().message.German();
        EXPECT_EQ(Hex(a.bytes, 8), c.bytes) << c.text;
    }
}

TEST(Assembler, ErrorsNameLineColumnAndWhat) {
    // Labels are compared without case but quoted as typed. One that reads as a hex number, such
    // as ab, is refused, because as an operand it could mean either. Something missing is reported
    // one column past the end: "org" has three characters and its error stands at column 4.
    const struct {
        const char* text;
        int line, column;
        // Messages are Windows-1252. The literals are split after \xFC because a following b would
        // be taken as another hex digit.
        std::string message;
    } cases[] = {
        {"LDX 20", 1, 1, "Unbekannter Befehl: LDX"},
        {"HLT\n  ldx", 2, 3, "Unbekannter Befehl: ldx"},
        {"AX 1", 1, 1, "Unbekannter Befehl: AX"},  // "AX:=DR" defines nothing
        {"0A 20", 1, 1, "Unbekannter Befehl: 0A"},
        {"LDA", 1, 1, "Befehl LDA braucht einen Operanden"},
        {"HLT 00", 1, 5, "Befehl HLT hat keinen Operanden"},
        {"JMP nowhere", 1, 5, "Unbekannte Marke: nowhere"},
        {"x: HLT\nX: HLT", 2, 1, "Marke X steht schon in Zeile 1"},
        {"ab: HLT", 1, 1, "Marke ab liest sich als Zahl"},
        {"cafe: HLT", 1, 1, "Marke cafe liest sich als Zahl"},
        {"1st: HLT", 1, 1, "Ung\xFC" "ltige Marke: 1st"},
        {"db 1\norg 0\ndb 2", 3, 1, "Adresse 00 ist schon belegt (Zeile 1)"},
        {"org FE\nLDA 1\nHLT", 3, 1, "Mehr als 256 Bytes: \xFC" "ber Adresse FF hinaus"},
        {"org FF\nLDA 1", 2, 1, "Mehr als 256 Bytes: \xFC" "ber Adresse FF hinaus"},
        {"LDA 100", 1, 5, "Ung\xFC" "ltige Zahl: 100"},
        {"LDA 1g", 1, 5, "Ung\xFC" "ltige Zahl: 1g"},
        {"db 1, 2x", 1, 7, "Ung\xFC" "ltige Zahl: 2x"},
        {"JMP x+123\nx:", 1, 7, "Ung\xFC" "ltige Zahl: 123"},
        {"org x", 1, 5, "Zahl erwartet"},
        {"org", 1, 4, "Zahl erwartet"},
        {"db", 1, 3, "Wert erwartet"},
        {"db 1,", 1, 6, "Wert erwartet"},
        {"JMP x+\nx:", 1, 7, "Zahl erwartet"},
        {"LDA 1 2", 1, 7, "Unerwartet: 2"},
        {"LDA #1", 1, 5, "Unerwartet: #"},
        {"db 1 2", 1, 6, "Unerwartet: 2"},
        {"x: HLT ,", 1, 8, "Unerwartet: ,"},
        {"\xC3\xA4 HLT", 1, 1, "Unerwartet: \xE4"},       // ä, one column
        {"LDA \xC3\xA4", 1, 5, "Unerwartet: \xE4"},
        {"\tLDX", 1, 2, "Unbekannter Befehl: LDX"},  // a tab is one column
        {"\xE2\x82\xAC", 1, 1, "Unerwartet: \x80"},      // the euro sign
    };
    for (const auto& c : cases) {
        const Assembly a = AssembleProgram(c.text, Isa);
        ASSERT_FALSE(a.Ok()) << c.text;
        // Only the first error is compared here; the complete list has a test of its own.
        EXPECT_EQ(a.errors.front().line, c.line) << c.text;
        EXPECT_EQ(a.errors.front().column, c.column) << c.text;
        EXPECT_EQ(a.errors.front().message.German(), c.message) << c.text;
    }
}

TEST(Assembler, EveryErrorIsFoundInTheOrderOfTheText) {
    // The unknown label x is certain only once the whole text has been read, yet it must come
    // first. That asks for ordering by place, not by the moment an error is found. A wrong line
    // does not stop the lines after it from being checked.
    const Assembly a = AssembleProgram("JMP x\nfoo 1\nLDA\n  db 1, zz\nHLT 3", Isa);
    // Ends the test on a wrong count, before the loop indexes into the list.
    ASSERT_EQ(a.errors.size(), 5u);
    const std::vector<std::pair<int, int>> where = {{1, 5}, {2, 1}, {3, 1}, {4, 9}, {5, 5}};
    for (std::size_t i = 0; i < where.size(); ++i) {
        EXPECT_EQ(a.errors[i].line, where[i].first) << i;
        EXPECT_EQ(a.errors[i].column, where[i].second) << i;
    }
    // The template identifies the kind of error without depending on the wording in one language.
    EXPECT_EQ(a.errors[3].message.templ, text::AsmUnknownLabel);
}

TEST(Assembler, AnAmbiguousMnemonicNamesBothRows) {
    const Store store = StoreWith({{0x0A, "LDA nn"}, {0x11, "HLT"}, {0x3C, "lda nn"}});
    const Assembly a = AssembleProgram("HLT\nLda 1", store);
    ASSERT_EQ(a.errors.size(), 1u);
    EXPECT_EQ(a.errors[0].line, 2);
    EXPECT_EQ(a.errors[0].message.German(), "Befehl Lda ist mehrdeutig: MPS-Zeilen 0A und 3C");
    EXPECT_EQ(a.errors[0].message.templ, text::AsmAmbiguousMnemonic);
    // The pieces that fill the template: the word as typed, then both rows as hex.
    EXPECT_EQ(a.errors[0].message.pieces, (std::vector<std::string>{"Lda", "0A", "3C"}));
}

TEST(Assembler, DirectivesWinOverAStoreThatNamesThem) {
    // Were the store to win, "db 5" would give 0A 05, and "org 4" would fail because that row
    // takes no operand.
    const Store store = StoreWith({{0x0A, "DB nn"}, {0x0B, "org"}});
    const Assembly a = AssembleProgram("db 5\norg 4\ndb 6", store);
    ASSERT_TRUE(a.Ok());
    EXPECT_EQ(Hex(a.bytes, 5), "05 00 00 00 06");
}

// A new instruction written into a comment can be used at once.
TEST(Assembler, FollowsTheStoreAsItStands) {
    Fixture m;
    m.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    // NEG must be unknown at first, or the success further down would prove nothing about the
    // edit.
    EXPECT_EQ(AssembleProgram("NEG", m.core.machine.Mps).errors.front().message.templ, text::AsmUnknownMnemonic);
    // The comment is entered through the grid, cell first and then text, as a user would type it.
    // Grid rows are one ahead of store rows, so 0x12 + 1 is row 12.
    m.core.store.GrMpsSelectCell(MpsGridModel::CommentCol, 0x12 + 1);
    m.core.store.GrMpsSetEditText(MpsGridModel::CommentCol, 0x12 + 1, "NEG");
    const Assembly a = AssembleProgram("NEG", m.core.machine.Mps);
    ASSERT_TRUE(a.Ok());
    EXPECT_EQ(a.bytes[0], 0x12);
}

TEST(Assembler, PlacedLinesTellWhichLineHoldsAnAddress) {
    const Assembly a = AssembleProgram("; sum\nstart: LDA 10\n\nHLT\norg 10\ndb 1, 2, 3", Isa);
    ASSERT_TRUE(a.Ok());
    // Each entry holds the line, its first address and its number of bytes. The comment, the empty
    // line and the org line place nothing and have no entry.
    EXPECT_EQ(a.placed, (std::vector<PlacedLine>{{2, 0x00, 2}, {4, 0x02, 2}, {6, 0x10, 3}}));
    EXPECT_EQ(a.LineAt(0x00), 2);
    EXPECT_EQ(a.LineAt(0x01), 2);
    EXPECT_EQ(a.LineAt(0x03), 4);
    // 0 stands for no line, which is unambiguous because lines count from 1. Address 04 lies after
    // the two bytes of HLT at 02 and 03.
    EXPECT_EQ(a.LineAt(0x04), 0);
    EXPECT_EQ(a.LineAt(0x12), 6);
}

// Parsing once and assembling against several stores gives what assembling
// the text against each gives.
TEST(Assembler, OneParseServesEveryStore) {
    const char* text = "x: LDA 10\nJMP x\nLDA";
    const ParsedProgram parsed = ParseProgram(text);
    // The lone LDA is no parse error: whether it needs an operand depends on the store, so that is
    // found out in Assemble.
    EXPECT_TRUE(parsed.errors.empty());
    // The three stores give different results for the one text: a missing operand with the usual
    // opcodes, the same with other opcodes, and unknown words with an empty store. The list keeps
    // its own copies alive for the whole loop.
    for (const Store& store : {Isa, StoreWith({{0x30, "LDA nn"}, {0x31, "JMP nn"}}), Store{}}) {
        const Assembly once = Assemble(parsed, store);
        const Assembly again = AssembleProgram(text, store);
        EXPECT_EQ(once.bytes, again.bytes);
        EXPECT_EQ(once.errors, again.errors);
    }
}

// ---- What an instruction does to the flow ----

TEST(InstructionFlow, LearnedByRunningTheExampleInstructions) {
    FlowProbe probe(ExampleStore());
    // The flags tell in order whether the flow is known, whether it can go on to the next
    // instruction and whether it can go to the address in the operand. HLT is known and does
    // neither, which differs from unknown.
    const struct {
        int opcode;
        InstructionFlow flow;
    } cases[] = {
        {0x0A, {true, true, false}},   // LDA
        {0x0C, {true, true, false}},   // STA
        {0x0F, {true, false, true}},   // JMP
        {0x10, {true, true, true}},    // JMI: both ways
        {0x11, {true, false, false}},  // HLT
        {0x12, {true, true, false}},   // an empty row: on through the store and back to 00
    };
    for (const auto& c : cases) EXPECT_EQ(probe.Of(c.opcode), c.flow) << ByteToHex(c.opcode);
}

TEST(InstructionFlow, AnInstructionThatNeverEndsOrLeavesIPElsewhereIsUnknown) {
    Fixture m;
    m.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    // Rows 12 and 13 follow each other for ever: no halt, no end.
    m.core.machine.Mps[0x12].SetFa("13");
    // The probe runs the microprogram, so it has to give up on this loop by itself; the test would
    // hang otherwise.
    m.core.machine.Mps[0x13].SetFa("12");
    // Row 14 counts IP on once more, then the next fetch begins.
    m.core.machine.Mps[0x14].Gates = GateBit[G4] | GateBit[G5] | GateBit[G7];
    m.core.machine.Mps[0x14].SetFa("00");
    FlowProbe probe(m.core.machine.Mps);
    EXPECT_FALSE(probe.Of(0x12).known);
    // IP ends up neither behind the instruction nor at its operand, so neither flag would describe
    // the flow.
    EXPECT_FALSE(probe.Of(0x14).known);
}

// ---- Disassembling ----

TEST(Disassembler, TheExampleProgramsReadWithLabels) {
    // Only jump targets get labels; the data addresses 30 to 33 stay numbers. L14 is the eleventh
    // two-byte instruction, at 10 times 2 = 20, or hex 14. The zeros from 16 to 2F are left out in
    // favour of org, because bytes not written are 00 anyway, but the single zero at 32 is written
    // as part of its run.
    const std::string text = DisassembleProgram(ExampleRam("multiply.ras"), ExampleStore());
    EXPECT_EQ(text,
              "        LDI 00\n"
              "        STA 32\n"
              "L04:    LDA 31\n"
              "        SUB 33\n"
              "        JMI L14\n"
              "        STA 31\n"
              "        LDA 32\n"
              "        ADD 30\n"
              "        STA 32\n"
              "        JMP L04\n"
              "L14:    HLT\n"
              "        org 30\n"
              "        db 06, 07, 00, 01\n");
}

TEST(Disassembler, ShippedProgramsAssembleBackToTheirBytes) {
    const Store store = ExampleStore();
    for (const char* name : {"sum.ras", "countdown.ras", "multiply.ras"}) {
        const Bytes ram = ExampleRam(name);
        const std::string text = DisassembleProgram(ram, store);
        const Assembly a = AssembleProgram(text, store);
        ASSERT_TRUE(a.Ok()) << name << "\n" << text << a.errors.front().message.German();
        // All 256 bytes are compared, so a nonzero byte lost in a gap between two org lines would
        // show too.
        EXPECT_EQ(a.bytes, ram) << name << "\n" << text;
    }
}

TEST(Disassembler, DataAndUnreachedBytesAreDb) {
    Bytes ram{};
    // JMP 06 at 00 passes over 02 to 05, and HLT at 06 ends the flow. The 0A at 08 would read as
    // LDA 00 but is not reached, so it stays a byte.
    const std::vector<std::uint8_t> program = {0x0F, 0x06, 0x0A, 0x33, 0x11, 0x05, 0x11, 0x00, 0x0A};
    std::copy(program.begin(), program.end(), ram.begin());
    ram[0x40] = 0x11;
    // LDA would need its operand at address 100, past the end of the RAM.
    ram[0xFF] = 0x0A;
    const std::string text = DisassembleProgram(ram, ExampleStore());
    EXPECT_EQ(text,
              "        JMP L06\n"
              "        db 0A, 33, 11, 05\n"  // jumped over; HLT 05 holds an operand HLT cannot write
              "L06:    HLT\n"
              "        db 0A\n"
              "        org 40\n"
              "        db 11\n"
              "        org FF\n"
              "        db 0A\n");  // no room for an operand
    EXPECT_EQ(AssembleProgram(text, ExampleStore()).bytes, ram);
}

TEST(Disassembler, AnEmptyRamIsAnEmptyText) { EXPECT_EQ(DisassembleProgram(Bytes{}, ExampleStore()), ""); }

TEST(Disassembler, OverlappingAndAmbiguousInstructionsStayBytes) {
    // JMP 01 lands on the operand of LDI 0F, which reads as JMP 0F: the
    // instruction first in the RAM is kept, the jump's target is no line of
    // its own and stays a number.
    Bytes ram{};
    const std::vector<std::uint8_t> program = {0x0B, 0x0F, 0x0F, 0x01};
    std::copy(program.begin(), program.end(), ram.begin());
    const std::string text = DisassembleProgram(ram, ExampleStore());
    // The label would have to stand in the middle of LDI 0F, where the text has no line to carry
    // it.
    EXPECT_EQ(text, "        LDI 0F\n        JMP 01\n");
    EXPECT_EQ(AssembleProgram(text, ExampleStore()).bytes, ram);

    Store twice = ExampleStore();
    // With a second LDA the word no longer leads to one opcode, and the assembler would refuse it.
    // The disassembler must fall back to db even for code that is reached.
    twice[0x30].Comment = "LDA nn";
    const Bytes sum = ExampleRam("sum.ras");
    const std::string ambiguous = DisassembleProgram(sum, twice);
    // Searching backwards from position 0 can match only there, so this tests how the text begins.
    EXPECT_EQ(ambiguous.rfind("        db 0A, 20", 0), 0u) << ambiguous;
    EXPECT_EQ(AssembleProgram(ambiguous, twice).bytes, sum);
}

// Random images against the example store, and against stores whose comments
// come from a small vocabulary (ambiguous words, directives, words without
// operand), all assemble back to their bytes.
TEST(Disassembler, RandomImagesAssembleBackToTheirBytes) {
    std::mt19937 rng(29);
    const Store example = ExampleStore();
    // Twelve words spread over 246 rows repeat about twenty times each, so in those rounds nearly
    // every mnemonic is ambiguous.
    const std::vector<const char*> words = {"LDA nn", "lda nn", "HLT", "JMP nn", "db nn", "ORG", "x nn", "AX:=DR",
                                            "",       "NOP",    "Inn",  "B2 nn"};
    for (int round = 0; round < 300; ++round) {
        Store store = example;
        // Only comments change in the odd rounds. The gates stay those of the example, so
        // instructions still behave as before and just their names differ.
        if (round % 2 == 1)
            for (int row = FirstOpcode; row < 256; ++row) store[row].Comment = words[rng() % words.size()];
        Bytes ram{};
        // Mostly small opcodes, and runs of zeros, so that instructions and gaps occur.
        for (auto& b : ram) {
            const unsigned pick = rng() % 4;
            // A quarter of the bytes are 0, a quarter lie from 0A to 11, where the example has its
            // instructions, and the rest can be anything.
            b = static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 0x0A + rng() % 8 : rng() % 256);
        }
        const std::string text = DisassembleProgram(ram, store);
        const Assembly a = AssembleProgram(text, store);
        ASSERT_TRUE(a.Ok()) << round << "\n" << text << a.errors.front().line << ": " << a.errors.front().message.German();
        ASSERT_EQ(a.bytes, ram) << round << "\n" << text;
    }
}

// ---- The listing ----

TEST(Listing, LinesBesideTheirAddressesAndBytes) {
    const std::string text = "; sum\nstart: LDA 10\n\n  HLT\norg 10\ndata: db 1, 2, 3";
    // The listing takes the text for its lines and the assembly for addresses and bytes, so both
    // must belong together.
    const Assembly a = AssembleProgram(text, Isa);
    ASSERT_TRUE(a.Ok());
    // A row shows at most two bytes and the text starts at column 11. The three bytes of db thus
    // need a second row, with address 12 and no text. Lines that place nothing are indented to the
    // same column, but an empty line stays empty without trailing blanks.
    EXPECT_EQ(ProgramListing(text, a), (std::vector<std::string>{
                                           "          ; sum",
                                           "00  0A 10 start: LDA 10",
                                           "",
                                           "02  11 00   HLT",
                                           "          org 10",
                                           "10  01 02 data: db 1, 2, 3",
                                           "12  03",
                                       }));
}

// ---- The shipped program texts ----

TEST(ShippedPrograms, EachTextGivesExactlyTheBytesOfItsRasFile) {
    const Store store = ExampleStore();
    for (const std::string name : {"sum", "countdown", "multiply"}) {
        const Assembly a = AssembleProgram(ReadProgramText(ZELKOTRA_EXAMPLES "/" + name + ".asm"), store);
        ASSERT_TRUE(a.Ok()) << name << ": " << a.errors.front().line << ": " << a.errors.front().message.German();
        // The text and the RAM image of a program are separate files, so a change to one must be
        // carried over to the other.
        EXPECT_EQ(a.bytes, ExampleRam(name + ".ras")) << name;
    }
}

// ---- Files ----

struct ProgramFiles : ::testing::Test, Fixture {
    TempDir dir;
    // Mnemonics come from the comments in the store, so without this load no instruction in the
    // test programs would be known.
    ProgramFiles() { core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd"); }
};

// A program text loads as a RAM file does: the RAM, its name in the caption,
// not modified, the marks of addresses gone, a new history.
TEST_F(ProgramFiles, ATextThatAssemblesLoadsAsARamFile) {
    core.ram.MeClrRamClick();  // a point to step back to
    core.machine.WriteRam(0x40, 0x77);
    core.ram.ToggleAddressBreak(0x02);
    // Makes sure that there is a history at all; otherwise its absence after the load would prove
    // nothing.
    ASSERT_TRUE(core.CanStepBack());
    const std::string path = dir.file("prog.asm");
    // LDA and HLT take two bytes each, so x is at 04 and the operand of LDA becomes 04.
    WriteBytes(path, "start: LDA x\nHLT\nx: db 2A\n");
    const Assembly a = core.files.LoadProgramTextFile(path);
    EXPECT_TRUE(a.Ok());
    EXPECT_EQ(Hex(core.machine.Ram, 6), "0A 04 11 00 2A 00");
    EXPECT_EQ(core.machine.Ram[0x40], 0);  // bytes the text does not write are 00
    EXPECT_EQ(core.files.RamFileName, "prog.asm");
    EXPECT_FALSE(core.files.RamModified);
    EXPECT_FALSE(core.run.Breaks.addresses.any());
    EXPECT_FALSE(core.CanStepBack());
    // Row 0 and column 0 of the grid are headings, so cell (1, 1) shows address 00.
    EXPECT_EQ(core.ram.GrRam.Cell(1, 1), "0A");  // the grid shows the bytes
}

TEST_F(ProgramFiles, ATextWithErrorsChangesNothing) {
    core.machine.WriteRam(0x40, 0x77);
    // Set beforehand, so that a failed load which cleared the flag would be noticed.
    core.files.RamModified = true;
    const std::string path = dir.file("bad.asm");
    // The first line is correct and would put 0A at address 00; the RAM must still hold 00 there
    // afterwards.
    WriteBytes(path, "LDA 1\nLDX 2\nJMP nowhere\n");
    try {
        core.files.LoadProgramTextFile(path);
        FAIL() << "no error";
    } catch (const ProgramTextError& e) {
        EXPECT_EQ(e.Path(), path);
        ASSERT_EQ(e.Errors().size(), 2u);
        EXPECT_EQ(e.Errors()[0].line, 2);
        EXPECT_EQ(e.Errors()[1].line, 3);
        // The text of the exception names only the first error, as path, line and column. The
        // complete list comes from Errors().
        EXPECT_EQ(std::string(e.what()), path + ":2:1: Unbekannter Befehl: LDX");
    }
    EXPECT_EQ(core.machine.Ram[0x40], 0x77);
    EXPECT_EQ(core.machine.Ram[0x00], 0x00);
    EXPECT_TRUE(core.files.RamModified);
    EXPECT_EQ(core.files.RamFileName, "");
    // A file that cannot be read raises FileError, a text that can be read but not assembled
    // ProgramTextError, so callers can tell the two apart.
    EXPECT_THROW(core.files.LoadProgramTextFile(dir.file("missing.asm")), FileError);
}

TEST_F(ProgramFiles, SavedDisassemblyLoadsBackToTheSameRam) {
    core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/countdown.ras");
    // A copy, needed because the RAM is cleared before the text is loaded back.
    const Bytes ram = core.machine.Ram;
    const std::string path = dir.file("out.asm");
    SaveProgramText(path, core.machine.Ram, core.machine.Mps);
    EXPECT_EQ(ReadBytes(path), DisassembleProgram(ram, core.machine.Mps));
    // Empties the RAM, so that the equality below can come only from the loaded text.
    core.ram.MeClrRamClick();
    core.files.LoadProgramTextFile(path);
    EXPECT_EQ(core.machine.Ram, ram);
    // The directory does not exist, so the file cannot be opened, and that must be reported and
    // not passed over.
    EXPECT_THROW(SaveProgramText(dir.file("no/such/dir.asm"), ram, core.machine.Mps), FileError);
}

}  // namespace
}  // namespace zk::test
