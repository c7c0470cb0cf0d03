#pragma once
// The application-wide key hook OnAppMessage: it sees every key before the
// focused control does. Space runs the clock, Control with a hex digit works a
// gate, Control with Insert or Delete edits the store's rows, Control with Z
// steps back, Control with M shows the store as text, Control with G opens the
// window "Programm als Text", Control with R restarts, Control with L opens
// the protocol, whichever control has the focus.
#include <functional>

#include "editors/store_editor.h"
#include "machine/run_control.h"
#include "shell/key_message.h"
#include "shell/program_text.h"
#include "shell/store_text.h"

namespace zk {

class KeyHook {
public:
    KeyHook(RunControl& run, StoreEditor& store, StoreText& storeText, ProgramText& programText)
        : run_(run), store_(store), storeText_(storeText), programText_(programText) {}
    KeyHook(const KeyHook&) = delete;
    KeyHook& operator=(const KeyHook&) = delete;

    bool CtrlDown = false;  // Control has been pressed, and neither it nor Alt released since

    // True when the message is handled and must not reach the focused control.
    bool OnAppMessage(const KeyMessage& message);
    // Control with Z, M, G, R or L: the window's own commands, which the hook takes
    // before any control's own use of the key (a text field's undo).
    static bool IsWindowKey(const KeyMessage& message);
    // What the restart and opening the protocol window mean to the front end.
    std::function<void()> RestartAsked;
    std::function<void()> ProtocolAsked;

private:
    RunControl& run_;
    StoreEditor& store_;
    StoreText& storeText_;
    ProgramText& programText_;
};

}  // namespace zk
