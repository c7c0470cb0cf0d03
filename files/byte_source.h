#pragma once
// Where a reader takes its bytes from: a file on disk or bytes in memory. The
// readers see only this, so they work the same on both.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zk {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // The next bytes, as many as are at hand; empty only at the end. The view
    // stays valid until the next call of Chunk or Read.
    std::string_view Chunk();

    // Copies up to size bytes; fewer only at the end, 0 after it.
    std::size_t Read(char* buffer, std::size_t size);

    // The name that errors of this source carry (the path of a file).
    const std::string& Name() const { return name_; }

protected:
    explicit ByteSource(std::string name) : name_(std::move(name)) {}

    // The next bytes from the medium, empty at its end.
    virtual std::string_view Fill() = 0;

private:
    std::string name_;
    std::string_view pending_;  // taken from the medium, not handed out yet
};

// Bytes held by the caller, who keeps them alive while they are read.
class MemoryBytes : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes, std::string name = {})
        : ByteSource(std::move(name)), bytes_(bytes) {}

protected:
    std::string_view Fill() override;

private:
    std::string_view bytes_;
};

}  // namespace zk
