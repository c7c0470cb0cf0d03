#pragma once
// Reading text line by line from a file or from memory, without holding a
// file in memory. CR LF, CR and LF each end a line; a zero byte ends the text.
#include <cstddef>
#include <string>
#include <string_view>

#include "files/byte_source.h"

namespace zk {

class TextLineReader {
public:
    // A line keeps at most its first HeadLimit and its last TailLimit
    // characters (after trimming): no listing reads anything in between, and a
    // line of any length then costs no more memory.
    static constexpr std::size_t HeadLimit = 512;
    static constexpr std::size_t TailLimit = 64;

    // Reads from the source, which must outlive the reader; errors of the
    // source (FileError) pass through.
    explicit TextLineReader(ByteSource& source) : source_(source) {}

    // The next line with blanks and control characters removed at both ends
    // and turned into blanks inside; false at the end of the text.
    bool Next(std::string& line);

    // The next line that is neither empty nor a comment (";" first).
    bool NextContent(std::string& line);

private:
    bool Get(char& c);
    void Append(std::string& line, char c);
    void Finish(std::string& line);

    ByteSource& source_;
    std::string_view chunk_;  // bytes of the source not read yet
    bool ended_ = false;      // end of the file or a zero byte
    bool crEnded_ = false;    // the last line ended with CR: an LF next belongs to it
    bool overflow_ = false;   // the current line is longer than HeadLimit
    std::string tail_;        // overflow: the characters up to the last non-blank
    std::size_t blanks_ = 0;  // overflow: blanks after tail_
};

}  // namespace zk
