/*
 * Hands out a medium's bytes as whole chunks or as copied counts. Both ways draw on one leftover
 * view before they call Fill, so mixed calls lose no bytes.
 */
#include "files/byte_source.h"

#include <algorithm>
#include <utility>

namespace zk {

std::string_view ByteSource::Chunk() {
    if (pending_.empty()) return Fill();
    return std::exchange(pending_, {});
}

std::size_t ByteSource::Read(char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        if (pending_.empty()) {
            pending_ = Fill();
            if (pending_.empty()) break;
        }
        const std::size_t n = std::min(size - got, pending_.size());
        std::copy_n(pending_.data(), n, buffer + got);
        pending_.remove_prefix(n);
        got += n;
    }
    return got;
}

// The first call gives all the bytes, the next an empty view, which means the end.
std::string_view MemoryBytes::Fill() { return std::exchange(bytes_, {}); }

}  // namespace zk
