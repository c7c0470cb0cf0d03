// Suites and FILE names in any bytes: a byte-order mark and every kind of line
// end are read; a suite line that is not UTF-8 text, or a test name with a
// control character, is refused with its line; file names that are not UTF-8
// are written with escapes. Whatever the input, the table and CSV are UTF-8
// and the JSON is valid JSON, and a message quotes a short, printable part of
// what it refuses.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json_valid.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

using namespace std::string_literals;

// ---- The validator the cases below rely on ----

struct JsonCase {
    // Also becomes the last part of the test's name, so it must be unique within its table and
    // hold only letters, digits and underscores.
    const char* name;
    std::string text;
    bool valid;
};
// GoogleTest finds this by the type's namespace and prints the name in a failure, in place of a
// dump of the object's bytes.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

// A \x escape takes in every hex digit that follows it, so a literal is split where the next
// letter is one: "\x9F" "e" is two characters, while "\x9Fe" would be a single value too large for
// a char. In the raw literals the backslash reaches the validator as it stands, so "UnknownEscape"
// really tests \x inside JSON. The bytes C0 AF are a slash spelled in two bytes, ED A0 80 is the
// surrogate U+D800, and E2 82 lacks the last of its three bytes.
const JsonCase JsonCases[] = {
    {"Nested", R"({"a":[1,-2.5e3,true,false,null,{}],"b":"\u00e4\"\\x","c":[]})" "\n", true},
    {"Utf8InString", "[\"gr\xC3\xB6\xC3\x9F" "e \xE2\x80\xA6 \xF0\x9F\x98\x80\"]", true},
    {"TrailingComma", R"({"a":1,})", false},
    {"MissingColon", R"({"a" 1})", false},
    {"MissingComma", "[1 2]", false},
    {"RawControlInString", "[\"a\x01\"]", false},
    {"RawLineEndInString", "[\"a\nb\"]", false},
    {"UnknownEscape", R"(["\x41"])", false},
    {"Latin1InString", "[\"gr\xF6\xDF" "e\"]", false},
    {"OverlongInString", "[\"\xC0\xAF\"]", false},
    {"SurrogateInString", "[\"\xED\xA0\x80\"]", false},
    {"CutSequenceInString", "[\"\xE2\x82\"]", false},
    {"LeadingZero", "[01]", false},
    {"TwoValues", "{} {}", false},
    {"Nothing", "", false},
};

class JsonValidator : public ::testing::TestWithParam<JsonCase> {};

// The tests below trust this function's verdict. If it accepted everything, their checks of the
// JSON output would pass without testing anything, so the invalid texts matter as much as the
// valid ones.
TEST_P(JsonValidator, TellsValidFromInvalid) { EXPECT_EQ(IsValidJson(GetParam().text), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(Grade, JsonValidator, ::testing::ValuesIn(JsonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Suites in any bytes ----

struct SuiteBytesCase {
    const char* name;
    // A std::string, because some suites hold NUL bytes. Those are written with the s suffix,
    // which keeps the full length; a plain literal would end at the first NUL.
    std::string suite;
    int exitCode;
    // Appended to the file name without a separator, so it starts with " line N" for a mistake on
    // one line and with ":" for one that concerns the whole suite.
    std::string err;    // the message after "zelkotra-run: suite.txt", or empty
    // Left empty in the cases with exit code 2, where it is not looked at.
    std::string test;   // the name of the one test, when the suite is read
};
void PrintTo(const SuiteBytesCase& c, std::ostream* os) { *os << c.name; }

// These strings are built at run time, in the order they are written here, and the table copies
// them. They must therefore stay above it.
const std::string NotHex = " is not a hex value of one or two digits (00 to FF)";
const std::string NotUtf8 = " is not UTF-8 text (save the suite as UTF-8)";
// Meant for names that are valid UTF-8. C2 85 is the correct encoding of the control character
// U+0085, so it is refused for this reason and not as bad encoding, and it is shown as its two
// bytes.
const std::string NoControl = "a test name holds no control characters, not ";
// Long enough that a message quoting the whole token could not go unnoticed.
const std::string Ones(3'000'000, '1');

const SuiteBytesCase SuiteCases[] = {
    {"ByteOrderMark", "\xEF\xBB\xBFtest sum\nram sum.ras\nexpect AX=15\n", 0, "", "sum"},
    {"ByteOrderMarkAndCrLf", "\xEF\xBB\xBF# Pr\xC3\xBC" "fung\r\ntest sum\r\nram sum.ras\r\nexpect AX=15\r\n", 0, "",
     "sum"},
    {"CrOnly", "test sum\rram sum.ras\rexpect AX=15\r", 0, "", "sum"},
    {"EveryLineEnd", "test sum\r\nram sum.ras\rexpect AX=15\n", 0, "", "sum"},
    {"Utf8Name", "test gr\xC3\xB6\xC3\x9F" "e\nram sum.ras\nexpect AX=15\n", 0, "", "gr\xC3\xB6\xC3\x9F" "e"},
    // A comment reaches no output: any bytes.
    {"Latin1Comment", "# Pr\xFC" "fung \x01\ntest sum # gr\xF6\xDF" "e\nram sum.ras\nexpect AX=15\n", 0, "", "sum"},
    {"CrOnlyMistakeNamesItsLine", "test sum\rram sum.ras\r\rexpect AX=1G\r", 2,
     " line 4: expect: 'AX=1G': '1G'" + NotHex, ""},
    {"Latin1Name", "test gr\xF6\xDF" "e\nexpect AX=15\n", 2, " line 1: 'gr\\xF6\\xDFe'" + NotUtf8, ""},
    {"Latin1InACheck", "test t\nram sum.ras\n\nexpect AX=15 gr\xF6\xDF" "e\n", 2,
     " line 4: 'gr\\xF6\\xDFe'" + NotUtf8, ""},
    {"Latin1RamName", "test t\nram m\xFCll.ras\nexpect AX=15\n", 2, " line 2: 'm\\xFCll.ras'" + NotUtf8, ""},
    {"OverlongSlash", "test a\xC0\xAF" "b\nexpect AX=15\n", 2, " line 1: 'a\\xC0\\xAFb'" + NotUtf8, ""},
    {"Surrogate", "test a\xED\xA0\x80\nexpect AX=15\n", 2, " line 1: 'a\\xED\\xA0\\x80'" + NotUtf8, ""},
    {"CutSequence", "test a\xE2\x82\nexpect AX=15\n", 2, " line 1: 'a\\xE2\\x82'" + NotUtf8, ""},
    {"ControlInName", "test a\x01z\nexpect AX=15\n", 2, " line 1: " + NoControl + "'a\\x01z'", ""},
    {"NulInName", "test a\0z\nexpect AX=15\n"s, 2, " line 1: " + NoControl + "'a\\x00z'", ""},
    {"EscapeSequenceInName", "test red\x1B[31m\nexpect AX=15\n", 2, " line 1: " + NoControl + "'red\\x1B[31m'", ""},
    {"DeleteInName", "test a\x7Fz\nexpect AX=15\n", 2, " line 1: " + NoControl + "'a\\x7Fz'", ""},
    {"C1ControlInName", "test a\xC2\x85z\nexpect AX=15\n", 2, " line 1: " + NoControl + "'a\\xC2\\x85z'", ""},
    {"Utf16", "\xFF\xFEt\0e\0s\0t\0 \0t\0\n\0"s, 2, ": the suite is written in UTF-16 (save it as UTF-8)", ""},
    // A message quotes the first 60 characters of a token, the rest as "…".
    {"HugeValue", "test t\nexpect AX=" + Ones + "\0\n"s, 2,
     " line 2: expect: 'AX=" + Ones.substr(0, 57) + "\xE2\x80\xA6': '" + Ones.substr(0, 60) + "\xE2\x80\xA6'" + NotHex,
     ""},
    {"HugeKeywordWithControls", "x\0\x1B"s + Ones + "\ntest t\nexpect AX=15\n", 2,
     " line 1: unknown keyword 'x\\x00\\x1B" + Ones.substr(0, 57) +
         "\xE2\x80\xA6' (use test, ram, set, until, presses, max-cycles or expect)",
     ""},
};

class SuiteBytes : public ::testing::TestWithParam<SuiteBytesCase> {};

void WriteProgram(const ScratchDir& dir) {
    WriteFile(dir / "prog.mpd", ReadFile(Examples + "/isa.mpd"));
    WriteFile(dir / "sum.ras", ReadFile(Examples + "/sum.ras"));
}

TEST_P(SuiteBytes, GradesOrRefusesWithValidOutput) {
    const SuiteBytesCase& c = GetParam();
    ScratchDir dir;
    WriteProgram(dir);
    WriteFile(dir / "suite.txt", c.suite);
    // The empty string stands for the table, which is what the tool prints when no form is chosen.
    for (const char* form : {"--json", "--csv", ""}) {
        std::vector<std::string> args = {"--grade", "suite.txt", "prog.mpd"};
        // Without this test the table run would pass an empty argument to the tool.
        if (*form) args.push_back(form);
        const RunResult r = RunTool(args, dir, true);
        EXPECT_EQ(r.exitCode, c.exitCode) << form;
        EXPECT_TRUE(IsUtf8Text(r.out)) << form;
        EXPECT_TRUE(IsUtf8Text(r.err)) << form;
        if (c.exitCode == 2) {
            // A refused suite leaves standard output empty in every form, even with --json.
            EXPECT_EQ(r.out, "") << form;
            EXPECT_EQ(r.err, "zelkotra-run: suite.txt" + c.err + "\n") << form;
            // The message already equals the expected one, so this bounds the table's own texts
            // too: a case that expected an endless quote would fail here.
            EXPECT_LT(r.err.size(), 400u);
            continue;
        }
        EXPECT_EQ(r.err, "") << form;
        if (std::string(form) == "--json") {
            EXPECT_TRUE(IsValidJson(r.out)) << r.out;
            // The closing bracket right after the name shows that this is the only test. The plain
            // search works because the names used here hold no quote or backslash, which JSON
            // would write differently.
            EXPECT_NE(r.out.find("\"tests\":[\"" + c.test + "\"]"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("\"passedAll\":1"), std::string::npos) << r.out;
        } else if (*form) {
            // The first row is about the cycle bound, which the suite does not mention; the check
            // it does ask for comes second.
            EXPECT_EQ(r.out, "file,test,check,expected,actual,result\nprog.mpd," + c.test +
                                 ",limit,false,false,pass\nprog.mpd," + c.test + ",AX,15,15,pass\n");
        } else {
            EXPECT_EQ(Lines(r.out).at(1).substr(0, 10), "prog.mpd  ") << r.out;
            EXPECT_NE(Lines(r.out).at(0).find("  " + c.test), std::string::npos) << r.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grade, SuiteBytes, ::testing::ValuesIn(SuiteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- File names in any bytes ----

// A readable FILE and two that are not, named in Latin-1 and with control
// bytes, under a suite named in Latin-1: every form of the results is valid,
// and shows each name with its odd bytes as \xNN.
TEST(GradeFileNames, AnyBytesGiveValidOutputWithEscapes) {
    ScratchDir dir;
    WriteProgram(dir);
    const std::string suite = "s\xFCite.txt";
    WriteFile(dir / suite, "test sum\nram sum.ras\nexpect AX=15\n");
    const std::string readable = "m\xFCller.mpd";
    WriteFile(dir / readable, ReadFile(Examples + "/isa.mpd"));
    // Only the first of these is created. The other two names go to the tool without a file behind
    // them, so they test the error text as well as the name.
    const std::vector<std::string> files = {readable, "n\xFCll\n.mpd", "esc\x1B[2J.mps"};

    std::vector<std::string> args = {"--grade", suite, "--json"};
    args.insert(args.end(), files.begin(), files.end());
    const RunResult json = RunTool(args, dir, true);
    // One file passes, but the two that cannot be opened still make the exit code 1.
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.err, "");
    EXPECT_TRUE(IsValidJson(json.out)) << json.out;
    // These are raw literals, so the doubled backslash is really in the output: JSON has to escape
    // the backslash of \xFC. In the ordinary literals for the CSV and the table below, the same
    // two characters mean a single backslash.
    for (const char* shown : {R"("suite":"s\\xFCite.txt")", R"({"file":"m\\xFCller.mpd","error":null,"passed":1)",
                              R"({"file":"n\\xFCll\\x0A.mpd","error":"Cannot open file n\\xFCll\\x0A.mpd: No such )",
                              R"({"file":"esc\\x1B[2J.mps","error":"Cannot open file esc\\x1B[2J.mps: No such )"})
        EXPECT_NE(json.out.find(shown), std::string::npos) << shown << "\n" << json.out;

    // The form is the third argument, ahead of the files. It is replaced here and erased further
    // down to get the table, so its place in the list must not change.
    args[2] = "--csv";
    const RunResult csv = RunTool(args, dir, true);
    EXPECT_EQ(csv.exitCode, 1);
    EXPECT_TRUE(IsUtf8Text(csv.out));
    // A row for an unreadable file leaves test, check and expected empty and puts the message
    // under actual, which keeps six fields in each row.
    EXPECT_EQ(csv.out,
              "file,test,check,expected,actual,result\n"
              "m\\xFCller.mpd,sum,limit,false,false,pass\n"
              "m\\xFCller.mpd,sum,AX,15,15,pass\n"
              "n\\xFCll\\x0A.mpd,,,,Cannot open file n\\xFCll\\x0A.mpd: No such file or directory,unreadable\n"
              "esc\\x1B[2J.mps,,,,Cannot open file esc\\x1B[2J.mps: No such file or directory,unreadable\n");

    args.erase(args.begin() + 2);
    const RunResult table = RunTool(args, dir, true);
    EXPECT_EQ(table.exitCode, 1);
    EXPECT_TRUE(IsUtf8Text(table.out));
    // Columns are measured on the escaped names. The longest, n\xFCll\x0A.mpd, takes 15 characters
    // as shown, so the next column starts after 17.
    EXPECT_EQ(table.out,
              "file             passed  sum\n"
              "m\\xFCller.mpd    1/1     pass\n"
              "n\\xFCll\\x0A.mpd  -       Cannot open file n\\xFCll\\x0A.mpd: No such file or directory\n"
              "esc\\x1B[2J.mps   -       Cannot open file esc\\x1B[2J.mps: No such file or directory\n"
              "3 files, 1 test: 1 passed every test, 0 failed some, 2 could not be read\n");
}

// Messages on stderr name files the same way, also without --grade.
TEST(GradeFileNames, MessagesEscapeTheName) {
    // None of the files named in this test is created, so each run ends in a message. A suite that
    // cannot be opened gives exit code 2, a microprogram that cannot be opened gives 1.
    ScratchDir dir;
    const RunResult suite = RunTool({"--grade", "s\xFC\x07.txt", "prog.mpd"}, dir, true);
    EXPECT_EQ(suite.exitCode, 2);
    EXPECT_EQ(suite.err, "zelkotra-run: Cannot open file s\\xFC\\x07.txt: No such file or directory\n");
    const RunResult run = RunTool({"m\xFCll\x1B.mpd"}, dir, true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "zelkotra-run: Cannot open file m\\xFCll\\x1B.mpd: No such file or directory\n");
    // The ending is judged before the file is opened: this file does not exist either, yet the
    // message is about its kind and the exit code is 2.
    const RunResult kind = RunTool({"m\xFCll\x1B.txt"}, dir, true);
    EXPECT_EQ(kind.exitCode, 2);
    // Only the first line is compared, so further lines may follow it.
    EXPECT_EQ(Lines(kind.err).at(0), "zelkotra-run: 'm\\xFCll\\x1B.txt': unknown kind of file (microprogram .mpd, "
                                     ".mps or .mpt, RAM .rad, .ras, .ram or .erm, program text .asm)");
}

}  // namespace
}  // namespace zk::runner_test
