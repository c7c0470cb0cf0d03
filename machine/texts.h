#pragma once
// The interface texts the core shows, as Windows-1252 bytes: messages and
// questions, the captions, items and hints of the controls, and the info text.
// A text holding "%1" or "%2" is a template that the core hands over with
// its pieces (a gate digit, file names, a number: shown_text.h); a window
// translates the template and fills in the pieces.
// Hex escapes are split off the following letters because they would
// otherwise swallow them.
#include <array>

namespace zk::text {

// Messages and questions.
inline constexpr const char* BadInput = "Eingabe ist ung\xFC" "ltig\nEingabe wiederholen";
inline constexpr const char* CommentTooLong = "Nur 12 Zeichen als Kommentar erlaubt";
// A gate a store row cannot take, by the reason (%1: the gate's digit).
inline constexpr const char* GateBlockedByF = "Tor %1 kann man nicht \xF6" "ffnen,\ndenn Tor F ist offen.";
inline constexpr const char* GateBlockedByOther =
    "Tor %1 kann man nicht \xF6" "ffnen,\ndenn ein anderes Tor ist offen.";
inline constexpr const char* GateBlockedByRam =
    "Tor %1 kann man nicht \xF6" "ffnen,\ndenn es erfolgt ein Zugriff aufs RAM.";
inline constexpr const char* GateBlockedByBus =
    "Tor %1 kann man nicht \xF6" "ffnen,\ndenn das f\xFC" "hrt zu einem Buskonflikt.";
inline constexpr const char* OverwriteQuestion = "%1 \xFC" "berschreiben ?";  // %1: the path
inline constexpr const char* SaveMpsQuestion = "Mps speichern ?";
inline constexpr const char* SaveRamQuestion = "Ram speichern ?";

// The window caption, alone and with the microprogram's and the RAM's file names.
inline constexpr const char* WindowCaption = "Mikroprozessor Simulation";
inline constexpr const char* CaptionWithFiles = "Mikroprozessor Simulation - %1 - %2";

// Why a run stopped at a breakpoint (%1: the row or address in hex).
inline constexpr const char* BreakAtRow = "Haltepunkt: Zeile %1";
inline constexpr const char* BreakAtAddress = "Haltepunkt: Adresse %1";

// The info box: the program's line, then two credit lines.
inline constexpr const char* InfoText =
    "Mikroprozessor Simulation mit Torsteuerung.\n"
    "Zelkotra: ein Lehrsimulator f\xFC" "r den Informatikunterricht.\n"
    "Neu geschrieben in C++ mit Qt, frei f\xFC" "r Schule und Studium.";

// Gate buttons.
inline constexpr const char* GateOpenHint = "Tor \xF6" "ffnen";
inline constexpr const char* GateCloseHint = "Tor schlie\xDF" "en";

// The clock and Stop buttons: the clock button's caption names the run mode.
inline constexpr const char* ClockCaption = "&Takt";
inline constexpr const char* StopCaption = "&Stop";
inline constexpr const char* StopHint = "Takt weiterschalten";
inline constexpr std::array<const char*, 4> RunModeCaptions = {"Bus-&Takt", "Alu-&Takt", "&Takte 1 Befehl",
                                                               "&Takte bis Halt"};
inline constexpr const char* SecondPhaseCaption = "Bus-&Takt (2)";

// The radio groups.
inline constexpr const char* GateControlCaption = "Torsteuerung";
inline constexpr std::array<const char*, 2> GateControlItems = {"Automatisch aus MPS", "Manuell"};
inline constexpr const char* AutoGatesCaption = "Tore automatisch";
inline constexpr const char* ManualGatesCaption = "Tore manuell";
inline constexpr std::array<const char*, 4> RunModeItems = {"Bus-Takt", "Alu-Takt", "1 Befehl", "bis Halt"};
inline constexpr const char* RamViewCaption = "RA&M-Anzeige";
inline constexpr std::array<const char*, 2> RamViewItems = {"Daten", "Assembler"};

// The speed caption: slider positions -3 to 0, then the interval (%1: seconds).
inline constexpr std::array<const char*, 4> UntimedSpeedCaptions = {
    "&Zeit:  zu schnell", "&Zeit:  sehr schnell", "&Zeit:  schneller", "&Zeit:  schnell"};
inline constexpr const char* IntervalCaption = "Takt&zeit:  %1 s";

// Every message and question the core sends.
inline constexpr std::array<const char*, 9> Messages = {
    BadInput,         CommentTooLong,  GateBlockedByF,  GateBlockedByOther, GateBlockedByRam,
    GateBlockedByBus, OverwriteQuestion, SaveMpsQuestion, SaveRamQuestion};

}  // namespace zk::text
