#pragma once
// Reads the one-line JSON object zelkotra-run prints: an object whose values
// are strings, integers, true/false or such an object (the "break" key).
// Anything else fails the parse, so a malformed report makes the test fail
// instead of passing by accident.
#include <cctype>
#include <map>
#include <optional>
#include <string>

namespace zk::runner_test {

struct JsonValue {
    enum Kind { String, Number, Bool, Object } kind = String;
    // The string, the digits, "true"/"false", or an object's own text, which
    // ParseJsonObject reads in turn.
    std::string text;
};

using JsonObject = std::map<std::string, JsonValue>;

namespace json_detail {

struct Reader {
    const std::string& s;
    std::size_t i = 0;

    void skip() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    std::optional<std::string> string() {
        if (i >= s.size() || s[i] != '"') return std::nullopt;
        std::string out;
        for (++i; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] == '\\') return std::nullopt;  // the runner never escapes
            out += s[i];
        }
        if (i >= s.size()) return std::nullopt;
        ++i;
        return out;
    }
    std::optional<JsonObject> object() {
        JsonObject obj;
        skip();
        if (i >= s.size() || s[i++] != '{') return std::nullopt;
        skip();
        if (i < s.size() && s[i] == '}') {
            ++i;
            return obj;
        }
        while (true) {
            skip();
            auto key = string();
            if (!key || obj.count(*key)) return std::nullopt;
            skip();
            if (i >= s.size() || s[i++] != ':') return std::nullopt;
            skip();
            JsonValue v;
            if (i < s.size() && s[i] == '"') {
                auto str = string();
                if (!str) return std::nullopt;
                v.text = *str;
            } else if (i < s.size() && s[i] == '{') {
                const std::size_t start = i;
                if (!object()) return std::nullopt;
                v.kind = JsonValue::Object;
                v.text = s.substr(start, i - start);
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
                return obj;
            }
            return std::nullopt;
        }
    }
};

}  // namespace json_detail

inline std::optional<JsonObject> ParseJsonObject(const std::string& s) {
    json_detail::Reader r{s};
    auto obj = r.object();
    r.skip();
    return obj && r.i == s.size() ? obj : std::nullopt;
}

}  // namespace zk::runner_test
