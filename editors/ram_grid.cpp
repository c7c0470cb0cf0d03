// The RAM grid: data and assembler views, cell/address mapping, byte editing,
// switching views and drawing.
#include "machine/hex.h"
#include "machine/simulator.h"

namespace zk {

void Simulator::ClearRam() {
    Ram.fill(0);
    if (RamAsmView)
        ShowRamAsm();
    else
        ShowRamData();
    RamModified = false;
}

void Simulator::ShowRamData() {
    GrRam.ColCount = 17;
    GrRam.RowCount = 17;
    GrRam.SetCell(0, 0, "RAD");
    for (int i = 0; i < 16; ++i) {
        GrRam.SetCell(i + 1, 0, ByteToHex(i * 16));
        GrRam.SetCell(0, i + 1, ByteToHex(i));
    }
    for (int a = 0; a < 256; ++a) GrRam.SetCell(a / 16 + 1, a % 16 + 1, ByteToHex(Ram[a]));
    host_.gridChanged(GridId::Ram);
}

void Simulator::ShowRamAsm() {
    GrRam.ColCount = 4;
    GrRam.RowCount = 129;
    host_.gridChanged(GridId::Ram);
}

void Simulator::ShowRamByte(int address, int value) {
    const GridCursor cell = RamAddressCell(address);
    GrRam.SetCell(cell.col, cell.row, ByteToHex(value));
    host_.cellChanged(GridId::Ram, cell.col, cell.row);
}

int Simulator::RamCellAddress(int col, int row) const {
    if (RamAsmView) return 2 * (row - 1) + (col - 1);
    return (col - 1) * 16 + (row - 1);
}

GridCursor Simulator::RamAddressCell(int address) const {
    if (RamAsmView) return GridCursor{address % 2 + 1, address / 2 + 1};
    return GridCursor{address / 16 + 1, address % 16 + 1};
}

void Simulator::AsmLineText(int) {}
void Simulator::GrRamSetEditText(int, int, const std::string&) {}
void Simulator::GrRamEnter() {}
void Simulator::GrRamExit() {}
void Simulator::GrRamSelectCell(int, int) {}
void Simulator::RaRamClick() {}
void Simulator::SelectRaRam(int) {}
void Simulator::MeClrRamClick() {}
CellDrawing Simulator::GrRamDrawCell(int, int) const { return {}; }

}  // namespace zk
