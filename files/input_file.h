#pragma once
// A file opened for reading in chunks; failures are FileErrors naming it.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace zk {

class InputFile {
public:
    // Throws "Cannot open file" also for a directory, a pipe or a socket: none
    // of them holds a file to read, and opening a pipe could wait for ever.
    explicit InputFile(const std::string& path);

    // Reads up to size bytes; fewer only at the end of the file, 0 after it.
    // Throws "Read error in file" when the system reports an error.
    std::size_t Read(char* buffer, std::size_t size);

    const std::string& Path() const { return path_; }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::string path_;
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace zk
