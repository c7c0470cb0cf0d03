/*
 * Turns files into binary images by loading them into a short-lived simulator core and exporting
 * its store or RAM; the two loaders feed such bytes into a core that the caller owns.
 */
#include "runner/file_images.h"

#include <memory>

#include "files/byte_source.h"
#include "machine/host.h"
#include "shell/simulator.h"

namespace zk::runner {

namespace {

// A core after start-up whose host shows nothing: loading asks no questions.
struct LoadingCore {
    // Must stay declared before core: members are built in this order, and the Simulator is
    // constructed from host.
    Host host;
    std::unique_ptr<Simulator> core = std::make_unique<Simulator>(host);
    LoadingCore() { core->StartUp(); }
};

}  // namespace

std::string MicroprogramImage(const std::string& path) {
    LoadingCore c;
    c.core->files.LoadMpsFile(path);
    return c.core->files.MpsBinBytes();
}

std::string RamImage(const std::string& path) {
    LoadingCore c;
    c.core->files.LoadRamFile(path);
    return c.core->files.RamBinBytes(false);
}

void LoadMicroprogramImage(Simulator& core, const std::string& image) {
    MemoryBytes bytes(image);
    core.files.LoadMpsBin(bytes);
}

void LoadRamImage(Simulator& core, const std::string& image) {
    MemoryBytes bytes(image);
    core.files.LoadRamBin(bytes);
}

}  // namespace zk::runner
