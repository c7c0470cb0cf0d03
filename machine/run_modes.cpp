// Run modes, gate control, the speed slider and clearing the registers.
#include <array>
#include <string>

#include "machine/simulator.h"
#include "machine/text_template.h"
#include "machine/texts.h"

namespace zk {

namespace {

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
    if (RunMode >= 0 && RunMode < static_cast<int>(text::RunModeCaptions.size()))
        BuTakt.caption = text::RunModeCaptions[RunMode];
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
        RaTakt.caption = text::AutoGatesCaption;
        RaTakt.columns = 2;
        if (RaTakt.items.size() == 2) RaTakt.items.assign(text::RunModeItems.begin(), text::RunModeItems.end());
        host_.controlsChanged();
        GrMpsSelectCell(MpsGridModel::CommentCol, 1);
        for (int g = 0; g < GateCount; ++g) {
            GateButtons[g].enabled = true;
            host_.gateButtonChanged(g);
        }
        machine.CloseAllGates();
    } else {
        RaTakt.caption = text::ManualGatesCaption;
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
    if (position <= 0)
        LaZeit = text::UntimedSpeedCaptions[position + 3];
    else
        LaZeit = FillText(text::IntervalCaption, {Seconds(SpeedIntervals[position - 1], DecimalSeparator)});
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
