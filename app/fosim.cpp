#include "app/fosim.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include "app/text_codec.h"

TFoSim::TFoSim(QWidget* parent) : QMainWindow(parent) {
    const QString sep = QLocale().decimalPoint();
    if (sep.size() == 1 && sep[0].unicode() < 0x80) core_.DecimalSeparator = sep[0].toLatin1();
    setWindowTitle(FromCp1252(core_.Caption));
    resize(728, 552);
    setMinimumSize(728, 552);
    setMaximumSize(920, 900);
    core_.StartUp();
}

void TFoSim::message(const std::string& text) {
    QMessageBox::information(this, QCoreApplication::applicationName(), FromCp1252(text));
}

bool TFoSim::ask(const std::string& text) {
    return QMessageBox::question(this, windowTitle(), FromCp1252(text)) == QMessageBox::Yes;
}

void TFoSim::processPendingMessages() { QCoreApplication::processEvents(); }

void TFoSim::captionChanged() { setWindowTitle(FromCp1252(core_.Caption)); }
