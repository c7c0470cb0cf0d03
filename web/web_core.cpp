/*
 * Carries the page's calls into the simulator core and the core's notifications back to the page.
 * Getters build new JavaScript objects from the core's present state, and most events run the
 * matching core method inside Guarded. The notifications at the end call functions of page_,
 * mostly with just an index or nothing, so the new state has to be fetched with the getters.
 * Commands that may ask something load the page's answers into answers_ first and return the
 * question still open, or null.
 */
#include "web/web_core.h"

#include <algorithm>
#include <exception>

#include "files/picture_format.h"
#include "machine/cp1252.h"
#include "machine/texts.h"
#include "files/file_dialogs.h"
#include "shell/key_message.h"

namespace web {

namespace {

// The inverse of GridOf: both must keep the same numbers, or a notification would name the wrong
// grid to the page.
int GridNumber(zk::GridId grid) { return grid == zk::GridId::Mps ? 0 : 1; }

}  // namespace

// The core is given pointers to members of this object and a callback that captures this, so a
// WebCore must stay at its address for as long as the core is used.
WebCore::WebCore(val page) : page_(std::move(page)) {
    core.storeText.SetListener(&storeTextPage_);
    core.programText.SetListener(&programTextPage_);
    core.check.SetListener(&checkPage_);
    core.keys.ProtocolAsked = [this] { page_.call<void>("showProtocol"); };
}

// 0 is the microprogram store and every other number the RAM; a wrong number is not reported.
zk::GridEditor& WebCore::GridOf(int grid) {
    if (grid == 0) return core.store;
    return core.ram;
}

const zk::GridEditor& WebCore::GridOf(int grid) const {
    if (grid == 0) return core.store;
    return core.ram;
}

void WebCore::StartUp(const std::vector<std::string>& args) {
    Guarded([&] { core.StartUp({args, "/files"}); });
}

// A filter is a list of pieces split by '|', descriptions and patterns in turn. For example
// "Text|*.txt" gives "Text", which is translated, and "*.txt", which is copied.
val WebCore::Filters() const {
    // Each description translated, the patterns as they are.
    const auto shown = [this](std::string_view filter) {
        std::string out;
        std::size_t start = 0;
        // The comparison is <= so that a filter ending in '|' still yields its last, empty piece
        // and keeps that bar. After the last piece start is size + 1, which ends the loop: for
        // "Text|*.txt", 10 characters long, it goes 0, 5, 11.
        for (int part = 0; start <= filter.size(); ++part) {
            std::size_t bar = filter.find('|', start);
            // The last piece has no bar after it; the end of the filter stands in for one.
            if (bar == std::string_view::npos) bar = filter.size();
            const std::string piece(filter.substr(start, bar - start));
            if (part > 0) out += '|';
            out += part % 2 == 0 ? Text(piece) : piece;
            start = bar + 1;
        }
        return out;
    };
    val f = val::object();
    f.set("mps", shown(zk::MpsFilter));
    f.set("ram", shown(zk::RamFilter));
    f.set("picture", shown(zk::PictureFilter));
    // The text windows' by their default extensions.
    f.set("mpt", shown(zk::MptFile.filter));
    f.set("asm", shown(zk::AsmFile.filter));
    return f;
}

// ---- Control states ----

zk::TemplateTranslator WebCore::Templates() const {
    // The translator holds this, not a copy of the texts, so it must not outlive the WebCore.
    return [this](const char* templ) { return texts_.Template(templ); };
}

// Gives the protocol lines from number from on, so that the page can fetch just what is new to it.
// Line numbers cross as doubles, JavaScript's own number type, exact up to 2^53. from must not be
// negative, as it is cast to an unsigned number.
val WebCore::ProtocolLines(double from) {
    const zk::Protocol& protocol = core.Lines();
    const auto first = std::max(static_cast<std::uint64_t>(from), protocol.First());
    val lines = val::array();
    const zk::TemplateTranslator translate = Templates();
    for (std::uint64_t n = first; n < protocol.Total(); ++n)
        lines.call<void>("push", zk::Cp1252ToUtf8(zk::ProtocolLine(protocol.At(n), translate)));
    val out = val::object();
    out.set("first", static_cast<double>(first));
    out.set("kept", static_cast<double>(protocol.First()));
    out.set("total", static_cast<double>(protocol.Total()));
    out.set("lines", lines);
    return out;
}

// One snapshot of everything that controlsChanged stands for. The sign and the caption are in it
// too, which is why aluSignChanged, signPanelChanged and captionChanged send that same
// notification.
val WebCore::Controls() const {
    const auto button = [this](const zk::ButtonState& s) {
        val b = val::object();
        b.set("caption", Text(s.caption));
        b.set("hint", Text(s.hint));
        b.set("enabled", s.enabled);
        b.set("visible", s.visible);
        return b;
    };
    const auto group = [this](const zk::RadioGroupState& s) {
        val g = val::object();
        g.set("caption", Text(s.caption));
        val items = val::array();
        for (const std::string& item : s.items) items.call<void>("push", Text(item));
        g.set("items", items);
        g.set("columns", s.columns);
        g.set("itemIndex", s.itemIndex);
        return g;
    };
    const zk::RunControl& run = core.run;
    val c = val::object();
    c.set("buTakt", button(run.BuTakt));
    c.set("buStopp", button(run.BuStopp));
    c.set("raTor", group(run.RaTor));
    c.set("raTakt", group(run.RaTakt));
    c.set("raRam", group(core.ram.RaRam));
    c.set("speed", run.TrZeit.position);
    c.set("speedMin", run.TrZeit.min);
    c.set("speedMax", run.TrZeit.max);
    c.set("laZeit", Text(run.LaZeit));
    c.set("laHalt", Text(run.LaHalt));
    // CounterText has put in the translated templates already, so its result is only converted to
    // UTF-8 and does not go through Text again.
    c.set("counter", zk::Cp1252ToUtf8(zk::CounterText(core.machine.AluClocks, run.HaltShown(), Templates())));
    c.set("sign", Text(core.fields.PaSignF));
    c.set("plusShown", core.gates.ShPlusVisible);
    c.set("caption", Text(core.files.Caption));
    const zk::SettingsMenu m = core.Menu();
    val checks = val::object();
    checks.set("Bus8", m.bus8);
    checks.set("Hints", m.hints);
    checks.set("Konfl", m.konfl);
    checks.set("Pfeil", m.pfeil);
    checks.set("TorKz", m.torKz);
    c.set("checks", checks);
    c.set("canStepBack", core.CanStepBack());
    c.set("hintsShown", core.HintsShown());
    // The same two values that timerChanged sends, here for a page that reads the whole state.
    c.set("timerEnabled", run.Timer.enabled);
    c.set("timerInterval", run.Timer.interval);
    c.set("ramFile", Text(core.files.RamFileName));
    c.set("mpsFile", Text(core.files.MpsFileName));
    return c;
}

// Describes the menu's fixed structure: names, captions, shortcuts and command numbers. The check
// marks' present values are in Controls. The command number is what the page hands back to Menu.
val WebCore::MenuBar() const {
    // Shared by the bar's entries and the items below them; an entry gets an empty shortcut, no
    // separator and, further down, its "items".
    const auto item = [this](std::string_view name, std::string_view caption, std::string_view shortcut,
                             zk::MenuCommand command, bool separatorBefore) {
        val i = val::object();
        i.set("name", std::string(name));
        i.set("caption", Text(std::string(caption)));
        i.set("shortcut", std::string(shortcut));
        i.set("command", static_cast<int>(command));
        i.set("separatorBefore", separatorBefore);
        // Only whether MenuCheck gives a value matters here, not which one, so default settings
        // are enough to ask it.
        i.set("checkable", zk::MenuCheck(zk::SettingsMenu{}, command).has_value());
        return i;
    };
    val bar = val::array();
    for (const zk::MenuBarEntry& entry : zk::MenuBar) {
        val e = item(entry.name, entry.caption, "", entry.command, false);
        val items = val::array();
        for (const zk::MenuItemEntry& i : entry.items)
            items.call<void>("push", item(i.name, i.caption, i.shortcut, i.command, i.separatorBefore));
        e.set("items", items);
        bar.call<void>("push", e);
    }
    return bar;
}

val WebCore::GateButton(int gate) const {
    // The mask keeps the index within 0 to 15: 17 reads gate 1, and -1 reads gate 15.
    const zk::GateButtonState& s = core.gates.GateButtons[gate & 0xF];
    val b = val::object();
    b.set("enabled", s.enabled);
    b.set("open", s.open);
    b.set("left", s.leftPointing);
    b.set("hint", Text(s.hint));
    return b;
}

// reg must be a valid index of RegFields; unlike the gate number above it is not masked.
val WebCore::RegisterField(int reg) const {
    const zk::EditFieldState& f = core.fields.RegFields[reg];
    val r = val::object();
    r.set("text", Text(f.text));
    r.set("selStart", f.selStart);
    r.set("selLength", f.selLength);
    r.set("readOnly", f.readOnly);
    r.set("maxLength", f.maxLength);
    return r;
}

// The grid's measures, its current cell and the state of its cell editor, without the cells'
// contents, which come from Cell and Cells.
val WebCore::Grid(int grid) const {
    const zk::GridEditor& e = GridOf(grid);
    val widths = val::array();
    for (int c = 0; c < e.ColCount(); ++c) widths.call<void>("push", e.ColWidth(c));
    const zk::CellEditor& editor = e.Editor();
    const zk::GridCursor current = e.Current();
    val g = val::object();
    g.set("rows", e.RowCount());
    g.set("rowHeight", e.RowHeight());
    g.set("line", e.GridLineWidth());
    g.set("hbar", e.HorzScrollBar());
    g.set("vbar", e.VertScrollBar());
    g.set("entered", e.Entered());
    g.set("col", current.col);
    g.set("row", current.row);
    g.set("alwaysShown", editor.alwaysShown);
    g.set("editText", Text(editor.text));
    g.set("selStart", editor.selStart);
    g.set("selLength", editor.selLength);
    g.set("widths", widths);
    return g;
}

// The keys are single letters: t is the text, c centred, s silver and m marked.
val WebCore::Cell(int grid, int col, int row) const {
    const zk::CellDrawing d = GridOf(grid).DrawCell(col, row);
    val c = val::object();
    c.set("t", Text(d.text));
    c.set("c", d.centred);
    c.set("s", d.silver);
    c.set("m", d.marked);
    return c;
}

// Row by row in one flat array: the cell at col, row has the index row * ColCount() + col. With 3
// columns, column 1 of row 2 is number 7. The page needs the column count, the length of "widths"
// in Grid, to take it apart.
val WebCore::Cells(int grid) const {
    const zk::GridEditor& e = GridOf(grid);
    val all = val::array();
    for (int r = 0; r < e.RowCount(); ++r)
        for (int c = 0; c < e.ColCount(); ++c) all.call<void>("push", Cell(grid, c, r));
    return all;
}

std::string WebCore::CellText(int grid, int col, int row) const {
    return Text(GridOf(grid).CellText(col, row));
}

// ---- Events ----

void WebCore::EditCell(int grid, int col, int row, const std::string& utf8) {
    // The grid takes UTF-8 itself, so nothing is converted here, unlike in RegTyped.
    Guarded([&] { GridOf(grid).EditCellUtf8(col, row, utf8); });
}

void WebCore::SelectCell(int grid, int col, int row) {
    Guarded([&] { GridOf(grid).SelectCell(col, row); });
}

void WebCore::EnterGrid(int grid) {
    Guarded([&] { GridOf(grid).Enter(); });
}

void WebCore::ExitGrid(int grid) {
    Guarded([&] { GridOf(grid).Exit(); });
}

void WebCore::LabelClick(int grid, int gridRow) {
    Guarded([&] { GridOf(grid).LabelClick(gridRow); });
}

void WebCore::MpsDblClick() { Guarded([&] { core.store.GrMpsDblClick(); }); }
void WebCore::MpsRightDown(int col, int row) { Guarded([&] { core.store.GrMpsMouseDown(true, col, row); }); }

// The field works on Windows-1252 bytes, so the page's UTF-8 is converted before it gets there.
void WebCore::RegTyped(int reg, const std::string& utf8) {
    Guarded([&] {
        std::string bytes;
        zk::Utf8ToCp1252(utf8, bytes, '?');  // '?' is refused as bad input
        core.fields.EdRegTyped(reg, bytes);
    });
}

void WebCore::RegEnter(int reg) { Guarded([&] { core.fields.EdRegEnter(reg); }); }
void WebCore::RegExit(int reg) { Guarded([&] { core.fields.EdRegExit(reg); }); }
void WebCore::ClockClick() { Guarded([&] { core.run.BuTaktClick(); }); }
// The page owns the real timer: it is told the interval by timerChanged and has to call this at
// each tick.
void WebCore::TimerTick() { Guarded([&] { core.run.TimerTimer(); }); }
void WebCore::GateClick(int gate) { Guarded([&] { core.run.TorClick(gate); }); }
void WebCore::SelectRaTor(int item) { Guarded([&] { core.run.SelectRaTor(item); }); }
void WebCore::SelectRaTakt(int item) { Guarded([&] { core.run.SelectRaTakt(item); }); }
void WebCore::SelectRaRam(int item) { Guarded([&] { core.ram.SelectRaRam(item); }); }
void WebCore::SetSpeed(int position) { Guarded([&] { core.run.SetTrZeitPosition(position); }); }

// Runs one part of a run and tells whether another is to follow, so that the browser can handle
// events in between. goesOn starts as false, so a slice that does not get as far as its result
// ends the page's loop.
bool WebCore::RunSlice() {
    bool goesOn = false;
    Guarded([&] { goesOn = core.run.RunSlice(); });
    return goesOn;
}

// Packs the key event into the core's own message. The page must say whether the microprogram grid
// has the focus, as the core cannot see it. The result tells whether the core handled the key.
bool WebCore::Key(bool down, int key, bool alt, bool mpsFocus, bool ctrl) {
    zk::KeyMessage m;
    m.kind = down ? zk::KeyEventKind::Down : zk::KeyEventKind::Up;
    m.key = key;
    m.altHeld = alt;
    m.mpsGridHasFocus = mpsFocus;
    m.ctrlHeld = ctrl;
    bool handled = false;
    Guarded([&] { handled = core.keys.OnAppMessage(m); });
    return handled;
}

// Runs the command from its beginning with the answers given so far. For a command that asks and
// then opens a dialog, {} returns the question, {"yes"} the dialog, and {"yes", "a.ras"} null:
// nothing is left to ask. Start must come first, or answers and a pending question of the previous
// command would be used.
val WebCore::Menu(int command, const std::vector<std::string>& answers) {
    answers_.Start(answers);
    Guarded([&] { RunMenu(command); });
    return PendingForPage();
}

// null tells the page that the command is finished. For a dialog "text" comes from an empty
// ShownText, and filterIndex counts from 1.
val WebCore::PendingForPage() const {
    const auto& pending = answers_.Pending();
    if (!pending) return val::null();
    val p = val::object();
    p.set("kind", pending->kind);
    p.set("text", Text(pending->text));
    p.set("filterIndex", pending->filterIndex);
    p.set("defaultExt", pending->defaultExt);
    return p;
}

void WebCore::RunMenu(int command) {
    using zk::MenuCommand;
    // There is no default, so a compiler that checks switches over enums can point out a new
    // command that is not handled here. The commands that may ask are given answers_ as their
    // dialogs.
    switch (static_cast<MenuCommand>(command)) {
        case MenuCommand::LoadRam: core.files.MeLoadRamClick(answers_); break;
        case MenuCommand::LoadMps: core.files.MeLoadMpsClick(answers_); break;
        case MenuCommand::SaveRam: core.files.MeSaveRamClick(answers_); break;
        case MenuCommand::SaveMps: core.files.MeSaveMpsClick(answers_); break;
        case MenuCommand::ClrRam: core.ram.MeClrRamClick(); break;
        case MenuCommand::ClrMps: core.store.MeClrMpsClick(); break;
        case MenuCommand::SavePicture:
            // The core settles the name and the format; the page makes the picture, as the
            // callback hands both on to it.
            zk::SavePictureCommand(core.files, answers_, [this](const std::string& path, zk::PictureFormat format) {
                const auto slash = path.find_last_of('/');
                // Only the name after the last slash is sent: "/files/a.png" becomes "a.png", and
                // a path without a slash stays whole.
                page_.call<void>("savePicture", path.substr(slash == std::string::npos ? 0 : slash + 1),
                                 format == zk::PictureFormat::Svg);
            });
            break;
        case MenuCommand::Bus8: core.display.MeBus_8Click(); break;
        case MenuCommand::Hints: core.MeHintsClick(); break;
        case MenuCommand::Konfl: core.gates.MeKonflClick(); break;
        case MenuCommand::Pfeil: core.display.MePfeilClick(); break;
        case MenuCommand::TorKz: core.store.MeTorKzClick(); break;
        case MenuCommand::ClrReg: core.run.MeClrRegClick(); break;
        case MenuCommand::StepBack: core.run.MeZurueckClick(); break;
        case MenuCommand::ClrBreaks: core.run.MeClrBreaksClick(); break;
        case MenuCommand::MpsText: core.storeText.Show(); break;
        case MenuCommand::ProgramText: core.programText.Show(); break;
        case MenuCommand::Restart: core.MeNeustartClick(); break;
        // Printing, the info box, the help, the end, the protocol and the
        // choice of a suite are the page's own.
        case MenuCommand::Protocol:
        case MenuCommand::CheckExercise:
        case MenuCommand::PrnRam:
        case MenuCommand::PrnMps:
        case MenuCommand::Info:
        case MenuCommand::Hilf:
        case MenuCommand::Ende: break;
    }
    // The check marks and the step-back item follow every command.
    controlsChanged();
}

// Serves both text windows, whose error lists may differ in type; it needs only the members line,
// column and message.
template <class Error>
val WebCore::Errors(const std::vector<Error>& errors) const {
    val list = val::array();
    for (const Error& e : errors) {
        val error = val::object();
        error.set("line", e.line);
        error.set("column", e.column);
        error.set("message", Text(e.message));
        list.call<void>("push", error);
    }
    return list;
}

// The window's text goes out as it is, being the user's own; the state line and the error messages
// are translated by Text.
val WebCore::StoreText() {
    val state = val::object();
    Guarded([&] {
        zk::StoreText& window = core.storeText;
        state.set("text", window.Text());
        state.set("state", Text(window.State()));
        state.set("marked", window.MarkedLine());
        state.set("errors", Errors(window.Errors()));
    });
    return state;
}

val WebCore::ProgramText() {
    val state = val::object();
    Guarded([&] {
        zk::ProgramText& window = core.programText;
        state.set("text", window.Text());
        state.set("state", Text(window.State()));
        // One less than IpLine(): 5 becomes 4, and 0 becomes -1.
        state.set("marked", window.IpLine() - 1);
        state.set("errors", Errors(window.Errors()));
        // If the path has no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
        // path is the name.
        const std::string& path = window.Path();
        // The page's file names are UTF-8 already.
        state.set("file", path.substr(path.find_last_of('/') + 1));
        state.set("modified", window.Modified());
    });
    return state;
}

void WebCore::ProgramTextFromRam() {
    Guarded([&] { core.programText.FromRam(); });
}

// 0 is the store's text and every other number the program's, the same numbering as in TextFile.
zk::TextWindow& WebCore::Window(int window) {
    if (window == 0) return core.storeText;
    return core.programText;
}

void WebCore::TextEdit(int window, const std::string& utf8) {
    Guarded([&] { Window(window).Edit(utf8); });
}

// The page is told to refresh its controls whether or not the text was applied; the result alone
// tells which it was.
bool WebCore::TextApply(int window) {
    bool applied = false;
    Guarded([&] { applied = Window(window).Apply(); });
    controlsChanged();  // the step-back item
    return applied;
}

void WebCore::TextWindowClosed(int window) { Window(window).Closed(); }

// Works with answers as Menu does: the page calls it again with one answer more until it returns
// null. A window number other than 0 or 1 opens and saves nothing.
val WebCore::TextFile(int window, bool save, const std::vector<std::string>& answers) {
    answers_.Start(answers);
    Guarded([&] {
        if (window == 0 && save) core.storeText.Save(answers_);
        if (window == 0 && !save) core.storeText.Open(answers_);
        if (window == 1 && save) core.programText.Save(answers_);
        if (window == 1 && !save) core.programText.Open(answers_);
    });
    controlsChanged();  // the step-back item, the caption
    return PendingForPage();
}

// The RAM listing follows the view the RAM grid is in, assembler or not. Lines and title are
// converted to UTF-8 but not translated. Both keys are set outside Guarded, so the page finds them
// even if the list stays empty.
val WebCore::Listing(bool ram) {
    val result = val::object();
    val lines = val::array();
    Guarded([&] {
        const std::vector<std::string> list =
            ram ? core.files.GetRamList(core.ram.RamAsmView ? 1 : 0) : core.files.GetMpsList();
        for (const std::string& line : list) lines.call<void>("push", zk::Cp1252ToUtf8(line));
    });
    result.set("lines", lines);
    result.set("title", zk::Cp1252ToUtf8(ram ? core.files.RamFileName : core.files.MpsFileName));
    return result;
}

// ---- The machine's state ----

val WebCore::Registers() const {
    val r = val::object();
    // The order must be that of the register indices in machine.Regs, as the loop pairs them by
    // position; a new register needs its name here, or its entry would be a null pointer.
    const char* names[zk::RegCount] = {"AX", "BX", "IP", "OP", "AR", "DR", "AL"};
    for (int i = 0; i < zk::RegCount; ++i) r.set(names[i], static_cast<int>(core.machine.Regs[i]));
    return r;
}

val WebCore::Ram() const {
    val a = val::array();
    // The position in the array is the RAM address, and each value is a plain number from 0 to
    // 255.
    for (std::uint8_t b : core.machine.Ram) a.call<void>("push", static_cast<int>(b));
    return a;
}

// ---- Host: each notification goes on to the page ----

void WebCore::message(const zk::ShownText& text) { page_.call<void>("message", Text(text)); }
void WebCore::errorReport(const zk::ShownText& text) { page_.call<void>("errorReport", Text(text)); }
void WebCore::untimedRunStarted() { page_.call<void>("untimedRunStarted"); }
void WebCore::timerChanged() { page_.call<void>("timerChanged", core.run.Timer.enabled, core.run.Timer.interval); }
void WebCore::gateButtonChanged(int gate) { page_.call<void>("gateButtonChanged", gate); }
void WebCore::aluSignChanged() { page_.call<void>("controlsChanged"); }
void WebCore::controlsChanged() { page_.call<void>("controlsChanged"); }
void WebCore::registerFieldChanged(int reg) { page_.call<void>("registerFieldChanged", reg); }
void WebCore::fieldSelectionRequested(int reg) { page_.call<void>("fieldSelectionRequested", reg); }
void WebCore::signPanelChanged() { page_.call<void>("controlsChanged"); }
void WebCore::captionChanged() { page_.call<void>("controlsChanged"); }
// Only the place is sent; the new content is to be read with Cell or CellText.
void WebCore::cellChanged(zk::GridId grid, int col, int row) {
    page_.call<void>("cellChanged", GridNumber(grid), col, row);
}
void WebCore::gridChanged(zk::GridId grid) { page_.call<void>("gridChanged", GridNumber(grid)); }
void WebCore::currentCellChanged(zk::GridId grid) { page_.call<void>("currentCellChanged", GridNumber(grid)); }
void WebCore::editorChanged(zk::GridId grid) { page_.call<void>("editorChanged", GridNumber(grid)); }
// Even and odd transfers share one page function, told apart by its first argument: 0 for even, 1
// for odd.
void WebCore::drawEvenTransfers(bool active) { page_.call<void>("drawTransfers", 0, active); }
void WebCore::drawOddTransfers(bool active) { page_.call<void>("drawTransfers", 1, active); }
void WebCore::repaintDataPath() { page_.call<void>("repaintDataPath"); }

}  // namespace web
