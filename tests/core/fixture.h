#pragma once
// A core with a recording host, in the state after a start-up without
// options and with a cycle bound. The timer is ticked by hand.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "machine/hex.h"
#include "shell/simulator.h"

namespace zk::test {

struct RecordingHost : Host {
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = false;  // what ask() answers
    int pendingCalls = 0;
    int timerChanges = 0;
    int evenTransfers[2] = {0, 0};  // [idle, active]
    int oddTransfers[2] = {0, 0};
    int repaints = 0;
    int mpsCursorMoves = 0;
    int ramCursorMoves = 0;
    std::vector<int> fieldSelections;
    // Runs between the steps of a run, as queued user events would.
    std::function<void()> onPending;
    // Asks for onPending after every step also at the speeds that run in
    // batches.
    bool everyStep = false;

    void message(const ShownText& text) override { messages.push_back(text.German()); }
    bool ask(const ShownText& text) override {
        questions.push_back(text.German());
        return answer;
    }
    void processPendingMessages() override {
        ++pendingCalls;
        if (onPending) onPending();
    }
    bool needsEveryStep() const override { return everyStep; }
    void timerChanged() override { ++timerChanges; }
    void fieldSelectionRequested(int reg) override { fieldSelections.push_back(reg); }
    void currentCellChanged(GridId grid) override {
        ++(grid == GridId::Mps ? mpsCursorMoves : ramCursorMoves);
    }
    void drawEvenTransfers(bool active) override { ++evenTransfers[active]; }
    void drawOddTransfers(bool active) override { ++oddTransfers[active]; }
    void repaintDataPath() override { ++repaints; }
};

// Runs stop after this many cycles unless a test sets its own bound, so that
// a run that should end but loops (through a broken breakpoint test, say)
// fails the test instead of hanging it. Well above the longest run a test
// makes on purpose.
inline constexpr std::uint64_t FixtureCycleBound = 1'000'000;

// A key pressed: with Control, Alt (AltGr is both) and the store grid's focus
// as given.
inline KeyMessage KeyDown(int key, bool ctrl, bool alt = false, bool inGrid = false) {
    KeyMessage message;
    message.key = key;
    message.ctrlHeld = ctrl;
    message.altHeld = alt;
    message.mpsGridHasFocus = inGrid;
    return message;
}

struct Fixture {
    RecordingHost host;
    Simulator core{host};

    Fixture() {
        core.StartUp();
        core.run.CycleBound = FixtureCycleBound;
    }
    ~Fixture() {
        if (core.run.CycleBound == FixtureCycleBound && core.machine.AluClocks >= FixtureCycleBound)
            ADD_FAILURE() << "a run reached the fixture's bound of " << FixtureCycleBound << " cycles: it loops";
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Store row: gates, follow-up address text, comment.
    void setRow(int row, std::initializer_list<int> gates, const std::string& fa = "",
                const std::string& comment = "") {
        for (int g = 0; g < GateCount; ++g) core.machine.SetMpsGate(g, row, false);
        for (int g : gates) core.machine.SetMpsGate(g, row, true);
        if (!fa.empty()) core.machine.Mps[row].SetFa(fa);
        core.machine.Mps[row].Comment = comment;
    }
    void openGates(std::initializer_list<int> gates) {
        for (int g : gates) core.machine.SetGate(g, true);
    }
    void setReg(int reg, int value) { core.fields.SetFieldText(reg, ByteToHex(value)); }
    void selectAutomatic() { core.run.SelectRaTor(0); }
    void selectManual() { core.run.SelectRaTor(1); }
    void selectRunMode(int mode) { core.run.SelectRaTakt(mode); }
    void setSpeed(int position) { core.run.SetTrZeitPosition(position); }

    // Ticks the timer by hand while it runs; returns the ticks given.
    int runTimer(int limit = 1'000'000) {
        int ticks = 0;
        while (core.run.Timer.enabled && ticks < limit) {
            core.run.TimerTimer();
            ++ticks;
        }
        return ticks;
    }
    // A press of the clock button, then the timer until it stops.
    void press() {
        core.run.BuTaktClick();
        runTimer();
    }
};

}  // namespace zk::test
