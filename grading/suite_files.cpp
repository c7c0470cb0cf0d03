/*
 * Builds a suite that is ready to run from the path of its file. The text is read and parsed, then
 * each test that names a file gets its RAM image or its parsed program attached. Two maps keyed by
 * path let tests that name the same file share one reading. The first file that fails ends the
 * work, and the result then holds messages and no suite.
 */
#include "grading/suite_files.h"

#include <filesystem>
#include <map>
#include <memory>

#include "files/file_error.h"
#include "files/file_extensions.h"
#include "files/input_file.h"
#include "files/program_text.h"
#include "files/ram_image.h"
#include "grading/file_messages.h"
#include "grading/printable.h"
#include "grading/suite_parser.h"

namespace zk {

namespace {

std::string ReadWholeFile(const std::string& path) {
    InputFile file(path);
    std::string bytes;
    // The first empty chunk ends the reading; a FileError passes through to the caller, which
    // turns it into a message.
    for (std::string_view chunk = file.Chunk(); !chunk.empty(); chunk = file.Chunk()) bytes.append(chunk);
    return bytes;
}

// The RAM a file gives when loaded into a cleared RAM, as the window loads it.
RamBytes RamFileImage(const std::string& path) {
    const RamFormat format = RamFormatOf(path);
    InputFile file(path);
    return ReadRamFile(file, format);
}

}  // namespace

SuiteFile ReadSuiteFile(const std::string& path, SuiteNames names) {
    SuiteFile out;
    std::string text;
    try {
        text = ReadWholeFile(path);
    } catch (const FileError& e) {
        out.errors.push_back(FileMessage(e));
        return out;
    }
    // Empty for a bare file name, so the names in the suite then lead from the current folder.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    SuiteParse parsed = ParseSuite(text, folder.string());
    if (!parsed.suite) {
        out.errors.push_back(Printable(path) +
                             (parsed.line > 0 ? " line " + std::to_string(parsed.line) : std::string()) + ": " +
                             parsed.error);
        return out;
    }
    // Each RAM file is read once, however many tests run on it.
    std::map<std::string, RamBytes> images;
    std::map<std::string, std::shared_ptr<const ParsedProgram>> programs;
    for (SuiteTest& test : parsed.suite->tests) {
        if (test.ramPath.empty()) continue;
        // This comes before the lookups because the path is their key. With the suite in "up", a
        // name "../x/a.ram" arrives as "up/../x/a.ram" and becomes "up/a.ram".
        if (names == SuiteNames::InSuiteFolder)
            test.ramPath = (folder / std::filesystem::path(test.ramPath).filename()).string();
        const std::string where = Printable(path) + " line " + std::to_string(test.ramLine) + ": ";
        if (ExtIndex(test.ramPath, ProgramTextExts) >= 0) {
            auto program = programs.find(test.ramPath);
            if (program == programs.end()) {
                try {
                    program = programs.emplace(test.ramPath, std::make_shared<const ParsedProgram>(
                                                                 ParseProgram(ReadProgramText(test.ramPath))))
                                  .first;
                } catch (const FileError& e) {
                    out.errors.push_back(where + FileMessage(e));
                    return out;
                }
                // What is wrong whatever the store is wrong with the suite.
                for (const AsmError& e : program->second->errors)
                    out.errors.push_back(where + ProgramTextErrorText(test.ramPath, e));
                // All errors of one program are reported together, but no later test is looked at.
                if (!program->second->errors.empty()) return out;
            }
            // Tests share the parsed program through the pointer, whereas a RAM image is copied
            // into each test.
            test.ramProgram = program->second;
            continue;
        }
        auto found = images.find(test.ramPath);
        if (found == images.end()) {
            try {
                found = images.emplace(test.ramPath, RamFileImage(test.ramPath)).first;
            } catch (const FileError& e) {
                out.errors.push_back(where + FileMessage(e));
                return out;
            }
        }
        test.ramImage = found->second;
    }
    out.suite = std::move(parsed.suite);
    return out;
}

}  // namespace zk
