#pragma once
// The window "Aufgabe prüfen": the core's ExerciseCheck drawn as a line that
// names the suite and how far the check got, a table of the tests (test,
// result, the first failed check as zelkotra-run --grade writes it, cycles),
// the suite's errors when it cannot be read, and the buttons "Erneut prüfen",
// "Test laden" (also a double click or Enter on a row) and "Schließen";
// Ctrl+Z steps back as in the main window. The tests run in slices from the
// event loop, so the window never waits.
#include <QWidget>

#include "shell/exercise_check.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
namespace zk {
class Simulator;
}

class ExerciseWindow : public QWidget, public zk::CheckListener {
    Q_OBJECT
public:
    // A window of its own that belongs to the main window.
    ExerciseWindow(zk::Simulator& core, QWidget* mainWindow);
    ~ExerciseWindow() override;

    // The core's notifications.
    void checkShown() override;
    void checkStarted() override;
    void checkChanged() override;

    // "Aufgabe prüfen...": the suite chosen in a file dialog, then checked;
    // nothing when the dialog is cancelled.
    void ChooseSuite();

    void BuRecheckClick();
    void BuLoadClick();

    QLabel* Status = nullptr;
    QTableWidget* Table = nullptr;
    QPlainTextEdit* Errors = nullptr;
    QPushButton* BuRecheck = nullptr;
    QPushButton* BuLoad = nullptr;
    QPushButton* BuClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text of its own in the language now installed.
    void retranslate();
    void refresh();
    void runSlice();

    zk::Simulator& core_;
    QWidget* mainWindow_;
    QTimer* timer_ = nullptr;
    bool placed_ = false;
};
