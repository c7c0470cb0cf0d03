/*
 * Checks a text by recursive descent, with one position that only moves forward. Whole() skips
 * blanks and calls value(), which picks a method by the next character; members() calls value()
 * again for what an object or array holds. Each method consumes what it accepts and returns false
 * at the first violation, without moving the position back, so a false has to end the whole check.
 * Utf8Text() uses only the decoder of multi-byte characters, on any text.
 */
#pragma once
// Whether a text is one valid JSON value (RFC 8259) in valid UTF-8, with
// blanks and line ends around it. Strict where readers are strict: no raw
// control characters in strings, only the defined escapes, no trailing
// commas, no bytes that are not UTF-8 (overlong forms and surrogates
// included).
#include <cctype>
#include <cstddef>
#include <string>

namespace zk::runner_test {

namespace json_valid_detail {

// Good for one check only, since neither public method resets the position. It keeps a reference,
// so the string must outlive it.
class Validator {
public:
    explicit Validator(const std::string& s) : s_(s) {}

    bool Whole() {
        space();
        if (!value(0)) return false;
        space();
        // Anything left over is an error: "1 2" stops at the 2.
        return i_ == s_.size();
    }

    // The whole text as UTF-8 of any characters.
    bool Utf8Text() {
        while (i_ < s_.size())
            if (byte(i_) < 0x80)
                ++i_;
            else if (!utf8())
                return false;
        return true;
    }

private:
    // Limits the recursion, so that a text of many opening brackets fails instead of exhausting
    // the stack. The outermost value has depth 0, so a number can stand inside at most 64 arrays.
    static constexpr int MaxDepth = 64;

    // False at the end of the text, so callers need no bounds check of their own.
    bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }
    // Does not check k. The cast matters where char is signed: bytes from 0x80 on would be
    // negative and the comparisons wrong.
    unsigned char byte(std::size_t k) const { return static_cast<unsigned char>(s_[k]); }
    void space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    bool literal(const char* word) {
        const std::string w(word);
        // Compares a prefix only; in "nullx" the x is left for the caller, which rejects it.
        if (s_.compare(i_, w.size(), w) != 0) return false;
        i_ += w.size();
        return true;
    }
    bool digits() {
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
        return i_ > start;
    }
    bool number() {
        if (at('-')) ++i_;
        // A leading 0 stands alone: "01" ends after the 0, and the caller fails on the 1.
        if (at('0'))
            ++i_;
        else if (!digits())
            return false;
        if (at('.')) {
            ++i_;
            if (!digits()) return false;
        }
        if (at('e') || at('E')) {
            ++i_;
            if (at('+') || at('-')) ++i_;
            if (!digits()) return false;
        }
        return true;
    }
    // One UTF-8 sequence at i_ of a character from U+0080 on.
    bool utf8() {
        const unsigned char b = byte(i_);
        int length = 0;
        unsigned min = 0, code = 0;
        // C0 and C1 could start only overlong forms, and bytes from F5 on only codes above 10FFFF.
        if (b >= 0xC2 && b <= 0xDF) length = 2, min = 0x80, code = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) length = 3, min = 0x800, code = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) length = 4, min = 0x10000, code = b & 0x07;
        else return false;
        if (i_ + length > s_.size()) return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char c = byte(i_ + k);
            if ((c & 0xC0) != 0x80) return false;
            // Each further byte adds six bits: E2 89 A0 gives 2, then 89, then 2260 in hex.
            code = (code << 6) | (c & 0x3F);
        }
        // The minimum catches overlong forms the first byte lets through: E0 80 80 decodes to 0,
        // below 800.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i_ += length;
        return true;
    }
    bool string() {
        if (!at('"')) return false;
        ++i_;
        while (i_ < s_.size()) {
            const unsigned char c = byte(i_);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                ++i_;
                if (i_ >= s_.size()) return false;
                // Steps over the escaped character, so that an escaped quote does not end the
                // string.
                const char e = s_[i_++];
                if (e == 'u') {
                    for (int k = 0; k < 4; ++k, ++i_)
                        if (i_ >= s_.size() || !std::isxdigit(byte(i_))) return false;
                } else if (std::string("\"\\/bfnrt").find(e) == std::string::npos) {
                    return false;
                }
            } else if (c < 0x80) {
                ++i_;
            } else if (!utf8()) {
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    // Objects and arrays: members separated by commas, none after the last.
    bool members(char close, bool keyed, int depth) {
        // value() has already seen the opening bracket.
        ++i_;
        space();
        // Only here may the bracket close without a member. After a comma the loop demands one, so
        // "[1,]" fails.
        if (at(close)) {
            ++i_;
            return true;
        }
        while (true) {
            space();
            if (keyed) {
                if (!string()) return false;
                space();
                if (!at(':')) return false;
                ++i_;
                space();
            }
            if (!value(depth + 1)) return false;
            space();
            if (at(',')) {
                ++i_;
                continue;
            }
            if (!at(close)) return false;
            ++i_;
            return true;
        }
    }
    // Callers skip blanks first; a blank here would end up in number() and fail.
    bool value(int depth) {
        if (depth > MaxDepth || i_ >= s_.size()) return false;
        switch (s_[i_]) {
            case '{': return members('}', true, depth);
            case '[': return members(']', false, depth);
            case '"': return string();
            case 't': return literal("true");
            case 'f': return literal("false");
            case 'n': return literal("null");
            // Also takes every character that starts no value, which number() then rejects.
            default: return number();
        }
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

}  // namespace json_valid_detail

inline bool IsValidJson(const std::string& text) { return json_valid_detail::Validator(text).Whole(); }

inline bool IsUtf8Text(const std::string& text) { return json_valid_detail::Validator(text).Utf8Text(); }

}  // namespace zk::runner_test
