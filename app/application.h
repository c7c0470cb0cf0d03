#pragma once
// The application object with its application-wide error report: an error
// that ends a command (a file that cannot be read or written, a failed print
// job) is shown in a message box, and the program goes on.
#include <QApplication>
#include <exception>
#include <functional>

class QWidget;

// The message box of the error report: the error's text under the
// application's title.
void ReportError(const std::exception& error, QWidget* parent = nullptr);
void ReportError(const QString& text, QWidget* parent);

// Runs a command; an error that ends it is reported, not passed on.
void RunReportingErrors(QWidget* parent, const std::function<void()>& command);

class ZelkotraApplication : public QApplication {
public:
    ZelkotraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
