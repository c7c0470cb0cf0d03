// Run modes, gate control, the speed slider and clearing the registers.
#include <array>
#include <string>

#include "machine/run_control.h"
#include "machine/texts.h"

namespace zk {

namespace {

// Timer interval of slider positions 1..13, in ms.
constexpr std::array<int, 13> SpeedIntervals = {10,  20,   30,   50,   100,  200, 300,
                                                500, 1000, 2000, 3000, 5000, 10000};

// The interval in seconds in the shortest general form ("%g"): 0.01, 0.5, 10.
std::string Seconds(int ms, char decimalSeparator) {
    // Whole seconds and fraction are built apart: 500 gives "0" and then "0.5" with a '.' as
    // separator, while 2000 has no fraction and stays "2".
    std::string out = std::to_string(ms / 1000);
    int frac = ms % 1000;
    if (frac != 0) {
        // Adding 1000 keeps the fraction's leading zeros: 10 becomes "1010", then "010", and
        // without its trailing zero "01". The loop stops because frac is not 0, so one digit
        // differs from '0'.
        std::string digits = std::to_string(1000 + frac).substr(1);
        while (digits.back() == '0') digits.pop_back();
        out += decimalSeparator + digits;
    }
    return out;
}

}  // namespace

RunControl::RunControl(Machine& machine, GatePanel& gates, RegisterFields& fields, RunEvents& events,
                       HistoryPoints& points, Host& host)
    : machine_(machine), gates_(gates), fields_(fields), events_(events), points_(points), host_(host) {
    // The designed states; start-up applies the real ones through the handlers.
    BuTakt.caption = text::ClockCaption;
    BuStopp.caption = text::StopCaption;
    BuStopp.hint = text::StopHint;
    BuStopp.visible = false;
    RaTor.caption = text::GateControlCaption;
    RaTor.items.assign(text::GateControlItems.begin(), text::GateControlItems.end());
    RaTakt.caption = text::AutoGatesCaption;
    RaTakt.items.assign(text::RunModeItems.begin(), text::RunModeItems.end());
    RaTakt.columns = 2;
    RaTakt.itemIndex = CycleRun;
    TrZeit.position = 1;
    LaZeit = ShownText::Plain("0");
}

// Runs for a newly selected run mode and again at the end of RaTorClick, because ContinueSteps and
// the row to start at depend on the gate control as well.
void RunControl::RaTaktClick() {
    RunMode = RaTakt.itemIndex;
    PhaseStepMode = RunMode == PhaseRun;
    ContinueSteps = machine_.AutoGates && RunMode <= CycleRun;
    BuStopp.visible = RunMode >= InstructionRun;
    if (RunMode >= 0 && RunMode < static_cast<int>(text::RunModeCaptions.size()))
        BuTakt.caption = text::RunModeCaptions[RunMode];
    BuTakt.enabled = true;
    // A run standing before its next row keeps it under another automatic
    // run mode, so that single cycles or phases walk on from there.
    if (!(machine_.ResumeRow && machine_.AutoGates)) machine_.MicroAddr = 1;
    // The cycle flags are reset even when MicroAddr is kept, so that row's cycle begins with its
    // first phase.
    machine_.CycleDone = false;
    machine_.SecondPhase = false;
    machine_.BusPhaseNext = true;
    host_.controlsChanged();
}

void RunControl::RaTorClick() {
    // A change of gate control (also ClearRegister's) starts again at row 00.
    machine_.ResumeRow = false;
    // Set first, because TrZeitChange and RaTaktClick below both read AutoGates.
    machine_.AutoGates = RaTor.itemIndex == 0;
    events_.gateControlChanging(machine_.AutoGates);
    gates_.SetEnabled(GF, machine_.AutoGates);
    TrZeitChange();
    // TrZeitChange has to run before this, since it sets ShowGates for the new gate control; under
    // manual control that is true at every speed.
    machine_.ConflictFree = !machine_.AutoGates && gates_.Konfl && machine_.ShowGates;
    if (machine_.AutoGates) {
        RaTakt.caption = text::AutoGatesCaption;
        RaTakt.columns = 2;
        if (RaTakt.items.size() == 2) RaTakt.items.assign(text::RunModeItems.begin(), text::RunModeItems.end());
        host_.controlsChanged();
        events_.gateControlApplied(true);
        for (int g = 0; g < GateCount; ++g) gates_.SetEnabled(g, true);
        machine_.CloseAllGates();
    } else {
        RaTakt.caption = text::ManualGatesCaption;
        RaTakt.columns = 1;
        if (RaTakt.items.size() > 2) RaTakt.items.resize(2);
        host_.controlsChanged();
        // A selection past the shortened list moves to its last item: index 3 becomes 1.
        // SelectRaTakt then runs RaTaktClick itself, and the call at the end repeats it for the
        // same item.
        if (RaTakt.itemIndex >= static_cast<int>(RaTakt.items.size()))
            SelectRaTakt(static_cast<int>(RaTakt.items.size()) - 1);
        events_.gateControlApplied(false);
    }
    RaTaktClick();
    host_.gridChanged(GridId::Mps);
}

void RunControl::TrZeitChange() {
    const int position = TrZeit.position;
    if (Timer.enabled && machine_.AutoGates && position < 1) {
        // A timed automatic run cannot be switched to the untimed speeds.
        SetTrZeitPosition(1);
        // The nested call has already done the work for position 1; going on with the old position
        // would undo it and clear UseTimer while the timer runs.
        return;
    }
    // Positions -3 to 0 pick captions 0 to 3, positions 1 to 13 intervals 0 to 12: position 5
    // gives 100 ms, shown as 0.1.
    if (position <= 0)
        LaZeit = text::UntimedSpeedCaptions[position + 3];
    else
        LaZeit = {text::IntervalCaption, {Seconds(SpeedIntervals[position - 1], DecimalSeparator)}};
    // The hiding adds up under automatic control: -1 hides the gates, -2 the cursors too and -3
    // also the registers. Manual control shows all three at every position.
    machine_.ShowRegisters = !(position <= -3 && machine_.AutoGates);
    machine_.ShowCursors = !(position <= -2 && machine_.AutoGates);
    machine_.ShowGates = !(position <= -1 && machine_.AutoGates);
    UseTimer = position > 0;
    if (UseTimer) {
        Timer.interval = SpeedIntervals[position - 1];
        host_.timerChanged();
    }
    host_.controlsChanged();
}

void RunControl::MeClrRegClick() {
    // The point is announced before the registers are overwritten, so that a step back can bring
    // their old values back.
    points_.changeComing({});
    ClearRegisters();
    events_.registersCleared();
}

void RunControl::ClearRegisters() {
    machine_.Regs.fill(0);
    machine_.AluClocks = 0;
    machine_.Halted = false;
    EndCycle();
    // Called directly, since SelectRaTor returns at once when the selection is unchanged.
    RaTorClick();
}

void RunControl::SelectRaTor(int item) {
    if (RaTor.itemIndex == item) return;
    RaTor.itemIndex = item;
    host_.controlsChanged();
    RaTorClick();
}

void RunControl::SelectRaTakt(int item) {
    if (RaTakt.itemIndex == item) return;
    RaTakt.itemIndex = item;
    host_.controlsChanged();
    RaTaktClick();
}

void RunControl::SetTrZeitPosition(int position) {
    if (position < TrZeit.min) position = TrZeit.min;
    if (position > TrZeit.max) position = TrZeit.max;
    // Compared after clamping, so asking for 20 at position 13 changes nothing.
    if (position == TrZeit.position) return;
    TrZeit.position = position;
    host_.controlsChanged();
    TrZeitChange();
}

}  // namespace zk
