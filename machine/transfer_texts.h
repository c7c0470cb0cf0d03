#pragma once
// Why a text of register transfers cannot be a store row's gates, and why a
// line of a microprogram as text cannot be a store row, as
// Windows-1252 texts of the interface (machine/register_transfers.h). A text
// holding "%1" or "%2" is a template filled with a register, a gate digit or a
// character of the text; the window translates the template and fills in the
// same pieces. Hex escapes are split off the following letters because they
// would otherwise swallow them.
#include <array>

namespace zk::text {

// Gate B, C or F with anything else (%1: the gate's digit).
inline constexpr const char* TransferGateAlone = "Tor %1 steht allein";
// A source on the wrong input of the ALU (%1: the source).
inline constexpr const char* TransferOnlyInputA = "%1 kann nur an Eingang A der ALU";
inline constexpr const char* TransferOnlyInputB = "%1 kann nur an Eingang B der ALU";
// Two sources for one input (%1, %2: the sources).
inline constexpr const char* TransferBothInputA = "%1 und %2 k\xF6" "nnen nicht beide an Eingang A";
inline constexpr const char* TransferBothInputB = "%1 und %2 k\xF6" "nnen nicht beide an Eingang B";
// A register without a way to the ALU (%1), or without a way from it.
inline constexpr const char* TransferNotToAlu = "%1 kann nicht an die ALU";
inline constexpr const char* TransferNoTarget = "%1 kann nicht Ziel sein";
inline constexpr const char* TransferAlAlone = "AL steht nur ohne andere Ziele";
// A register, gate digit or jump written twice (%1).
inline constexpr const char* TransferTwice = "%1 steht zweimal";
inline constexpr const char* TransferOneAluValue = "Die ALU liefert nur einen Wert je Zeile";
inline constexpr const char* TransferTwoValues = "Die ALU verkn\xFC" "pft nur zwei Werte";
// Gates B and C move DR only.
inline constexpr const char* TransferRamTakesDr = "RAM[AR] nimmt nur DR auf";
inline constexpr const char* TransferRamToDr = "RAM[AR] geht nur nach DR";
inline constexpr const char* TransferRamNotThroughAlu = "RAM[AR] geht nicht durch die ALU";
// Words and characters the notation does not know (%1).
inline constexpr const char* TransferUnknownWord = "%1 gibt es im Datenpfad nicht";
inline constexpr const char* TransferBadChar = "%1 geh\xF6" "rt nicht hierher";
// Something missing where the text stops making sense.
inline constexpr const char* TransferNeedTarget = "Hier fehlt ein Ziel: AX, BX, IP, OP, AR, DR oder AL";
inline constexpr const char* TransferNeedValue = "Hier fehlt ein Wert: AX, BX, IP, 1, DR oder 0";
inline constexpr const char* TransferNeedAssign = "Hier fehlt :=";
inline constexpr const char* TransferNeedSemicolon = "Hier fehlt ;";
inline constexpr const char* TransferNeedPart = "Hier fehlt ein Transfer";
inline constexpr const char* TransferJumpTarget = "Nach -> folgt OP oder SF";
inline constexpr const char* TransferGateDigits = "Nach ! folgen nur Tornummern";

// What is wrong with a line of a microprogram as text (.mpt).
inline constexpr const char* MptAddress = "Eine Zeile beginnt mit ihrer Adresse: zwei Hexziffern";
inline constexpr const char* MptRowTwice = "Zeile %1 steht zweimal";  // %1: the address
inline constexpr const char* MptBlank = "Hier fehlt ein Leerzeichen";
inline constexpr const char* MptComment = "Der Kommentar hat 12 Zeichen, mit Leerzeichen aufgef\xFC" "llt";
inline constexpr const char* MptFa = "Am Ende steht die Folgeadresse: zwei Hexziffern";
inline constexpr const char* MptArrow = "Vor der Folgeadresse fehlt ->";
inline constexpr const char* MptNotCp1252 = "Dieses Zeichen fehlt in Windows-1252";
inline constexpr const char* MptNotUtf8 = "Hier ist kein UTF-8";
inline constexpr const char* MptControl = "Hier steht ein Steuerzeichen";

// Every text above.
inline constexpr std::array<const char*, 32> TransferMessages = {
    TransferGateAlone,     TransferOnlyInputA,    TransferOnlyInputB,  TransferBothInputA,
    TransferBothInputB,    TransferNotToAlu,      TransferNoTarget,    TransferAlAlone,
    TransferTwice,         TransferOneAluValue,   TransferTwoValues,   TransferRamTakesDr,
    TransferRamToDr,       TransferRamNotThroughAlu, TransferUnknownWord, TransferBadChar,
    TransferNeedTarget,    TransferNeedValue,     TransferNeedAssign,  TransferNeedSemicolon,
    TransferNeedPart,      TransferJumpTarget,    TransferGateDigits,  MptAddress,
    MptRowTwice,           MptBlank,              MptComment,          MptFa,
    MptArrow,              MptNotCp1252,          MptNotUtf8,          MptControl};

}  // namespace zk::text
