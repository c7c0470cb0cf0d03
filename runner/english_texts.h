#pragma once
// The core's texts in English for the runner, from the same translation
// file the window uses (resources/translations/zelkotra_en.ts, made into a
// table by the build).
#include <string>

namespace zk::runner {

// The English of a core text or template (Windows-1252 in and out); the
// text itself when the file has no translation of it.
std::string EnglishText(const char* cp1252);

}  // namespace zk::runner
