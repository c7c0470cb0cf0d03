// The program text beside the bytes it gave, in the columns of a .ras listing.
#include <map>

#include "files/program_text.h"
#include "files/ram_image.h"
#include "machine/hex.h"

namespace zk {

namespace {

// A .ras row line without blanks at its end.
std::string ListingLine(std::string_view address, std::string_view op, std::string_view nn, std::string_view text) {
    std::string line = RasRowLine(address, op, nn, text);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

std::vector<std::string> ProgramListing(std::string_view utf8, const Assembly& assembly) {
    // Keyed by line number; the parser makes at most one entry for a line, so emplace drops none.
    std::map<int, PlacedLine> placed;
    for (const PlacedLine& p : assembly.placed) placed.emplace(p.line, p);
    const auto byte = [&](int address) { return ByteToHex(assembly.bytes[address & 0xFF]); };

    // The mark and the line ends are treated as in Parser::Run, since the numbers counted here
    // must match those in placed.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    std::vector<std::string> lines;
    for (int number = 1; !utf8.empty(); ++number) {
        const std::size_t end = utf8.find('\n');
        std::string_view source = utf8.substr(0, end);
        if (!source.empty() && source.back() == '\r') source.remove_suffix(1);
        // Without a line feed the rest was the last line; a line feed at the very end starts no
        // further one.
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);

        const auto found = placed.find(number);
        if (found == placed.end()) {
            lines.push_back(ListingLine("", "", "", source));
            continue;
        }
        const PlacedLine& p = found->second;
        // Two bytes a row, the source beside the first: three bytes from 10 give a row at 10 with
        // two and one at 12 with a single byte.
        for (int k = 0; k < p.count; k += 2)
            lines.push_back(ListingLine(ByteToHex(p.address + k), byte(p.address + k),
                                        k + 1 < p.count ? byte(p.address + k + 1) : "", k == 0 ? source : ""));
    }
    return lines;
}

}  // namespace zk
