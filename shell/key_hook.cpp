// The application-wide key hook: Space runs the clock, Control with a hex
// digit works a gate, Control with Insert or Delete edits the store's rows,
// Control with Z steps back, Control with M and G open the text windows,
// Control with R restarts, Control with L opens the protocol,
// whichever control has the focus.
#include "shell/key_hook.h"

namespace zk {

namespace {

// The gate a main-keyboard digit or a letter A..F names, or -1.
int GateOfKey(int key) {
    if (key >= vk::Digit0 && key <= vk::Digit0 + 9) return key - vk::Digit0;
    if (key >= vk::LetterA && key <= vk::LetterA + 5) return 10 + key - vk::LetterA;
    return -1;
}

}  // namespace

bool KeyHook::IsWindowKey(const KeyMessage& message) {
    // Not with Alt: AltGr is Control with Alt, and types characters.
    const bool commandLetter = message.key == vk::LetterZ || message.key == vk::LetterM || message.key == vk::LetterG ||
                               message.key == vk::LetterR || message.key == vk::LetterL;
    return message.kind == KeyEventKind::Down && commandLetter && message.ctrlHeld && !message.altHeld;
}

bool KeyHook::OnAppMessage(const KeyMessage& message) {
    if (message.kind == KeyEventKind::Up) {
        // Releasing Alt also ends the Control state: gate keys act again only
        // after the next press of Control.
        if (message.key == vk::Control || message.key == vk::Alt) CtrlDown = false;
        return false;
    }
    switch (message.key) {
        case vk::Control:
            CtrlDown = true;
            return false;
        case vk::Space:
            // The store grid takes the blank as text; everywhere else it is the
            // clock, and the focused control never sees it.
            if (store_.MpsGridFocused) return false;
            run_.BuTaktClick();
            return true;
        case vk::LetterZ:
            if (!IsWindowKey(message)) break;
            run_.MeZurueckClick();
            return true;
        case vk::LetterM:
            if (!IsWindowKey(message)) break;
            storeText_.Show();
            return true;
        case vk::LetterG:
            if (!IsWindowKey(message)) break;
            programText_.Show();
            return true;
        case vk::LetterR:
            if (!IsWindowKey(message)) break;
            if (RestartAsked) RestartAsked();
            return true;
        case vk::LetterL:
            if (!IsWindowKey(message)) break;
            if (ProtocolAsked) ProtocolAsked();
            return true;
        case vk::Insert:
        case vk::Delete:
            if (!message.mpsGridHasFocus || !CtrlDown) return false;
            if (message.key == vk::Insert)
                store_.InsertMpsRow();
            else
                store_.DeleteMpsRow();
            return true;
        default:
            break;
    }
    const int gate = GateOfKey(message.key);
    // Control with Alt (so AltGr too) never works a gate. The key still goes
    // on to the focused control.
    if (gate >= 0 && CtrlDown && !message.altHeld) run_.TorClick(gate);
    return false;
}

}  // namespace zk
