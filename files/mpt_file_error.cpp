// The error of a microprogram text that cannot be loaded.
#include <string>

#include "files/mpt_format.h"
#include "machine/cp1252.h"

namespace zk {

MptFileError::MptFileError(std::string path, MptError error)
    : FileError("Error in file", std::move(path),
                "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
                    Cp1252ToUtf8(error.message.German())),
      error_(std::move(error)) {}

}  // namespace zk
