// The microprogram file formats: the .mpd listing and the .mps record file.
#include "files/file_error.h"
#include "machine/simulator.h"

namespace zk {

std::vector<std::string> Simulator::GetMpsList() { return {}; }
void Simulator::SaveMpsTxt(const std::string&) {}
void Simulator::LoadMpsTxt(const std::string&) {}
void Simulator::SaveMpsBin(const std::string&) {}
void Simulator::LoadMpsBin(const std::string&) {}

}  // namespace zk
