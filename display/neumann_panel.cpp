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
    p.drawText(QRect(0, 2, 194, 16), Qt::AlignCenter, "von Neumann-Rechner");
    // The processor: control unit and ALU, the control lines between them.
    box(QRect(8, 20, 177, 78), "Prozessor", Qt::AlignHCenter | Qt::AlignTop);
    box(QRect(16, 36, 70, 54), "Steuer-\nwerk");
    box(QRect(106, 36, 70, 54), "Rechen-\nwerk");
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
    p.drawText(QRect(70, 112, 56, 13), Qt::AlignCenter, "Bus");
    // One memory holds program and data alike.
    p.setFont(DesignFont("Arial", 11, true));
    box(QRect(10, 126, 100, 98), "");
    p.drawText(QRect(10, 127, 100, 14), Qt::AlignCenter, "Speicher");
    p.setFont(DesignFont("Arial", 9, false));
    const char* cells[] = {"Befehl", "Befehl", "Befehl", "Daten", "Daten", "Daten"};
    for (int i = 0; i < 6; ++i) {
        const QRect cell(18, 143 + i * 12, 84, 12);
        p.drawRect(cell);
        p.drawText(cell, Qt::AlignCenter, cells[i]);
    }
    p.setFont(DesignFont("Arial", 11, true));
    box(QRect(124, 126, 58, 60), "Ein-/\nAus-\ngabe");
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
