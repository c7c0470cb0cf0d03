// "Aufgabe prüfen" on the page: the check's state for the page to draw, its
// slices run between the page's events (the page has no threads), and the
// double click that loads a test.
#include <chrono>

#include "machine/cp1252.h"
#include "web/web_core.h"

namespace web {

void WebCore::CheckOpen(const std::string& path) {
    Guarded([&] { core.check.Open(path, zk::SuiteNames::InSuiteFolder); });
}

void WebCore::CheckAgain() {
    Guarded([&] { core.check.Recheck(); });
}

bool WebCore::CheckSlice(double ms) {
    bool more = false;
    Guarded([&] {
        more = core.check.RunFor(std::chrono::microseconds(static_cast<std::int64_t>(ms * 1000)));
    });
    return more;
}

void WebCore::CheckLoad(int row) {
    Guarded([&] { core.LoadCheckedTest(row); });
}

val WebCore::Check() const {
    const zk::ExerciseCheck& check = core.check;
    val out = val::object();
    out.set("state", Text(check.StateText()));
    out.set("hasSuite", check.HasSuite());
    out.set("running", check.Running());
    val errors = val::array();
    for (const std::string& e : check.Errors()) errors.call<void>("push", e);
    out.set("errors", errors);
    val rows = val::array();
    for (const zk::CheckRow& r : check.Rows()) {
        val row = val::object();
        row.set("name", r.name);
        row.set("state", static_cast<int>(r.state));
        row.set("result", Text(zk::ExerciseCheck::StateWord(r.state)));
        row.set("failure", r.state == zk::CheckState::Failed ? r.cell : std::string());
        row.set("cycles", r.state == zk::CheckState::Waiting ? std::string() : std::to_string(r.cycles));
        rows.call<void>("push", row);
    }
    out.set("rows", rows);
    return out;
}

}  // namespace web
