#pragma once
// TDlgHelp: the help text in a read-only memo above the OK and Cancel buttons.
// Made for each showing and destroyed after it.
#include <QDialog>
#include <string>
#include <string_view>

class QFrame;
class QPlainTextEdit;
class QPushButton;

class TDlgHelp : public QDialog {
    Q_OBJECT
public:
    explicit TDlgHelp(QWidget* parent);

    // Replaces the memo's lines with the file's; throws FileError when the
    // file cannot be read.
    void LoadHelpFile(const std::string& path);

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QFrame* Panel1;
    QPlainTextEdit* Memo1;

protected:
    void resizeEvent(QResizeEvent* event) override;  // FormResize
};

// MeHilfClick: the help file of that name beside the program (or installed),
// in its dialog. A missing file throws before the dialog is shown.
void ShowHelp(QWidget* owner, std::string_view fileName);
