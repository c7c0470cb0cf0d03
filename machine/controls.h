#pragma once
// The states of the window's controls as the machine's rules set and read
// them. The Qt window shows these; tests read them directly.
#include <string>
#include <vector>

namespace zk {

struct ButtonState {
    std::string caption;
    std::string hint;
    bool enabled = true;
    bool visible = true;
};

struct GateButtonState {
    bool enabled = true;
    bool open = false;          // open or closed glyph
    bool leftPointing = false;  // gates 9, C, E
    std::string hint;
};

struct RadioGroupState {
    std::string caption;
    std::vector<std::string> items;
    int columns = 1;
    int itemIndex = -1;  // -1: nothing selected
};

struct TrackBarState {
    int min = -3;
    int max = 13;
    int position = 0;
};

struct TimerState {
    bool enabled = false;
    int interval = 1000;  // ms
};

struct EditFieldState {
    std::string text = "00";
    int selStart = 0;
    int selLength = 0;
    bool readOnly = false;
    int maxLength = 2;
};

}  // namespace zk
