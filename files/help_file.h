#pragma once
// The help text: a plain Windows-1252 file beside the program, read each time
// help is shown and never written.
#include <string>
#include <string_view>
#include <vector>

namespace zk {

inline constexpr std::string_view HelpFileName = "ZelkHelp.txt";
inline constexpr std::string_view EnglishHelpFileName = "ZelkHelp_en.txt";
// Where an installation keeps its shared files, relative to the program's folder.
inline constexpr std::string_view InstalledDataDir = "../share/zelkotra/";

// The help file of that name for a program in programDir: the one beside the
// program, else the installed one; when neither exists, the one beside the
// program, so that the error names it.
std::string HelpFilePath(std::string_view programDir, std::string_view fileName = HelpFileName);

// The file's lines as they are (CR LF, CR or LF end a line). Throws FileError
// "Cannot open file <path>" when the file is missing or unreadable. A file
// larger than HelpFileLimit bytes shows only its beginning.
inline constexpr std::size_t HelpFileLimit = 4 * 1024 * 1024;
std::vector<std::string> ReadHelpFile(const std::string& path);

}  // namespace zk
