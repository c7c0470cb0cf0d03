/*
 * Turns the callbacks of four interfaces into one list of strings, so that a test can compare what
 * was sent, and in which order, with a plain vector. A callback formats its arguments and hands
 * the text to add, which appends it to log. Nothing here empties the list, so a test that looks at
 * one step by itself must clear log before it.
 */
#pragma once
// A machine observer that logs every notification as a short text, also
// those of the run control and the register fields, for tests that drive a
// part of the core without the editors.
#include <string>
#include <utility>
#include <vector>

#include "machine/gates.h"
#include "machine/hex.h"
#include "machine/history_points.h"
#include "machine/machine_observer.h"
#include "machine/register_fields.h"
#include "machine/run_control.h"

namespace zk::test {

struct LogObserver : MachineObserver, RunEvents, FieldEvents, HistoryPoints {
    std::vector<std::string> log;
    void add(std::string entry) { log.push_back(std::move(entry)); }

    void ramWritten(int a) override { add("ram " + ByteToHex(a)); }
    void ramEntered(int a) override { add("entered " + ByteToHex(a)); }
    void ramCleared() override { add("ram cleared"); }
    void storeGateWritten(int row, int gate) override {
        add("store " + ByteToHex(row) + " gate " + GateDigit(gate));
    }
    void storeCommentWritten(int row) override { add("store " + ByteToHex(row) + " comment"); }
    void storeFaWritten(int row) override { add("store " + ByteToHex(row) + " fa"); }
    void storeCleared() override { add("store cleared"); }
    void gateChanged(int gate, bool open) override {
        add(std::string("gate ") + GateDigit(gate) + (open ? " open" : " closed"));
    }
    // The address appears in decimal here, while RAM and store addresses are written as hex.
    void currentRowMoved(int microAddr) override { add("row " + std::to_string(microAddr)); }
    void ramAddressed(int a) override { add("addressed " + ByteToHex(a)); }
    void drawEvenTransfers(bool active) override { add(active ? "even active" : "even idle"); }
    void drawOddTransfers(bool active) override { add(active ? "odd active" : "odd idle"); }
    void aluComputed() override { add("alu"); }
    void registersLoaded() override { add("registers"); }
    // Logs the same text as currentRowMoved, so the log does not show which of the two was called;
    // addressTyped and ramAddressed share a text in the same way.
    void nextRowShown(int microAddr) override { currentRowMoved(microAddr); }
    void addressTyped(int a) override { ramAddressed(a); }
    void gateControlChanging(bool automatic) override {
        add(automatic ? "changing to automatic" : "changing to manual");
    }
    void gateControlApplied(bool automatic) override { add(automatic ? "automatic" : "manual"); }
};

}  // namespace zk::test
