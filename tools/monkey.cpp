// A stress run of the real window: random clicks, double-clicks, right
// clicks and key presses (access keys, function keys, digits, the space bar)
// as an impatient student would make them, also while a run is going and
// while a message box or menu is open. It reports a window that stops
// answering, an error that reached the application's error report, and of
// course a crash.
//
//   zelkotra-monkey SEED EVENTS [FILE.mpd [FILE.ras]]
//
// MONKEY_TRACE=1 prints the control settings every 500 events;
// MONKEY_ABORT_ON=TEXT aborts at the first Qt message containing TEXT.
//
// Every event is posted, never sent: a click that starts a run without timer
// then runs inside the window's own loop, and the next events arrive there,
// as a user's would. File and print dialogs are only ever cancelled, so the
// run writes no file. Exit code 0 when nothing was found, 1 otherwise.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <thread>

#include "app/application.h"
#include "app/fosim.h"

namespace {

// The keys a student reaches for, with and without Alt and Control.
constexpr Qt::Key Keys[] = {
    Qt::Key_Space,  Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Backtab,  Qt::Key_Up,
    Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Home,
    Qt::Key_End,    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2,    Qt::Key_F3,       Qt::Key_F4,
    Qt::Key_F5,     Qt::Key_F6,     Qt::Key_F9,     Qt::Key_F10,      Qt::Key_F11,      Qt::Key_F12,
    Qt::Key_0,      Qt::Key_1,      Qt::Key_2,      Qt::Key_5,        Qt::Key_9,        Qt::Key_A,
    Qt::Key_B,      Qt::Key_C,      Qt::Key_D,      Qt::Key_E,        Qt::Key_F,        Qt::Key_G,
    Qt::Key_I,      Qt::Key_M,      Qt::Key_O,      Qt::Key_P,        Qt::Key_R,        Qt::Key_S,
    Qt::Key_T,      Qt::Key_X,      Qt::Key_Z,      Qt::Key_Plus,     Qt::Key_Minus,    Qt::Key_Colon,
};

QString KeyText(Qt::Key key, Qt::KeyboardModifiers mods) {
    if (mods & (Qt::AltModifier | Qt::ControlModifier)) return {};
    if (key == Qt::Key_Space) return QStringLiteral(" ");
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar('0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar('a' + (key - Qt::Key_A)));
    if (key == Qt::Key_Plus) return QStringLiteral("+");
    if (key == Qt::Key_Minus) return QStringLiteral("-");
    if (key == Qt::Key_Colon) return QStringLiteral(":");
    return {};
}

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

class Monkey : public QObject {
public:
    Monkey(unsigned seed, long events, zk::StartCommandLine commandLine)
        : random_(seed), left_(events), commandLine_(std::move(commandLine)) {
        openWindow();
        QObject::connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(1);  // paced, so that timed runs get ticks between the events
    }

    std::atomic<long> steps{0};
    int findings = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A modal dialog blocks the input to the other windows, as the window
        // system's input would be blocked; posted input is not, so it is
        // dropped here.
        if (IsInput(event->type()) && watched->isWidgetType()) {
            const QWidget* modal = QApplication::activeModalWidget();
            const QWidget* popup = QApplication::activePopupWidget();
            const QWidget* target = static_cast<QWidget*>(watched)->window();
            if ((modal && target != modal && !popup) || (popup && target != popup)) return true;
        }
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("ErrorReport")) {
            auto* box = qobject_cast<QMessageBox*>(watched);
            std::fprintf(stderr, "finding: the error report showed \"%s\" after %ld steps\n",
                         box ? qPrintable(box->text()) : "?", steps.load());
            ++findings;
        }
        return false;
    }

private:
    void openWindow() {
        clocks_ += lastClocks_;
        lastClocks_ = 0;
        window_ = new TFoSim(commandLine_);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->show();
        QApplication::setActiveWindow(window_);
        // Installed (again) after the window's key hook, so that it sees
        // every event first. The error report's box is a finding: nothing
        // the monkey does may end a command with an error (it writes and
        // reads no file).
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
        ++windows_;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void step() {
        ++steps;
        if (left_-- <= 0) {
            finish();
            return;
        }
        if (!window_) {
            openWindow();  // "&Ende" closed it: a student starts the program again
            return;
        }
        lastClocks_ = window_->core().machine.AluClocks;
        if (std::getenv("MONKEY_TRACE") && steps % 500 == 0) {
            const auto& c = window_->core();
            std::fprintf(stderr, "step %ld: RaTor %d RaTakt %d TrZeit %d clocks %lu focus %s\n", steps.load(),
                         c.run.RaTor.itemIndex, c.run.RaTakt.itemIndex, c.run.TrZeit.position,
                         (unsigned long)c.machine.AluClocks,
                         QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "-");
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // An open menu: move in it, choose, or close it.
            static constexpr Qt::Key menuKeys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape,
                                                   Qt::Key_Left, Qt::Key_Right};
            postKey(popup, menuKeys[pick(6)], Qt::NoModifier);
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++modals_;
            answerModal(modal);
            return;
        }
        // The offscreen platform activates no window by itself: without an
        // active window no control would have the keyboard focus.
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(window_);
        const int what = pick(100);
        if (what < 45)
            clickSomewhere();
        else if (what < 88)
            pressKey();
        else if (what < 93)
            moveSpeedSlider();
        else
            triggerMenuItem();
    }

    // File and print dialogs are cancelled; message boxes, the help and the
    // info box get any key or a click on one of their buttons.
    void answerModal(QWidget* modal) {
        if (qobject_cast<QFileDialog*>(modal) || qobject_cast<QPrintDialog*>(modal)) {
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        if (pick(3) == 0) {
            const auto buttons = modal->findChildren<QAbstractButton*>();
            if (!buttons.isEmpty()) {
                QAbstractButton* b = buttons[pick(int(buttons.size()))];
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
        }
        static constexpr Qt::Key modalKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                                Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_J, Qt::Key_N};
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        postKey(target, modalKeys[pick(8)], Qt::NoModifier);
    }

    void clickSomewhere() {
        // Half of the clicks go to buttons (gates, clock, stop, the radio
        // items), the rest anywhere.
        const bool buttonsOnly = pick(2) == 0;
        QList<QWidget*> widgets;
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (w->isVisible() && w->width() > 0 && w->height() > 0 && !w->isWindow() &&
                (!buttonsOnly || qobject_cast<QAbstractButton*>(w)))
                widgets << w;
        if (widgets.isEmpty()) return;
        QWidget* w = widgets[pick(int(widgets.size()))];
        const QPointF at = buttonsOnly ? QPointF(w->rect().center()) : QPointF(pick(w->width()), pick(w->height()));
        const Qt::MouseButton button = pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
        post(w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier));
        post(w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                                Qt::NoModifier));
        if (pick(5) == 0) {
            post(w, new QMouseEvent(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), button, button,
                                    Qt::NoModifier));
            post(w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                                    Qt::NoModifier));
        }
    }

    // The speed slider, down to the untimed runs and up to the slowest.
    void moveSpeedSlider() {
        static constexpr Qt::Key sliderKeys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
                                                 Qt::Key_Left, Qt::Key_Right};
        if (auto* slider = window_->findChild<QWidget*>(QStringLiteral("TrZeit")))
            postKey(slider, sliderKeys[pick(6)], Qt::NoModifier);
    }

    void pressKey() {
        // The space bar (the clock) most of all, as in class.
        const Qt::Key key = pick(4) == 0 ? Qt::Key_Space : Keys[pick(int(std::size(Keys)))];
        const int m = pick(10);
        const Qt::KeyboardModifiers mods = m == 0 ? Qt::AltModifier : m == 1 ? Qt::ControlModifier : Qt::NoModifier;
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window_) target = window_;
        postKey(target, key, mods);
    }

    // A menu item chosen with the mouse: everything but closing the program
    // now and then, so that the runs have time to go on.
    void triggerMenuItem() {
        QList<QAction*> actions;
        for (QAction* a : window_->menuBar()->findChildren<QAction*>())
            if (!a->menu() && !a->isSeparator() && a->isEnabled()) actions << a;
        if (actions.isEmpty()) return;
        QAction* a = actions[pick(int(actions.size()))];
        if (a->objectName() == QLatin1String("MeEnde") && pick(20) != 0) return;
        QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
    }

    void postKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods) {
        const QString text = KeyText(key, mods);
        post(target, new QKeyEvent(QEvent::KeyPress, key, mods, text));
        post(target, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
    }

    static void post(QWidget* target, QEvent* event) { QCoreApplication::postEvent(target, event); }

    // Everything open is cancelled, the window closed (which also ends a
    // run), and the program quits once all nested loops have returned.
    void finish() {
        tick_.stop();
        for (int i = 0; i < 50; ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            QWidget* modal = QApplication::activeModalWidget();
            if (popup)
                popup->close();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else if (modal)
                modal->close();
            else
                break;
        }
        clocks_ += lastClocks_;
        if (window_) window_->close();
        std::printf("%ld steps, %d windows opened, %ld ALU clocks, %d steps in a modal, %d findings\n",
                    steps.load(), windows_, static_cast<long>(clocks_), modals_, findings);
        QCoreApplication::exit(findings ? 1 : 0);
    }

    std::mt19937 random_;
    long left_;
    zk::StartCommandLine commandLine_;
    QPointer<TFoSim> window_;
    int windows_ = 0;
    int modals_ = 0;
    std::uint64_t clocks_ = 0;      // of the windows closed so far
    std::uint64_t lastClocks_ = 0;  // of the window open, at the last step
    QTimer tick_;
};

}  // namespace

// MONKEY_ABORT_ON=TEXT aborts at the first Qt message containing TEXT, so
// that a debugger shows where it came from.
void AbortOnMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (const char* text = std::getenv("MONKEY_ABORT_ON"); text && message.contains(QString::fromUtf8(text)))
        std::abort();
}

int main(int argc, char* argv[]) {
    if (std::getenv("MONKEY_ABORT_ON")) qInstallMessageHandler(AbortOnMessage);
    ZelkotraApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // "&Ende" is followed by a new start
    if (argc < 3) {
        std::fprintf(stderr, "usage: zelkotra-monkey SEED EVENTS [FILE.mpd [FILE.ras]]\n");
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const long events = std::strtol(argv[2], nullptr, 10);
    zk::StartCommandLine commandLine;
    for (int i = 3; i < argc; ++i) commandLine.args.emplace_back(argv[i]);
    Monkey monkey(seed, events, commandLine);

    // A window that stops taking events is a finding too: the watchdog ends
    // the process when no step was made for ten seconds.
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = monkey.steps.load();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(10)) {
                std::fprintf(stderr, "finding: the window took no event for 10 s after %ld steps\n", now);
                std::_Exit(1);
            }
        }
    });
    const int rc = app.exec();
    done = true;
    watchdog.join();
    return rc;
}
