#include "app/application.h"

#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include "display/ui_text.h"
#include "machine/texts.h"

void ReportError(const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, CoreText(zk::text::WindowCaption), text, QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

void ReportError(const std::exception& error, QWidget* parent) { ReportError(CoreText(zk::ShownText::Plain(error.what())), parent); }

void RunReportingErrors(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ReportError(e, parent);
    }
}

ZelkotraApplication::ZelkotraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Zelkotra"));
    setDesktopFileName(QStringLiteral(ZELKOTRA_APP_ID));
    // The menu entry's icon, built in: window managers show it without the
    // installed icon theme, also when started from the build folder.
    setWindowIcon(QIcon(QStringLiteral(":/icons/zelkotra.svg")));
}

bool ZelkotraApplication::notify(QObject* receiver, QEvent* event) {
    // Exceptions must not travel through Qt's event loop: the handler that
    // threw ends here and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportError(e);
        return true;
    }
}
