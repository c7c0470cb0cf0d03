// Parses the command line of zelkotra-run. Every mistake is reported by a text
// that names the option or argument at fault; nothing is loaded before the
// whole command line has been checked.
#include "runner/options.h"

#include <string_view>

#include "files/file_extensions.h"
#include "files/program_text.h"
#include "grading/words.h"
#include "machine/hex.h"

namespace zk::runner {

namespace {

// Sorts a FILE into its kind by extension alone and appends it to out.files, so the order of the
// command line becomes the order of loading. Gives nothing on success, else the error text. Used
// only for single runs; when grading, ParseCommandLine stores the bare path instead.
std::optional<std::string> AddFile(const std::string& path, Options& out) {
    // Both extension lists lead to FileKind::Mps, so the kind does not tell a text microprogram
    // from the other forms.
    if (ExtIndex(path, MpsExts) >= 0 || ExtIndex(path, MptExts) >= 0)
        out.files.push_back({path, FileKind::Mps});
    else if (ExtIndex(path, RamExts) >= 0)
        out.files.push_back({path, FileKind::Ram});
    else if (ExtIndex(path, ProgramTextExts) >= 0)
        out.files.push_back({path, FileKind::ProgramText});
    else
        return Quoted(path) +
               ": unknown kind of file (microprogram .mpd, .mps or .mpt, RAM .rad, .ras, .ram or .erm, "
               "program text .asm)";
    return std::nullopt;
}

// The options that use up the next argument when no "=" is given. NamesGrading and
// ParseCommandLine both rely on this list to step over values, and every name in it needs its own
// case in ApplyValue: one without would fall through to the last branch there and be stored as the
// suite.
bool TakesValue(std::string_view option) {
    return option == "--set" || option == "--until" || option == "--presses" || option == "--max-cycles" ||
           option == "--back" || option == "--save-mps" || option == "--save-ram" || option == "--save-mpt" ||
           option == "--save-asm" || option == "--grade" || option == "--jobs" || option == "--break-row" ||
           option == "--break-at" || option == "--lang";
}

// Options of a single run; when grading, the suite sets every run instead.
bool RunOnly(std::string_view option) {
    // --json and --lang are in neither this list nor GradeOnly, so Misplaced lets them pass in
    // both modes.
    return option == "--trace" || option == "--log" || option == "--set" || option == "--until" ||
           option == "--presses" || option == "--max-cycles" || option == "--back" || option == "--save-mps" ||
           option == "--save-ram" || option == "--save-mpt" || option == "--save-asm" || option == "--listing" ||
           option == "--break-row" || option == "--break-at";
}

bool GradeOnly(std::string_view option) { return option == "--csv" || option == "--jobs"; }

// Whether --grade stands among the options, known before the first argument
// is read: it decides what a FILE is. Values of other options are skipped, so
// that a file named --grade is still a file.
bool NamesGrading(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // After "--" every argument is a FILE, so a later --grade no longer counts.
        if (a == "--") break;
        if (a == "--grade" || a.rfind("--grade=", 0) == 0) return true;
        // With "--save-mps --grade x.mpd" the skip passes over --grade, which is the name of the
        // file to save, and the result is false. The form "--until=cycle" does not equal a listed
        // name, so nothing is skipped after it, which is right because it carries its own value.
        if (TakesValue(a)) ++i;
    }
    return false;
}

// An option used where it has no meaning: with --grade, or without it.
std::optional<std::string> Misplaced(std::string_view option, bool grading) {
    // The two lists share no option, so at most one of these texts can apply.
    if (grading && RunOnly(option))
        return std::string(option) + " cannot be used with --grade: the suite sets every run";
    if (!grading && GradeOnly(option)) return std::string(option) + " works only with --grade";
    return std::nullopt;
}

// Checks the value of one option and stores it in out; gives nothing when it was accepted, else
// the error text. The caller has already made sure that TakesValue knows the option and that it
// fits the mode.
std::optional<std::string> ApplyValue(std::string_view option, const std::string& value,
                                      Options& out) {
    if (option == "--set") return ParseSet(option, value, out.run);
    if (option == "--until") return ParseUntil(option, value, out.run);
    if (option == "--presses") return ParseNumber(option, value, 0, out.run.presses);
    // A bound of 0 is reached before the first press: nothing runs, exit 3.
    if (option == "--max-cycles") return ParseNumber(option, value, 0, out.run.maxCycles);
    if (option == "--back") return ParseNumber(option, value, 0, out.back);
    // The least value is 1 because 0 in Options::jobs already means one per core, the state when
    // --jobs is not given.
    if (option == "--jobs") return ParseNumber(option, value, 1, out.jobs);
    if (option == "--lang") {
        // Compared exactly, so "DE" is refused. If --lang is repeated, the last one counts.
        if (value != "de" && value != "en") return "--lang needs de or en, not " + Quoted(value);
        out.german = value == "de";
        return std::nullopt;
    }
    if (option == "--break-row" || option == "--break-at") {
        // At most two digits keep the number within 00 to FF, and the check comes before HexToByte
        // so that only hex digits reach it.
        if (value.empty() || value.size() > 2 || !IsHexNumber(value))
            return std::string(option) + " needs one or two hex digits, not " + Quoted(value);
        (option == "--break-row" ? out.breakRows : out.breakAddresses).push_back(HexToByte(value));
        return std::nullopt;
    }
    // Only options that name a file are left here. An empty name must be refused, because an empty
    // string in Options means "not given": "--save-mps=" would silently save nothing, and
    // "--grade=" would leave Grading() false.
    if (value.empty()) return std::string(option) + " needs a file name";
    if (option == "--save-mps")
        out.saveMps = value;
    else if (option == "--save-ram")
        out.saveRam = value;
    else if (option == "--save-mpt")
        out.saveMpt = value;
    else if (option == "--save-asm")
        out.saveAsm = value;
    else
        out.gradeSuite = value;
    return std::nullopt;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options out;
    // --help and --version win over everything else, wherever they stand
    // before "--"; the first of them is done.
    for (const std::string& a : args) {
        // Behind "--" even --help is the name of a file.
        if (a == "--") break;
        if (a == "--help" || a == "-h" || a == "--version") {
            (a == "--version" ? out.version : out.help) = true;
            // Returned before any other argument is checked, so "--bogus --help" still prints the
            // help. The file list is empty here, and the caller must look at help and version
            // before it uses anything else.
            return {out, {}};
        }
    }
    // Needed before the loop because a FILE may stand in front of the option: in "a.mpd --grade
    // s.txt" the first argument must already go to submissions, not to files.
    const bool grading = NamesGrading(args);
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> error;
        // An empty argument and a lone "-" are too short to be options and count as a FILE, as
        // does everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            // A submission is taken whatever its extension, so one file of the wrong kind does not
            // turn the whole command line down.
            if (grading)
                out.submissions.push_back(arg);
            else
                error = AddFile(arg, out);
        } else if (arg == "--") {
            // Only the first "--" gets here; a second one is taken as a FILE by the branch above.
            optionsEnded = true;
        } else if (arg == "--trace" || arg == "--log" || arg == "--json" || arg == "--csv" || arg == "--listing") {
            // A misplaced flag is still stored by the lines below, but the error ends the parsing
            // at the foot of the loop and no options are returned.
            error = Misplaced(arg, grading);
            // The "or" keeps what earlier arguments set: for "--trace --json" the second round
            // compares --json with "--trace", gets false, and trace stays true.
            out.trace = out.trace || arg == "--trace";
            out.log = out.log || arg == "--log";
            out.listing = out.listing || arg == "--listing";
            out.json = out.json || arg == "--json";
            out.csv = out.csv || arg == "--csv";
        } else {
            // Only the first "=" divides, so "--set=AX=1F" becomes the option --set with the value
            // "AX=1F". Without any "=", eq is npos and substr gives the whole argument.
            const auto eq = arg.find('=');
            const std::string option = arg.substr(0, eq);
            if (!TakesValue(option)) {
                // The bare flags were caught further up, so one of these names can only arrive
                // here with an "=", as in "--json=1".
                if (option == "--trace" || option == "--log" || option == "--json" || option == "--csv" ||
                    option == "--listing")
                    error = option + " takes no value";
                else
                    error = "unknown option " + Quoted(option);
            } else if (auto misplaced = Misplaced(option, grading)) {
                // Tested before the value is looked at, so "--jobs" at the end of a line without
                // --grade is reported as misplaced, not as lacking a value.
                error = misplaced;
            } else if (eq != std::string::npos) {
                // The value may be empty here, as in "--set="; it is left to ApplyValue to refuse
                // it.
                error = ApplyValue(option, arg.substr(eq + 1), out);
            } else if (i + 1 >= args.size()) {
                error = option + " needs a value";
            } else {
                // The next argument is the value even if it begins with "-". The increment keeps
                // the loop from reading it again, and it must match the skip in NamesGrading, or
                // the two would disagree on what is an option.
                error = ApplyValue(option, args[++i], out);
            }
        }
        // The first mistake ends the parsing; later ones are not reported.
        if (error) return {std::nullopt, *error};
    }
    // These checks need the whole command line, since the options may come in any order.
    // gradeSuite is not empty here: the --grade that NamesGrading found has passed through
    // ApplyValue.
    if (grading) {
        if (out.csv && out.json) return {std::nullopt, "--csv and --json cannot be used together"};
        if (out.submissions.empty())
            return {std::nullopt, "no FILE given: name the microprograms to grade"};
        return {out, {}};
    }
    // Options alone are not enough for a run; at least one file must have been accepted by
    // AddFile.
    if (out.files.empty()) return {std::nullopt, "no FILE given: name a microprogram or RAM file"};
    return {out, {}};
}

// Written by hand, not built from the lists above: a new option, extension or default has to be
// added here as well.
std::string UsageText() {
    // In a raw string, quotes and line ends stand as typed. The text starts right behind the
    // parenthesis so that no blank line is printed first.
    return R"(Usage: zelkotra-run [OPTIONS] FILE...
  or:  zelkotra-run --grade SUITE [--csv | --json] [--jobs N] FILE...

Runs a Zelkotra microprogram without a window: loads the files, selects
automatic gate control ("Automatisch aus MPS") and presses the clock button.
With --grade, runs every microprogram FILE through the tests of SUITE and
prints a table of what passed.

FILE                 loaded in the order given: a microprogram (.mpd, .mps,
                     .mpt as text), a RAM file (.rad, .ras, .ram, .erm) or a
                     program text (.asm), any letter case; a program text is
                     assembled with the instructions of the store as it
                     stands then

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
                     .mpt: text, otherwise an .mpd listing); an existing
                     file is replaced
  --save-mpt FILE    after the run, save the microprogram as text (.mpt:
                     rows as register transfers), whatever the name
  --save-ram FILE    after the run, save the RAM (.ras, .ram, .erm by their
                     extension, otherwise a .rad listing)
  --save-asm FILE    after the run, save the RAM as a program text (.asm)
  --listing          print every program text loaded beside its addresses
                     and bytes, before the final state
  --break-row HH     stop a run before it executes store row HH (hex);
                     repeatable; the next press goes on at that row
  --break-at HH      stop a run where it is to fetch the instruction at
                     address HH (the next row is 00 and IP holds HH); repeatable
  --trace            print one line per cycle: row, open gates, AL, registers
  --log              print the protocol, as the window "Protokoll" shows it:
                     a line in words for every cycle (every phase with
                     --until phase) with its row, comment, register
                     transfers and their values, the RAM read and written
                     and the next row, and lines for Halt, a breakpoint and
                     Stop (see README.md)
  --lang LANG        the language of the protocol: en (the default) or de
  --json             print the final state as one JSON object on one line
  --help             print this text
  --version          print the version
Grading:
  --grade SUITE      grade every FILE (a microprogram, .mpd, .mps or .mpt)
                     with the tests of the text file SUITE (see
                     /usr/share/doc/zelkotra-run/README.md.gz, in the
                     sources runner/README.md)
  --csv              print every check of every test as CSV instead of a table
  --json             print the same as one JSON object
  --jobs N           run at most N tests at the same time (default: one per core)
An option's value may also follow an "=" (--until=cycle); "--" ends the options.

Exit codes: 0 done, 1 a file could not be read or written, 2 a bad command
line or a program text with errors (each printed as FILE:LINE:COLUMN:
message), 3 the cycle bound of --max-cycles was reached, 5 the last press
stopped at a breakpoint. When grading: 0 every
test passed, 1 a FILE could not be read, 2 a bad command line or suite,
4 a test failed.
)";
}

}  // namespace zk::runner
