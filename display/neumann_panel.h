#pragma once
// The top right of the window: a black-and-white line drawing of a
// stored-program machine, and in its place on a click a short text about the
// von Neumann principle. A click on either shows the other.
#include <QLabel>
#include <QPlainTextEdit>

// The words of the picture, in the language shown.
struct NeumannLabels {
    QString title, processor, controlUnit, arithmeticUnit, bus, memory, instruction, data, inputOutput;
};
NeumannLabels NeumannPictureLabels();

// The 194 x 232 picture, drawn here: processor with control unit and ALU,
// the bus, and one memory for program and data.
QImage NeumannPicture();

// The fifteen lines of the explanation, in the language shown.
QString NeumannText();

class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    explicit ClickablePicture(QWidget* parent);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class ClickableMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ClickableMemo(QWidget* parent);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
