#pragma once
// Shared by the fuzz targets: the input as bytes in memory, in one piece or
// in small pieces, a started-up core, and a check that stops the run with a
// message. Nothing touches the disk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_source.h"
#include "files/text_lines.h"
#include "machine/hex.h"
#include "shell/simulator.h"

namespace zk::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The bytes handed out in pieces of the given size: a reader must read the
// same whatever the pieces, as a file arrives in chunks of the system's choice.
class Pieces : public ByteSource {
public:
    Pieces(std::string_view bytes, std::size_t piece) : ByteSource("pieces"), bytes_(bytes), piece_(piece) {}

protected:
    std::string_view Fill() override {
        const std::string_view next = bytes_.substr(0, piece_);
        bytes_.remove_prefix(next.size());
        return next;
    }

private:
    std::string_view bytes_;
    std::size_t piece_;
};

// A piece size of 1, 2, 4, ... 4096 bytes taken from the input itself, so
// that the fuzzer can steer it.
inline std::size_t PieceSize(std::string_view bytes) {
    return bytes.empty() ? 1 : std::size_t{1} << (static_cast<unsigned char>(bytes.back()) % 13);
}

// The lines a reader sees, for comparing two ways of handing out the same bytes.
inline std::vector<std::string> AllLines(ByteSource& source) {
    TextLineReader reader(source);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

// The line reader must see the same lines whatever pieces the bytes come in.
inline bool SameLinesInPieces(std::string_view input) {
    MemoryBytes whole(input);
    Pieces pieces(input, PieceSize(input));
    return AllLines(whole) == AllLines(pieces);
}

inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A core in the state after a start-up without options, with a host that
// shows nothing.
struct Core {
    Host host;
    Simulator sim{host};
    Core() { sim.StartUp(); }
};

// One started-up core per slot for the whole run, each brought back to the
// state after a start-up before it is handed out. Building a core anew for
// every input would cost far more than the reading under test.
constexpr int Slots = 2;  // the core read into and the core read back into

inline Simulator& CoreInSlot(int slot) {
    static Core cores[Slots];
    return cores[slot].sim;
}

// The store as ClearMPS leaves it, but only the rows that differ are
// rewritten: a listing usually touches a few rows, and clearing all 256 rows
// gate by gate for every input would dominate the run.
inline Simulator& FreshStoreCore(int slot) {
    Simulator& sim = CoreInSlot(slot);
    for (int r = 0; r < 256; ++r) {
        if (sim.machine.Mps[r].Gates != 0)
            for (int g = 0; g < GateCount; ++g) sim.machine.SetMpsGate(g, r, false);
        const std::string label = ByteToHex(r);
        if (sim.store.GrMps.Label[r] != label) sim.store.GrMps.Label[r] = label;
        if (!sim.machine.Mps[r].Comment.empty()) sim.machine.SetMpsComment(r, "");
        const std::string fa = ByteToHex((r + 1) & 0xFF);
        if (sim.machine.Mps[r].Fa() != fa) sim.machine.SetMpsFa(r, fa);
    }
    sim.files.MpsModified = false;
    return sim;
}

}  // namespace zk::fuzz
