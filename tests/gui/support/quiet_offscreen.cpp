// The offscreen platform warns "This plugin does not support
// propagateSizeHints()" whenever the size limits of a window change, and
// likewise for raising a window or grabbing the keyboard: hundreds of lines
// in the test log that say nothing about the program. This drops those
// messages of the platform and passes every other one on.
//
// The test library puts in its own message handler when the tests begin,
// after the application is made; so the filter goes in front of it then, at
// the first event the application sees after the handler has changed.
#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace {

QtMessageHandler next = nullptr;

void DropPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support "))) return;
    if (next) next(type, context, message);
}

QtMessageHandler CurrentHandler() {
    const QtMessageHandler current = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(current);
    return current;
}

class HandlerWatch : public QObject {
public:
    HandlerWatch() : initial_(CurrentHandler()) {}
    bool eventFilter(QObject*, QEvent*) override {
        const QtMessageHandler current = CurrentHandler();
        if (current != initial_ && current != DropPlatformWarnings) {
            next = current;
            qInstallMessageHandler(DropPlatformWarnings);
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QtMessageHandler initial_;
};

void WatchHandler() { qApp->installEventFilter(new HandlerWatch); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchHandler)
