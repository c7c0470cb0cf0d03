/*
 * Translates between a set of open gates and the register-transfer notation, in both directions.
 * TransferText writes an allowed set as parts joined by "; " and a conflicting one as "!" with its
 * gate digits. ParseTransfers checks the characters, has Tokens cut the text and lets Parser read
 * it part by part, each part giving its gates. A refusal is thrown as a Refusal and turned into a
 * result with a column by ParseTransfers. Both directions use the tables Destinations, InputA and
 * InputB, so a change there alters what is written and what is accepted.
 */
#include "machine/register_transfers.h"

#include <array>
#include <cctype>
#include <vector>

#include "machine/transfer_texts.h"

namespace zk {

namespace {

struct Named {
    int gate;
    const char* name;
};

// The registers the even gates load from AL, in the order the text names them.
constexpr std::array<Named, 6> Destinations = {
    {{G0, "AX"}, {G2, "BX"}, {G4, "IP"}, {G6, "OP"}, {G8, "AR"}, {GA, "DR"}}};
// The sources of the ALU's two inputs.
constexpr std::array<Named, 3> InputA = {{{G1, "AX"}, {G3, "BX"}, {G5, "IP"}}};
constexpr std::array<Named, 2> InputB = {{{G7, "1"}, {G9, "DR"}}};

// The gates that make up the ALU's part. B, C, E and F are missing because TransferText writes a
// part of its own for each of them.
constexpr GateSet AluGates = GateBit[G0] | GateBit[G2] | GateBit[G4] | GateBit[G6] | GateBit[G8] | GateBit[GA] |
                             GateBit[G1] | GateBit[G3] | GateBit[G5] | GateBit[G7] | GateBit[G9] | GateBit[GD];

// The first open gate in the list's order gives the name; null means that the input has no source.
const char* NameOf(GateSet gates, const auto& list) {
    for (const Named& n : list)
        if (gates & GateBit[n.gate]) return n.name;
    return nullptr;
}

// Gates 0, 2, 1 and 9 together give "AX,BX:=AX+DR". With no load gate open the target is AL, so
// gate 1 alone gives "AL:=AX" and gate D alone "AL:=0-0".
std::string AluText(GateSet gates) {
    std::string text;
    for (const Named& d : Destinations) {
        if (!(gates & GateBit[d.gate])) continue;
        if (!text.empty()) text += ',';
        text += d.name;
    }
    if (text.empty()) text = "AL";
    text += ":=";
    const char* a = NameOf(gates, InputA);
    const char* b = NameOf(gates, InputB);
    if (gates & GateBit[GD]) {
        // A subtraction names both inputs, an empty one as 0.
        text += a ? a : "0";
        text += '-';
        text += b ? b : "0";
    } else if (a && b) {
        text += a;
        text += '+';
        text += b;
    } else {
        // At most one input has a source here: its name stands alone, and 0 stands for none.
        text += a ? a : b ? b : "0";
    }
    return text;
}

// ---- Reading ----

enum class Kind { Word, Ram, Assign, Arrow, Plus, Minus, Comma, Semicolon, Bang, Other, End };

// The text is already upper case and free of blanks, so the columns are kept to point an error at
// the place in the text as typed. GateDigits uses the column of each character to mark a single
// digit.
struct Token {
    Kind kind;
    std::string text;  // upper case; a word's letters and digits
    int column;        // of the first character, from 1
    std::vector<int> columns;  // of each character of a word
};

// The text cut into tokens. Blanks anywhere are left out first, so a word
// may be written with blanks inside ("A X").
std::vector<Token> Tokens(std::string_view text) {
    // s and col run in step: col[i] is the original column of s[i]. "A X" becomes "AX" with the
    // columns 1 and 3.
    std::string s;
    std::vector<int> col;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') continue;
        s += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        col.push_back(static_cast<int>(i) + 1);
    }
    const auto isWordChar = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        // Starts as an unknown character of length 1; the branches below refine it. What stays
        // Other, such as a ":" without "=", is refused by the parser.
        Token t{Kind::Other, std::string(1, c), col[i], {}};
        std::size_t length = 1;
        if (isWordChar(c)) {
            while (i + length < s.size() && isWordChar(s[i + length])) ++length;
            t.kind = Kind::Word;
            t.text = s.substr(i, length);
            t.columns.assign(col.begin() + static_cast<std::ptrdiff_t>(i),
                             col.begin() + static_cast<std::ptrdiff_t>(i + length));
            // Only "RAM" directly followed by "[AR]" becomes one token. Any other "RAM" stays a
            // word, which the parser does not know. The compare is valid at the end of s too,
            // where it finds nothing left to match.
            if (t.text == "RAM" && s.compare(i + length, 4, "[AR]") == 0) {
                t.kind = Kind::Ram;
                t.text = "RAM[AR]";
                length += 4;
            }
        } else if (c == ':' && i + 1 < s.size() && s[i + 1] == '=') {
            t = {Kind::Assign, ":=", col[i], {}};
            length = 2;
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '>') {
            t = {Kind::Arrow, "->", col[i], {}};
            length = 2;
        } else if (c == '+') {
            t.kind = Kind::Plus;
        } else if (c == '-') {
            // Reached only when no ">" follows, because "->" is tested first; the other order
            // would break every arrow into two tokens.
            t.kind = Kind::Minus;
        } else if (c == ',') {
            t.kind = Kind::Comma;
        } else if (c == ';') {
            t.kind = Kind::Semicolon;
        } else if (c == '!') {
            t.kind = Kind::Bang;
        }
        tokens.push_back(std::move(t));
        i += length;
    }
    // The closing token gives the parser something to look at after the last part, and its column
    // lets an error point just behind the text.
    tokens.push_back({Kind::End, "", static_cast<int>(text.size()) + 1, {}});
    return tokens;
}

// What a part of the text stands for; gates B, C and F stand alone.
enum class PartKind { RamWrite, RamRead, Alu, JumpOp, JumpSf };

struct Part {
    PartKind kind;
    GateSet gates;
};

// A refusal on its way out of the parser.
struct Refusal {
    TransferError error;
};

[[noreturn]] void Refuse(const Token& at, const char* message, std::vector<std::string> pieces = {}) {
    throw Refusal{{{message, std::move(pieces)}, at.column}};
}

// A token that does not fit: a character the notation does not know is named,
// anything else gets the message of what was missing.
[[noreturn]] void RefuseToken(const Token& at, const char* missing) {
    // "!" counts as a bad character here because it has a meaning only at the very start of the
    // text, where Parser::Text takes it.
    if (at.kind == Kind::Other || at.kind == Kind::Bang) Refuse(at, text::TransferBadChar, {at.text});
    Refuse(at, missing);
}

// Returns a pointer into the constant table, so two results from one table can be compared by
// address, as Parser::Alu does.
const Named* Find(const auto& list, const std::string& name) {
    for (const Named& n : list)
        if (name == n.name) return &n;
    return nullptr;
}

// Tells a name used in the wrong place from one the notation lacks, so each gets its own message.
// InputA needs no search, since its names are all among Destinations.
bool IsKnownWord(const std::string& w) {
    return Find(Destinations, w) || Find(InputB, w) || w == "AL" || w == "SF" || w == "0";
}

// One operand of the ALU: a source of input A or B, or 0 for none.
struct Operand {
    // Points into the parser's token list, which does not change while parsing. Both a and b stay
    // null for "0".
    const Token* token;
    const Named* a = nullptr;
    const Named* b = nullptr;
};

// Reads the tokens once from front to back: pos_ never goes back, so a parser serves for one call
// of Text.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    GateSet Text() {
        // An empty or blank text is valid and means no gate open, matching the empty text
        // TransferText gives for that set.
        if (Peek().kind == Kind::End) return 0;
        if (Peek().kind == Kind::Bang) return GateDigits();
        std::vector<Part> parts;
        while (true) {
            // Kept before the part is read, so that a clash with earlier parts is reported where
            // this part begins.
            const Token& start = Peek();
            const Part part = ParsePart();
            CheckTogether(parts, part, start);
            parts.push_back(part);
            if (Peek().kind == Kind::End) break;
            if (Peek().kind != Kind::Semicolon) RefuseToken(Peek(), text::TransferNeedSemicolon);
            // After a semicolon another part has to follow: "AX:=BX;" reaches the End token in
            // ParsePart and is refused there.
            Next();
        }
        GateSet gates = 0;
        for (const Part& p : parts) gates |= p.gates;
        return gates;
    }

private:
    const Token& Peek() const { return t_[pos_]; }
    // Stays on the End token once it is reached, so reading on past the text gives End again and
    // never leaves the list.
    const Token& Next() { return t_[pos_ < t_.size() - 1 ? pos_++ : pos_]; }

    // "!" and gate digits, each once.
    GateSet GateDigits() {
        Next();
        GateSet gates = 0;
        if (Peek().kind != Kind::Word) Refuse(Peek(), text::TransferGateDigits);
        while (Peek().kind == Kind::Word) {
            const Token& w = Next();
            for (std::size_t k = 0; k < w.text.size(); ++k) {
                const char c = w.text[k];
                // "!1B" opens gates 1 and 11. Conflicts are not checked in this form, which is how
                // a set that TransferText could only write with "!" can be read back.
                const int gate = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
                const Token at{Kind::Word, std::string(1, c), w.columns[k], {}};
                if (gate < 0) Refuse(at, text::TransferGateDigits);
                if (gates & GateBit[gate]) Refuse(at, text::TransferTwice, {std::string(1, c)});
                gates |= GateBit[gate];
            }
        }
        if (Peek().kind != Kind::End) Refuse(Peek(), text::TransferGateDigits);
        return gates;
    }

    // A part must not meet one that stands alone, the ALU comes once, and
    // each jump once.
    static void CheckTogether(const std::vector<Part>& before, const Part& part, const Token& at) {
        // Gives the digit of a gate whose part stands alone, or an empty string for the ALU and
        // the SF jump; the tests below look at its first character.
        const auto aloneGate = [](PartKind k) {
            return k == PartKind::RamWrite ? "B" : k == PartKind::RamRead ? "C" : k == PartKind::JumpOp ? "F" : "";
        };
        for (const Part& p : before)
            if (*aloneGate(p.kind)) Refuse(at, text::TransferGateAlone, {aloneGate(p.kind)});
        // The loop above catches a lone part that came earlier, as in "->OP; AX:=BX"; this catches
        // one that comes later, as in "AX:=BX; ->OP". What may be combined is one ALU part and one
        // "->SF", in either order.
        if (!before.empty() && *aloneGate(part.kind)) Refuse(at, text::TransferGateAlone, {aloneGate(part.kind)});
        for (const Part& p : before) {
            if (p.kind == PartKind::Alu && part.kind == PartKind::Alu) Refuse(at, text::TransferOneAluValue);
            if (p.kind == PartKind::JumpSf && part.kind == PartKind::JumpSf) Refuse(at, text::TransferTwice, {"->SF"});
        }
    }

    // The first token decides the method and is left for it to read. A word always goes to Alu,
    // since "DR:=RAM[AR]" shows itself as a RAM read only after the ":=".
    Part ParsePart() {
        const Token& first = Peek();
        switch (first.kind) {
            case Kind::End:
            case Kind::Semicolon: Refuse(first, text::TransferNeedPart);
            case Kind::Arrow: return Jump();
            case Kind::Ram: return RamWrite();
            case Kind::Word: return Alu();
            default: RefuseToken(first, text::TransferNeedTarget);
        }
    }

    Part Jump() {
        Next();
        const Token& target = Next();
        if (target.kind == Kind::Word && target.text == "OP") return {PartKind::JumpOp, GateBit[GF]};
        if (target.kind == Kind::Word && target.text == "SF") return {PartKind::JumpSf, GateBit[GE]};
        Refuse(target, text::TransferJumpTarget);
    }

    Part RamWrite() {
        Next();
        // A comma would start a second target, so the message is that gate B stands alone rather
        // than that ":=" is missing.
        if (Peek().kind == Kind::Comma) Refuse(Peek(), text::TransferGateAlone, {"B"});
        if (Peek().kind != Kind::Assign) RefuseToken(Peek(), text::TransferNeedAssign);
        Next();
        const Token& source = Next();
        if (source.kind != Kind::Word || source.text != "DR") Refuse(source, text::TransferRamTakesDr);
        if (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) Refuse(Peek(), text::TransferRamTakesDr);
        return {PartKind::RamWrite, GateBit[GB]};
    }

    Part Alu() {
        GateSet gates = 0;
        std::vector<std::string> names;
        while (true) {
            const Token& d = Next();
            if (d.kind == Kind::Ram) Refuse(d, text::TransferGateAlone, {"B"});
            if (d.kind != Kind::Word) RefuseToken(d, text::TransferNeedTarget);
            const Named* dest = Find(Destinations, d.text);
            if (!dest && d.text != "AL") {
                if (IsKnownWord(d.text)) Refuse(d, text::TransferNoTarget, {d.text});
                Refuse(d, text::TransferUnknownWord, {d.text});
            }
            for (const std::string& n : names)
                if (n == d.text) Refuse(d, text::TransferTwice, {d.text});
            // AL sets no load gate, so it cannot share the list: "AX,AL" is refused at AL and
            // "AL,AX" at AX. The test for a repeated name comes first, so "AL,AL" is reported as
            // named twice.
            if (!names.empty() && (d.text == "AL" || names.front() == "AL")) Refuse(d, text::TransferAlAlone);
            names.push_back(d.text);
            if (dest) gates |= GateBit[dest->gate];
            if (Peek().kind == Kind::Comma) {
                Next();
                continue;
            }
            if (Peek().kind != Kind::Assign) RefuseToken(Peek(), text::TransferNeedAssign);
            Next();
            break;
        }
        if (Peek().kind == Kind::Ram) return RamRead(names);
        const Operand x = Value();
        if (Peek().kind != Kind::Plus && Peek().kind != Kind::Minus) {
            // One operand feeds the input it belongs to.
            if (x.a) gates |= GateBit[x.a->gate];
            // "AX:=1" gives gates 0 and 7, while "AL:=0" opens nothing at all and gives an empty
            // set.
            if (x.b) gates |= GateBit[x.b->gate];
            return {PartKind::Alu, gates};
        }
        const bool subtract = Next().kind == Kind::Minus;
        const Operand y = Value();
        // The left operand must belong to input A and the right one to input B. "1+DR" is refused
        // because both need input B, "DR+AX" because DR cannot stand on the left.
        if (x.b) {
            if (y.b && y.b != x.b) Refuse(*y.token, text::TransferBothInputB, {x.b->name, y.b->name});
            Refuse(*x.token, text::TransferOnlyInputB, {x.b->name});
        }
        // The same for input A: "AX+BX" names two of its sources, while "AX+AX" and "0+AX" put one
        // on the wrong side.
        if (y.a) {
            if (x.a && x.a != y.a) Refuse(*y.token, text::TransferBothInputA, {x.a->name, y.a->name});
            Refuse(*y.token, text::TransferOnlyInputA, {y.a->name});
        }
        if (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) Refuse(Peek(), text::TransferTwoValues);
        // By now x is a source of A or 0, and y a source of B or 0. "AX:=0-DR" gives gates 0, 9
        // and D; "AX:=AX+0" gives just 0 and 1, so it is written back as "AX:=AX".
        if (x.a) gates |= GateBit[x.a->gate];
        if (y.b) gates |= GateBit[y.b->gate];
        if (subtract) gates |= GateBit[GD];
        return {PartKind::Alu, gates};
    }

    // "DR:=RAM[AR]" after its destinations.
    Part RamRead(const std::vector<std::string>& names) {
        const Token& ram = Next();
        // Gate C brings the byte to DR alone, so a list such as "AX,DR" is refused at the RAM
        // token.
        if (names.size() != 1 || names.front() != "DR") Refuse(ram, text::TransferRamToDr);
        if (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) Refuse(Peek(), text::TransferRamNotThroughAlu);
        return {PartKind::RamRead, GateBit[GC]};
    }

    Operand Value() {
        const Token& v = Next();
        if (v.kind == Kind::Ram) Refuse(v, text::TransferRamNotThroughAlu);
        if (v.kind != Kind::Word) RefuseToken(v, text::TransferNeedValue);
        Operand o{&v};
        o.a = Find(InputA, v.text);
        o.b = Find(InputB, v.text);
        if (o.a || o.b || v.text == "0") return o;
        // Names such as OP or AR are known but feed neither input, so they get a message different
        // from that for an unknown word.
        if (IsKnownWord(v.text)) Refuse(v, text::TransferNotToAlu, {v.text});
        Refuse(v, text::TransferUnknownWord, {v.text});
    }

    std::vector<Token> t_;
    std::size_t pos_ = 0;
};

}  // namespace

bool GatesAllowed(GateSet gates) {
    // Each open gate is held against its own row of the table, so the first clash ends the search;
    // an empty set passes.
    for (int g = 0; g < GateCount; ++g)
        if ((gates & GateBit[g]) && (gates & ConflictTable[g])) return false;
    return true;
}

std::string TransferText(GateSet gates) {
    if (!GatesAllowed(gates)) {
        std::string text = "!";
        for (int g = 0; g < GateCount; ++g)
            if (gates & GateBit[g]) text += GateDigit(g);
        return text;
    }
    std::string text;
    const auto add = [&text](const std::string& part) {
        if (!text.empty()) text += "; ";
        text += part;
    };
    // The order is fixed whatever gates are open, so a set has one text: gates 0, 1, 9 and E give
    // "AX:=AX+DR; ->SF".
    if (gates & GateBit[GB]) add("RAM[AR]:=DR");
    if (gates & GateBit[GC]) add("DR:=RAM[AR]");
    if (gates & AluGates) add(AluText(gates));
    if (gates & GateBit[GF]) add("->OP");
    if (gates & GateBit[GE]) add("->SF");
    return text;
}

TransferParse ParseTransfers(std::string_view text) {
    // A character outside the notation stops the text where it stands.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 on and would then
        // pass for a control character.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c >= 0x7F) {
            // A control character cannot be shown in a message, so "?" takes its place; a tab is
            // let through because Tokens skips it.
            const std::string shown = c < 0x20 || c == 0x7F ? std::string("?") : std::string(1, text[i]);
            return {0, TransferError{{text::TransferBadChar, {shown}}, static_cast<int>(i) + 1}};
        }
    }
    try {
        // The gates are 0 after a refusal as well as for an empty text, so only the error tells
        // the two apart.
        return {Parser(Tokens(text)).Text(), std::nullopt};
    } catch (const Refusal& r) {
        return {0, r.error};
    }
}

}  // namespace zk
