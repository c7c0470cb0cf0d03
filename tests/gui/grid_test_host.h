#pragma once
// A core with both grid views in a plain window and a line edit to move the
// focus to, as the main window holds them. Messages are recorded, not shown.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "display/cell_grid_view.h"
#include "shell/simulator.h"

struct GridTestHost : zk::Host {
    std::vector<std::string> messages;
    zk::Simulator core{*this};
    std::unique_ptr<QWidget> window;
    CellGridView* mps = nullptr;
    CellGridView* ram = nullptr;
    QLineEdit* elsewhere = nullptr;  // a control outside the grids

    GridTestHost() {
        core.StartUp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        // First in the focus chain, so that showing the window leaves the
        // grids unfocused (entering the store grid selects automatic control).
        elsewhere = new QLineEdit(window.get());
        mps = new CellGridView(core.store, StoreGridTexts, window.get());
        ram = new CellGridView(core.ram, RamGridTexts, window.get());
        layout->addWidget(mps);
        layout->addWidget(ram);
        layout->addWidget(elsewhere);
        window->resize(560, 700);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    CellGridView* view(zk::GridId grid) const {
        return grid == zk::GridId::Mps ? static_cast<CellGridView*>(mps) : ram;
    }

    void message(const zk::ShownText& text) override { messages.push_back(text.German()); }
    void cellChanged(zk::GridId grid, int col, int row) override {
        if (auto* v = view(grid)) v->cellChanged(col, row);
    }
    void gridChanged(zk::GridId grid) override {
        if (auto* v = view(grid)) v->gridChanged();
    }
    void currentCellChanged(zk::GridId grid) override {
        if (auto* v = view(grid)) v->currentCellChanged();
    }
    void editorChanged(zk::GridId grid) override {
        if (auto* v = view(grid)) v->editorChanged();
    }
};
