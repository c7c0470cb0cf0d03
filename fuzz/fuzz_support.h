#pragma once
// Shared by the fuzz targets: the input as a file for the reader under test,
// a started-up core, and a check that stops the run with a message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "machine/simulator.h"

namespace zk::fuzz {

// Files of this process live in one directory of their own, so parallel
// fuzzing jobs never meet; it is removed when the process ends normally.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() /
               ("zelkotra-fuzz-" + std::to_string(std::mt19937_64(seed())()));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;  // leftovers in the temp directory are harmless
        std::filesystem::remove_all(path, ec);
    }
};

inline const std::filesystem::path& WorkDir() {
    static const ScratchDir dir;
    return dir.path;
}

inline std::string WorkFile(const std::string& name) { return (WorkDir() / name).string(); }

inline std::string WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
    const std::string path = WorkFile(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "cannot write the fuzz input to %s\n", path.c_str());
        std::abort();
    }
    return path;
}

inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A core in the state after a start-up without options, with a host that
// shows nothing.
struct Core {
    Host host;
    Simulator sim{host};
    Core() { sim.StartUp(); }
};

}  // namespace zk::fuzz
