#pragma once
// A black filled rectangle, square or rounded (the bars of the ALU sign).
#include <QWidget>

class Shape : public QWidget {
public:
    Shape(bool rounded, QWidget* parent) : QWidget(parent), rounded_(rounded) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool rounded_;
};
