/*
 * Turns the text of a suite into tests with their settings and checks, or into the first mistake
 * and its line. ParseSuite cuts the text into lines and hands them in order to a Parser, which
 * picks the action by keyword and keeps the tests found so far. Settings go to the defaults until
 * a test begins, and to the latest test after that. The helpers before the class split lines into
 * words and turn one word into one check. An Error that holds a string is a failure and is passed
 * straight up; an empty one means success.
 */
#include "grading/suite_parser.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "files/file_extensions.h"
#include "files/program_text.h"
#include "machine/hex.h"
#include "machine/machine_state.h"
#include "grading/printable.h"
#include "grading/words.h"

namespace zk {

namespace {

using Error = std::optional<std::string>;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Blanks next to = < , [ ] and . are dropped, so "AX = 15" and
// "RAM[30 .. 33] = 06, 00" read as single words.
std::string JoinAroundSigns(std::string_view text) {
    // Example: "AX = 15  BX=02" becomes "AX=15 BX=02". The blanks around the sign go, while the
    // two between the words shrink to one space, so Words still finds two words.
    const auto joins = [](char c) { return std::string_view("=<,[].").find(c) != std::string_view::npos; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsBlank(text[i])) {
            out += text[i];
            continue;
        }
        std::size_t next = i;
        while (next < text.size() && IsBlank(text[next])) ++next;
        const bool signBefore = !out.empty() && joins(out.back());
        const bool signAfter = next < text.size() && joins(text[next]);
        // A space is written only between two words, so blanks at either end of the text vanish as
        // well.
        if (!signBefore && !signAfter && !out.empty() && next < text.size()) out += ' ';
        // The loop's own ++i then lands on the first character after the blanks.
        i = next - 1;
    }
    return out;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// The one value of a keyword that takes exactly one.
Error OneValue(std::string_view keyword, std::string_view rest, std::string& value) {
    // The words are only counted here, so a value with a blank inside it is refused rather than
    // cut short.
    const std::vector<std::string> words = Words(rest);
    if (words.empty()) return std::string(keyword) + " needs a value";
    if (words.size() > 1) return std::string(keyword) + " takes one value, not " + Quoted(rest);
    value = words.front();
    return std::nullopt;
}

// One or two hex digits, so "7" and "07" both pass, while an empty text and "100" give nothing.
std::optional<int> HexByte(std::string_view text) {
    if (text.empty() || text.size() > 2 || !IsHexNumber(text)) return std::nullopt;
    return HexToByte(text);
}

std::string NotAHexValue(std::string_view text) {
    return Quoted(text) + " is not a hex value of one or two digits (00 to FF)";
}

// RAM[AA]=HH, RAM[AA..BB]=HH (every byte) or RAM[AA..BB]=HH,HH,... (one per address).
Error ParseRamCheck(std::string_view word, std::string_view inside, std::string_view values,
                    Check& check) {
    const std::string lead = "expect: " + Quoted(word) + ": ";
    const auto dots = inside.find("..");
    const std::string_view from = inside.substr(0, dots);
    // A single address is a range whose two ends are the same. For "30..33" the ends are "30" and
    // "33".
    const std::string_view to = dots == std::string_view::npos ? from : inside.substr(dots + 2);
    const auto first = HexByte(from);
    const auto last = HexByte(to);
    for (const auto& [text, value] : {std::pair{from, first}, std::pair{to, last}})
        if (!value)
            return lead + Quoted(text) + " is not an address of one or two hex digits (00 to FF)";
    if (*last < *first) return lead + "the range runs backwards";
    check.kind = CheckKind::Ram;
    check.first = *first;
    check.last = *last;
    // Both ends belong to the range: 30 to 33 hex gives 4 addresses, and 00 to FF gives 256.
    const std::size_t count = static_cast<std::size_t>(*last - *first + 1);
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto comma = values.find(',', start);
        // At the last value comma is npos, and substr cuts the oversized length at the end of the
        // text. An empty list or a trailing comma yields an empty part, which HexByte refuses
        // below.
        parts.push_back(values.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 1 && parts.size() != count)
        return lead + std::to_string(parts.size()) + " values for " + std::to_string(count) +
               (count == 1 ? " address" : " addresses (give one for all or one for each)");
    for (std::string_view part : parts) {
        const auto value = HexByte(part);
        if (!value) return lead + NotAHexValue(part);
        check.bytes.push_back(static_cast<std::uint8_t>(*value));
    }
    // One value stands for the whole range: RAM[30..33]=00 ends with four bytes of 00, so bytes
    // holds one entry per address in either form.
    if (parts.size() == 1) check.bytes.assign(count, check.bytes.front());
    return std::nullopt;
}

Error ParseCheck(const std::string& word, Check& check) {
    // Upper changes ASCII letters only and keeps the length, so positions found in word also hold
    // in upper. Messages quote word, as it was typed.
    const std::string upper = Upper(word);
    if (upper == "HALTED" || upper == "NOT-HALTED") {
        check.kind = CheckKind::Halted;
        check.halted = upper == "HALTED";
        return std::nullopt;
    }
    // Tested before the search for '=', since this form contains one too. The 8 below is the
    // length of the prefix.
    if (upper.rfind("CYCLES<=", 0) == 0) {
        const auto value = ParseCount(std::string_view(word).substr(8));
        if (!value) return "expect: " + Quoted(word) + " needs a whole number after <=";
        check.kind = CheckKind::Cycles;
        check.maxCycles = *value;
        return std::nullopt;
    }
    const auto eq = word.find('=');
    const std::string_view name = std::string_view(upper).substr(0, eq);
    const auto isNameChar = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    // The length test keeps "RAM[" and anything shorter out. "RAM[]" passes and is refused later,
    // because its address is empty.
    const bool isRam = name.size() > 4 && name.rfind("RAM[", 0) == 0 && name.back() == ']';
    if (eq == std::string::npos || eq == 0 ||
        (!isRam && !std::all_of(name.begin(), name.end(), isNameChar)))
        return "expect: " + Quoted(word) +
               " is not a check (use REG=HH, RAM[AA]=HH, RAM[AA..BB]=HH,HH,..., halted, "
               "not-halted or cycles<=N)";
    const std::string_view value = std::string_view(word).substr(eq + 1);
    // For "RAM[30]=06" eq is 7, so the 2 characters from position 4 are the address "30".
    if (isRam) return ParseRamCheck(word, std::string_view(word).substr(4, eq - 5), value, check);
    check.kind = CheckKind::Register;
    check.reg = RegisterNamed(name, true);
    if (check.reg < 0)
        return "expect: unknown register " + Quoted(std::string_view(word).substr(0, eq)) +
               " (use AX, BX, IP, OP, AR, DR or AL)";
    const auto byte = HexByte(value);
    if (!byte) return "expect: " + Quoted(word) + ": " + NotAHexValue(value);
    check.bytes = {static_cast<std::uint8_t>(*byte)};
    return std::nullopt;
}

// Holds what must last from one line to the next. Line is called for each line in order until one
// fails; Finish comes last and moves the suite out, so the parser is spent afterwards.
class Parser {
public:
    explicit Parser(const std::string& folder) : folder_(folder) {}

    Error Line(int number, std::string_view text) {
        // A comment may hold any bytes: it reaches no output.
        const auto hash = text.find('#');
        // The first '#' ends the line wherever it stands, even inside a file name. Without one,
        // substr takes the whole text.
        text = Trim(text.substr(0, hash));
        if (text.empty()) return std::nullopt;
        // What the suite says goes into the results and their JSON: it must be text.
        for (const std::string& word : Words(text))
            if (!IsUtf8(word)) return Quoted(word) + " is not UTF-8 text (save the suite as UTF-8)";
        std::size_t split = 0;
        while (split < text.size() && !IsBlank(text[split])) ++split;
        const std::string keyword = Lower(text.substr(0, split));
        const std::string_view rest = Trim(text.substr(split));
        if (keyword == "test") return BeginTest(number, rest);
        if (keyword == "expect") return Expect(rest);
        // Before the first test a setting is where every test starts from.
        SuiteTest& into = suite_.tests.empty() ? defaults_ : suite_.tests.back();
        if (keyword == "ram") return Ram(number, rest, into);
        std::string value;
        if (keyword == "set") {
            // Only set and expect join blanks around signs; the other keywords see their values as
            // written.
            const std::vector<std::string> words = Words(JoinAroundSigns(rest));
            if (words.empty()) return std::string("set needs REG=HH (for example AX=7F)");
            for (const std::string& w : words)
                if (Error e = ParseSet("set", w, into.run)) return e;
            return std::nullopt;
        }
        if (keyword == "until" || keyword == "presses" || keyword == "max-cycles") {
            // value is filled only on success, so the three branches below can rely on exactly one
            // word.
            if (Error e = OneValue(keyword, rest, value)) return e;
            if (keyword == "until") return ParseUntil("until", value, into.run);
            if (keyword == "presses") return ParseNumber("presses", value, 0, into.run.presses);
            // A bound of 0 would fail every run before it starts.
            return ParseNumber("max-cycles", value, 1, into.run.maxCycles);
        }
        return "unknown keyword " + Quoted(text.substr(0, split)) +
               " (use test, ram, set, until, presses, max-cycles or expect)";
    }

    // The whole suite once every line is read: it needs a test, and every test a check.
    SuiteParse Finish() {
        if (suite_.tests.empty()) return {std::nullopt, 0, "no test in the suite (begin one with 'test NAME')"};
        for (const SuiteTest& t : suite_.tests)
            if (t.checks.empty())
                return {std::nullopt, t.line, "test " + Quoted(t.name) + " has no expect line"};
        return {std::move(suite_), 0, {}};
    }

private:
    Error BeginTest(int number, std::string_view rest) {
        const std::vector<std::string> words = Words(rest);
        if (words.empty()) return std::string("test needs a name");
        if (words.size() > 1) return "a test name is one word, not " + Quoted(rest);
        // It heads a column of the table.
        if (HasControl(words.front())) return "a test name holds no control characters, not " + Quoted(rest);
        // emplace leaves an existing entry alone, so on a duplicate the iterator leads to the line
        // of the first test with that name. Names that differ in case are different tests.
        const auto [it, added] = lines_.emplace(words.front(), number);
        if (!added)
            return "a test named " + Quoted(words.front()) + " is already on line " +
                   std::to_string(it->second);
        // The copy carries over the RAM file and run settings given before the first test. Later
        // lines change the newest test only, so each test starts from the same defaults.
        SuiteTest test = defaults_;
        test.name = words.front();
        test.line = number;
        suite_.tests.push_back(std::move(test));
        return std::nullopt;
    }

    Error Ram(int number, std::string_view rest, SuiteTest& into) {
        if (rest.empty()) return std::string("ram needs a file name");
        // The extension is checked on the whole rest of the line, so a file name may contain
        // blanks.
        if (ExtIndex(rest, RamExts) < 0 && ExtIndex(rest, ProgramTextExts) < 0)
            return "ram: " + Quoted(rest) + " is not a RAM file (.rad, .ras, .ram, .erm) or program text (.asm)";
        const std::filesystem::path name(rest);
        into.ramPath = name.is_absolute() || folder_.empty()
                           ? std::string(rest)
                           : (std::filesystem::path(folder_) / name).string();
        // Kept so that trouble with the file, found only when it is read, can be reported at this
        // line.
        into.ramLine = number;
        return std::nullopt;
    }

    Error Expect(std::string_view rest) {
        if (suite_.tests.empty())
            return std::string("expect before the first test (begin one with 'test NAME')");
        const std::vector<std::string> words = Words(JoinAroundSigns(rest));
        if (words.empty()) return std::string("expect needs a check");
        for (const std::string& w : words) {
            // A new Check for each word, so no bytes or addresses carry over from the one before.
            // Several words on a line, and several expect lines, add up.
            Check check;
            if (Error e = ParseCheck(w, check)) return e;
            suite_.tests.back().checks.push_back(std::move(check));
        }
        return std::nullopt;
    }

    std::string folder_;
    Suite suite_;
    // Its checks stay empty, because expect is refused before the first test.
    SuiteTest defaults_;
    std::map<std::string, int> lines_;  // test name -> line
};

}  // namespace

SuiteParse ParseSuite(std::string_view text, const std::string& folder) {
    // Editors on Windows save "Unicode" as UTF-16 and UTF-8 with a byte-order
    // mark; the mark is invisible in a message, so it is skipped.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return {std::nullopt, 0, "the suite is written in UTF-16 (save it as UTF-8)"};
    // Removed before the first line is cut, as it would otherwise become part of the first
    // keyword.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Parser parser(folder);
    int number = 0;
    // A line ends with LF, CR LF or a CR alone.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = text.find_first_of("\r\n", start);
        // On the last line end is npos, and substr stops at the end of the text.
        const std::string_view line = text.substr(start, end - start);
        ++number;
        if (Error e = parser.Line(number, line)) return {std::nullopt, number, *e};
        if (end == std::string_view::npos) break;
        // CR LF counts as one line end: in "a\r\nb" end is 1 and the next line starts at 3.
        // Skipping just one character would count an extra empty line and shift the reported
        // numbers.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return parser.Finish();
}

}  // namespace zk
