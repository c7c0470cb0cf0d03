// The windowless half of the file commands: format by extension, then the
// file name, the window caption and the modified flag.
#include "files/file_extensions.h"
#include "machine/simulator.h"

namespace zk {

int ExtIndex(std::string_view, std::span<const std::string_view>) { return -1; }
std::string FileNamePart(std::string_view path) { return std::string(path); }
void Simulator::LoadMpsFile(const std::string&) {}
void Simulator::LoadRamFile(const std::string&) {}
void Simulator::SaveMpsFile(const std::string&) {}
void Simulator::SaveRamFile(const std::string&) {}
void Simulator::UpdateTitle() {}

}  // namespace zk
