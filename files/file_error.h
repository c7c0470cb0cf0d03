#pragma once
// A file that cannot be opened, created, read or written. The text names the
// file; the window shows it in a message box and goes on.
#include <stdexcept>
#include <string>

namespace zk {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zk
