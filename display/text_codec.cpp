/*
 * Turns the core's Windows-1252 bytes into a QString by way of UTF-8.
 */
#include "display/text_codec.h"

#include "machine/cp1252.h"

QString FromCp1252(const std::string& bytes) {
    return QString::fromStdString(zk::Cp1252ToUtf8(bytes));
}
