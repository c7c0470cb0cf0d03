#pragma once
// The window "Protokoll": the core's protocol lines in a list (the newest at
// the bottom, followed while it is shown there), copied with Ctrl+C or
// "Kopieren" (the lines selected, else all) and saved as a text file.
#include <QAbstractListModel>
#include <QWidget>
#include <cstdint>

#include "machine/protocol_lines.h"

class QListView;
class QPushButton;
class QTimer;
namespace zk {
class Simulator;
}

// The lines as a list model, read from the core when shown.
class ProtocolModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ProtocolModel(zk::Simulator& core, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Follows the core's lines: rows gone at either end, new ones, the last changed.
    void Follow();
    void retranslate();
    QString LineText(int row) const;

private:
    zk::Simulator& core_;
    zk::TemplateTranslator translate_;
    std::uint64_t first_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t changes_ = 0;
};

class ProtocolWindow : public QWidget {
    Q_OBJECT
public:
    ProtocolWindow(zk::Simulator& core, QWidget* mainWindow);

    // Shows the window beside the main window the first time, raises it.
    void Open();
    // The lines as the core has them now.
    void Refresh();

    void BuCopyClick();
    void BuSaveClick();

    QListView* List = nullptr;
    QPushButton* BuCopy = nullptr;
    QPushButton* BuSave = nullptr;
    QPushButton* BuClose = nullptr;
    ProtocolModel* Model = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of its own in the language now installed.
    void retranslate();

    zk::Simulator& core_;
    QWidget* mainWindow_;
    QTimer* timer_ = nullptr;
    bool placed_ = false;
};
