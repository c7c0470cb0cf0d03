/*
 * Shows the core's protocol in a list that follows it while the window is open. The model keeps no
 * lines, just the range of line numbers from first_ up to but without total_, and makes a row's
 * text from the core when asked. A timer calls Refresh, which has Follow move that range to the
 * core's and report the change to the view. Copying and saving refresh first as well.
 */
#include "app/protocol_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "app/window_placement.h"
#include "display/text_codec.h"
#include "display/ui_text.h"
#include "files/safe_write.h"
#include "shell/simulator.h"

namespace {

// The window's own texts (translated in the context "Window").
constexpr char Caption[] = "Protokoll";
constexpr char ListName[] = "Protokollzeilen";
constexpr char CopyCaption[] = "&Kopieren";
constexpr char CopyHint[] = "Die markierten Zeilen kopieren, sonst alle (Strg+C)";
constexpr char SaveCaption[] = "&Speichern...";
// Split because the e after the escape is a hex digit and would be read as part of it.
constexpr char CloseCaption[] = "S&chlie\xC3\x9F" "en";
constexpr char FileFilter[] = "Text (*.txt)";
constexpr char SaveTitle[] = "Protokoll speichern";

// How often a shown window looks for new lines.
constexpr int RefreshMs = 150;

}  // namespace

ProtocolModel::ProtocolModel(zk::Simulator& core, QObject* parent) : QAbstractListModel(parent), core_(core) {
    // Loads the templates that LineText needs before a view can ask for a row.
    retranslate();
}

void ProtocolModel::retranslate() {
    translate_ = CoreTemplates();
    // The rows stay and just their texts change, so the selection and the scroll position survive
    // a change of language.
    if (total_ > first_) emit dataChanged(index(0), index(static_cast<int>(total_ - first_) - 1));
}

int ProtocolModel::rowCount(const QModelIndex& parent) const {
    // In a flat list an item has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(total_ - first_);
}

QString ProtocolModel::LineText(int row) const {
    const zk::Protocol& protocol = core_.protocol;
    const std::uint64_t n = first_ + static_cast<std::uint64_t>(row);
    if (n < protocol.First() || n >= protocol.Total()) return {};
    return FromCp1252(zk::ProtocolLine(protocol.At(n), translate_));
}

QVariant ProtocolModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    return LineText(index.row());
}

void ProtocolModel::Follow() {
    const zk::Protocol& protocol = core_.Lines();
    if (protocol.Changes() == changes_) return;
    changes_ = protocol.Changes();
    const std::uint64_t first = protocol.First();
    const std::uint64_t total = protocol.Total();
    // The two ranges do not overlap: the shown lines were all dropped, or the protocol now ends
    // before the first of them.
    if (first >= total_ || total <= first_) {
        // Nothing shown is kept: all anew.
        beginResetModel();
        first_ = first;
        total_ = total;
        endResetModel();
        return;
    }
    if (total < total_) {
        beginRemoveRows({}, static_cast<int>(total - first_), static_cast<int>(total_ - first_) - 1);
        total_ = total;
        endRemoveRows();
    }
    if (first > first_) {
        beginRemoveRows({}, 0, static_cast<int>(first - first_) - 1);
        first_ = first;
        endRemoveRows();
    }
    // The last line shown may have changed (its bus clock ran since).
    if (total_ > first_) emit dataChanged(index(static_cast<int>(total_ - first_) - 1), index(static_cast<int>(total_ - first_) - 1));
    if (total > total_) {
        beginInsertRows({}, static_cast<int>(total_ - first_), static_cast<int>(total - first_) - 1);
        total_ = total;
        endInsertRows();
    }
}

ProtocolWindow::ProtocolWindow(zk::Simulator& core, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), core_(core), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Protocol"));
    resize(620, 480);
    Model = new ProtocolModel(core, this);
    List = new QListView(this);
    List->setObjectName(QStringLiteral("LbProtocol"));
    List->setModel(Model);
    List->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setUniformItemSizes(true);  // 100,000 lines stay quick
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BuCopy = new QPushButton(this);
    BuCopy->setObjectName(QStringLiteral("BuCopyProtocol"));
    BuSave = new QPushButton(this);
    BuSave->setObjectName(QStringLiteral("BuSaveProtocol"));
    BuClose = new QPushButton(this);
    BuClose->setObjectName(QStringLiteral("BuCloseProtocol"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BuCopy, BuSave}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BuClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
    setTabOrder(List, BuCopy);
    setTabOrder(BuCopy, BuSave);
    setTabOrder(BuSave, BuClose);
    connect(BuCopy, &QPushButton::clicked, this, &ProtocolWindow::BuCopyClick);
    connect(BuSave, &QPushButton::clicked, this, &ProtocolWindow::BuSaveClick);
    connect(BuClose, &QPushButton::clicked, this, &QWidget::close);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &ProtocolWindow::BuCopyClick);
    // Follows the core while shown; a closed window costs a run nothing.
    timer_ = new QTimer(this);
    // Not started here; Open does that once the window is shown.
    timer_->setInterval(RefreshMs);
    connect(timer_, &QTimer::timeout, this, &ProtocolWindow::Refresh);
    retranslate();
}

void ProtocolWindow::Open() {
    if (!placed_) {
        placed_ = true;
        PlaceBeside(*this, *mainWindow_);
    }
    Refresh();
    show();
    raise();
    activateWindow();
    // Opening goes to the newest line, and from there Refresh keeps the view at the end.
    List->scrollToBottom();
    // Started after show, because a tick on a hidden window stops the timer.
    timer_->start();
}

void ProtocolWindow::Refresh() {
    // Closing does not stop the timer; the next tick finds the window hidden and does so here.
    // With the timer idle the work goes on, which lets Open fill the list before the window is
    // visible.
    if (!isVisible() && timer_->isActive()) {
        timer_->stop();
        return;
    }
    // Newest lines stay in sight while the view shows the end.
    const bool atEnd = List->verticalScrollBar()->value() == List->verticalScrollBar()->maximum();
    // Has to come after atEnd is read: added rows raise the scroll bar's maximum, and a view at
    // the end would no longer look like one.
    Model->Follow();
    if (atEnd) List->scrollToBottom();
}

void ProtocolWindow::retranslate() {
    setWindowTitle(WindowText(Caption));
    const auto button = [](QPushButton* b, const char* caption, const char* hint) {
        b->setText(WindowText(caption));
        // Leaves the bare word as the name for assistive tools, without mnemonic mark and dots.
        b->setAccessibleName(WindowText(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        b->setToolTip(hint ? WindowText(hint) : QString());
    };
    button(BuCopy, CopyCaption, CopyHint);
    button(BuSave, SaveCaption, nullptr);
    button(BuClose, CloseCaption, nullptr);
    List->setAccessibleName(WindowText(ListName));
    Model->retranslate();
}

void ProtocolWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void ProtocolWindow::BuCopyClick() {
    Refresh();
    QModelIndexList rows = List->selectionModel()->selectedRows();
    // The selection may come in the order in which it was made; sorting puts the copied lines in
    // list order.
    std::sort(rows.begin(), rows.end());
    QString text;
    if (rows.isEmpty()) {
        for (int r = 0; r < Model->rowCount(); ++r) text += Model->LineText(r) + QLatin1Char('\n');
    } else {
        for (const QModelIndex& row : rows) text += Model->LineText(row.row()) + QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
}

void ProtocolWindow::BuSaveClick() {
    QFileDialog dialog(this, WindowText(SaveTitle), QString(), WindowText(FileFilter));
    dialog.setObjectName(QStringLiteral("SvDlgProtocol"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::string path = dialog.selectedFiles().front().toStdString();
    // Done after the dialog, so lines that arrived while it was open are saved too.
    Refresh();
    RunReportingErrors(this, [&] {
        std::string text;
        // Lines are written as UTF-8 and each ends with a line feed, the last one included.
        for (int r = 0; r < Model->rowCount(); ++r) text += (Model->LineText(r) + QLatin1Char('\n')).toStdString();
        zk::WriteFileSafely(path, text);
    });
}
