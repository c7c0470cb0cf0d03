/*
 * Flips a drawing setting, then has the host refresh the controls and repaint the data path.
 */
#include "machine/data_path_settings.h"

namespace zk {

void DataPathSettings::MeBus_8Click() {
    Bus8 = !Bus8;
    BusLines = Bus8 ? 8 : 1;
    host_.controlsChanged();
    host_.repaintDataPath();
}

void DataPathSettings::MePfeilClick() {
    Pfeil = !Pfeil;
    host_.controlsChanged();
    host_.repaintDataPath();
}

}  // namespace zk
