#pragma once
// Writing a file so that a failure never destroys the file that was there.
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// Writes the bytes to a new file beside the target and renames it over the
// target only when all of them were written. On any failure the temporary file
// is removed, the old file is left as it was, and a FileError naming the
// target is thrown. A target that exists but may not be written is refused
// like one that cannot be created; a symbolic link is followed, so the file it
// points to is replaced and the link stays.
void WriteFileSafely(const std::string& path, std::string_view bytes);

// Lines ended by CR LF, the last one included.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zk
