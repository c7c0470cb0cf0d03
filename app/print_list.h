#pragma once
// Printing a listing as plain text in the store grid's font at 11 points,
// page by page as files/print_layout.h lays it out.
#include <QFont>
#include <string>
#include <vector>

#include "files/print_layout.h"

class QPrinter;
class QWidget;

// The printer font made from the store grid's font.
QFont PrinterFont(const QFont& gridFont);

// The layout numbers of this printer and font, in device units.
zk::PrintMetrics PrinterMetrics(QPrinter& printer, const QFont& font);

// Prints the lines (Windows-1252) under the job name title on a printer the
// user has chosen. Throws when the print job cannot be started.
void PrintList(const std::vector<std::string>& list, const std::string& title, QPrinter& printer,
               const QFont& font);

// PrnDialog: Qt's print dialog, which also offers printing to a PDF file.
// True when the user confirms.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);
