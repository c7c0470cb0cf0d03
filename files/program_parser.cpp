// Reading a program text: the statements of each line, the labels, and the
// addresses every statement's bytes go to. Mnemonics are only collected here;
// the store decides about them (program_assembler.cpp).
#include <algorithm>
#include <map>
#include <optional>

#include "files/program_text.h"
#include "files/program_texts.h"
#include "files/program_words.h"
#include "machine/cp1252.h"
#include "machine/hex.h"

namespace zk {

namespace {

using program_words::IsHexWord;

// The text is a view into the line being read, so a token must not outlive that line's characters.
struct Token {
    enum Kind { Word, Colon, Comma, Plus, Minus, Other, End };
    Kind kind = End;
    std::string_view text;
    int column = 0;
};

// Plain ASCII ranges, independent of the locale; a letter such as an umlaut is no part of a word
// and becomes an Other token.
bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
// In UTF-8 the bytes after the first of a character have the top bits 10.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool StartsWithDigit(std::string_view word) { return !word.empty() && word[0] >= '0' && word[0] <= '9'; }

// The tokens of a line up to its comment, ending with an End token.
std::vector<Token> Tokens(std::string_view line) {
    std::vector<Token> tokens;
    int column = 1;
    std::size_t i = 0;
    // Adds a token and moves past it. Continuation bytes do not count, so a two-byte character
    // advances the column by one.
    const auto take = [&](Token::Kind kind, std::size_t length) {
        tokens.push_back({kind, line.substr(i, length), column});
        for (std::size_t k = 0; k < length; ++k)
            if (!IsContinuation(line[i + k])) ++column;
        i += length;
    };
    while (i < line.size()) {
        const char c = line[i];
        // The End token then gets the column of the semicolon.
        if (c == ';') break;
        if (IsBlank(c)) {
            ++i;
            ++column;
            continue;
        }
        if (IsWordChar(c)) {
            std::size_t end = i;
            while (end < line.size() && IsWordChar(line[end])) ++end;
            take(Token::Word, end - i);
            continue;
        }
        switch (c) {
            case ':': take(Token::Colon, 1); continue;
            case ',': take(Token::Comma, 1); continue;
            case '+': take(Token::Plus, 1); continue;
            case '-': take(Token::Minus, 1); continue;
            default: break;
        }
        // One character, however many bytes it takes.
        std::size_t end = i + 1;
        while (end < line.size() && IsContinuation(line[end])) ++end;
        take(Token::Other, end - i);
    }
    // Look-ahead in the parser relies on this last token: after a Word there is at least one more
    // to look at.
    tokens.push_back({Token::End, {}, column});
    return tokens;
}

// Folds a to z only. Labels are stored and looked up in this form, so "loop" and "LOOP" are one
// label.
std::string Upper(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A piece of a message: the program's text as Windows-1252.
std::string Piece(std::string_view utf8) {
    std::string out;
    Utf8ToCp1252(utf8, out, '?');
    return out;
}

// A value as written: a number, or a label with an offset.
struct Value {
    int number = 0;
    std::string label;  // empty: a number
    int offset = 0;
    int column = 0;
};

// Goes through the text once, line by line, and carries on after an error so that one run collects
// them all. A label may be used before its definition, so such uses wait in uses_ until the last
// line is read. Nothing is reset and the result is moved out, so an instance serves for one Run.
class Parser {
public:
    ParsedProgram Run(std::string_view text);

private:
    void Line(std::string_view text);
    void Error(int column, const char* templ, std::vector<std::string> pieces = {}) {
        out_.errors.push_back({line_, column, {templ, std::move(pieces)}});
    }
    // An error at a token that is not what the statement needs there.
    void Unexpected(const Token& t, const char* templWhenEnd) {
        if (t.kind == Token::End)
            Error(t.column, templWhenEnd);
        else
            Error(t.column, text::AsmUnexpected, {Piece(t.text)});
    }
    // A byte written as one or two hex digits, from tokens_[pos_].
    std::optional<int> Number();
    std::optional<Value> ReadValue();
    bool AtEnd();
    void DefineLabel(const Token& name);
    // Reserves count bytes at the next address; their address.
    int Place(int count, int column);
    // The value into a db byte or an instruction's operand, once the labels are known.
    void Resolve(const Value& value, int byteAddress, int instruction);

    ParsedProgram out_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int line_ = 0;
    int next_ = 0;  // the next address; 256 once past FF
    std::array<int, 256> owner_{};  // the line that placed each byte, 0 for none
    struct Label {
        int line = 0;
        int address = 0;
    };
    std::map<std::string, Label> labels_;  // by the upper-case name
    // Labels at the front of the current line, held back because an org on the same line changes
    // their address.
    std::vector<Token> lineLabels_;
    struct LabelUse {
        Value value;
        int line = 0;
        int byteAddress = -1;  // a db byte, or
        int instruction = -1;  // an instruction's operand
    };
    std::vector<LabelUse> uses_;
};

// Used for org, where a label is refused. On failure the error is already reported and pos_ stays
// put.
std::optional<int> Parser::Number() {
    const Token& t = tokens_[pos_];
    if (t.kind != Token::Word) {
        Unexpected(t, text::AsmNumberExpected);
        return std::nullopt;
    }
    if (!IsHexWord(t.text) && !StartsWithDigit(t.text)) {
        Error(t.column, text::AsmNumberExpected);  // a label, which would need its address first
        return std::nullopt;
    }
    // "1G" fails for its letter, "123" for its length.
    if (!IsHexWord(t.text) || t.text.size() > 2) {
        Error(t.column, text::AsmBadNumber, {Piece(t.text)});
        return std::nullopt;
    }
    ++pos_;
    return HexToByte(t.text);
}

// On success pos_ is behind the value; an empty result means the error has been reported.
std::optional<Value> Parser::ReadValue() {
    const Token& t = tokens_[pos_];
    if (t.kind != Token::Word) {
        Unexpected(t, text::AsmValueExpected);
        return std::nullopt;
    }
    Value v;
    v.column = t.column;
    // Hex digits win over a label: "AB" is the byte AB, and "ADD" is refused as a number of three
    // digits.
    if (IsHexWord(t.text) || StartsWithDigit(t.text)) {
        if (!IsHexWord(t.text) || t.text.size() > 2) {
            Error(t.column, text::AsmBadNumber, {Piece(t.text)});
            return std::nullopt;
        }
        v.number = HexToByte(t.text);
        ++pos_;
        return v;
    }
    v.label = std::string(t.text);
    ++pos_;
    // Only a label takes an offset; after a number a sign is left for the caller, who reports it.
    const Token& sign = tokens_[pos_];
    if (sign.kind != Token::Plus && sign.kind != Token::Minus) return v;
    ++pos_;
    const Token& n = tokens_[pos_];
    if (n.kind != Token::Word) {
        Unexpected(n, text::AsmNumberExpected);
        return std::nullopt;
    }
    if (!IsHexWord(n.text) || n.text.size() > 2) {
        Error(n.column, text::AsmBadNumber, {Piece(n.text)});
        return std::nullopt;
    }
    ++pos_;
    // Kept signed; the wrap to a byte comes in Run, once the label's address is known.
    v.offset = sign.kind == Token::Plus ? HexToByte(n.text) : -HexToByte(n.text);
    return v;
}

bool Parser::AtEnd() {
    if (tokens_[pos_].kind == Token::End) return true;
    Error(tokens_[pos_].column, text::AsmUnexpected, {Piece(tokens_[pos_].text)});
    return false;
}

void Parser::DefineLabel(const Token& name) {
    // A name like "BAD" could not be used, since ReadValue would take it for a number. This test
    // comes first, so "12" gets this message and "1X" the next one.
    if (IsHexWord(name.text)) {
        Error(name.column, text::AsmLabelIsNumber, {Piece(name.text)});
        return;
    }
    if (StartsWithDigit(name.text)) {
        Error(name.column, text::AsmBadLabel, {Piece(name.text)});
        return;
    }
    // A second definition leaves the first in place, and the error names the first one's line. The
    // address may be 256 here, which Run wraps to 00.
    const auto [it, added] = labels_.try_emplace(Upper(name.text), Label{line_, next_});
    if (!added) Error(name.column, text::AsmDoubledLabel, {Piece(name.text), std::to_string(it->second.line)});
}

// Reports each kind of error once a statement. Three bytes from FE take FE and FF, give one error
// for the third, and leave next_ at 256.
int Parser::Place(int count, int column) {
    const int address = next_;
    bool past = false, twice = false;
    int placed = 0;
    for (int k = 0; k < count; ++k) {
        const int a = address + k;
        if (a > 0xFF) {
            if (!past) Error(column, text::AsmPastLastAddress);
            past = true;
            continue;
        }
        // Bytes another line already owns count too, so address and count describe one unbroken
        // range.
        ++placed;
        if (owner_[a] != 0) {
            if (!twice) Error(column, text::AsmByteTwice, {ByteToHex(a), std::to_string(owner_[a])});
            twice = true;
            continue;
        }
        owner_[a] = line_;
    }
    // Stopping at 256 makes each later statement with bytes report the overrun too, until an org
    // sets a new address.
    next_ = std::min(address + count, 0x100);
    if (placed > 0) out_.placed.push_back({line_, address, placed});
    return address;
}

// The caller passes -1 for the target that does not apply. A number is stored at once, a label is
// put off until Run has seen every line.
void Parser::Resolve(const Value& value, int byteAddress, int instruction) {
    if (value.label.empty()) {
        if (byteAddress >= 0) out_.bytes[byteAddress] = static_cast<std::uint8_t>(value.number);
        if (instruction >= 0) out_.instructions[instruction].operand = value.number;
        return;
    }
    uses_.push_back({value, line_, byteAddress, instruction});
}

void Parser::Line(std::string_view text) {
    tokens_ = Tokens(text);
    pos_ = 0;
    lineLabels_.clear();
    // Several labels may stand before one statement, as in "a: b: db 1".
    while (tokens_[pos_].kind == Token::Word && tokens_[pos_ + 1].kind == Token::Colon) {
        lineLabels_.push_back(tokens_[pos_]);
        pos_ += 2;
    }
    const auto defineLabels = [&] {
        for (const Token& name : lineLabels_) DefineLabel(name);
    };
    const Token word = tokens_[pos_];
    if (word.kind == Token::End) {
        defineLabels();
        return;
    }
    if (word.kind != Token::Word) {
        defineLabels();
        Unexpected(word, text::AsmValueExpected);
        return;
    }
    ++pos_;
    if (SameWord(word.text, program_words::Org)) {
        const std::optional<int> address = Number();
        // With "start: org 20" the label becomes 20, as the labels are defined after the move. A
        // faulty org leaves next_ alone but still defines them, so their uses do not fail as
        // unknown.
        if (address && AtEnd()) next_ = *address;
        defineLabels();
        return;
    }
    // This must come before Place moves next_ on: a label names the first byte of its statement.
    defineLabels();
    if (SameWord(word.text, program_words::Db)) {
        std::vector<Value> values;
        for (;;) {
            const std::optional<Value> v = ReadValue();
            // The values before the faulty one are still placed: "db 1, 2, ?" takes two bytes.
            if (!v) break;
            values.push_back(*v);
            if (tokens_[pos_].kind != Token::Comma) {
                AtEnd();
                break;
            }
            ++pos_;
        }
        const int address = Place(static_cast<int>(values.size()), word.column);
        // Bytes past FF have no slot in the array and are left out; Place has reported them.
        for (std::size_t k = 0; k < values.size(); ++k)
            if (address + static_cast<int>(k) <= 0xFF) Resolve(values[k], address + static_cast<int>(k), -1);
        return;
    }
    // An instruction: two bytes, whatever is wrong with its operand.
    AsmInstruction ins;
    ins.line = line_;
    ins.column = word.column;
    ins.mnemonic = std::string(word.text);
    std::optional<Value> operand;
    // Stays true without an operand; whether the mnemonic needs one is not decided here.
    bool operandRead = true;
    if (tokens_[pos_].kind != Token::End) {
        ins.hasOperand = true;
        ins.operandColumn = tokens_[pos_].column;
        operand = ReadValue();
        operandRead = operand && AtEnd();
    }
    // Reserved even after a bad operand, so the labels that follow keep their addresses and cause
    // no further errors.
    ins.address = Place(2, word.column);
    // Past FF no byte of it is written; a line with an error has no more to say.
    if (ins.address + 1 > 0xFF || !operandRead) return;
    out_.instructions.push_back(ins);
    // An index rather than a pointer, as the vector may move its elements while it grows.
    if (operand) Resolve(*operand, -1, static_cast<int>(out_.instructions.size()) - 1);
}

ParsedProgram Parser::Run(std::string_view text) {
    // A byte order mark that some editors write is no part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty() || line_ == 0) {
        ++line_;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Line(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    for (const LabelUse& use : uses_) {
        const auto found = labels_.find(Upper(use.value.label));
        if (found == labels_.end()) {
            out_.errors.push_back({use.line, use.value.column, {text::AsmUnknownLabel, {Piece(use.value.label)}}});
            continue;
        }
        // The mask wraps in both directions: a label at 05 with offset -6 gives FF, one at FF with
        // +2 gives 01.
        const auto value = static_cast<std::uint8_t>((found->second.address + use.value.offset) & 0xFF);
        if (use.byteAddress >= 0) out_.bytes[use.byteAddress] = value;
        if (use.instruction >= 0) out_.instructions[use.instruction].operand = value;
    }
    // Unknown labels were added after all other errors, so the list needs sorting; errors at the
    // same place keep the order they were found in.
    std::stable_sort(out_.errors.begin(), out_.errors.end(), [](const AsmError& a, const AsmError& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    // A member is not moved by a plain return, and the parser is done with it.
    return std::move(out_);
}

}  // namespace

ParsedProgram ParseProgram(std::string_view utf8) { return Parser().Run(utf8); }

}  // namespace zk
