#pragma once
// The two drawing settings of the "&Einstellungen" menu: "&Bus-8-Bit" draws
// a transfer as eight lines, one per bit, or as one thick line; "Ohne
// &Pfeile" leaves out the arrowheads. Each change repaints the data path idle.
#include "machine/host.h"
#include "machine/restored_state.h"

namespace zk {

class DataPathSettings final : public RestoreListener {
public:
    explicit DataPathSettings(Host& host) : host_(host) {}
    DataPathSettings(const DataPathSettings&) = delete;
    DataPathSettings& operator=(const DataPathSettings&) = delete;

    bool Bus8 = false;   // the check mark of "&Bus-8-Bit"
    bool Pfeil = false;  // the check mark of "Ohne &Pfeile"
    int BusLines = 8;    // lines of a drawn bus: 8, or 1 while "&Bus-8-Bit" is off

    void MeBus_8Click();
    void MePfeilClick();
    // After a step back the data path is drawn idle.
    void stateRestored(const RestoredState& /*state*/) override { host_.repaintDataPath(); }

private:
    Host& host_;
};

}  // namespace zk
