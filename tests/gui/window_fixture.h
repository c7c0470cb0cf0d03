#pragma once
// Helpers of the window tests: find a control by its design name, click it
// as a user does, and put a small program into the store.
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest/QtTest>
#include <initializer_list>

#include "app/main_window.h"
#include "display/gate_button.h"
#include "display/radio_group.h"
#include "display/register_field.h"

template <class W>
W* Control(TFoSim& w, const char* name) {
    W* c = w.findChild<W*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

inline GateButton* TorButton(TFoSim& w, int gate) {
    return Control<GateButton>(w, qPrintable(QString("Tor_%1").arg(QChar("0123456789ABCDEF"[gate]))));
}

inline void ClickGate(TFoSim& w, int gate) { QTest::mouseClick(TorButton(w, gate), Qt::LeftButton); }

inline void ClickItem(TFoSim& w, const char* group, int item) {
    QRadioButton* b = Control<RadioGroup>(w, group)->item(item);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The slider moved by the keyboard, one step at a time, as a user does.
inline void MoveSpeed(TFoSim& w, int position) {
    QSlider* s = Control<QSlider>(w, "TrZeit");
    s->setFocus();
    while (s->value() > position) QTest::keyClick(s, Qt::Key_Left);
    while (s->value() < position) QTest::keyClick(s, Qt::Key_Right);
}

inline QString FieldText(TFoSim& w, const char* name) { return Control<RegisterField>(w, name)->text(); }

// A store row: its gates and follow-up address.
inline void SetRow(TFoSim& w, int row, std::initializer_list<int> gates, const char* fa) {
    for (int g : gates) w.core().machine.SetMpsGate(g, row, true);
    w.core().machine.SetMpsFa(row, fa);
}

// Row 00 adds 1 to AX and follows itself, forever; automatic gate control,
// runs to a halt, at the speed given: a click on Takt runs until Stop.
inline void PrepareEndlessRun(TFoSim& w, int speed) {
    SetRow(w, 0x00, {1, 7, 0}, "00");
    ClickItem(w, "RaTor", 0);
    ClickItem(w, "RaTakt", 3);
    MoveSpeed(w, speed);
}
