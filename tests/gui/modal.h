#pragma once
// Answering the modal dialogs and message boxes that a command opens: the
// answer runs once the next modal widget is shown. A test main that uses the
// application object of the program, with its error report.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest/QtTest>
#include <functional>

#include "app/application.h"

namespace guitest {

// Runs answer with the next modal widget shown. `previous` is the widget
// answered last: it counts again only after it has been hidden (the file
// dialogs are kept and shown again). Gives up after a few seconds so that a
// missing dialog fails the test instead of hanging it.
inline void WhenModal(std::function<void(QWidget*)> answer, QWidget* previous = nullptr, int triesLeft = 500) {
    QPointer<QWidget> prev(previous);
    QTimer::singleShot(10, qApp, [answer, prev, triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        const bool previousStillUp = prev && prev->isVisible();
        if (modal && modal->isVisible() && !(previousStillUp && modal == prev)) {
            answer(modal);
            return;
        }
        if (!previousStillUp) prev = nullptr;
        if (triesLeft > 0) WhenModal(answer, prev, triesLeft - 1);
    });
}

// The text of a message box, and its answer by the button of that role.
inline QString BoxText(QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    return box ? box->text() : QString();
}
inline void Press(QWidget* w, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box);
    box->button(button)->click();
}

}  // namespace guitest

#define ZELKOTRA_GUI_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {                \
        ZelkotraApplication app(argc, argv);         \
        TestClass test;                              \
        QTEST_SET_MAIN_SOURCE_PATH                   \
        return QTest::qExec(&test, argc, argv);      \
    }
