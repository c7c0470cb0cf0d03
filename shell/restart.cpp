// "Neustart": the machine as after loading its RAM file, the store as it is.
#include "shell/simulator.h"

namespace zk {

void Simulator::MeNeustartClick() {
    history.changeComing({});
    run.ClearRegisters();
    for (int a = 0; a < 256; ++a)
        if (machine.Ram[a] != files.RamFileBytes[a]) machine.WriteRam(a, files.RamFileBytes[a]);
    // The RAM is the file's again.
    files.RamModified = false;
    history.AddEventLine({.kind = ProtocolRecord::Kind::Restart});
    host_.controlsChanged();
}

}  // namespace zk
