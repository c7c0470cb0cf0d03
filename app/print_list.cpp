/*
 * Draws a listing on a printer in two stages: the text is first laid out into lines with a page
 * and a height, then painted page by page. The layout is measured with the same printer and font
 * that paint it, so both work in the same device units.
 */
#include "app/print_list.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

#include "display/text_codec.h"

QFont PrinterFont(const QFont& gridFont) {
    QFont font = gridFont;
    font.setPointSize(zk::PrintFontPoints);
    return font;
}

zk::PrintMetrics PrinterMetrics(QPrinter& printer, const QFont& font) {
    const QFontMetrics fm(font, &printer);
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // Kept at 1 or more because the paint width is divided by it.
    const int advance = std::max(fm.horizontalAdvance(QLatin1Char('M')), 1);
    return {area.height(), fm.height() + 2, area.width() / advance};
}

void PrintList(const std::vector<std::string>& list, const std::string& title, QPrinter& printer,
               const QFont& font) {
    printer.setDocName(FromCp1252(title));
    const zk::PrintMetrics metrics = PrinterMetrics(printer, font);
    const auto lines = zk::LayOutPages(zk::PrintedText(list), metrics);
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Cannot start the print job");
    painter.setFont(font);
    const int ascent = QFontMetrics(font, &printer).ascent();
    int page = 0;
    for (const zk::PrintedLine& line : lines) {
        // A loop, not a single step: if the next line is two pages on, the page between comes out
        // blank.
        while (page < line.page) {
            if (!printer.newPage()) throw std::runtime_error("Cannot start a new page");
            ++page;
        }
        // drawText wants the baseline, so the ascent is added to the line's y.
        painter.drawText(0, line.y + ascent, FromCp1252(line.text));
    }
    if (!painter.end()) throw std::runtime_error("The print job failed");
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrnDialog"));
    return dialog.exec() == QDialog::Accepted;
}
