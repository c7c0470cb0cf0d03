#pragma once
// Small microprogram listings for the runner tests, in the .mpd row layout:
// label, comment, sixteen gate marks, follow-up address.
#include <string>
#include <vector>

namespace zk::runner_test {

struct MpdRow {
    std::string comment;  // Windows-1252 bytes
    std::vector<int> gates;
    int fa;
};

inline std::string MpdListing(const std::vector<MpdRow>& rows) {
    static const char* hex = "0123456789ABCDEF";
    auto byte = [](int v) { return std::string{hex[(v >> 4) & 0xF], hex[v & 0xF]}; };
    std::string text = "; Zelkotra-Programm-Speicher: \r\n;\r\n";
    text += "AD Befehl        0 1 2 3 4 5 6 7 8 9 A B C D E F FA\r\n";
    int row = 0;
    for (const MpdRow& r : rows) {
        std::string line = byte(row) + " " + r.comment;
        line.resize(16, ' ');
        for (int g = 0; g < 16; ++g) {
            bool open = false;
            for (int x : r.gates) open = open || x == g;
            line += ' ';
            line += open ? hex[g] : '.';
        }
        line += " " + byte(r.fa) + "\r\n";
        text += line;
        ++row;
    }
    return text;
}

// Row 00 counts AX up and goes on to row 01, which halts.
inline std::string CounterProgram() {
    return MpdListing({{"AX:=AX+1", {0, 1, 7}, 0x01}, {"Halt", {}, 0x01}});
}

// Row 00 counts AX up and follows itself for ever.
inline std::string EndlessProgram() { return MpdListing({{"AX:=AX+1", {0, 1, 7}, 0x00}}); }

}  // namespace zk::runner_test
