#pragma once
// The main window, TFoSim (the class keeps the name its controls' handlers are
// known by): owns one core, builds its regions (the picture, the grids and
// the data-path panel) at their designed places, forwards every widget event
// to the core's handler and shows what the core's notifications announce,
// the panel's part through the panel. It holds no machine rule.
#include <QMainWindow>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

#include "app/language.h"
#include "drawing/window_layout.h"
#include "machine/host.h"
#include "shell/simulator.h"

class ClickableMemo;
class ClickablePicture;
class CellGridView;
class DataPathPanel;
class MenuCommands;
class ProgramTextOpener;
class ProgramTextWindow;
class StoreTextWindow;

class TFoSim : public QMainWindow, public zk::Host {
    Q_OBJECT
public:
    // Starts the core with the command line (speed, settings, files), every
    // text in the language given.
    explicit TFoSim(const zk::StartCommandLine& commandLine = {}, Language language = Language::German,
                    QWidget* parent = nullptr);
    ~TFoSim() override;

    // Every text of the window, open or shown later, in that language. The
    // translation is installed in the application, so message boxes and
    // dialogs follow it too: one window at a time.
    void setLanguage(Language language);
    Language language() const { return language_; }
    // The language chosen in the menu ("English" checked or not), to be
    // remembered for the next start.
    std::function<void(Language)> LanguageChosen;

    zk::Simulator& core() { return core_; }
    // Menu bar, file and print dialogs, key hook and hint switch.
    MenuCommands& commands() { return *commands_; }
    // The second window "Mikroprogramm als Text", hidden until asked for.
    StoreTextWindow& storeTextWindow() { return *storeTextWindow_; }
    // Null until "Programm als Text" is first shown.
    ProgramTextWindow* programTextWindow();
    const zk::display::WindowLayout& layoutState() const { return layout_; }

    // Host notifications.
    void message(const zk::ShownText& text) override;
    void errorReport(const zk::ShownText& text) override;
    bool ask(const zk::ShownText& text) override;
    void processPendingMessages() override;
    void timerChanged() override;
    void captionChanged() override;
    void gateButtonChanged(int gate) override;
    void aluSignChanged() override;
    void controlsChanged() override;
    void registerFieldChanged(int reg) override;
    void fieldSelectionRequested(int reg) override;
    void signPanelChanged() override;
    void cellChanged(zk::GridId grid, int col, int row) override;
    void gridChanged(zk::GridId grid) override;
    void currentCellChanged(zk::GridId grid) override;
    void editorChanged(zk::GridId grid) override;
    void drawEvenTransfers(bool active) override;
    void drawOddTransfers(bool active) override;
    void repaintDataPath() override;

    // Handlers of the window's own controls and of the menu items the
    // application shell adds.
    void FormResize();
    void ImNeumClick();
    void MoNeumClick();
    void MeBus_8Click() { core_.display.MeBus_8Click(); }
    void MePfeilClick() { core_.display.MePfeilClick(); }
    void MeEnglishClick(bool checked);
    // "zelkotra --check SUITE": the window "Aufgabe prüfen" with that suite.
    void checkExercise(const std::string& suitePath);

    // The controls that tests, tools and benchmarks drive (their names in
    // the window's design in brackets); the panel's own through panel().
    CellGridView* storeGrid() const { return GrMps; }  // (GrMps)
    CellGridView* ramGrid() const { return GrRam; }    // (GrRam)
    DataPathPanel* panel() const { return PaMain; }    // (PaMain)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void deleteAfterRun();
    void buildRegions();
    void setTabOrder();
    void showAll();
    void installTranslation(Language language);
    // The window's own names, hints and pictures in the language installed.
    void showOwnTexts();
    // Those, the menus and the caption.
    void retranslate();
    CellGridView* gridView(zk::GridId grid) const;
    zk::display::GridSizes measureGrids();
    void placeRegions();

    Language language_ = Language::German;
    QTranslator translator_;  // installed while the language is not German
    QTranslator toolkitTranslator_;  // the toolkit's own texts, while German
    QTimer timer_;
    zk::display::WindowLayout layout_;
    zk::Simulator core_{*this};
    std::unique_ptr<MenuCommands> commands_;  // refers to core_: declared after it, so it goes first
    StoreTextWindow* storeTextWindow_ = nullptr;  // a child window, deleted before core_
    std::unique_ptr<ProgramTextOpener> programText_;

    // The controls, by the names of the window's design.
    CellGridView* GrMps = nullptr;
    CellGridView* GrRam = nullptr;
    ClickablePicture* ImNeum = nullptr;
    ClickableMemo* MoNeum = nullptr;
    DataPathPanel* PaMain = nullptr;
};
