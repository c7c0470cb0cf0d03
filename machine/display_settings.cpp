// The display settings of the "&Einstellungen" menu: the two drawing
// settings and the hints.
#include "machine/simulator.h"

namespace zk {

void Simulator::MeBus_8Click() {
    Menu.bus8 = !Menu.bus8;
    BusLines = Menu.bus8 ? 8 : 1;
    host_.controlsChanged();
    host_.repaintDataPath();
}

void Simulator::MePfeilClick() {
    Menu.pfeil = !Menu.pfeil;
    host_.controlsChanged();
    host_.repaintDataPath();
}

void Simulator::MeHintsClick() {
    Menu.hints = !Menu.hints;
    HintsShown = Menu.hints;
    host_.controlsChanged();
}

}  // namespace zk
