#include "runner/file_images.h"

#include <memory>

#include "files/byte_source.h"
#include "machine/host.h"
#include "machine/simulator.h"

namespace zk::runner {

namespace {

// A core after start-up whose host shows nothing: loading asks no questions.
struct LoadingCore {
    Host host;
    std::unique_ptr<Simulator> core = std::make_unique<Simulator>(host);
    LoadingCore() { core->StartUp(); }
};

}  // namespace

std::string MicroprogramImage(const std::string& path) {
    LoadingCore c;
    c.core->LoadMpsFile(path);
    return c.core->MpsBinBytes();
}

std::string RamImage(const std::string& path) {
    LoadingCore c;
    c.core->LoadRamFile(path);
    return c.core->RamBinBytes(false);
}

void LoadMicroprogramImage(Simulator& core, const std::string& image) {
    MemoryBytes bytes(image);
    core.LoadMpsBin(bytes);
}

void LoadRamImage(Simulator& core, const std::string& image) {
    MemoryBytes bytes(image);
    core.LoadRamBin(bytes);
}

}  // namespace zk::runner
