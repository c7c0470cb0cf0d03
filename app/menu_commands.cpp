/*
 * Carries out what the menu bar reports. A choice passes through Run to RunCommand, which calls
 * the core's handler or opens a dialog or window here; ControlsChanged then brings the core's
 * state back into the menu. The printer and the protocol and exercise windows are made when first
 * needed and kept. The constructor hooks into the application and the core, and the destructor
 * undoes both.
 */
#include "app/menu_commands.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrinter>

#include "app/application.h"
#include "app/help_dialog.h"
#include "app/info_box.h"
#include "app/print_list.h"
#include "display/widget_picture.h"
#include "files/picture_format.h"
#include "shell/simulator.h"

MenuCommands::MenuCommands(QMainWindow& window, QWidget& panel, const QWidget& storeGrid, zk::Simulator& core,
                           const Language& language)
    : Dialogs(&window),
      window_(window),
      panel_(panel),
      storeGrid_(storeGrid),
      core_(core),
      language_(language),
      hook_(new KeyHookFilter(core, &window, &storeGrid)) {
    PrnDialog = [this](QPrinter& printer) { return ShowPrintDialog(printer, &window_); };
    // Must exist before ControlsChanged below, which writes to it.
    menu_ = std::make_unique<MenuBarActions>(window.menuBar(), [this](zk::MenuCommand c) { Run(c); });
    // Installed on the application, the filter sees events before the widget they are meant for,
    // whichever control has the focus.
    qApp->installEventFilter(hook_);
    core_.keys.ProtocolAsked = [this] { ShowProtocol(); };
    ControlsChanged();
}

// Takes the dialogs' directories from the core and refreshes the menu, since the constructor could
// show only the state the core had then.
void MenuCommands::Started() {
    Dialogs.SetDirectories(core_.FileDialogDirs());
    ControlsChanged();
}

MenuCommands::~MenuCommands() {
    qApp->removeEventFilter(hook_);
    // The callback captures this, and the window's core outlives this object, so it must not stay
    // behind.
    core_.keys.ProtocolAsked = nullptr;
}

// Reached from the menu and from the core's key handling; both open the same window.
void MenuCommands::ShowProtocol() {
    if (!protocol_) protocol_ = std::make_unique<ProtocolWindow>(core_, &window_);
    protocol_->Open();
}

ExerciseWindow& MenuCommands::Exercise() {
    if (!exercise_) exercise_ = std::make_unique<ExerciseWindow>(core_, &window_);
    return *exercise_;
}

// Dialog and printing share this one object, so what the dialog sets on it holds for the job and
// for later ones.
QPrinter& MenuCommands::Printer() {
    // At the printer's own resolution: at the screen's, the 11-point font
    // would be rounded to whole screen pixels (15, that is 11.25 points).
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// Qt flips a checkable action by itself when it is clicked; reading the marks from the core again
// makes the core's value the one shown.
void MenuCommands::ControlsChanged() {
    menu_->ShowChecks(core_.Menu());
    menu_->ShowEnabled(core_.CanStepBack());
}

void MenuCommands::Retranslate() {
    menu_->Retranslate();
    Dialogs.Retranslate();
}

void MenuCommands::Run(zk::MenuCommand command) {
    RunReportingErrors(&window_, [&] { RunCommand(command); });
}

void MenuCommands::RunCommand(zk::MenuCommand command) {
    using zk::MenuCommand;
    // There is no default: a command without a case does nothing.
    switch (command) {
        case MenuCommand::LoadRam: core_.files.MeLoadRamClick(Dialogs); break;
        case MenuCommand::LoadMps: core_.files.MeLoadMpsClick(Dialogs); break;
        case MenuCommand::SaveRam: core_.files.MeSaveRamClick(Dialogs); break;
        case MenuCommand::SaveMps: core_.files.MeSaveMpsClick(Dialogs); break;
        case MenuCommand::PrnRam:
            // The list follows the RAM view: 1 is passed while RamAsmView is set, otherwise 0.
            Print(core_.files.GetRamList(core_.ram.RamAsmView ? 1 : 0), core_.files.RamFileName);
            break;
        case MenuCommand::PrnMps: Print(core_.files.GetMpsList(), core_.files.MpsFileName); break;
        case MenuCommand::ClrRam: core_.ram.MeClrRamClick(); break;
        case MenuCommand::ClrMps: core_.store.MeClrMpsClick(); break;
        case MenuCommand::SavePicture: SavePicture(); break;
        // close() sends a close event, so the window's closeEvent still has its say.
        case MenuCommand::Ende: window_.close(); break;
        case MenuCommand::Bus8: core_.display.MeBus_8Click(); break;
        case MenuCommand::Hints: core_.MeHintsClick(); break;
        case MenuCommand::Konfl: core_.gates.MeKonflClick(); break;
        case MenuCommand::Pfeil: core_.display.MePfeilClick(); break;
        case MenuCommand::TorKz: core_.store.MeTorKzClick(); break;
        case MenuCommand::ClrReg: core_.run.MeClrRegClick(); break;
        case MenuCommand::StepBack: core_.run.MeZurueckClick(); break;
        case MenuCommand::ClrBreaks: core_.run.MeClrBreaksClick(); break;
        case MenuCommand::Info: ShowInfo(&window_); break;
        case MenuCommand::Hilf: ShowHelp(&window_, HelpFileFor(language_)); break;
        case MenuCommand::MpsText: core_.storeText.Show(); break;
        case MenuCommand::ProgramText: core_.programText.Show(); break;
        case MenuCommand::Restart: core_.MeNeustartClick(); break;
        case MenuCommand::Protocol: ShowProtocol(); break;
        case MenuCommand::CheckExercise: Exercise().ChooseSuite(); break;
    }
}

void MenuCommands::SavePicture() {
    // The data-path panel with its controls, as the screen shows it now.
    const QString title = window_.windowTitle();
    // The command supplies path and format, the callback the picture. It captures title by
    // reference, so it must run before this method returns.
    zk::SavePictureCommand(core_.files, Dialogs, [&](const std::string& path, zk::PictureFormat format) {
        SaveWidgetPicture(panel_, path, format, title);
    });
}

// The caller builds the list before the dialog opens, so the printout shows the state at the
// moment of the menu choice.
void MenuCommands::Print(const std::vector<std::string>& list, const std::string& title) {
    // A cancelled dialog prints nothing and changes nothing.
    if (!PrnDialog(Printer())) return;
    PrintList(list, title, Printer(), PrinterFont(storeGrid_.font()));
}
