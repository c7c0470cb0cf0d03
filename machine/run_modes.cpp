// Run modes, gate control, the speed slider and clearing the registers.
#include <array>
#include <string>

#include "machine/simulator.h"

namespace zk {

namespace {

constexpr std::array<const char*, 4> RunModeCaptions = {"Bus-&Takt", "Alu-&Takt",
                                                        "&Takte 1 Befehl", "&Takte bis Halt"};

// Timer interval of slider positions 1..13, in ms.
constexpr std::array<int, 13> SpeedIntervals = {10,  20,   30,   50,   100,  200, 300,
                                                500, 1000, 2000, 3000, 5000, 10000};

// The interval in seconds in the shortest general form ("%g"): 0.01, 0.5, 10.
std::string Seconds(int ms, char decimalSeparator) {
    std::string out = std::to_string(ms / 1000);
    int frac = ms % 1000;
    if (frac != 0) {
        std::string digits = std::to_string(1000 + frac).substr(1);
        while (digits.back() == '0') digits.pop_back();
        out += decimalSeparator + digits;
    }
    return out;
}

}  // namespace

void Simulator::RaTaktClick() {
    RunMode = RaTakt.itemIndex;
    PhaseStepMode = RunMode == PhaseRun;
    ContinueSteps = machine.AutoGates && RunMode <= CycleRun;
    BuStopp.visible = RunMode >= InstructionRun;
    if (RunMode >= 0 && RunMode < static_cast<int>(RunModeCaptions.size()))
        BuTakt.caption = RunModeCaptions[RunMode];
    BuTakt.enabled = true;
    machine.MicroAddr = 1;
    machine.CycleDone = false;
    machine.SecondPhase = false;
    machine.BusPhaseNext = true;
    host_.controlsChanged();
}

void Simulator::RaTorClick() {
    machine.AutoGates = RaTor.itemIndex == 0;
    // The RAM grid turns its permanent editor on again when it is entered; the
    // store grid never does.
    if (machine.AutoGates && GrMps.Editor.alwaysShown) {
        GrMps.Editor.alwaysShown = false;
        host_.editorChanged(GridId::Mps);
    }
    if (GrRam.Editor.alwaysShown) {
        GrRam.Editor.alwaysShown = false;
        host_.editorChanged(GridId::Ram);
    }
    GateButtons[GF].enabled = machine.AutoGates;
    host_.gateButtonChanged(GF);
    TrZeitChange();
    machine.ConflictFree = !machine.AutoGates && Menu.konfl && machine.ShowGates;
    if (machine.AutoGates) {
        RaTakt.caption = "Tore automatisch";
        RaTakt.columns = 2;
        if (RaTakt.items.size() == 2) {
            RaTakt.items.push_back("1 Befehl");
            RaTakt.items.push_back("bis Halt");
        }
        host_.controlsChanged();
        GrMpsSelectCell(MpsGridModel::CommentCol, 1);
        for (int g = 0; g < GateCount; ++g) {
            GateButtons[g].enabled = true;
            host_.gateButtonChanged(g);
        }
        machine.CloseAllGates();
    } else {
        RaTakt.caption = "Tore manuell";
        RaTakt.columns = 1;
        if (RaTakt.items.size() > 2) RaTakt.items.resize(2);
        host_.controlsChanged();
        if (RaTakt.itemIndex >= static_cast<int>(RaTakt.items.size()))
            SelectRaTakt(static_cast<int>(RaTakt.items.size()) - 1);
        GrMpsSelectCell(-1, -1);
    }
    RaTaktClick();
    host_.gridChanged(GridId::Mps);
}

void Simulator::TrZeitChange() {
    const int position = TrZeit.position;
    if (Timer.enabled && machine.AutoGates && position < 1) {
        // A timed automatic run cannot be switched to the untimed speeds.
        SetTrZeitPosition(1);
        return;
    }
    switch (position) {
        case -3: LaZeit = "&Zeit:  zu schnell"; break;
        case -2: LaZeit = "&Zeit:  sehr schnell"; break;
        case -1: LaZeit = "&Zeit:  schneller"; break;
        case 0: LaZeit = "&Zeit:  schnell"; break;
        default:
            LaZeit = "Takt&zeit:  " + Seconds(SpeedIntervals[position - 1], DecimalSeparator) + " s";
            break;
    }
    machine.ShowRegisters = !(position <= -3 && machine.AutoGates);
    machine.ShowCursors = !(position <= -2 && machine.AutoGates);
    machine.ShowGates = !(position <= -1 && machine.AutoGates);
    UseTimer = position > 0;
    if (UseTimer) {
        Timer.interval = SpeedIntervals[position - 1];
        host_.timerChanged();
    }
    host_.controlsChanged();
}

void Simulator::MeClrRegClick() {
    TakeEditPoint();
    machine.Regs.fill(0);
    EndCycle();
    RaTorClick();
}

void Simulator::SelectRaTor(int item) {
    if (RaTor.itemIndex == item) return;
    RaTor.itemIndex = item;
    host_.controlsChanged();
    RaTorClick();
}

void Simulator::SelectRaTakt(int item) {
    if (RaTakt.itemIndex == item) return;
    RaTakt.itemIndex = item;
    host_.controlsChanged();
    RaTaktClick();
}

void Simulator::SetTrZeitPosition(int position) {
    if (position < TrZeit.min) position = TrZeit.min;
    if (position > TrZeit.max) position = TrZeit.max;
    if (position == TrZeit.position) return;
    TrZeit.position = position;
    host_.controlsChanged();
    TrZeitChange();
}

}  // namespace zk
