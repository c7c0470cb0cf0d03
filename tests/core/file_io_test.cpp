// Reading bytes and text lines from files and memory, and writing files
// safely and durably.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_test_dir.h"
#include "files/byte_source.h"
#include "files/file_error.h"
#include "files/input_file.h"
#include "files/safe_write.h"
#include "files/text_lines.h"

#ifdef __unix__
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zk::test {
namespace {

// Hands out its bytes one at a time, so that every line end and every
// trimmed blank falls on a chunk border once.
class ByteByByte : public ByteSource {
public:
    explicit ByteByByte(std::string_view bytes) : ByteSource("bytes"), bytes_(bytes) {}

protected:
    std::string_view Fill() override {
        const std::string_view one = bytes_.substr(0, 1);
        bytes_.remove_prefix(one.size());
        return one;
    }

private:
    std::string_view bytes_;
};

struct FileIo : ::testing::Test {
    TempDir dir;

    static std::vector<std::string> read(ByteSource& source, bool content) {
        TextLineReader reader(source);
        std::vector<std::string> out;
        std::string line;
        while (content ? reader.NextContent(line) : reader.Next(line)) out.push_back(line);
        return out;
    }
    // The lines of the bytes in one piece; split into single bytes they must be the same.
    std::vector<std::string> lines(const std::string& bytes, bool content = false) {
        MemoryBytes whole(bytes);
        ByteByByte split(bytes);
        const auto out = read(whole, content);
        if (bytes.size() < 100'000) {
            EXPECT_EQ(read(split, content), out) << "split into single bytes";
        }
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
    const std::string path = dir.file("t.txt");
    WriteBytes(path, text);
    InputFile file(path);
    const auto got = read(file, false);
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


// ---- Byte sources ----

TEST_F(FileIo, ReadsAcrossChunksAndStopsAtTheEnd) {
    const std::string bytes = "0123456789";
    MemoryBytes source(bytes);
    char buf[4] = {};
    EXPECT_EQ(source.Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(source.Chunk(), "456789");  // what Read left over comes first
    EXPECT_EQ(source.Read(buf, 4), 0u);
    EXPECT_EQ(source.Chunk(), "");

    const std::string path = dir.file("big.bin");
    std::string big(200'000, 'b');
    big[131'072] = 'X';  // in the third chunk of a file
    WriteBytes(path, big);
    InputFile file(path);
    std::string back(big.size() + 10, '\0');
    EXPECT_EQ(file.Read(back.data(), back.size()), big.size());
    back.resize(big.size());
    EXPECT_EQ(back, big);
}

struct OpenCase {
    const char* name;
    const char* file;    // below the scratch directory; "" is the directory itself
    const char* reason;  // the system's reason the error carries
};

TEST_F(FileIo, OpenErrorsNameTheFileAndTheReason) {
    const OpenCase cases[] = {
        {"missing", "none.txt", "No such file or directory"},
        {"missing directory", "no/such/dir/x.mpd", "No such file or directory"},
        {"directory", "", "Is a directory"},
    };
    for (const OpenCase& c : cases) {
        const std::string path = *c.file ? dir.file(c.file) : dir.path.string();
        try {
            InputFile file(path);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path) << c.name;
            EXPECT_EQ(e.Lead(), "Cannot open file") << c.name;
            EXPECT_EQ(e.Path(), path) << c.name;
            EXPECT_EQ(e.Reason(), c.reason) << c.name;
        }
    }
}

TEST_F(FileIo, ErrorKeepsThePathAsGivenBesideItsWindowsText) {
    const std::string path = dir.file("\xE6\x97\xA5\xE6\x9C\xAC.ras");  // two CJK characters in UTF-8
    try {
        InputFile file(path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir.file("??.ras"));
    }
}

// ---- Safe writing ----

TEST_F(FileIo, WritesAndReplacesWithoutLeavingTemporaryFiles) {
    const std::string path = dir.file("out.bin");
    WriteFileSafely(path, "first version, longer");
    WriteFileSafely(path, std::string("new\0x", 5));
    EXPECT_EQ(ReadBytes(path), std::string("new\0x", 5));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"});
    WriteFileSafely(path, TextFileBytes({"a", "", "b"}));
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
        EXPECT_EQ(e.Reason(), "No such file or directory");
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
        EXPECT_EQ(e.Reason(), "File too large");
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"big.erm"});
}

// Watches when a save flushes: the new file whole before the rename, the
// directory after it. A step can be made to fail with an errno value.
struct WatchedSync : DiskSync {
    std::string target;
    std::string expectedBytes;
    std::vector<std::string> steps;
    int fileError = 0;
    int dirError = 0;

    int SyncFile(int fd) override {
        struct stat st {};
        EXPECT_EQ(fstat(fd, &st), 0);
        EXPECT_EQ(static_cast<std::size_t>(st.st_size), expectedBytes.size())
            << "flushed before all was written";
        EXPECT_NE(ReadBytes(target), expectedBytes) << "flushed after the rename";
        steps.push_back("file");
        return fileError != 0 ? fileError : DiskSync::SyncFile(fd);
    }
    int SyncDirectory(const std::string& dir) override {
        EXPECT_EQ(std::filesystem::path(dir), std::filesystem::path(target).parent_path());
        EXPECT_EQ(ReadBytes(target), expectedBytes) << "directory flushed before the rename";
        steps.push_back("dir");
        return dirError != 0 ? dirError : DiskSync::SyncDirectory(dir);
    }
};

TEST_F(FileIo, SaveFlushesTheFileBeforeTheRenameAndTheDirectoryAfter) {
    WatchedSync sync;
    sync.target = dir.file("prog.mpd");
    sync.expectedBytes = "new listing";
    WriteBytes(sync.target, "old");
    WriteFileSafely(sync.target, sync.expectedBytes, sync);
    EXPECT_EQ(sync.steps, (std::vector<std::string>{"file", "dir"}));
    EXPECT_EQ(ReadBytes(sync.target), "new listing");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prog.mpd"});
}

TEST_F(FileIo, FailedFlushOfTheFileLeavesTheOldOne) {
    WatchedSync sync;
    sync.target = dir.file("prog.mps");
    sync.expectedBytes = std::string(4096, 'n');
    sync.fileError = EIO;
    WriteBytes(sync.target, "old");
    try {
        WriteFileSafely(sync.target, sync.expectedBytes, sync);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Write error in file " + sync.target);
        EXPECT_EQ(e.Reason(), "Input/output error");
    }
    EXPECT_EQ(sync.steps, std::vector<std::string>{"file"});  // never renamed
    EXPECT_EQ(ReadBytes(sync.target), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prog.mps"});
}

TEST_F(FileIo, FailedFlushOfTheDirectoryIsReported) {
    // The new bytes are in place, but a crash could still undo the rename:
    // the save is not called a success.
    WatchedSync sync;
    sync.target = dir.file("r.rad");
    sync.expectedBytes = "new";
    sync.dirError = EIO;
    WriteBytes(sync.target, "old");
    EXPECT_THROW(WriteFileSafely(sync.target, sync.expectedBytes, sync), FileError);
    EXPECT_EQ(sync.steps, (std::vector<std::string>{"file", "dir"}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"r.rad"});
}

TEST_F(FileIo, SaveOfABareNameFlushesTheCurrentDirectory) {
    struct DirSeen : DiskSync {
        std::string dir;
        int SyncDirectory(const std::string& d) override {
            dir = d;
            return DiskSync::SyncDirectory(d);
        }
    } sync;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    WriteFileSafely("bare.erm", "x", sync);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(sync.dir, ".");
    EXPECT_EQ(ReadBytes(dir.file("bare.erm")), "x");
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
