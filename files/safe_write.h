#pragma once
// Writing a file so that neither a failure nor a power cut destroys the file
// that was there.
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// How a save puts its bytes on the disk. The system's flush by default; tests
// derive from it to see when each step comes or to make one fail.
class DiskSync {
public:
    virtual ~DiskSync() = default;
    // Each returns 0, or the errno value of the failure.
    virtual int SyncFile(int fd);                       // the new file's bytes and size
    virtual int SyncDirectory(const std::string& dir);  // the directory's entries
};

// Writes the bytes to a new file beside the target, flushes it to the disk,
// renames it over the target and then flushes the directory, so that after a
// crash the target holds either the old or the new bytes, whole. On any
// failure before the rename the temporary file is removed, the old file is
// left as it was, and a FileError naming the target is thrown. A target that
// exists but may not be written is refused like one that cannot be created; a
// symbolic link is followed, so the file it points to is replaced and the link
// stays.
void WriteFileSafely(const std::string& path, std::string_view bytes);
void WriteFileSafely(const std::string& path, std::string_view bytes, DiskSync& sync);

// The lines as a text file: each ended by CR LF, the last one included.
std::string TextFileBytes(const std::vector<std::string>& lines);

}  // namespace zk
