#pragma once
// The interface texts the core shows, as Windows-1252 bytes. Hex escapes are
// split off the following letters because they would otherwise swallow them.
namespace zk::text {

inline constexpr const char* BadInput = "Eingabe ist ung\xFC" "ltig\nEingabe wiederholen";
inline constexpr const char* GateOpenHint = "Tor \xF6" "ffnen";
inline constexpr const char* GateCloseHint = "Tor schlie\xDF" "en";
inline constexpr const char* CannotOpen = " kann man nicht \xF6" "ffnen,\n";
inline constexpr const char* BecauseF = "denn Tor F ist offen.";
inline constexpr const char* BecauseOther = "denn ein anderes Tor ist offen.";
inline constexpr const char* BecauseRam = "denn es erfolgt ein Zugriff aufs RAM.";
inline constexpr const char* BecauseBus = "denn das f\xFC" "hrt zu einem Buskonflikt.";
inline constexpr const char* CommentTooLong = "Nur 12 Zeichen als Kommentar erlaubt";
inline constexpr const char* WindowCaption = "Mikroprozessor Simulation";
inline constexpr const char* OverwriteQuestion = " \xFC" "berschreiben ?";  // after the path
inline constexpr const char* SaveMpsQuestion = "Mps speichern ?";
inline constexpr const char* SaveRamQuestion = "Ram speichern ?";
// Why a run stopped at a breakpoint; the row or address follows in hex.
inline constexpr const char* BreakAtRow = "Haltepunkt: Zeile ";
inline constexpr const char* BreakAtAddress = "Haltepunkt: Adresse ";
// The info box: the program's line, then two credit lines.
inline constexpr const char* InfoText =
    "Mikroprozessor Simulation mit Torsteuerung.\n"
    "Zelkotra: ein Lehrsimulator f\xFC" "r den Informatikunterricht.\n"
    "Neu geschrieben in C++ mit Qt, frei f\xFC" "r Schule und Studium.";

}  // namespace zk::text
