// The RAM grid as the register fields and the clock engine reach it: the RAM
// cursor follows AR, and gate B shows the byte it writes.
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {

TEST(RamCursor, TypingIntoEdArMovesTheCursorInEitherView) {
    const struct { int view; const char* typed; GridCursor cell; } cases[] = {
        {0, "1F", {2, 16}}, {1, "1F", {2, 16}}, {0, "3A", {4, 11}}, {1, "3A", {1, 30}},
        {0, "FF", {16, 16}}, {1, "FF", {2, 128}}, {1, "3B", {2, 30}},
    };
    for (const auto& c : cases) {
        Fixture m;
        ASSERT_TRUE(m.core.machine.ShowCursors);
        m.core.ram.SelectRaRam(c.view);
        m.core.fields.EdRegTyped(AR, c.typed);
        EXPECT_EQ(m.core.machine.Regs[AR], HexToByte(c.typed));
        EXPECT_EQ(m.core.ram.GrRam.Current, c.cell) << c.view << ' ' << c.typed;
    }
}

TEST(RamCursor, StaysWhileCursorsAreNotShown) {
    Fixture m;
    m.selectAutomatic();
    m.setSpeed(-2);  // too fast to follow the cursors
    ASSERT_FALSE(m.core.machine.ShowCursors);
    const GridCursor before = m.core.ram.GrRam.Current;
    m.core.fields.EdRegTyped(AR, "1F");
    EXPECT_EQ(m.core.machine.Regs[AR], 0x1F);
    EXPECT_EQ(m.core.ram.GrRam.Current, before);
}

TEST(RamCursor, RefreshRegisterFieldsMovesItToAr) {
    for (int view = 0; view < 2; ++view) {
        Fixture m;
        m.core.ram.SelectRaRam(view);
        m.core.machine.Regs[AR] = 0x3A;
        m.core.fields.RefreshRegisterFields();
        EXPECT_EQ(m.core.fields.RegFields[AR].text, "3A");
        EXPECT_EQ(m.core.ram.GrRam.Current, m.core.ram.RamAddressCell(0x3A)) << view;
        EXPECT_EQ(m.core.ram.RamCellAddress(m.core.ram.GrRam.Current.col, m.core.ram.GrRam.Current.row), 0x3A);
    }
}

// Gate B writes DR to the RAM at AR in the ALU clock; the bus clock then
// moves the cursor to AR.
TEST(RamCursor, GateBShowsTheByteInItsCellAndTheAssemblerText) {
    for (int view = 0; view < 2; ++view) {
        Fixture m;
        m.core.machine.Mps[0x1A].Comment = "JMP nn";
        m.core.machine.WriteRam(0x41, 0x3F);
        m.core.files.RamModified = false;
        m.core.ram.SelectRaRam(view);
        m.setReg(AR, 0x40);
        m.setReg(DR, 0x1A);
        m.openGates({GB});
        m.press();
        EXPECT_EQ(m.core.machine.Ram[0x40], 0x1A);
        EXPECT_TRUE(m.core.files.RamModified);
        const GridCursor cell = m.core.ram.RamAddressCell(0x40);
        EXPECT_EQ(m.core.ram.GrRam.Cell(cell.col, cell.row), "1A") << view;
        EXPECT_EQ(m.core.ram.GrRam.Current, cell) << view;
        if (view == 1) {
            EXPECT_EQ(m.core.ram.GrRam.Befehl(33), "JMP 3F");
        }
        // The assembler view built later shows the same.
        m.core.ram.SelectRaRam(1);
        EXPECT_EQ(m.core.ram.GrRam.Cell(1, 33), "1A");
        EXPECT_EQ(m.core.ram.GrRam.Befehl(33), "JMP 3F");
    }
}

}  // namespace zk::test
