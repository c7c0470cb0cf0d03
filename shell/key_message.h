#pragma once
// A key message as the application-wide key hook sees it, before the focused
// control gets it. Key codes are the classic virtual key codes, so the hook's
// table reads the same whatever toolkit delivers the key.
namespace zk {

namespace vk {
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Space = 32;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;  // main keyboard "0" to "9": 48..57
inline constexpr int LetterA = 65;  // "A" to "F": 65..70
inline constexpr int LetterG = 71;
inline constexpr int LetterL = 76;
inline constexpr int LetterM = 77;
inline constexpr int LetterR = 82;
inline constexpr int LetterZ = 90;
inline constexpr int Numpad0 = 96;  // keypad digits have codes of their own: 96..105
inline constexpr int Other = 0;     // any key the hook does not know
}  // namespace vk

enum class KeyEventKind { Down, Up };

struct KeyMessage {
    KeyEventKind kind = KeyEventKind::Down;
    int key = vk::Other;
    bool altHeld = false;          // the live state of the Alt key
    bool mpsGridHasFocus = false;  // the store grid (or its cell editor) holds the focus
    bool ctrlHeld = false;         // the live state of the Control key
};

}  // namespace zk
