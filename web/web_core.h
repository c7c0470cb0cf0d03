#pragma once
// The page's core: one Simulator with the page as its host. The core's
// notifications go on to the page's JavaScript object; the page's events
// come in through the handlers below, which the bindings export. Texts cross
// in UTF-8, translated into the language chosen (web_texts.h).
#include <emscripten/val.h>

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "drawing/window_layout.h"
#include "editors/grid_editor.h"
#include "machine/host.h"
#include "machine/protocol_lines.h"
#include "shell/simulator.h"
#include "web/page_answers.h"
#include "web/web_texts.h"

namespace web {

using emscripten::val;

class WebCore : public zk::Host {
public:
    // page: the object that hears the notifications (web/page/host.js).
    explicit WebCore(val page);

    zk::Simulator core{*this};

    // ---- Start-up and language ----
    // The core's start-up with the address's arguments ("/3", file paths).
    void StartUp(const std::vector<std::string>& args);
    void SetTranslations(const std::map<std::string, std::string>& table) { texts_.SetTranslations(table); }
    std::string Text(const zk::ShownText& text) const { return texts_.Shown(text); }
    std::string InfoText() const { return Text(zk::text::InfoText); }
    // The file dialogs' filters ("description|pattern|..."), translated.
    val Filters() const;

    // ---- Layout: the regions and the data path's points for a client size;
    // frame and bar are the page's grid frame width and scroll bar extent ----
    val Layout(int clientWidth, int clientHeight, int frame, int bar);
    static val PanelBounds();

    // ---- Control states, read after a notification ----
    // The menu bar's table (shell/menu_bar.h) with captions in the language chosen.
    val MenuBar() const;
    // Whether an item can be chosen now, and its check mark (null: none).
    bool MenuItemEnabled(int command) const {
        return zk::MenuEnabled(core.CanStepBack(), static_cast<zk::MenuCommand>(command));
    }
    val MenuItemCheck(int command) const {
        const auto check = zk::MenuCheck(core.Menu(), static_cast<zk::MenuCommand>(command));
        return check ? val(*check) : val::null();
    }
    val Controls() const;
    val GateButton(int gate) const;
    val RegisterField(int reg) const;
    val Grid(int grid) const;
    val Cell(int grid, int col, int row) const;
    val Cells(int grid) const;  // every cell, row by row
    std::string CellText(int grid, int col, int row) const;
    val Strokes(int gate, bool active) const;
    int OpenGates() const { return core.machine.OpenGates; }

    // ---- Events ----
    void EditCell(int grid, int col, int row, const std::string& utf8);
    void SelectCell(int grid, int col, int row);
    void EnterGrid(int grid);
    void ExitGrid(int grid);
    void LabelClick(int grid, int gridRow);
    void MpsDblClick();
    void MpsRightDown(int col, int row);
    void RegTyped(int reg, const std::string& utf8);
    void RegEnter(int reg);
    void RegExit(int reg);
    void ClockClick();
    void StopClick() { core.run.BuStoppClick(); }
    void TimerTick();
    bool RunSlice();
    void GateClick(int gate);
    void SelectRaTor(int item);
    void SelectRaTakt(int item);
    void SelectRaRam(int item);
    void SetSpeed(int position);
    bool Key(bool down, int key, bool alt, bool mpsFocus, bool ctrl);
    // A menu command (zk::MenuCommand) with the answers to its questions and
    // dialogs so far: the question or dialog still to show, or null when the
    // command has run.
    val Menu(int command, const std::vector<std::string>& answers);
    // The listing "Print RAM" or "Print MPS" prints, and its title.
    val Listing(bool ram);

    // ---- The text windows: "Mikroprogramm als Text" (0), "Programm als Text" (1) ----
    // The text, its errors (line, column, message translated), the state
    // shown (translated) and the marked line (from 0; -1: none): the store's
    // current row, the instruction at IP.
    val StoreText();
    // ... and the program's file: its name and whether it changed since.
    val ProgramText();
    // The user's edit and "Übernehmen" (true: applied) of either window.
    void TextEdit(int window, const std::string& utf8);
    bool TextApply(int window);
    void TextWindowClosed(int window);
    void ProgramTextFromRam();
    // Opening or saving a window's file with the answers to its questions and
    // dialogs so far, as Menu.
    val TextFile(int window, bool save, const std::vector<std::string>& answers);

    // ---- "Protokoll" ----
    // The lines kept from line number `from` on (older ones are gone), in the
    // language chosen: {first (of lines), kept (the first line the core
    // keeps), total (after the last), lines}.
    val ProtocolLines(double from);

    // ---- "Aufgabe prüfen" (web_check.cpp) ----
    // Checks with the suite at path; the files chosen with it lie in its
    // folder and are found there by their names.
    void CheckOpen(const std::string& path);
    void CheckAgain();
    // Runs the tests for about ms milliseconds; true while tests are left.
    bool CheckSlice(double ms);
    // What the window shows: {state, hasSuite, running, errors: [UTF-8],
    // rows: [{name, state (0 waiting, 1 running, 2 passed, 3 failed), result, failure, cycles}]},
    // in the language chosen.
    val Check() const;
    // A double click on a row: the test loaded as one step back.
    void CheckLoad(int row);
    void CheckClosed() { core.check.Closed(); }
    std::string CheckCaption() const { return Text(zk::text::CheckCaption); }

    // ---- The machine's state, for the page's tests ----
    val Registers() const;
    val Ram() const;
    double Cycles() const { return static_cast<double>(core.machine.AluClocks); }

    // ---- Host ----
    void message(const zk::ShownText& text) override;
    void errorReport(const zk::ShownText& text) override;
    bool ask(const zk::ShownText& text) override { return answers_.Ask(text); }
    bool runsInSlices() const override { return true; }
    void untimedRunStarted() override;
    void timerChanged() override;
    void gateButtonChanged(int gate) override;
    void aluSignChanged() override;
    void controlsChanged() override;
    void registerFieldChanged(int reg) override;
    void fieldSelectionRequested(int reg) override;
    void signPanelChanged() override;
    void captionChanged() override;
    void cellChanged(zk::GridId grid, int col, int row) override;
    void gridChanged(zk::GridId grid) override;
    void currentCellChanged(zk::GridId grid) override;
    void editorChanged(zk::GridId grid) override;
    void drawEvenTransfers(bool active) override;
    void drawOddTransfers(bool active) override;
    void repaintDataPath() override;

private:
    // A text window's notifications, handed to the page while it shows the
    // window (showing it reads the text afresh), so a run does not call the
    // page at every row for a closed window.
    class TextWindowPage : public zk::TextWindowListener {
    public:
        TextWindowPage(val& page, const zk::TextWindow& window, int number)
            : page_(page), window_(window), number_(number) {}
        void textShown() override { page_.call<void>("showTextWindow", number_); }
        void textChanged() override {
            if (window_.Visible()) page_.call<void>("textWindowChanged", number_);
        }
        void markMoved() override { textChanged(); }

    private:
        val& page_;
        const zk::TextWindow& window_;
        int number_;
    };
    // The check's notifications for the page: its window shown, tests to run
    // in slices, a change while the window is open.
    class CheckPage : public zk::CheckListener {
    public:
        CheckPage(val& page, const zk::ExerciseCheck& check) : page_(page), check_(check) {}
        void checkShown() override { page_.call<void>("showCheckWindow"); }
        void checkStarted() override { page_.call<void>("checkStarted"); }
        void checkChanged() override {
            if (check_.Visible()) page_.call<void>("checkChanged");
        }

    private:
        val& page_;
        const zk::ExerciseCheck& check_;
    };
    zk::TextWindow& Window(int window);
    // The page's grid numbers: 0 the store grid GrMps, 1 the RAM grid GrRam.
    zk::GridEditor& GridOf(int grid);
    const zk::GridEditor& GridOf(int grid) const;
    // The answer's pending question or dialog for the page, or null.
    val PendingForPage() const;
    // A text window's errors for the page.
    template <class Error>
    val Errors(const std::vector<Error>& errors) const;

    // Runs an event's handler; an error that ends it goes to the error report.
    template <class Handler>
    void Guarded(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            errorReport(e.what());
        }
    }
    void RunMenu(int command);
    zk::TemplateTranslator Templates() const;

    val page_;
    zk::display::WindowLayout layout_;
    CoreTexts texts_;
    PageAnswers answers_;
    TextWindowPage storeTextPage_{page_, core.storeText, 0};
    TextWindowPage programTextPage_{page_, core.programText, 1};
    CheckPage checkPage_{page_, core.check};
};

}  // namespace web
