// The RAM file formats: .rad and .ras listings, .ram and .erm byte images.
#include "files/file_error.h"
#include "machine/simulator.h"

namespace zk {

std::vector<std::string> Simulator::GetRamList(int) { return {}; }
void Simulator::SaveRamTxt(const std::string&, int) {}
void Simulator::LoadRamTxt(const std::string&, int) {}
void Simulator::SaveRamBin(const std::string&, bool) {}
void Simulator::LoadRamBin(const std::string&) {}

}  // namespace zk
