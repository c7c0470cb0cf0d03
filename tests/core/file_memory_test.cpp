// The readers and writers in memory: the same state and the same bytes as
// through a file, and the errors of a source named as the source is.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "file_test_dir.h"
#include "files/byte_source.h"
#include "files/file_error.h"
#include "fixture.h"

namespace zk::test {
namespace {

// A core with something in every part a reader changes.
void Fill(Simulator& core) {
    // 29 is odd, so the 256 values are all different: address 0 gets 3, address 9 gets 264 & FF =
    // 8. A swapped or lost byte cannot go unnoticed.
    for (int a = 0; a < 256; ++a) core.machine.WriteRam(a, (a * 29 + 3) & 0xFF);
    for (int r = 0; r < 40; ++r) {
        // Two different gates per row, for example 4 and 9 in row 20. Rows from 40 on stay as they
        // were, so untouched rows are covered too.
        core.machine.SetMpsGate(r % 16, r, true);
        core.machine.SetMpsGate((r + 5) % 16, r, true);
        core.machine.SetMpsComment(r, "row " + std::to_string(r));
        core.machine.SetMpsFa(r, ByteToHex(255 - r));
    }
}

// One file format as a row of calls, so a single test body can run the path and the memory variant
// of each reader and writer.
struct Format {
    const char* name;
    const char* file;
    std::function<std::string(Simulator&)> bytes;            // the in-memory writer
    std::function<void(Simulator&, const std::string&)> save;  // the file writer
    std::function<void(Simulator&, const std::string&)> loadPath;
    std::function<void(Simulator&, ByteSource&)> loadMemory;
};

// The argument type picks the loader overload: a string is a path, a ByteSource is read directly.
// ram and erm share LoadRamBin and differ only in the writer's flag.
const Format Formats[] = {
    {"mpd", "p.mpd", [](Simulator& c) { return c.files.MpsTxtBytes(); },
     [](Simulator& c, const std::string& p) { c.files.SaveMpsTxt(p); },
     [](Simulator& c, const std::string& p) { c.files.LoadMpsTxt(p); },
     [](Simulator& c, ByteSource& s) { c.files.LoadMpsTxt(s); }},
    {"mps", "p.mps", [](Simulator& c) { return c.files.MpsBinBytes(); },
     [](Simulator& c, const std::string& p) { c.files.SaveMpsBin(p); },
     [](Simulator& c, const std::string& p) { c.files.LoadMpsBin(p); },
     [](Simulator& c, ByteSource& s) { c.files.LoadMpsBin(s); }},
    {"rad", "r.rad", [](Simulator& c) { return c.files.RamTxtBytes(0); },
     [](Simulator& c, const std::string& p) { c.files.SaveRamTxt(p, 0); },
     [](Simulator& c, const std::string& p) { c.files.LoadRamTxt(p, 0); },
     [](Simulator& c, ByteSource& s) { c.files.LoadRamTxt(s, 0); }},
    {"ras", "r.ras", [](Simulator& c) { return c.files.RamTxtBytes(1); },
     [](Simulator& c, const std::string& p) { c.files.SaveRamTxt(p, 1); },
     [](Simulator& c, const std::string& p) { c.files.LoadRamTxt(p, 1); },
     [](Simulator& c, ByteSource& s) { c.files.LoadRamTxt(s, 1); }},
    {"ram", "r.ram", [](Simulator& c) { return c.files.RamBinBytes(true); },
     [](Simulator& c, const std::string& p) { c.files.SaveRamBin(p, true); },
     [](Simulator& c, const std::string& p) { c.files.LoadRamBin(p); },
     [](Simulator& c, ByteSource& s) { c.files.LoadRamBin(s); }},
    {"erm", "r.erm", [](Simulator& c) { return c.files.RamBinBytes(false); },
     [](Simulator& c, const std::string& p) { c.files.SaveRamBin(p, false); },
     [](Simulator& c, const std::string& p) { c.files.LoadRamBin(p); },
     [](Simulator& c, ByteSource& s) { c.files.LoadRamBin(s); }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Format; without it a failure would print raw bytes.
void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

class InMemory : public ::testing::TestWithParam<Format> {};

// First compares the two writers on one filled core, then loads the same bytes into two fresh
// cores, one by path and one from memory, and compares their state.
TEST_P(InMemory, SameBytesAndSameStateAsThroughAFile) {
    const Format& f = GetParam();
    TempDir dir;
    Fixture source;
    Fill(source.core);
    const std::string path = dir.file(f.file);
    f.save(source.core, path);
    const std::string bytes = f.bytes(source.core);
    EXPECT_EQ(bytes, ReadBytes(path));

    Fixture fromFile;
    Fixture fromMemory;
    f.loadPath(fromFile.core, path);
    // Named like the file, so the source name is no difference between the two loads.
    MemoryBytes memory(bytes, path);
    f.loadMemory(fromMemory.core, memory);
    EXPECT_EQ(fromMemory.core.machine.Ram, fromFile.core.machine.Ram);
    EXPECT_EQ(fromMemory.core.machine.Mps, fromFile.core.machine.Mps);
    EXPECT_EQ(fromMemory.core.ram.RamAsmView, fromFile.core.ram.RamAsmView);
    EXPECT_EQ(fromMemory.core.files.RamModified, fromFile.core.files.RamModified);
    EXPECT_EQ(fromMemory.core.files.MpsModified, fromFile.core.files.MpsModified);
    // Writing both cores out again also catches differences in state that the comparisons above do
    // not name but the writer uses.
    EXPECT_EQ(f.bytes(fromMemory.core), f.bytes(fromFile.core));
}

// The format name becomes part of the test name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, InMemory, ::testing::ValuesIn(Formats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InMemoryErrors, ShortRecordsAreAReadErrorOfTheSourceName) {
    Fixture f;
    // One byte less than the 4096 of a full record file, so only the last record is incomplete.
    const std::string bytes(4095, '\0');
    MemoryBytes memory(bytes, "pasted.mps");
    try {
        f.core.files.LoadMpsBin(memory);
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The message uses the name handed to MemoryBytes, though no such file exists; the cause
        // is kept apart in Reason.
        EXPECT_EQ(std::string(e.what()), "Read error in file pasted.mps");
        EXPECT_EQ(e.Reason(), "unexpected end of file");
    }
}

}  // namespace
}  // namespace zk::test
