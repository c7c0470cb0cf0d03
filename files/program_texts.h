#pragma once
// The messages of the program text's assembler, as Windows-1252 templates of
// the core's texts (see machine/texts.h): "%1" and so on stand for a word of
// the program, a line or an address, which a translation keeps. Each is an
// array, so that it has one address in every part of the program and an
// error can name its template by it.
#include <array>

namespace zk::text {

inline constexpr char AsmUnknownMnemonic[] = "Unbekannter Befehl: %1";
// %2, %3: the two store rows whose comments begin with the word.
inline constexpr char AsmAmbiguousMnemonic[] = "Befehl %1 ist mehrdeutig: MPS-Zeilen %2 und %3";
inline constexpr char AsmMissingOperand[] = "Befehl %1 braucht einen Operanden";
inline constexpr char AsmExtraOperand[] = "Befehl %1 hat keinen Operanden";
inline constexpr char AsmUnknownLabel[] = "Unbekannte Marke: %1";
inline constexpr char AsmDoubledLabel[] = "Marke %1 steht schon in Zeile %2";
inline constexpr char AsmLabelIsNumber[] = "Marke %1 liest sich als Zahl";
inline constexpr char AsmBadLabel[] = "Ung\xFC" "ltige Marke: %1";
// %1: the address, %2: the line that wrote it first.
inline constexpr char AsmByteTwice[] = "Adresse %1 ist schon belegt (Zeile %2)";
inline constexpr char AsmPastLastAddress[] = "Mehr als 256 Bytes: \xFC" "ber Adresse FF hinaus";
inline constexpr char AsmBadNumber[] = "Ung\xFC" "ltige Zahl: %1";
inline constexpr char AsmUnexpected[] = "Unerwartet: %1";
inline constexpr char AsmValueExpected[] = "Wert erwartet";
inline constexpr char AsmNumberExpected[] = "Zahl erwartet";

// Every message of the assembler.
inline constexpr std::array<const char*, 14> AsmMessages = {
    AsmUnknownMnemonic, AsmAmbiguousMnemonic, AsmMissingOperand, AsmExtraOperand, AsmUnknownLabel,
    AsmDoubledLabel,    AsmLabelIsNumber,     AsmBadLabel,       AsmByteTwice,    AsmPastLastAddress,
    AsmBadNumber,       AsmUnexpected,        AsmValueExpected,  AsmNumberExpected};

}  // namespace zk::text
