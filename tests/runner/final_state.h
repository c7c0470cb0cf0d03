/*
 * Turns the last line of a run's standard output into typed values that a test can compare. The
 * line is parsed as a flat object and its names are compared as a set, so a missing or an extra
 * name ends the reading and the later lookups by name cannot miss. The form of the values is
 * checked next, and numbers are converted only after that. A deviation is recorded with
 * ADD_FAILURE, which lets the calling test go on, so the caller must test the returned optional
 * before it uses the state.
 */
#pragma once
// The final state from the --json line of zelkotra-run, checked for the exact
// set of keys and the form of every value while it is read.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "json_object.h"
#include "run_tool.h"

namespace zk::runner_test {

struct FinalState {
    std::map<std::string, int> reg;  // AX, BX, IP, OP, AR, DR, AL
    // The reader stores only 0 or 1 in sf and 0 to 255 in microAddr, so -1 marks a state that was
    // not filled in.
    int sf = -1;
    int microAddr = -1;
    bool halted = false;
    std::uint64_t cycles = 0;
    bool limit = false;
    std::array<int, 256> ram{};
};

// An empty string passes, so callers check the length as well.
inline bool IsUpperHex(const std::string& s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// Reads the last line of stdout; records a test failure and returns nothing
// when it is not the report the runner promises.
inline std::optional<FinalState> ReadFinalState(const std::string& out) {
    const auto lines = Lines(out);
    if (lines.empty()) {
        ADD_FAILURE() << "no output";
        return std::nullopt;
    }
    const auto obj = ParseJsonObject(lines.back());
    if (!obj) {
        ADD_FAILURE() << "not a flat JSON object: " << lines.back();
        return std::nullopt;
    }
    const std::set<std::string> keys = {"AX", "BX", "IP", "OP", "AR", "DR", "AL", "SF",
                                        "MicroAddr", "halted", "cycles", "limit", "ram"};
    std::set<std::string> got;
    for (const auto& [k, v] : *obj) got.insert(k);
    if (got != keys) {
        ADD_FAILURE() << "keys differ: " << lines.back();
        return std::nullopt;
    }
    FinalState st;
    bool ok = true;
    auto check = [&](bool cond, const std::string& what) {
        if (!cond) {
            ADD_FAILURE() << what << " in " << lines.back();
            ok = false;
        }
    };
    for (const char* r : {"AX", "BX", "IP", "OP", "AR", "DR", "AL"}) {
        const JsonValue& v = obj->at(r);
        check(v.kind == JsonValue::String && v.text.size() == 2 && IsUpperHex(v.text),
              std::string(r) + " is not two upper-case hex digits");
        // Once a check has failed, ok stays false and nothing more is converted: stoi would throw
        // on text without a digit, and "1G" would silently give 1.
        if (ok) st.reg[r] = std::stoi(v.text, nullptr, 16);
    }
    const JsonValue& sf = obj->at("SF");
    check(sf.kind == JsonValue::Number && (sf.text == "0" || sf.text == "1"), "SF is not 0 or 1");
    const JsonValue& ma = obj->at("MicroAddr");
    // Three characters at most keep stoi from overflowing. Text such as "-12" or "999" still
    // passes here and is caught by the range check after the conversion.
    check(ma.kind == JsonValue::Number && ma.text.size() <= 3, "MicroAddr is not an integer");
    check(obj->at("halted").kind == JsonValue::Bool, "halted is not a boolean");
    check(obj->at("limit").kind == JsonValue::Bool, "limit is not a boolean");
    check(obj->at("cycles").kind == JsonValue::Number, "cycles is not an integer");
    const JsonValue& ram = obj->at("ram");
    check(ram.kind == JsonValue::String && ram.text.size() == 512 && IsUpperHex(ram.text),
          "ram is not 512 upper-case hex digits");
    if (!ok) return std::nullopt;
    st.sf = sf.text == "1";
    st.microAddr = std::stoi(ma.text);
    check(st.microAddr >= 0 && st.microAddr <= 255, "MicroAddr out of 0..255");
    st.halted = obj->at("halted").text == "true";
    st.limit = obj->at("limit").text == "true";
    st.cycles = std::stoull(obj->at("cycles").text);
    // Each byte takes two digits, so address 0x23 (35) is read from characters 70 and 71.
    for (int a = 0; a < 256; ++a) st.ram[a] = std::stoi(ram.text.substr(2 * a, 2), nullptr, 16);
    if (!ok) return std::nullopt;
    return st;
}

}  // namespace zk::runner_test
