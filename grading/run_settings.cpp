/*
 * Reads run settings from text for callers that pass their own option or keyword name as who. Each
 * parser returns an empty optional on success and the error text otherwise, and it writes to out
 * only once the value has been accepted, so a failed call leaves the earlier settings as they
 * were.
 */
#include "grading/run_settings.h"

#include <array>

#include "machine/hex.h"
#include "machine/machine_state.h"
#include "grading/words.h"

namespace zk {

namespace {

struct RegName {
    std::string_view name;
    int reg;
};
constexpr std::array<RegName, 7> RegNames = {
    {{"AX", AX}, {"BX", BX}, {"IP", IP}, {"OP", OP}, {"AR", AR}, {"DR", DR}, {"AL", AL}}};

struct ModeName {
    std::string_view name;
    Until until;
};
constexpr std::array<ModeName, 5> Modes = {{{"phase", Until::Phase},
                                            {"cycle", Until::Cycle},
                                            {"instruction", Until::Instruction},
                                            {"halt", Until::Halt},
                                            {"none", Until::None}}};

}  // namespace

// The table holds upper-case names, so the name is raised first. With withAl false, AL matches no
// entry and gives -1 like an unknown name.
int RegisterNamed(std::string_view name, bool withAl) {
    const std::string upper = Upper(name);
    for (const RegName& r : RegNames)
        if (r.name == upper && (withAl || r.reg != AL)) return r.reg;
    return -1;
}

std::optional<std::string> ParseSet(std::string_view who, std::string_view text, RunSettings& out) {
    // Splits at the first equals sign; a second one ends up in the value and fails the hex test.
    const auto eq = text.find('=');
    if (eq == std::string_view::npos)
        return std::string(who) + " needs REG=HH (for example AX=7F), not " + Quoted(text);
    const std::string_view hex = text.substr(eq + 1);
    const int reg = RegisterNamed(text.substr(0, eq), false);
    if (reg < 0)
        return std::string(who) + ": unknown register " + Quoted(text.substr(0, eq)) +
               " (use AX, BX, IP, OP, AR or DR)";
    // One digit is enough: AX=7 sets 07. Three digits are refused even with a leading zero, such
    // as 07F.
    if (hex.empty() || hex.size() > 2 || !IsHexNumber(hex))
        return std::string(who) + ": " + Quoted(hex) +
               " is not a hex value of one or two digits (00 to FF)";
    // Appended without looking for an earlier preset of the same register, so duplicates stay in
    // the list in their order.
    out.sets.push_back({reg, HexToByte(hex)});
    return std::nullopt;
}

std::optional<std::string> ParseUntil(std::string_view who, std::string_view text, RunSettings& out) {
    const std::string lower = Lower(text);
    for (const ModeName& m : Modes)
        if (m.name == lower) {
            out.until = m.until;
            return std::nullopt;
        }
    return std::string(who) + ": unknown mode " + Quoted(text) +
           " (use phase, cycle, instruction, halt or none)";
}

std::optional<std::string> ParseNumber(std::string_view who, std::string_view text,
                                       std::uint64_t min, std::uint64_t& out) {
    const auto value = ParseCount(text);
    // The value is looked at only if parsing gave one. min itself is allowed: with min 1, "1" is
    // accepted and "0" refused.
    if (!value || *value < min)
        return std::string(who) + ": " + Quoted(text) + " is not a whole number from " +
               std::to_string(min) + " to " + std::to_string(UINT64_MAX);
    out = *value;
    return std::nullopt;
}

}  // namespace zk
