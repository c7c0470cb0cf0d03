#pragma once
// A file opened for reading in chunks; failures are FileErrors naming it.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "files/byte_source.h"

namespace zk {

class InputFile : public ByteSource {
public:
    // Throws "Cannot open file" also for a directory, a pipe or a socket: none
    // of them holds a file to read, and opening a pipe could wait for ever.
    explicit InputFile(const std::string& path);

    const std::string& Path() const { return Name(); }

protected:
    // Throws "Read error in file" when the system reports an error.
    std::string_view Fill() override;

private:
    static constexpr std::size_t ChunkSize = 64 * 1024;

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::unique_ptr<char[]> chunk_;
};

}  // namespace zk
