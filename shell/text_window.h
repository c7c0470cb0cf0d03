#pragma once
// What the two text windows ("Mikroprogramm als Text", "Programm als Text")
// share without their widgets: being shown and closed, telling the front end
// of a change once until it has read it (a load or a run changes the text or
// the marked line many times in a row), applying the user's text as one step
// of the history, and the file dialogs they ask for.
#include <optional>
#include <string>
#include <string_view>

#include "machine/history_points.h"

namespace zk {

// A kind of text file: the dialogs' filter (description and pattern, as the
// other filters) and the extension a bare name is given.
struct TextFileKind {
    std::string_view filter;
    std::string_view defaultExt;
};
inline constexpr TextFileKind MptFile{"Mikroprogramm als Text (*.mpt)|*.mpt", "MPT"};
inline constexpr TextFileKind AsmFile{"Programmtext (*.asm)|*.asm", "ASM"};

// The windows' file dialogs; each returns the chosen path, or nothing when
// the user cancels.
class TextDialogs {
public:
    virtual ~TextDialogs() = default;
    virtual std::optional<std::string> OpenText(const TextFileKind& kind) = 0;
    virtual std::optional<std::string> SaveText(const TextFileKind& kind) = 0;
};

// What a window's front end hears. After a change it hears of the next one
// only once it has read the text, after a move of the mark only once it has
// read the marked line.
class TextWindowListener {
public:
    virtual ~TextWindowListener() = default;
    virtual void textShown() {}    // to be shown and raised
    virtual void textChanged() {}  // the text, its errors or its state changed
    virtual void markMoved() {}    // the marked line may have moved
};

class TextWindow {
public:
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;

    void SetListener(TextWindowListener* listener) { listener_ = listener; }

    // ---- Showing the window: its menu item and its Control key ----
    bool Visible() const { return visible_; }
    void Show();
    void Closed() { visible_ = false; }

    // ---- The text, UTF-8 ----
    virtual const std::string& Text() = 0;
    // Every change of the text by the user.
    virtual void Edit(std::string utf8) = 0;
    // "Übernehmen": true when the text was applied, false when its errors
    // left everything as it was.
    virtual bool Apply() = 0;

protected:
    // Changes are announced to history as changes by hand.
    explicit TextWindow(HistoryPoints& history) : history_(history) {}
    virtual ~TextWindow() = default;

    void Changed();
    void ChangeRead() { changeTold_ = false; }
    void MarkMoved();
    void MarkRead() { markTold_ = false; }

    // One point of the history before the whole change: one step back
    // undoes all the text applied.
    template <class Change>
    void AsOneStep(Change&& change) {
        history_.changeComing({});
        change();
        history_.editEnded();
    }

private:
    HistoryPoints& history_;
    TextWindowListener* listener_ = nullptr;
    bool visible_ = false;
    bool changeTold_ = false;  // the listener heard of a change it has not read
    bool markTold_ = false;    // the listener heard of a move it has not read
};

}  // namespace zk
