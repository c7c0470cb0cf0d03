#include "display/neumann_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "display/fonts.h"

QImage NeumannPicture() {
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
    p.drawRect(0, 0, 193, 231);
    p.drawText(QRect(0, 4, 194, 16), Qt::AlignCenter, "von Neumann-Rechner");
    // The processor: control unit and ALU.
    box(QRect(8, 24, 177, 92), "Prozessor", Qt::AlignHCenter | Qt::AlignTop);
    box(QRect(16, 44, 70, 62), "Steuer-\nwerk");
    box(QRect(106, 44, 70, 62), "Rechen-\nwerk");
    p.drawLine(86, 70, 106, 70);  // control lines into the ALU
    p.drawLine(86, 80, 106, 80);
    p.drawLine(100, 66, 106, 70);
    p.drawLine(100, 74, 106, 70);
    // The bus: two rails and the connections to the processor, memory and I/O.
    p.drawLine(12, 134, 181, 134);
    p.drawLine(12, 140, 181, 140);
    p.drawText(QRect(0, 141, 194, 14), Qt::AlignCenter, "Bus");
    for (int x : {48, 140}) {
        p.drawLine(x - 3, 116, x - 3, 134);
        p.drawLine(x + 3, 116, x + 3, 134);
    }
    for (int x : {56, 152}) {
        p.drawLine(x - 3, 140, x - 3, 160);
        p.drawLine(x + 3, 140, x + 3, 160);
    }
    // One memory holds program and data.
    box(QRect(10, 160, 100, 64), "");
    p.drawText(QRect(10, 161, 100, 14), Qt::AlignCenter, "Speicher");
    for (int i = 0; i < 4; ++i) p.drawRect(18, 176 + i * 11, 84, 11);
    p.setFont(DesignFont("Arial", 9, false));
    p.drawText(QRect(18, 176, 84, 11), Qt::AlignCenter, "Befehl");
    p.drawText(QRect(18, 187, 84, 11), Qt::AlignCenter, "Befehl");
    p.drawText(QRect(18, 198, 84, 11), Qt::AlignCenter, "Daten");
    p.drawText(QRect(18, 209, 84, 11), Qt::AlignCenter, "Daten");
    p.setFont(DesignFont("Arial", 11, true));
    box(QRect(124, 160, 58, 64), "Ein-/\nAus-\ngabe");
    p.end();
    return img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QStringList NeumannLines() {
    return {"John von Neumann (1903 - 1957)",
            "",
            "Mathematiker, Physiker, Informatiker",
            "",
            "Seine Idee war die programmge-",
            "   steuerte Rechenanlage",
            "      (das von Neumann-Prinzip): ",
            "   Im Speicher liegen nicht nur Daten,",
            "   dort liegt auch der Programmcode",
            "",
            "Von Neumann-Zyklus:",
            "   Wiederhole bis zum Ende",
            QString::fromUtf8("    - Hole n\u00e4chsten Code"),
            "      aus dem RAM in den Prozessor",
            QString::fromUtf8("    - F\u00fchre den Code aus")};
}

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

ClickableMemo::ClickableMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void ClickableMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}
