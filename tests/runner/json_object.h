#pragma once
// Reads the one-line JSON object zelkotra-run prints: a flat object whose
// values are strings, integers or true/false. Anything else fails the parse,
// so a malformed report makes the test fail instead of passing by accident.
#include <cctype>
#include <map>
#include <optional>
#include <string>

namespace zk::runner_test {

struct JsonValue {
    enum Kind { String, Number, Bool } kind = String;
    std::string text;  // the string, the digits, or "true"/"false"
};

using JsonObject = std::map<std::string, JsonValue>;

inline std::optional<JsonObject> ParseJsonObject(const std::string& s) {
    std::size_t i = 0;
    auto skip = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    auto readString = [&]() -> std::optional<std::string> {
        if (i >= s.size() || s[i] != '"') return std::nullopt;
        std::string out;
        for (++i; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] == '\\') return std::nullopt;  // the runner never escapes
            out += s[i];
        }
        if (i >= s.size()) return std::nullopt;
        ++i;
        return out;
    };
    JsonObject obj;
    skip();
    if (i >= s.size() || s[i++] != '{') return std::nullopt;
    skip();
    if (i < s.size() && s[i] == '}') return ++i == s.size() ? std::optional(obj) : std::nullopt;
    while (true) {
        skip();
        auto key = readString();
        if (!key || obj.count(*key)) return std::nullopt;
        skip();
        if (i >= s.size() || s[i++] != ':') return std::nullopt;
        skip();
        JsonValue v;
        if (i < s.size() && s[i] == '"') {
            auto str = readString();
            if (!str) return std::nullopt;
            v.text = *str;
        } else if (s.compare(i, 4, "true") == 0 || s.compare(i, 5, "false") == 0) {
            v.kind = JsonValue::Bool;
            v.text = s[i] == 't' ? "true" : "false";
            i += v.text.size();
        } else {
            v.kind = JsonValue::Number;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v.text += s[i++];
            if (v.text.empty()) return std::nullopt;
        }
        obj[*key] = v;
        skip();
        if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
        }
        if (i < s.size() && s[i] == '}') {
            ++i;
            break;
        }
        return std::nullopt;
    }
    skip();
    return i == s.size() ? std::optional(obj) : std::nullopt;
}

}  // namespace zk::runner_test
