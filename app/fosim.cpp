/*
 * Builds the main window around the core it owns and answers the core's host calls. Messages and
 * questions become modal boxes, and the core's timer state is copied to a QTimer whose ticks go
 * back to the core.
 */
#include "app/fosim.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include "app/text_codec.h"
#include "machine/texts.h"

TFoSim::TFoSim(QWidget* parent) : QMainWindow(parent) {
    const QString sep = QLocale().decimalPoint();
    // The core takes a single char, so a separator that is longer or outside ASCII leaves its
    // value unchanged.
    if (sep.size() == 1 && sep[0].unicode() < 0x80) core_.DecimalSeparator = sep[0].toLatin1();
    resize(728, 552);
    setMinimumSize(728, 552);
    setMaximumSize(920, 900);
    // The core keeps the timer's state; this QTimer only delivers its ticks.
    connect(&timer_, &QTimer::timeout, this, [this] { core_.TimerTimer(); });
    core_.StartUp();
    captionChanged();
}

void TFoSim::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), FromCp1252(text),
                    QMessageBox::Ok, this);
    box.exec();
}

bool TFoSim::ask(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, FromCp1252(zk::text::WindowCaption), FromCp1252(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape answers No, although Enter takes the default Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TFoSim::processPendingMessages() { QCoreApplication::processEvents(); }

void TFoSim::timerChanged() {
    timer_.setInterval(core_.Timer.interval);
    if (core_.Timer.enabled && !timer_.isActive())
        timer_.start();
    else if (!core_.Timer.enabled)
        timer_.stop();
}

void TFoSim::captionChanged() { setWindowTitle(FromCp1252(core_.Caption)); }
