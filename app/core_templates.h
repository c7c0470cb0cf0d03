#pragma once
// The core's templates in the language installed, as the core's line makers
// take them (machine/protocol_lines.h).
#include "machine/protocol_lines.h"

zk::TemplateTranslator CoreTemplates();
