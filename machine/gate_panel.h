#pragma once
// The sixteen gate buttons and the sign of the ALU: their glyphs and hints
// follow the gates while the machine shows them, and under conflict-free
// manual control the buttons of the gates that clash with an open gate are
// disabled. A click on a gate button is the run control's TorClick, which
// selects manual control first.
#include <array>

#include "machine/controls.h"
#include "machine/gates.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/restored_state.h"

namespace zk {

class GatePanel final : public RestoreListener {
public:
    GatePanel(Machine& machine, Host& host);
    GatePanel(const GatePanel&) = delete;
    GatePanel& operator=(const GatePanel&) = delete;

    std::array<GateButtonState, GateCount> GateButtons;
    bool ShPlusVisible = true;  // vertical bar of the ALU sign: plus while gate D is closed
    bool Konfl = false;         // the check mark of "&Konfliktfrei"

    // The machine opened or closed a gate.
    void GateChanged(int gate, bool open);
    void ShowGateState(int gate, bool open);
    // A gate button of the panel, enabled or not, shown again either way.
    void SetEnabled(int gate, bool enabled);
    // Opens a closed gate unless it clashes with an open one, closes an open
    // gate; gate F and other tags are not worked by hand.
    void WorkGate(int tag);
    void MeKonflClick();
    // Shows why gate may not be set in store row row, if it may not.
    bool CheckGateConflict(int gate, int row);
    // Every button shows its gate, whatever a fast run left unshown.
    void stateRestored(const RestoredState& state) override;

private:
    // The buttons of closed gates that clash with an open one disabled, the others enabled.
    void EnableConflictFreeGates();

    Machine& machine_;
    Host& host_;
};

}  // namespace zk
