#pragma once
// The main window's menu bar and its commands, with what they need:
// the file dialogs, the print dialog and printer, the key hook and the hint
// switch. The window creates one before start-up, tells it when start-up is
// done and whenever the core's controls changed.
#include <QObject>
#include <functional>
#include <memory>

#include "app/file_dialogs_qt.h"
#include "app/key_hook_filter.h"
#include "app/language.h"
#include "app/exercise_window.h"
#include "app/menu_bar_builder.h"
#include "app/protocol_window.h"
#include "shell/menu_bar.h"

class QMainWindow;
class QPrinter;
namespace zk {
class Simulator;
}

class MenuCommands {
public:
    // panel: the data-path panel, saved as a picture; storeGrid: its font
    // prints the lists, its keys are the store grid's; language: the
    // window's, which picks the help file.
    MenuCommands(QMainWindow& window, QWidget& panel, const QWidget& storeGrid, zk::Simulator& core,
                 const Language& language);
    ~MenuCommands();
    MenuCommands(const MenuCommands&) = delete;
    MenuCommands& operator=(const MenuCommands&) = delete;

    // After start-up: the file dialogs open where start-up says.
    void Started();
    // Check marks (and with them the hint switch) as the core holds them.
    void ControlsChanged();
    // Menus and file dialogs in the language now installed.
    void Retranslate();
    // "&Protokoll" and Ctrl+L: the window, built when first asked for.
    void ShowProtocol();
    ProtocolWindow* ProtocolView() { return protocol_.get(); }
    // "&Aufgabe prüfen...": the window, built when first asked for.
    ExerciseWindow& Exercise();
    ExerciseWindow* ExerciseView() { return exercise_.get(); }

    // A menu command; an error that ends it is shown in the error report.
    void Run(zk::MenuCommand command);

    QtFileDialogs Dialogs;
    // Built when first printed with: setting up a printer at start-up asks
    // the print system and slows the window's start-up.
    QPrinter& Printer();
    bool HasPrinter() const { return printer_ != nullptr; }
    // PrnDialog; a test may answer it instead.
    std::function<bool(QPrinter&)> PrnDialog;
    MenuBarActions& Menu() { return *menu_; }

private:
    void RunCommand(zk::MenuCommand command);
    void SavePicture();
    void Print(const std::vector<std::string>& list, const std::string& title);

    QMainWindow& window_;
    QWidget& panel_;
    const QWidget& storeGrid_;
    zk::Simulator& core_;
    const Language& language_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<MenuBarActions> menu_;
    std::unique_ptr<ProtocolWindow> protocol_;
    std::unique_ptr<ExerciseWindow> exercise_;
    KeyHookFilter* hook_;  // owned by the window
};
