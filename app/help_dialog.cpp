/*
 * Shows a help text in a modal dialog that lives for one call of ShowHelp. The constructor creates
 * the controls, LoadHelpFile fills the memo, and exec runs last. The controls' final places come
 * from resizeEvent.
 */
#include "app/help_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "display/text_codec.h"
#include "display/ui_text.h"
#include "files/help_file.h"

TDlgHelp::TDlgHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgHelp"));
    setWindowTitle(WindowText("Zelkotra Hilfe"));
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The layout keeps the memo as large as the panel, so resizeEvent sets only the panel's
    // geometry.
    auto* fill = new QVBoxLayout(Panel1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Memo1);
    Memo1->setFrameShape(QFrame::NoFrame);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    Memo1->setFont(font);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(QStringLiteral("Memo1"));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // The y of 0 is provisional: resizeEvent keeps x and size and sets y from the dialog's height.
    OKBtn->setGeometry(143, 0, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(227, 0, 75, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects too

    resize(480, 500);
}

void TDlgHelp::LoadHelpFile(const std::string& path) {
    QStringList lines;
    // The memo is replaced only after the whole file is read, so an exception leaves its old text.
    for (const std::string& line : zk::ReadHelpFile(path)) lines << FromCp1252(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TDlgHelp::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // At the initial height of 500 the panel ends at 460 and the buttons run from 470 to 495.
    const int ch = height();
    OKBtn->move(OKBtn->x(), ch - 30);
    // Takes its y from OKBtn, which must therefore be moved first.
    CancelBtn->move(CancelBtn->x(), OKBtn->y());
    Panel1->setGeometry(0, 0, width(), ch - 40);
}

void ShowHelp(QWidget* owner, std::string_view fileName) {
    TDlgHelp dialog(owner);  // destroyed also when loading fails
    const std::string dir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    dialog.LoadHelpFile(zk::HelpFilePath(dir, fileName));
    dialog.exec();
}
