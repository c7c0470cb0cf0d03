/*
 * Draws the machine diagram with QPainter calls, supplies the text shown in its place, and gives a
 * label and a text box a click signal. All wording passes through WindowText at each call, so
 * after a change of language the picture has to be drawn and the text fetched again. The two
 * widgets only report a left press; swapping one for the other is left to whoever connects to
 * clicked().
 */
#include "display/neumann_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "display/fonts.h"
#include "display/ui_text.h"

// The values fill NeumannLabels by position, so their order must stay that of its fields.
NeumannLabels NeumannPictureLabels() {
    return {WindowText("von Neumann-Rechner"), WindowText("Prozessor"),  WindowText("Steuer-\nwerk"),
            WindowText("Rechen-\nwerk"),       WindowText("Bus"),        WindowText("Speicher"),
            WindowText("Befehl"),              WindowText("Daten"),      WindowText("Ein-/\nAus-\ngabe")};
}

QImage NeumannPicture() {
    const NeumannLabels labels = NeumannPictureLabels();
    QImage img(194, 232, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(DesignFont("Arial", 11, true));
    const auto box = [&](QRect r, const QString& text, int flags = Qt::AlignCenter) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.drawText(r.adjusted(2, 2, -2, -2), flags, text);
    };
    // An outline drawn with a 1-pixel pen reaches one pixel past the given width and height, so
    // 193 x 231 just fills the 194 x 232 image.
    p.drawRect(0, 0, 193, 231);
    p.drawText(QRect(0, 2, 194, 16), Qt::AlignCenter, labels.title);
    // The processor: control unit and ALU, the control lines between them.
    box(QRect(8, 20, 177, 78), labels.processor, Qt::AlignHCenter | Qt::AlignTop);
    box(QRect(16, 36, 70, 54), labels.controlUnit);
    box(QRect(106, 36, 70, 54), labels.arithmeticUnit);
    p.drawLine(86, 58, 106, 58);
    p.drawLine(100, 54, 106, 58);
    p.drawLine(100, 62, 106, 58);
    p.drawLine(86, 70, 106, 70);
    // The bus: two rails, joined to the processor above and to the memory and
    // the input and output below.
    p.drawLine(12, 106, 181, 106);
    p.drawLine(12, 112, 181, 112);
    for (int x : {48, 140}) {
        p.drawLine(x - 3, 98, x - 3, 106);
        p.drawLine(x + 3, 98, x + 3, 106);
    }
    for (int x : {56, 152}) {
        p.drawLine(x - 3, 112, x - 3, 126);
        p.drawLine(x + 3, 112, x + 3, 126);
    }
    p.setFont(DesignFont("Arial", 9, false));
    p.drawText(QRect(70, 112, 56, 13), Qt::AlignCenter, labels.bus);
    // One memory holds program and data alike.
    p.setFont(DesignFont("Arial", 11, true));
    box(QRect(10, 126, 100, 98), "");
    p.drawText(QRect(10, 127, 100, 14), Qt::AlignCenter, labels.memory);
    p.setFont(DesignFont("Arial", 9, false));
    // Cells are spaced by their own height, so neighbours share a border; the last starts at 143 +
    // 5 * 12 = 203 and ends at 215, inside the memory box, which ends at 224.
    for (int i = 0; i < 6; ++i) {
        const QRect cell(18, 143 + i * 12, 84, 12);
        p.drawRect(cell);
        p.drawText(cell, Qt::AlignCenter, i < 3 ? labels.instruction : labels.data);
    }
    p.setFont(DesignFont("Arial", 11, true));
    box(QRect(124, 126, 58, 60), labels.inputOutput);
    p.end();
    // Thresholding turns the grey edge pixels of smoothed text plain black or white instead of
    // scattering dots.
    return img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// The whole text is one translation key: changing any character here, even a space, loses its
// translation and shows the German.
QString NeumannText() {
    return WindowText(
        "John von Neumann (1903 - 1957)\n"
        "\n"
        "Mathematiker, Physiker, Informatiker\n"
        "\n"
        "Seine Idee war die programmge-\n"
        "   steuerte Rechenanlage\n"
        "      (das von Neumann-Prinzip): \n"
        "   Im Speicher liegen nicht nur Daten,\n"
        "   dort liegt auch der Programmcode\n"
        "\n"
        "Von Neumann-Zyklus:\n"
        "   Wiederhole bis zum Ende\n"
        "    - Hole n\u00e4chsten Code\n"
        "      aus dem RAM in den Prozessor\n"
        "    - F\u00fchre den Code aus");
}

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

ClickableMemo::ClickableMemo(QWidget* parent) : QPlainTextEdit(parent) {}

// The base handler is not called, so a press neither moves the caret nor starts a selection.
void ClickableMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}
