#pragma once
// The window "Programm als Text": the core's ProgramText drawn in an editor
// with its errors marked in place and listed, the line of the instruction at
// IP marked, the state it shows, and the buttons "Übernehmen" (Ctrl+Enter),
// "Aus RAM", "Öffnen..." and "Speichern..."; the editor's changes and the
// buttons are forwarded to it. It holds no rule of its own.
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/text_file_dialogs.h"
#include "shell/program_text.h"

class QLabel;
class QListWidget;
class QPushButton;
namespace zk {
class Simulator;
}

class ProgramTextWindow : public QWidget, public zk::TextWindowListener, public zk::TextDialogs {
    Q_OBJECT
public:
    // A window of its own that belongs to the main window.
    ProgramTextWindow(zk::Simulator& core, QWidget* mainWindow);
    ~ProgramTextWindow() override;

    // The core's notifications.
    void textShown() override;
    void textChanged() override;
    void markMoved() override;

    // The file dialogs, built when first used.
    std::optional<std::string> OpenText(const zk::TextFileKind& kind) override;
    std::optional<std::string> SaveText(const zk::TextFileKind& kind) override;

    // The core's state shown now, at once (the notifications post it).
    void refresh();

    QPlainTextEdit* Editor = nullptr;
    QLabel* Status = nullptr;
    QListWidget* ErrorList = nullptr;
    QPushButton* BuApply = nullptr;
    QPushButton* BuFromRam = nullptr;
    QPushButton* BuOpen = nullptr;
    QPushButton* BuSave = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showCaption();
    // The errors of the last "Übernehmen": marked where they stand (the marks
    // move with the text as it is edited) and listed.
    void showErrors();
    void showErrorTexts();
    void showMarks();
    void goToError(int index);
    // The text as the editor shows it, whatever it has not reported yet.
    void forwardText();

    zk::Simulator& core_;
    QWidget* mainWindow_;
    TextFileDialogs dialogs_;
    bool placed_ = false;          // moved beside the main window once
    bool refreshPosted_ = false;   // a refresh is on its way
    bool errorsApplied_ = false;   // an apply's errors are to be placed in the text as it is now
    std::vector<zk::AsmError> shownErrors_;
    std::vector<QTextEdit::ExtraSelection> errorMarks_;
    std::vector<QTextCursor> errorPlaces_;  // by the list's rows
};

// Builds the window the first time the core shows it, and hands it the
// core's notifications from then on: most sessions never open it, and the
// main window comes up sooner without it.
class ProgramTextOpener : public zk::TextWindowListener {
public:
    ProgramTextOpener(zk::Simulator& core, QWidget* mainWindow);
    void textShown() override;
    ProgramTextWindow* Window() const { return window_; }  // null until first shown

private:
    zk::Simulator& core_;
    QWidget* mainWindow_;
    ProgramTextWindow* window_ = nullptr;  // a child of the main window
};
