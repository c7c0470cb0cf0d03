#pragma once
// OnAppMessage as an application-wide event filter: every key press and
// release passes the core's key hook before the focused control gets it.
// Also the application's hint switch: while hints are off no tooltip shows.
#include <QObject>
#include <QPointer>

#include "shell/key_message.h"

class QKeyEvent;
class QWidget;
namespace zk {
class Simulator;
}

// The classic virtual key code of a Qt key (keypad digits apart), or vk::Other.
int VirtualKey(const QKeyEvent& event);

class KeyHookFilter : public QObject {
public:
    // The hook acts on keys for the controls of mainWindow; in dialogs (a file
    // name being typed) it only notes the release of Control and Alt. Keys
    // in storeGrid (or its cell editor) are told as the store grid's.
    KeyHookFilter(zk::Simulator& core, QWidget* mainWindow, const QWidget* storeGrid);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    zk::Simulator& core_;
    QWidget* mainWindow_;
    const QWidget* storeGrid_;
    // A key event the focused control ignores travels on to its parents and
    // passes the filter again: it is the hook's only once.
    const QEvent* lastEvent_ = nullptr;
    int lastType_ = 0;
    int lastKey_ = 0;
    QPointer<QObject> lastTarget_;
};
