#pragma once
// The main window, TFoSim (the class keeps the name its controls' handlers are
// known by): owns one core, builds the controls at their designed
// places, forwards every widget event to the core's handler and shows what the
// core's notifications announce. It holds no machine rule.
#include <QMainWindow>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <functional>
#include <memory>

#include "app/language.h"
#include "app/window_texts.h"
#include "drawing/window_layout.h"
#include "machine/host.h"
#include "shell/simulator.h"

class QLabel;
class QPushButton;
class QSlider;
class QFrame;
class ClickableMemo;
class ClickablePicture;
class DataPathView;
class GateButton;
class RadioGroup;
class CellGridView;
class RegisterField;
class Shape;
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
    void message(const std::string& text) override;
    void errorReport(const std::string& text) override;
    bool ask(const std::string& text) override;
    void processPendingMessages() override;
    void timerChanged() override;
    void captionChanged() override;
    void gateButtonChanged(int gate) override;
    void aluSignChanged() override;
    void controlsChanged() override;
    void registerFieldChanged(int reg) override;
    // The counter's text, when it changed.
    void showCounter();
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
    // the window's design in brackets).
    CellGridView* storeGrid() const { return GrMps; }      // (GrMps)
    CellGridView* ramGrid() const { return GrRam; }        // (GrRam)
    QWidget* panel() const { return PaMain; }              // the data-path panel (PaMain)
    QPushButton* clockButton() const { return BuTakt; }    // (BuTakt)
    QPushButton* stopButton() const { return BuStopp; }    // (BuStopp)
    QSlider* speedSlider() const { return TrZeit; }        // (TrZeit)
    RadioGroup* gateControl() const { return RaTor; }      // automatic or manual gates (RaTor)
    RadioGroup* clockMode() const { return RaTakt; }       // the clock and run mode (RaTakt)
    RadioGroup* ramView() const { return RaRam; }          // data or assembler view (RaRam)
    QLabel* breakReason() const { return LaHalt; }         // why a run stopped (LaHalt)
    GateButton* gateButton(int gate) const { return Tor[gate]; }  // (Tor_0 .. Tor_F)
    RegisterField* registerField(int reg) const { return Ed[reg]; }  // by register number (EdAX ...)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void deleteAfterRun();
    void buildRegions();
    void buildPanel();
    void buildGates();
    void buildRegisters();
    void buildSelectors();
    void setTabOrder();
    void showAll();
    void installTranslation(Language language);
    void showOwnTexts();
    CellGridView* gridView(zk::GridId grid) const;
    zk::display::GridSizes measureGrids();
    void placeRegions();

    Language language_ = Language::German;
    QTranslator translator_;  // installed while the language is not German
    QTranslator toolkitTranslator_;  // the toolkit's own texts, while German
    WindowTexts texts_;
    QTimer timer_;
    zk::display::WindowLayout layout_;
    zk::Simulator core_{*this};
    std::unique_ptr<MenuCommands> commands_;  // refers to core_: declared after it, so it goes first
    StoreTextWindow* storeTextWindow_ = nullptr;  // a child window, deleted before core_
    std::unique_ptr<ProgramTextOpener> programText_;

    // The controls, by the names of the window's design.
    QWidget* PaMain = nullptr;
    DataPathView* Bx = nullptr;
    CellGridView* GrMps = nullptr;
    CellGridView* GrRam = nullptr;
    ClickablePicture* ImNeum = nullptr;
    ClickableMemo* MoNeum = nullptr;
    std::array<GateButton*, zk::GateCount> Tor{};
    std::array<QLabel*, zk::GateCount> La{};
    std::array<RegisterField*, zk::RegCount> Ed{};  // by register number; Ed[AL] is EdAL
    QFrame* PaALU = nullptr;
    Shape* ShMinu = nullptr;
    Shape* ShPlus = nullptr;
    QLabel* PaSignF = nullptr;
    QLabel* PaSubtr = nullptr;
    QLabel* PaPlus1 = nullptr;
    RadioGroup* RaTor = nullptr;
    RadioGroup* RaTakt = nullptr;
    RadioGroup* RaRam = nullptr;
    QPushButton* BuTakt = nullptr;
    QPushButton* BuStopp = nullptr;
    QSlider* TrZeit = nullptr;
    QLabel* LaZeit = nullptr;
    QLabel* LaHalt = nullptr;  // why a run stopped at a breakpoint
    QLabel* LaTakte = nullptr;  // the cycles since the last restart, load or ClearRegister; "Halt"
};
