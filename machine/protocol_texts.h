#pragma once
// The words of the protocol's lines and of the cycle counter, as
// Windows-1252 templates of the interface (machine/protocol.h): "%1", "%2"
// are filled with numbers, rows and bytes; a front end translates the
// template and fills in the same pieces.
#include <array>

namespace zk::text {

// The head of a line: the cycle's number and the store row (%2), or the
// gates set by hand.
inline constexpr const char* ProtocolCycle = "Takt %1, Zeile %2";
inline constexpr const char* ProtocolCycleByHand = "Takt %1, Tore von Hand";
inline constexpr const char* ProtocolAluPhase = "Takt %1, ALU-Phase, Zeile %2";
inline constexpr const char* ProtocolAluPhaseByHand = "Takt %1, ALU-Phase, Tore von Hand";
inline constexpr const char* ProtocolBusPhase = "Takt %1, Bus-Phase";
// The RAM's byte (%1) at an address (%2).
inline constexpr const char* ProtocolRamRead = "liest %1 aus RAM[%2]";
inline constexpr const char* ProtocolRamWrite = "schreibt %1 nach RAM[%2]";
// The end of a run and the events that set the counter to 0.
inline constexpr const char* ProtocolHalt = "Halt";
inline constexpr const char* ProtocolStop = "Stop";
inline constexpr const char* ProtocolRestart = "Neustart";
inline constexpr const char* ProtocolCleared = "Register gel\xF6" "scht";
inline constexpr const char* ProtocolLoaded = "Datei geladen";
// The lines of a long run that were not kept (%1: the cycles).
inline constexpr const char* ProtocolSkipped = "%1 Takte ohne Protokoll";

// The main window's counter (%1: the cycles since the last restart, load or
// ClearRegister).
inline constexpr const char* CycleCounter = "Takte: %1";

// Every text above.
inline constexpr std::array<const char*, 14> ProtocolTexts = {
    ProtocolCycle,   ProtocolCycleByHand, ProtocolAluPhase, ProtocolAluPhaseByHand, ProtocolBusPhase,
    ProtocolRamRead, ProtocolRamWrite,    ProtocolHalt,     ProtocolStop,           ProtocolRestart,
    ProtocolCleared, ProtocolLoaded,      ProtocolSkipped,  CycleCounter};

}  // namespace zk::text
