#pragma once
// Printing into a PDF file in the tests, and counting the pages printed.
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>

namespace guitest {

inline void PrintToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// Page objects of the file, -1 when there is none.
inline int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace guitest
