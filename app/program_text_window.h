#pragma once
// The window "Programm als Text": the program text in an editor, its errors
// marked in place and listed, the line of the instruction at IP marked, and
// the buttons "Übernehmen" (Ctrl+Enter), "Aus RAM", "Öffnen..." and
// "Speichern...". It shows the core's ProgramEditor and forwards to it.
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
namespace zk {
class Simulator;
}

class ProgramTextWindow : public QWidget {
    Q_OBJECT
public:
    ProgramTextWindow(zk::Simulator& core, QWidget* mainWindow);

    // Shows the window beside the main window the first time, raises it.
    void Open();
    // The texts in the language now installed.
    void Retranslate();
    // Marks the line of the instruction at IP anew (the registers changed).
    void ShowIpLine();

    // Handlers of the buttons.
    void BuApplyClick();
    void BuFromRamClick();
    void BuOpenClick();
    void BuSaveClick();

    QPlainTextEdit* Editor = nullptr;
    QLabel* Status = nullptr;
    QListWidget* ErrorList = nullptr;
    QPushButton* BuApply = nullptr;
    QPushButton* BuFromRam = nullptr;
    QPushButton* BuOpen = nullptr;
    QPushButton* BuSave = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor shows the core's text, as one step of its own undo.
    void ShowText();
    // The errors of the last "Übernehmen": marked where they stand (the marks
    // move with the text as it is edited) and listed.
    void ShowErrors();
    void ShowMarks();
    void ShowCaption();
    void GoToError(int index);

    enum class Outcome { None, Applied, Failed, FromRam };
    Outcome outcome_ = Outcome::None;
    zk::Simulator& core_;
    QWidget* mainWindow_;
    bool placed_ = false;  // moved beside the main window once
    std::vector<QTextEdit::ExtraSelection> errorMarks_;
    std::vector<QTextCursor> errorPlaces_;  // by the list's rows
};
