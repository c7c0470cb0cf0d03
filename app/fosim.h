#pragma once
// The main window: owns one core, shows its state and forwards events to it.
#include <QMainWindow>
#include <QTimer>

#include "machine/host.h"
#include "machine/simulator.h"

class TFoSim : public QMainWindow, public zk::Host {
    Q_OBJECT
public:
    explicit TFoSim(QWidget* parent = nullptr);

    zk::Simulator& core() { return core_; }

    // Host notifications.
    void message(const std::string& text) override;
    bool ask(const std::string& text) override;
    void processPendingMessages() override;
    void timerChanged() override;
    void captionChanged() override;

private:
    QTimer timer_;
    zk::Simulator core_{*this};
};
