#pragma once
// What a text window's front end would be to the core, for its tests: a
// listener that counts what it hears, dialogs that answer as scripted and
// note the kinds of file asked for.
#include <optional>
#include <string>
#include <vector>

#include "shell/text_window.h"

namespace zk::test {

struct CountingListener : TextWindowListener {
    int shown = 0, changed = 0, marks = 0;
    void textShown() override { ++shown; }
    void textChanged() override { ++changed; }
    void markMoved() override { ++marks; }
};

struct ScriptedDialogs : TextDialogs {
    std::optional<std::string> open, save;
    std::vector<std::string> asked;  // the kinds' default extensions, in order
    std::optional<std::string> OpenText(const TextFileKind& kind) override {
        asked.emplace_back(kind.defaultExt);
        return open;
    }
    std::optional<std::string> SaveText(const TextFileKind& kind) override {
        asked.emplace_back(kind.defaultExt);
        return save;
    }
};

}  // namespace zk::test
