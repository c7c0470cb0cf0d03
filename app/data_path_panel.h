#pragma once
// The data-path panel PaMain: the bus drawing beneath, the register fields,
// the gate buttons with their numbers, the ALU with its signs, the selectors,
// the clock and stop buttons, the speed slider, the state texts and the
// captions, each at its place in the drawing rules' table. Its controls
// forward their events to the core; the window hands on the core's
// notifications of the panel's part, which the panel shows.
#include <QWidget>
#include <array>

#include "drawing/data_path_geometry.h"
#include "machine/gates.h"
#include "machine/machine_state.h"

class QLabel;
class QPushButton;
class QSlider;
class DataPathView;
class GateButton;
class RadioGroup;
class RegisterField;
class Shape;
namespace zk {
class Simulator;
}

// No Q_OBJECT: the panel has no signals of its own, and the toolkit (styles,
// accessibility) sees it as the plain widget it was.
class DataPathPanel : public QWidget {
public:
    // Built at bounds in parent; the caption "Steuerwerk mit M&PS" leads to
    // storeGrid.
    DataPathPanel(zk::Simulator& core, QWidget* storeGrid, const zk::display::Bounds& bounds, QWidget* parent);

    // ---- The core's state, as its notifications announce ----
    void showGate(int gate);
    void showAluSign();
    // Buttons, selectors, speed and state texts.
    void showControls();
    void showRegister(int reg);
    void requestSelection(int reg);
    void showSign();
    // The bus drawing, which the transfers are drawn on.
    DataPathView& picture() const { return *Bx; }

    // A new place, with the drawing's anchor points for it.
    void place(const zk::display::Bounds& bounds, const zk::display::DataPathPoints& points);

    // ---- The controls that the window, tests, tools and benchmarks drive
    // (their names in the window's design in brackets) ----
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
    void changeEvent(QEvent* event) override;

private:
    void buildRegisters();
    void buildGates();
    void buildSelectors();
    // The panel's own names, hints and captions in the language installed.
    void showOwnTexts();
    // Those and the core's texts the panel shows.
    void retranslate();
    // The counter's text, when it changed.
    void showCounter();

    zk::Simulator& core_;
    // The controls the panel shows the core's state in, by the names of the
    // window's design; the others are only its children.
    DataPathView* Bx = nullptr;
    std::array<GateButton*, zk::GateCount> Tor{};
    std::array<RegisterField*, zk::RegCount> Ed{};  // by register number; Ed[AL] is EdAL
    Shape* ShPlus = nullptr;
    QLabel* PaSignF = nullptr;
    QLabel* PaSubtr = nullptr;
    QLabel* PaPlus1 = nullptr;
    QLabel* LaMps = nullptr;
    QLabel* LaAdrBus = nullptr;
    QLabel* LaDatBus = nullptr;
    RadioGroup* RaTor = nullptr;
    RadioGroup* RaTakt = nullptr;
    RadioGroup* RaRam = nullptr;
    QPushButton* BuTakt = nullptr;
    QPushButton* BuStopp = nullptr;
    QSlider* TrZeit = nullptr;
    QLabel* LaZeit = nullptr;
    QLabel* LaHalt = nullptr;   // why a run stopped at a breakpoint
    QLabel* LaTakte = nullptr;  // the cycles since the last restart, load or ClearRegister; "Halt"
};
