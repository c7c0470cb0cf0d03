#pragma once
// The second window "Mikroprogramm als Text": the core's StoreText drawn in a
// text editor with its errors and the current row marked, the editor's
// changes and the buttons forwarded to it. It holds no rule of its own.
#include <QWidget>
#include <optional>
#include <string>

#include "app/text_file_dialogs.h"
#include "shell/store_text.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
namespace zk {
class Simulator;
}

class StoreTextWindow : public QWidget, public zk::TextWindowListener, public zk::TextDialogs {
    Q_OBJECT
public:
    // A window of its own that belongs to the main window.
    StoreTextWindow(zk::Simulator& core, QWidget* mainWindow);
    ~StoreTextWindow() override;

    // The core's notifications.
    void textShown() override;
    void textChanged() override;
    void markMoved() override;

    // The file dialogs, built when first used.
    std::optional<std::string> OpenText(const zk::TextFileKind& kind) override;
    std::optional<std::string> SaveText(const zk::TextFileKind& kind) override;

    // The controls.
    QPlainTextEdit* Text = nullptr;
    QListWidget* ErrorList = nullptr;
    QPushButton* BuApply = nullptr;
    QPushButton* BuOpen = nullptr;
    QPushButton* BuSave = nullptr;
    QPushButton* BuClose = nullptr;
    QLabel* LaState = nullptr;  // whether the text is the store's or the user's

    // The core's state shown now, at once (the notifications post it).
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void textEdited();
    void showErrorsAndMark();
    void goToError(int index);

    zk::Simulator& core_;
    bool showing_ = false;        // the editor is being given the core's text
    bool refreshPosted_ = false;  // a refresh is on its way
    TextFileDialogs dialogs_;
};
