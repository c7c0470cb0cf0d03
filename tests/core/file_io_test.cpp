// Reading text files as lines and writing files safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_test_dir.h"
#include "files/file_error.h"
#include "files/safe_write.h"
#include "files/text_lines.h"

#ifdef __unix__
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zk::test {
namespace {

struct FileIo : ::testing::Test {
    TempDir dir;

    std::vector<std::string> lines(const std::string& bytes, bool content = false) {
        const std::string path = dir.file("t.txt");
        WriteBytes(path, bytes);
        TextLineReader reader(path);
        std::vector<std::string> out;
        std::string line;
        while (content ? reader.NextContent(line) : reader.Next(line)) out.push_back(line);
        return out;
    }
};

using Lines = std::vector<std::string>;

// ---- Lines ----

TEST_F(FileIo, LineEnds) {
    EXPECT_EQ(lines(""), Lines{});
    EXPECT_EQ(lines("a"), Lines{"a"});
    EXPECT_EQ(lines("a\r\n"), Lines{"a"});
    EXPECT_EQ(lines("a\r\nb\rc\nd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(lines("a\n\rb"), (Lines{"a", "", "b"}));  // LF then CR: two line ends
    EXPECT_EQ(lines("\r\n\r\n"), (Lines{"", ""}));
    EXPECT_EQ(lines("a\r\nb" + std::string(1, '\0') + "c\r\nd"), (Lines{"a", "b"}));
    EXPECT_EQ(lines(std::string(1, '\0') + "a"), Lines{});
}

TEST_F(FileIo, TrimmedAtBothEndsControlsInsideBecomeBlanks) {
    EXPECT_EQ(lines(" \t\x01 a\tb\x7f" "c \x1f\x7f \r\n"), Lines{"a b c"});
    EXPECT_EQ(lines("\xA0\xFC x \xE4"), Lines{"\xA0\xFC x \xE4"});  // Windows-1252 letters stay
}

TEST_F(FileIo, ContentLinesSkipCommentsAndEmptyLines) {
    EXPECT_EQ(lines("; c\r\n\r\n   ;x\r\n a ; b \r\n\t\r\nb", true), (Lines{"a ; b", "b"}));
}

TEST_F(FileIo, LineAcrossChunksAndCrLfSplitByAChunkEnd) {
    // 64 KiB chunks: put the CR at the end of the first chunk and the LF at the start of the next.
    std::string text(64 * 1024 - 1, 'x');
    text[0] = 'A';
    text += "\r\nB\r\n";
    const auto got = lines(text);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], "B");
}

TEST_F(FileIo, OverlongLineKeepsHeadAndTail) {
    const std::string head(TextLineReader::HeadLimit, 'h');
    const std::string tail = "t1 t2";
    const auto got = lines(head + std::string(3'000'000, 'm') + "  " + tail + "  \t \r\nnext");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].substr(0, head.size()), head);
    EXPECT_EQ(got[0].substr(got[0].size() - tail.size()), tail);
    EXPECT_LE(got[0].size(), TextLineReader::HeadLimit + TextLineReader::TailLimit);
    EXPECT_EQ(got[1], "next");
    // Blanks after the head up to the end: trimmed like any line.
    EXPECT_EQ(lines(head + std::string(5000, ' ') + "\r\n"), Lines{head});
}

TEST_F(FileIo, OpenErrorsNameTheFile) {
    const std::string missing = dir.file("none.txt");
    try {
        TextLineReader reader(missing);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
    }
    EXPECT_THROW(TextLineReader(dir.path.string()), FileError);
}

// ---- Safe writing ----

TEST_F(FileIo, WritesAndReplacesWithoutLeavingTemporaryFiles) {
    const std::string path = dir.file("out.bin");
    WriteFileSafely(path, "first version, longer");
    WriteFileSafely(path, std::string("new\0x", 5));
    EXPECT_EQ(ReadBytes(path), std::string("new\0x", 5));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"});
    WriteTextLines(path, {"a", "", "b"});
    EXPECT_EQ(ReadBytes(path), "a\r\n\r\nb\r\n");
}

TEST_F(FileIo, TargetWithTheLongestNamePossible) {
    // The temporary file beside it must not need a longer name.
    const std::string path = dir.file(std::string(250, 'n') + ".mpd");
    WriteFileSafely(path, "x");
    WriteFileSafely(path, "y");
    EXPECT_EQ(ReadBytes(path), "y");
    EXPECT_EQ(dir.entries().size(), 1u);
}

TEST_F(FileIo, FailedSaveLeavesTheOldTargetIntact) {
    const std::string missing = dir.file("no/dir/out.bin");
    try {
        WriteFileSafely(missing, "x");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + missing);
    }
    // A directory in the target's place stays as it was.
    std::filesystem::create_directory(dir.file("sub"));
    WriteBytes(dir.file("sub/inside"), "keep");
    EXPECT_THROW(WriteFileSafely(dir.file("sub"), "x"), FileError);
    EXPECT_EQ(ReadBytes(dir.file("sub/inside")), "keep");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"sub"});
}

#ifdef __unix__
// The write itself fails half-way (file size limit): the old file must survive
// whole. Writing the target in place would have cut it short.
TEST_F(FileIo, WriteFailingHalfWayLeavesTheOldFile) {
    const std::string path = dir.file("big.erm");
    const std::string old(3000, 'o');
    WriteBytes(path, old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        WriteFileSafely(path, std::string(5000, 'n'));
    } catch (const FileError& e) {
        threw = true;
        EXPECT_EQ(std::string(e.what()), "Write error in file " + path);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"big.erm"});
}

TEST_F(FileIo, ReplacedFileKeepsPermissionsAndLinks) {
    namespace fs = std::filesystem;
    const std::string path = dir.file("private.mpd");
    WriteBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(path, dir.file("link.mpd"));
    WriteFileSafely(dir.file("link.mpd"), "new");
    EXPECT_TRUE(fs::is_symlink(dir.file("link.mpd")));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileIo, ReadOnlyTargetIsRefusedForOrdinaryUsers) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    namespace fs = std::filesystem;
    const std::string path = dir.file("ro.mpd");
    WriteBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_THROW(WriteFileSafely(path, "new"), FileError);
    EXPECT_EQ(ReadBytes(path), "old");
}
#endif

}  // namespace
}  // namespace zk::test
