#include "runner/protocol_log.h"

#include "machine/cp1252.h"
#include "machine/protocol_lines.h"
#include "runner/english_texts.h"

namespace zk::runner {

void ProtocolLog::Print(Simulator& core, bool final) {
    const Protocol& protocol = core.Lines();
    std::uint64_t end = protocol.Total();
    if (!final && end > protocol.First()) {
        const ProtocolRecord& last = protocol.At(end - 1);
        if (last.kind == ProtocolRecord::Kind::Cycle && !last.busRan) --end;
    }
    // Lines pushed out before they were printed (more than the protocol keeps
    // between two looks) are gone; the printing goes on after them.
    if (printed_ < protocol.First()) printed_ = protocol.First();
    const TemplateTranslator english = [](const char* templ) { return EnglishText(templ); };
    for (; printed_ < end && out_.Open(); ++printed_)
        out_.Write(Cp1252ToUtf8(ProtocolLine(protocol.At(printed_), german_ ? TemplateTranslator{} : english)) + "\n");
    if (!out_.Open()) printed_ = end;
}

}  // namespace zk::runner
