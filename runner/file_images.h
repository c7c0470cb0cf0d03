#pragma once
// A microprogram or RAM file loaded once, the way the window loads it, and kept
// as the bytes of its binary image. Every graded test loads its own copy from
// these bytes: the files are read once, and all tests see the same contents.
#include <string>

namespace zk {
class Simulator;
}

namespace zk::runner {

// The store after loading the microprogram file, as the 4096 bytes of an
// .mps record file: every row's gates and follow-up address, which is all a
// run reads. Throws the FileError of a file that cannot be read.
std::string MicroprogramImage(const std::string& path);

// The RAM after loading the RAM file into a cleared RAM: 256 bytes.
std::string RamImage(const std::string& path);

// Load images made by the two functions above into a core after start-up.
void LoadMicroprogramImage(Simulator& core, const std::string& image);
void LoadRamImage(Simulator& core, const std::string& image);

}  // namespace zk::runner
