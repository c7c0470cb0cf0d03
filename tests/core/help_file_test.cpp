// Finding and reading the help text.
#include <gtest/gtest.h>

#include <filesystem>

#include "file_test_dir.h"
#include "files/file_error.h"
#include "files/help_file.h"

namespace zk::test {
namespace {

TEST(HelpFile, BesideTheProgramElseTheInstalledOne) {
    TempDir tmp;
    const std::string bin = tmp.file("bin");
    const std::string share = tmp.file("share/zelkotra");
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share);

    // Neither exists: the one beside the program, so that the error names it.
    EXPECT_EQ(HelpFilePath(bin), bin + "/ZelkHelp.txt");
    WriteBytes(share + "/ZelkHelp.txt", "x");
    EXPECT_EQ(HelpFilePath(bin), bin + "/../share/zelkotra/ZelkHelp.txt");
    WriteBytes(bin + "/ZelkHelp.txt", "y");
    EXPECT_EQ(HelpFilePath(bin + "/"), bin + "/ZelkHelp.txt");
}

// The English help is looked up by its own name: the German one beside the
// program does not stand in for it.
TEST(HelpFile, EachLanguageByItsOwnName) {
    TempDir tmp;
    const std::string bin = tmp.file("bin");
    const std::string share = tmp.file("share/zelkotra");
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share);
    WriteBytes(bin + "/ZelkHelp.txt", "de");
    EXPECT_EQ(HelpFilePath(bin, EnglishHelpFileName), bin + "/ZelkHelp_en.txt");
    WriteBytes(share + "/ZelkHelp_en.txt", "en");
    EXPECT_EQ(HelpFilePath(bin, EnglishHelpFileName), bin + "/../share/zelkotra/ZelkHelp_en.txt");
    EXPECT_EQ(HelpFilePath(bin), bin + "/ZelkHelp.txt");
}

TEST(HelpFile, LinesAsTheyAre) {
    TempDir tmp;
    const std::string path = tmp.file("ZelkHelp.txt");
    WriteBytes(path, "  Einr\xFC" "ckung  \r\n\r\nzwei\nmac\rletzte");
    const std::vector<std::string> expected = {"  Einr\xFC" "ckung  ", "", "zwei", "mac", "letzte"};
    EXPECT_EQ(ReadHelpFile(path), expected);
}

TEST(HelpFile, MissingFileNamesThePath) {
    TempDir tmp;
    const std::string path = tmp.file("ZelkHelp.txt");
    try {
        ReadHelpFile(path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
    }
}

}  // namespace
}  // namespace zk::test
