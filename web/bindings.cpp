// The page's view of the core: the class WebCore and its methods, by the
// names the page's JavaScript calls.
#include <emscripten/bind.h>

#include "web/web_core.h"

using web::WebCore;

// The strings are the interface to the page: a C++ method can be renamed freely as long as its
// string stays, while a changed string breaks the JavaScript that calls it. The registrations run
// while the module starts, so the page can use them only once the module is ready. panelBounds is
// a class function, called on Core itself without an instance.
EMSCRIPTEN_BINDINGS(zelkotra) {
    // Needed by the methods that take a list of strings, such as menu and textFile: embind refuses
    // a call whose types it does not know. The page fills one with push_back and must delete() it,
    // as the garbage collector does not free it.
    emscripten::register_vector<std::string>("StringList");
    // Holds one text for a key: setting the same key again replaces the earlier text.
    emscripten::register_map<std::string, std::string>("TextTable");
    // The constructor takes the page's object that receives the callbacks; it must have functions
    // named as in the page_.call lines of WebCore, such as controlsChanged and cellChanged.
    emscripten::class_<WebCore>("Core")
        .constructor<emscripten::val>()
        .function("startUp", &WebCore::StartUp)
        .function("setTranslations", &WebCore::SetTranslations)
        .function("infoText", &WebCore::InfoText)
        .function("filters", &WebCore::Filters)
        .function("layout", &WebCore::Layout)
        .class_function("panelBounds", &WebCore::PanelBounds)
        .function("menuBar", &WebCore::MenuBar)
        .function("menuItemEnabled", &WebCore::MenuItemEnabled)
        .function("menuItemCheck", &WebCore::MenuItemCheck)
        .function("controls", &WebCore::Controls)
        .function("gateButton", &WebCore::GateButton)
        .function("registerField", &WebCore::RegisterField)
        .function("grid", &WebCore::Grid)
        .function("cell", &WebCore::Cell)
        .function("cells", &WebCore::Cells)
        .function("cellText", &WebCore::CellText)
        .function("strokes", &WebCore::Strokes)
        .function("openGates", &WebCore::OpenGates)
        .function("editCell", &WebCore::EditCell)
        .function("selectCell", &WebCore::SelectCell)
        .function("enterGrid", &WebCore::EnterGrid)
        .function("exitGrid", &WebCore::ExitGrid)
        .function("labelClick", &WebCore::LabelClick)
        .function("mpsDblClick", &WebCore::MpsDblClick)
        .function("mpsRightDown", &WebCore::MpsRightDown)
        .function("regTyped", &WebCore::RegTyped)
        .function("regEnter", &WebCore::RegEnter)
        .function("regExit", &WebCore::RegExit)
        .function("clockClick", &WebCore::ClockClick)
        .function("stopClick", &WebCore::StopClick)
        .function("timerTick", &WebCore::TimerTick)
        .function("runSlice", &WebCore::RunSlice)
        .function("gateClick", &WebCore::GateClick)
        .function("selectRaTor", &WebCore::SelectRaTor)
        .function("selectRaTakt", &WebCore::SelectRaTakt)
        .function("selectRaRam", &WebCore::SelectRaRam)
        .function("setSpeed", &WebCore::SetSpeed)
        .function("key", &WebCore::Key)
        .function("menu", &WebCore::Menu)
        .function("listing", &WebCore::Listing)
        .function("storeText", &WebCore::StoreText)
        .function("programText", &WebCore::ProgramText)
        .function("textEdit", &WebCore::TextEdit)
        .function("textApply", &WebCore::TextApply)
        .function("programTextFromRam", &WebCore::ProgramTextFromRam)
        .function("textWindowClosed", &WebCore::TextWindowClosed)
        .function("textFile", &WebCore::TextFile)
        .function("protocolLines", &WebCore::ProtocolLines)
        .function("registers", &WebCore::Registers)
        .function("ram", &WebCore::Ram)
        .function("cycles", &WebCore::Cycles);
}
