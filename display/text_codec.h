#pragma once
// Windows-1252 bytes of the core to and from Qt strings.
#include <QString>
#include <string>

QString FromCp1252(const std::string& bytes);
