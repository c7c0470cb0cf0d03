/*
 * Splits a source's bytes into trimmed lines while holding one chunk and a bounded part of the
 * current line. Next draws characters through Get, hands them to Append and lets Finish settle the
 * line's end. Because the reading state lives in the reader, chunk borders may fall anywhere, even
 * between CR and LF.
 */
#include "files/text_lines.h"

#include <algorithm>

namespace zk {

namespace {
bool IsBlank(unsigned char c) { return c <= 0x20 || c == 0x7F; }
}  // namespace

bool TextLineReader::Get(char& c) {
    if (chunk_.empty()) {
        chunk_ = source_.Chunk();
        if (chunk_.empty()) return false;
    }
    c = chunk_.front();
    chunk_.remove_prefix(1);
    return true;
}

bool TextLineReader::Next(std::string& line) {
    line.clear();
    overflow_ = false;
    tail_.clear();
    blanks_ = 0;
    if (ended_) return false;
    bool any = false;
    char c = 0;
    while (Get(c)) {
        if (crEnded_) {
            crEnded_ = false;
            // The LF of a CR LF is skipped before `any` is set, so a final CR LF yields no extra
            // empty line.
            if (c == '\n') continue;
        }
        if (c == '\0') break;
        if (c == '\r' || c == '\n') {
            crEnded_ = c == '\r';
            Finish(line);
            return true;
        }
        any = true;
        Append(line, c);
    }
    ended_ = true;
    Finish(line);
    return any;
}

bool TextLineReader::NextContent(std::string& line) {
    while (Next(line))
        if (!line.empty() && line[0] != ';') return true;
    return false;
}

void TextLineReader::Append(std::string& line, char c) {
    const bool blank = IsBlank(static_cast<unsigned char>(c));
    if (blank) {
        if (line.empty()) return;  // leading blanks are trimmed as they come
        c = ' ';
    }
    if (!overflow_) {
        if (line.size() < HeadLimit) {
            line += c;
            return;
        }
        overflow_ = true;
    }
    if (blank) {
        ++blanks_;
        return;
    }
    // Held-back blanks count once a non-blank follows; more than 64 could not survive the cut
    // anyway.
    tail_.append(std::min(blanks_, TailLimit), ' ');
    blanks_ = 0;
    tail_ += c;
    if (tail_.size() > 2 * TailLimit) tail_.erase(0, tail_.size() - TailLimit);
}

void TextLineReader::Finish(std::string& line) {
    if (overflow_ && !tail_.empty()) {
        // A line of 1000 letters comes out as 512 + 64 = 576 characters.
        line.append(tail_, tail_.size() - std::min(tail_.size(), TailLimit));
        return;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

}  // namespace zk
