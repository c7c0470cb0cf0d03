#pragma once
// What the core tells its host (the Qt window, the command-line runner or a
// test). Every notification has an empty default, so a host overrides only what
// it shows. Texts are handed over as template and pieces (shown_text.h).
#include "machine/shown_text.h"

namespace zk {

enum class GridId { Mps, Ram };

class Host {
public:
    virtual ~Host() = default;

    // Modal message box with an OK button.
    virtual void message(const ShownText& /*text*/) {}
    // A file error that ended a load without ending the command around it (a
    // file named at start-up): shown as the error report of a menu command.
    virtual void errorReport(const ShownText& text) { message(text); }
    // Modal Yes/No question without icon; true for Yes.
    virtual bool ask(const ShownText& /*text*/) { return false; }
    // Lets queued user events run between the steps of a run (Stop, edits,
    // the Space key). Tests use it to act in the middle of a run.
    virtual void processPendingMessages() {}
    // True when the host must see every step of a run (it writes a line per
    // cycle): then the run processes the pending messages after each step at
    // every speed. Otherwise a run without timer that shows no gates asks for
    // them only every few milliseconds.
    virtual bool needsEveryStep() const { return false; }
    // True when the host cannot process its pending messages inside a call
    // (a web page, whose events come only when its code has returned): a run
    // without timer then does not loop but is started, and the host calls
    // RunControl::RunSlice until it answers false, handling its events
    // between the calls.
    virtual bool runsInSlices() const { return false; }
    virtual void untimedRunStarted() {}

    // The timer port: the core keeps the timer's state (RunControl::Timer); the
    // host mirrors it with a real timer and calls TimerTimer on each tick.
    virtual void timerChanged() {}

    // Control states changed: read them back from the core.
    virtual void gateButtonChanged(int /*gate*/) {}  // glyph, hint or enabled flag
    virtual void aluSignChanged() {}                 // ShPlus visibility
    virtual void controlsChanged() {}                // captions, radio groups, slider, menu checks
    virtual void registerFieldChanged(int /*reg*/) {}  // text of a register field
    virtual void fieldSelectionRequested(int /*reg*/) {}  // posted caret/selection request
    virtual void signPanelChanged() {}
    virtual void captionChanged() {}                 // the window caption

    // Grids: a cell's text, the layout, the current cell, the cell editor.
    virtual void cellChanged(GridId, int /*col*/, int /*row*/) {}
    virtual void gridChanged(GridId) {}               // rebuilt or repainted as a whole
    virtual void currentCellChanged(GridId) {}
    virtual void editorChanged(GridId) {}             // editor text/selection or always-shown option

    // Data-path drawing.
    virtual void drawEvenTransfers(bool /*active*/) {}
    virtual void drawOddTransfers(bool /*active*/) {}
    virtual void repaintDataPath() {}                 // BxPaint: everything drawn idle
};

}  // namespace zk
