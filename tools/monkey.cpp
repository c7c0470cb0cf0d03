// A stress run of the real window: random clicks, double-clicks, right
// clicks and key presses (access keys, function keys, digits, the space bar)
// as an impatient student would make them, also while a run is going and
// while a message box or menu is open. It reports a window that stops
// answering, an error that reached the application's error report, and of
// course a crash.
//
//   zelkotra-monkey [--x11] SEED EVENTS [FILE.mpd [FILE.ras]]
//
// Without --x11 every event is posted to its control (any platform, also
// offscreen). With --x11 the pointer and the keys go through the X server
// named by DISPLAY (xdotool), focus routing, grabs and modality included;
// scripts/x-monkey.sh runs it on its own Xvfb. Real input that the window
// stops receiving is a finding too.
//
// MONKEY_TRACE=1 prints the control settings every 500 events;
// MONKEY_ABORT_ON=TEXT aborts at the first Qt message containing TEXT.
//
// File and print dialogs are always cancelled. Exit code 0 when nothing was
// found, 1 otherwise.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/application.h"
#include "app/main_window.h"
#include "tools/monkey_posted_input.h"
#include "tools/monkey_x_input.h"

namespace {

// The keys a student reaches for, with and without Alt and Control.
constexpr Qt::Key Keys[] = {
    Qt::Key_Space,  Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Backtab,  Qt::Key_Up,
    Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Home,
    Qt::Key_End,    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2,    Qt::Key_F3,       Qt::Key_F4,
    Qt::Key_F5,     Qt::Key_F6,     Qt::Key_F9,     Qt::Key_F10,      Qt::Key_F11,      Qt::Key_F12,
    Qt::Key_0,      Qt::Key_1,      Qt::Key_2,      Qt::Key_3,        Qt::Key_4,        Qt::Key_5,
    Qt::Key_6,      Qt::Key_7,      Qt::Key_8,      Qt::Key_9,        Qt::Key_Insert,   Qt::Key_A,
    Qt::Key_B,      Qt::Key_C,      Qt::Key_D,      Qt::Key_E,        Qt::Key_F,        Qt::Key_G,
    Qt::Key_I,      Qt::Key_M,      Qt::Key_O,      Qt::Key_P,        Qt::Key_R,        Qt::Key_S,
    Qt::Key_T,      Qt::Key_X,      Qt::Key_Z,      Qt::Key_Plus,     Qt::Key_Minus,    Qt::Key_Colon,
};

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

// Real input that the window has not received after this many actions: it
// takes no input any more, though its loop still runs.
constexpr long NoInputActions = 200;

class Monkey : public QObject {
public:
    Monkey(unsigned seed, long events, zk::StartCommandLine commandLine, MonkeyInput& input)
        : random_(seed), left_(events), commandLine_(std::move(commandLine)), input_(input) {
        openWindow();
        QObject::connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(1);  // paced, so that timed runs get ticks between the events
    }

    std::atomic<long> steps{0};  // of the monkey's timer: the window's loop runs
    int findings = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsInput(event->type())) {
            if (event->spontaneous()) {
                actionsSinceInput_ = 0;
            } else if (watched->isWidgetType()) {
                // A modal dialog blocks the input to the other windows, as the
                // window system's input is blocked; posted input is not, so it
                // is dropped here.
                const QWidget* modal = QApplication::activeModalWidget();
                const QWidget* popup = QApplication::activePopupWidget();
                const QWidget* target = static_cast<QWidget*>(watched)->window();
                if ((modal && target != modal && !popup) || (popup && target != popup)) return true;
            }
        }
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("ErrorReport")) {
            auto* box = qobject_cast<QMessageBox*>(watched);
            std::fprintf(stderr, "finding: the error report showed \"%s\" after %ld events\n",
                         box ? qPrintable(box->text()) : "?", actions_);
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
        if (!input_.real()) QApplication::setActiveWindow(window_);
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
        if (!input_.ready()) return;
        if (left_-- <= 0) {
            finish();
            return;
        }
        ++actions_;
        if (input_.real() && ++actionsSinceInput_ > NoInputActions) {
            std::fprintf(stderr, "finding: the window received none of the last %ld actions' input after %ld events\n",
                         NoInputActions, actions_);
            ++findings;
            finish();
            return;
        }
        if (!window_) {
            openWindow();  // "&Ende" closed it: a student starts the program again
            return;
        }
        lastClocks_ = window_->core().machine.AluClocks;
        if (std::getenv("MONKEY_TRACE") && actions_ % 500 == 0) {
            const auto& c = window_->core();
            std::fprintf(stderr, "event %ld: RaTor %d RaTakt %d TrZeit %d clocks %lu focus %s\n", actions_,
                         c.run.RaTor.itemIndex, c.run.RaTakt.itemIndex, c.run.TrZeit.position,
                         (unsigned long)c.machine.AluClocks,
                         QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "-");
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            answerPopup(popup);
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++modals_;
            answerModal(modal);
            return;
        }
        input_.prepare(window_);
        const int what = pick(100);
        if (what < 45)
            clickSomewhere();
        else if (what < 88)
            pressKey();
        else if (what < 93)
            moveSpeedSlider();
        else
            openMenu();
    }

    // An open menu: move in it, choose an item by key or click, or close it.
    // "&Ende" only now and then, so that the runs have time to go on.
    void answerPopup(QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        const bool notEnde = pick(20) != 0;
        const auto isEnde = [](const QAction* a) { return a && a->objectName() == QLatin1String("MeEnde"); };
        if (menu && pick(3) == 0) {
            QList<QAction*> items;
            for (QAction* a : menu->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !(isEnde(a) && notEnde)) items << a;
            if (!items.isEmpty()) {
                input_.click(menu, menu->actionGeometry(items[pick(int(items.size()))]).center(), Qt::LeftButton,
                             false);
                return;
            }
        }
        static constexpr Qt::Key menuKeys[] = {Qt::Key_Down, Qt::Key_Up,   Qt::Key_Return,
                                               Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right};
        Qt::Key key = menuKeys[pick(6)];
        if (key == Qt::Key_Return && menu && isEnde(menu->activeAction()) && notEnde) key = Qt::Key_Escape;
        input_.key(popup, key, Qt::NoModifier);
    }

    // File and print dialogs are cancelled by Escape, and if that does not
    // close them, by the program; message boxes, the help and the info box
    // get any key or a click on one of their buttons.
    void answerModal(QWidget* modal) {
        if (modal != lastModal_) {
            lastModal_ = modal;
            modalVisits_ = 0;
        }
        ++modalVisits_;
        if (qobject_cast<QFileDialog*>(modal) || qobject_cast<QPrintDialog*>(modal)) {
            if (modalVisits_ <= 2)
                input_.key(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape, Qt::NoModifier);
            else
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        if (pick(3) == 0) {
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisible()) buttons << b;
            if (!buttons.isEmpty()) {
                QAbstractButton* b = buttons[pick(int(buttons.size()))];
                input_.click(b, b->rect().center(), Qt::LeftButton, false);
                return;
            }
        }
        static constexpr Qt::Key modalKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                                Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_J, Qt::Key_N};
        input_.key(modal->focusWidget() ? modal->focusWidget() : modal, modalKeys[pick(8)], Qt::NoModifier);
    }

    void clickSomewhere() {
        // Half of the clicks go to buttons: the radio items, the gates, and
        // the clock and Stop, a third each; the rest anywhere.
        const bool buttonsOnly = pick(2) == 0;
        const int kind = pick(3);
        const auto wanted = [&](QWidget* w) {
            if (!buttonsOnly) return true;
            if (!qobject_cast<QAbstractButton*>(w)) return false;
            const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
            const bool gate = w->objectName().startsWith(QLatin1String("Tor_"));
            return kind == 0 ? radio : kind == 1 ? gate : !radio && !gate;
        };
        QList<QWidget*> widgets;
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (w->isVisible() && w->width() > 0 && w->height() > 0 && !w->isWindow() && wanted(w)) widgets << w;
        if (widgets.isEmpty()) return;
        QWidget* w = widgets[pick(int(widgets.size()))];
        const QPoint at = buttonsOnly ? w->rect().center() : QPoint(pick(w->width()), pick(w->height()));
        const Qt::MouseButton button = pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
        input_.click(w, at, button, pick(5) == 0);
    }

    // The speed slider, down to the untimed runs and up to the slowest.
    void moveSpeedSlider() {
        static constexpr Qt::Key sliderKeys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
                                                 Qt::Key_Left, Qt::Key_Right};
        if (auto* slider = window_->findChild<QWidget*>(QStringLiteral("TrZeit")))
            input_.keyTo(slider, sliderKeys[pick(6)]);
    }

    void pressKey() {
        // The space bar (the clock) most of all, as in class.
        const Qt::Key key = pick(4) == 0 ? Qt::Key_Space : Keys[pick(int(std::size(Keys)))];
        const int m = pick(10);
        const Qt::KeyboardModifiers mods = m == 0 ? Qt::AltModifier : m <= 2 ? Qt::ControlModifier : Qt::NoModifier;
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window_) target = window_;
        input_.key(target, key, mods);
    }

    // A click on an entry of the menu bar: a menu opens, or "&ClearRegister"
    // acts at once.
    void openMenu() {
        QMenuBar* bar = window_->menuBar();
        QList<QAction*> entries;
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled()) entries << a;
        if (entries.isEmpty()) return;
        input_.click(bar, bar->actionGeometry(entries[pick(int(entries.size()))]).center(), Qt::LeftButton, false);
    }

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
        std::printf("%ld events (%s input), %d windows opened, %ld ALU clocks, %d events in a modal, %d findings\n",
                    actions_, input_.real() ? "X server" : "posted", windows_, static_cast<long>(clocks_), modals_,
                    findings);
        if (const QString t = input_.troubles(); !t.isEmpty()) std::printf("%s\n", qPrintable(t));
        std::fflush(stdout);
        QCoreApplication::exit(findings ? 1 : 0);
    }

    std::mt19937 random_;
    long left_;
    long actions_ = 0;
    long actionsSinceInput_ = 0;
    zk::StartCommandLine commandLine_;
    MonkeyInput& input_;
    QPointer<TFoSim> window_;
    QPointer<QWidget> lastModal_;
    int modalVisits_ = 0;
    int windows_ = 0;
    int modals_ = 0;
    std::uint64_t clocks_ = 0;      // of the windows closed so far
    std::uint64_t lastClocks_ = 0;  // of the window open, at the last step
    QTimer tick_;
};

}  // namespace

// The offscreen platform's notes on what it cannot do (raise a window, grab
// the keyboard, propagate size hints) are dropped: they say nothing about the
// program. MONKEY_ABORT_ON=TEXT aborts at the first Qt message containing
// TEXT, so that a debugger shows where it came from.
void MonkeyMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support "))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (const char* text = std::getenv("MONKEY_ABORT_ON"); text && message.contains(QString::fromUtf8(text)))
        std::abort();
}

int main(int argc, char* argv[]) {
    qInstallMessageHandler(MonkeyMessages);
    const bool x11 = argc > 1 && std::strcmp(argv[1], "--x11") == 0;
    const int first = x11 ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: zelkotra-monkey [--x11] SEED EVENTS [FILE.mpd [FILE.ras]]\n");
        return 2;
    }
    if (x11) {
        if (!std::getenv("DISPLAY")) {
            std::fprintf(stderr, "zelkotra-monkey: --x11 needs an X server (DISPLAY); see scripts/x-monkey.sh\n");
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int qtArgc = 1;
    ZelkotraApplication app(qtArgc, argv);
    app.setQuitOnLastWindowClosed(false);  // "&Ende" is followed by a new start
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[first], nullptr, 10));
    const long events = std::strtol(argv[first + 1], nullptr, 10);
    zk::StartCommandLine commandLine;
    for (int i = first + 2; i < argc; ++i) commandLine.args.emplace_back(argv[i]);
    std::unique_ptr<MonkeyInput> input;
    if (x11)
        input = std::make_unique<XInput>();
    else
        input = std::make_unique<PostedInput>();
    Monkey monkey(seed, events, commandLine, *input);

    // A window that stops taking events is a finding too: the watchdog ends
    // the process when the monkey's timer has not run for ten seconds.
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
                std::fprintf(stderr, "finding: the window took no event for 10 s\n");
                std::_Exit(1);
            }
        }
    });
    const int rc = app.exec();
    done = true;
    watchdog.join();
    return rc;
}
