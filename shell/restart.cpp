// "Neustart" and loading a checked test: the machine as after loading a RAM,
// the store as it is.
#include "shell/simulator.h"

#include "machine/cp1252.h"
#include "machine/hex.h"

namespace zk {

void Simulator::StartAgain(const RamBytes& ram) {
    history.changeComing({});
    run.ClearRegisters();
    for (int a = 0; a < 256; ++a)
        if (machine.Ram[a] != ram[a]) machine.WriteRam(a, ram[a]);
}

void Simulator::MeNeustartClick() {
    StartAgain(files.RamFileBytes);
    // The RAM is the file's again.
    files.RamModified = false;
    history.AddEventLine({.kind = ProtocolRecord::Kind::Restart});
    host_.controlsChanged();
}

void Simulator::LoadCheckedTest(int row) {
    std::string error;
    const std::optional<TestStart> start = check.StartOf(row, machine.Mps, error);
    if (!start) {
        if (!error.empty()) {
            std::string shown;
            Utf8ToCp1252(error, shown, '?');
            host_.errorReport(ShownText::Plain(shown));
        }
        return;
    }
    if (!machine.AutoGates) run.SelectRaTor(0);
    StartAgain(start->ram);
    // Through the register fields, as grading presets them.
    for (const RegisterSetting& s : start->sets) fields.SetFieldText(s.reg, ByteToHex(s.value));
    history.editEnded();
    host_.controlsChanged();
}

}  // namespace zk
