// Parses the command line of zelkotra-run. Every mistake is reported by a text
// that names the option or argument at fault; nothing is loaded before the
// whole command line has been checked.
#include "runner/options.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

#include "files/file_extensions.h"
#include "machine/hex.h"
#include "machine/machine_state.h"

namespace zk::runner {

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct RegName {
    std::string_view name;
    int reg;
};
// AL is the ALU output and is not a register the user may preset.
constexpr std::array<RegName, 6> SettableRegs = {
    {{"AX", AX}, {"BX", BX}, {"IP", IP}, {"OP", OP}, {"AR", AR}, {"DR", DR}}};

struct ModeName {
    std::string_view name;
    Until until;
};
constexpr std::array<ModeName, 5> Modes = {{{"phase", Until::Phase},
                                            {"cycle", Until::Cycle},
                                            {"instruction", Until::Instruction},
                                            {"halt", Until::Halt},
                                            {"none", Until::None}}};

// A whole decimal number; digits only, no sign.
std::optional<std::uint64_t> ParseCount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<std::string> ParseSet(std::string_view text, Options& out) {
    const auto eq = text.find('=');
    if (eq == std::string_view::npos)
        return "--set needs REG=HH (for example AX=7F), not " + Quoted(text);
    const std::string name = Upper(text.substr(0, eq));
    const std::string_view hex = text.substr(eq + 1);
    const RegName* found = nullptr;
    for (const RegName& r : SettableRegs)
        if (r.name == name) found = &r;
    if (found == nullptr)
        return "--set: unknown register " + Quoted(text.substr(0, eq)) +
               " (use AX, BX, IP, OP, AR or DR)";
    if (hex.empty() || hex.size() > 2 || !IsHexNumber(hex))
        return "--set: " + Quoted(hex) + " is not a hex value of one or two digits (00 to FF)";
    out.sets.push_back({found->reg, HexToByte(hex)});
    return std::nullopt;
}

std::optional<std::string> ParseUntil(std::string_view text, Options& out) {
    const std::string lower = Lower(text);
    for (const ModeName& m : Modes)
        if (m.name == lower) {
            out.until = m.until;
            return std::nullopt;
        }
    return "--until: unknown mode " + Quoted(text) +
           " (use phase, cycle, instruction, halt or none)";
}

std::optional<std::string> ParseNumber(std::string_view option, std::string_view text,
                                       std::uint64_t min, std::uint64_t& out) {
    const auto value = ParseCount(text);
    if (!value || *value < min)
        return std::string(option) + ": " + Quoted(text) + " is not a whole number from " +
               std::to_string(min) + " to " + std::to_string(UINT64_MAX);
    out = *value;
    return std::nullopt;
}

std::optional<std::string> AddFile(const std::string& path, Options& out) {
    if (ExtIndex(path, MpsExts) >= 0)
        out.files.push_back({path, FileKind::Mps});
    else if (ExtIndex(path, RamExts) >= 0)
        out.files.push_back({path, FileKind::Ram});
    else
        return Quoted(path) +
               ": unknown kind of file (microprogram .mpd or .mps, RAM .rad, .ras, .ram or .erm)";
    return std::nullopt;
}

bool TakesValue(std::string_view option) {
    return option == "--set" || option == "--until" || option == "--presses" ||
           option == "--max-cycles" || option == "--back" || option == "--save-mps" || option == "--save-ram";
}

std::optional<std::string> ApplyValue(std::string_view option, const std::string& value,
                                      Options& out) {
    if (option == "--set") return ParseSet(value, out);
    if (option == "--until") return ParseUntil(value, out);
    if (option == "--presses") return ParseNumber(option, value, 0, out.presses);
    // A bound of 0 is reached before the first press: nothing runs, exit 3.
    if (option == "--max-cycles") return ParseNumber(option, value, 0, out.maxCycles);
    if (option == "--back") return ParseNumber(option, value, 0, out.back);
    if (value.empty()) return std::string(option) + " needs a file name";
    if (option == "--save-mps")
        out.saveMps = value;
    else
        out.saveRam = value;
    return std::nullopt;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options out;
    // --help wins over everything else, wherever it stands before "--".
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
            out.help = true;
            return {out, {}};
        }
    }
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> error;
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            error = AddFile(arg, out);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--trace") {
            out.trace = true;
        } else if (arg == "--json") {
            out.json = true;
        } else {
            const auto eq = arg.find('=');
            const std::string option = arg.substr(0, eq);
            if (!TakesValue(option)) {
                if (option == "--trace" || option == "--json")
                    error = option + " takes no value";
                else
                    error = "unknown option " + Quoted(option);
            } else if (eq != std::string::npos) {
                error = ApplyValue(option, arg.substr(eq + 1), out);
            } else if (i + 1 >= args.size()) {
                error = option + " needs a value";
            } else {
                error = ApplyValue(option, args[++i], out);
            }
        }
        if (error) return {std::nullopt, *error};
    }
    if (out.files.empty()) return {std::nullopt, "no FILE given: name a microprogram or RAM file"};
    return {out, {}};
}

std::string UsageText() {
    return R"(Usage: zelkotra-run [OPTIONS] FILE...

Runs a Zelkotra microprogram without a window: loads the files, selects
automatic gate control ("Automatisch aus MPS") and presses the clock button.

FILE                 loaded in the order given: a microprogram (.mpd, .mps)
                     or a RAM file (.rad, .ras, .ram, .erm), any letter case
Options:
  --set REG=HH       before the run, set register REG (AX, BX, IP, OP, AR, DR)
                     to the hex value HH (one or two digits); repeatable
  --until MODE       run mode of each press: phase ("Bus-Takt"),
                     cycle ("Alu-Takt"), instruction ("1 Befehl"),
                     halt ("bis Halt", the default) or none (no press)
  --presses N        press the clock button N times (default 1)
  --max-cycles N     stop after N cycles (ALU clocks) of all presses together,
                     as the Stop button would (default 10000000)
  --back N           after the run, step back N points ("Schritt zurück"):
                     a point is taken before every press's phase or cycle
                     and before every further cycle of a run; at most the
                     latest 100000 points are kept
  --save-mps FILE    after the run, save the microprogram (.mps: records,
                     otherwise an .mpd listing); an existing file is replaced
  --save-ram FILE    after the run, save the RAM (.ras, .ram, .erm by their
                     extension, otherwise a .rad listing)
  --trace            print one line per cycle: row, open gates, AL, registers
  --json             print the final state as one JSON object on one line
  --help             print this text
An option's value may also follow an "=" (--until=cycle); "--" ends the options.

Exit codes: 0 done, 1 a file could not be read or written, 2 a bad command
line, 3 the cycle bound of --max-cycles was reached.
)";
}

}  // namespace zk::runner
