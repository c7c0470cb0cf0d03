// A load that fails keeps the history when it changed nothing, and starts a
// new one when it changed the machine before it failed: the points before it
// would restore a store the file has partly overwritten, without the file.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "file_test_dir.h"
#include "fixture.h"

namespace zk::test {
namespace {

struct FailedLoadCase {
    const char* name;
    // The file to load, made in dir from the store as it is now.
    std::function<std::string(Fixture&, const TempDir&)> file;
    bool newHistory;
};
void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.name; }

// The store saved as records, cut in the second record.
std::string CutRecords(Fixture& f, const TempDir& dir) {
    const std::string path = dir.file("cut.mps");
    f.core.files.SaveMpsFile(path);
    const std::string bytes = ReadBytes(path);
    WriteBytes(path, bytes.substr(0, bytes.size() / 256 * 3 / 2));
    return path;
}

const FailedLoadCase Cases[] = {
    {"MissingFile", [](Fixture&, const TempDir& dir) { return dir.file("missing.mps"); }, false},
    // Row 00 of the file differs from the store's: it is read before the end.
    {"CutRecordsThatChangedTheStore",
     [](Fixture& f, const TempDir& dir) {
         const std::string path = CutRecords(f, dir);
         f.setRow(0, {G2}, "01", "OLD");
         return path;
     },
     true},
    {"CutRecordsThatChangedNothing", [](Fixture& f, const TempDir& dir) { return CutRecords(f, dir); }, false},
};

class FailedLoad : public ::testing::TestWithParam<FailedLoadCase> {};

TEST_P(FailedLoad, StartsANewHistoryOnlyWhenItChangedTheMachine) {
    const FailedLoadCase& c = GetParam();
    TempDir dir;
    Fixture f;
    f.setRow(0, {G1}, "01", "ROW");
    const std::string path = c.file(f, dir);
    const std::string rowBefore = f.core.machine.Mps[0].Comment;
    f.core.run.TorClick(2);
    f.core.run.TorClick(4);
    ASSERT_EQ(f.core.History().Size(), 2u);

    EXPECT_THROW(f.core.files.LoadMpsFile(path), std::exception);
    // What was read stays read.
    EXPECT_EQ(f.core.machine.Mps[0].Comment, c.newHistory ? "ROW" : rowBefore);
    EXPECT_TRUE(f.core.machine.GateOpen[4]);
    if (c.newHistory) {
        EXPECT_FALSE(f.core.CanStepBack());
        // The next change by hand is the first point of the new history.
        f.core.run.TorClick(4);
        f.core.run.MeZurueckClick();
        EXPECT_TRUE(f.core.machine.GateOpen[4]);
        EXPECT_EQ(f.core.machine.Mps[0].Comment, "ROW");
        EXPECT_FALSE(f.core.CanStepBack());
        return;
    }
    EXPECT_EQ(f.core.History().Size(), 2u);
    // The points before the load still come back.
    f.core.run.MeZurueckClick();
    EXPECT_FALSE(f.core.machine.GateOpen[4]);
    EXPECT_TRUE(f.core.machine.GateOpen[2]);
    f.core.run.MeZurueckClick();
    EXPECT_FALSE(f.core.machine.GateOpen[2]);
    EXPECT_FALSE(f.core.CanStepBack());
}

INSTANTIATE_TEST_SUITE_P(StepBack, FailedLoad, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test
