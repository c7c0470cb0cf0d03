#include "app/data_path_panel.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "display/bounds_rect.h"
#include "display/data_path_view.h"
#include "display/fonts.h"
#include "display/gate_button.h"
#include "display/radio_group.h"
#include "display/register_field.h"
#include "display/shape.h"
#include "display/text_codec.h"
#include "display/ui_text.h"
#include "machine/protocol_lines.h"
#include "shell/simulator.h"

namespace dp = zk::display;

namespace {

template <class W>
W* Named(W* w, const char* objectName) {
    w->setObjectName(objectName);
    return w;
}

// A label at (x, y) that sizes itself to its text; with a buddy, its access
// key moves the focus there.
QLabel* Label(QWidget* parent, const char* name, const QString& text, dp::Point at,
              QWidget* buddy = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(at.x, at.y);
    if (buddy) l->setBuddy(buddy);
    l->adjustSize();
    return l;
}

// A small bordered panel with a centred caption.
QLabel* SmallPanel(QWidget* parent, const char* name, const dp::Bounds& b, const QString& text) {
    auto* p = new QLabel(text, parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::Box);
    p->setLineWidth(1);
    p->setAlignment(Qt::AlignCenter);
    p->setAutoFillBackground(true);
    p->setGeometry(BoundsRect(b));
    return p;
}

// The register fields' hints, which name them too, by register number.
constexpr const char* FieldHints[zk::RegCount] = {"Akkumulator",     "Hilfsregister",  "Befehlsz\xC3\xA4hler",
                                                  "Befehlsregister", "Adressregister", "Datenregister",
                                                  "ALU-Wert"};

}  // namespace

DataPathPanel::DataPathPanel(zk::Simulator& core, QWidget* storeGrid, const dp::Bounds& bounds, QWidget* parent)
    : QWidget(parent), core_(core) {
    setObjectName("PaMain");
    setFont(DesignFont("Arial", 13, true));
    setGeometry(BoundsRect(bounds));

    // The drawing surface lies beneath every other control of the panel.
    Bx = new DataPathView(core_.machine, core_.display, this);
    Bx->setObjectName("Bx");
    Bx->setGeometry(rect());
    buildRegisters();
    buildGates();
    buildSelectors();

    LaMps = Label(this, "LaMps", {}, dp::panel::LaMps, storeGrid);
    LaMps->setFont(DesignFont("Arial", 12, true));
    LaAdrBus = Label(this, "LaAdrBus", {}, dp::panel::LaAdrBus);
    LaDatBus = Label(this, "LaDatBus", {}, dp::panel::LaDatBus);
    Label(this, "LaSig", "SF", dp::panel::LaSig);
    // The core's texts follow once the core has started.
    showOwnTexts();
}

void DataPathPanel::showOwnTexts() {
    setAccessibleName(WindowText("Datenpfad"));
    const auto caption = [](QLabel* label, const char* german) {
        label->setText(WindowText(german));
        label->adjustSize();
    };
    caption(LaMps, "Steuerwerk mit M&PS");
    caption(LaAdrBus, "Adressbus");
    caption(LaDatBus, "Datenbus");
    // Register fields are named by their hints.
    for (int reg = 0; reg < zk::RegCount; ++reg) {
        const QString hint = WindowText(FieldHints[reg]);
        Ed[reg]->setAccessibleName(hint);
        Ed[reg]->setToolTip(hint);
    }
    PaSignF->setAccessibleName(WindowText("Vorzeichenflag"));
    PaSignF->setToolTip(WindowText("Vorzeichenflag"));
    PaSubtr->setAccessibleName(WindowText("Konstante 1 (Subtraktion)"));
    PaPlus1->setAccessibleName(WindowText("Konstante 1"));
    TrZeit->setAccessibleName(WindowText("Taktzeit"));
    LaHalt->setAccessibleName(WindowText("Haltepunkt"));
    LaTakte->setAccessibleName(WindowText("Takte"));
}

void DataPathPanel::retranslate() {
    showOwnTexts();
    for (int g = 0; g < zk::GateCount; ++g) showGate(g);
    showControls();
}

void DataPathPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void DataPathPanel::buildRegisters() {
    using namespace dp::panel;
    struct Field {
        int reg;
        const char* name;
        dp::Bounds bounds;
        const char* label;
        const char* labelName;
        dp::Point labelAt;
    };
    const Field fields[] = {{zk::OP, "EdOP", EdOP, "&OP", "LaOP", LaOP},
                            {zk::IP, "EdIP", EdIP, "&IP", "LaIP", LaIP},
                            {zk::BX, "EdBX", EdBX, "&BX", "LaBX", LaBX},
                            {zk::AX, "EdAX", EdAX, "&AX", "LaAX", LaAX},
                            // Alt+D belongs to the menu "&Datei": DR keeps its
                            // underline but takes no access key.
                            {zk::DR, "EdDR", EdDR, "<u>D</u>R", "LaDR", LaDR},
                            {zk::AR, "EdAR", EdAR, "A&R", "LaAR", LaAR}};
    const QFont fieldFont = DesignFont("System", 16, true);
    const auto makeField = [&](int reg, const char* name, QWidget* parent, const dp::Bounds& b) {
        auto* f = Named(new RegisterField(core_.fields, reg, parent), name);
        f->setFont(fieldFont);
        f->setGeometry(BoundsRect(b));
        Ed[reg] = f;
        return f;
    };
    for (const Field& f : fields) {
        auto* field = makeField(f.reg, f.name, this, f.bounds);
        Label(this, f.labelName, f.label, f.labelAt, field);
    }

    auto* alu = Named(new QFrame(this), "PaALU");
    alu->setAccessibleName("ALU");
    alu->setFrameStyle(QFrame::Panel | QFrame::Raised);
    alu->setLineWidth(2);
    alu->setAutoFillBackground(true);
    alu->setToolTip("ALU");
    alu->setGeometry(BoundsRect(dp::panel::PaALU));
    auto* minus = new Shape(false, alu);
    minus->setObjectName("ShMinu");
    minus->setGeometry(BoundsRect(dp::panel::ShMinu));
    ShPlus = new Shape(true, alu);
    ShPlus->setObjectName("ShPlus");
    ShPlus->setGeometry(BoundsRect(dp::panel::ShPlus));
    auto* al = makeField(zk::AL, "EdAL", alu, dp::panel::EdAL);
    Label(this, "LaALU", "A&LU", dp::panel::LaALU, al);

    PaSignF = SmallPanel(this, "PaSignF", dp::panel::PaSignF, "0");
    PaSubtr = SmallPanel(this, "PaSubtr", dp::panel::PaSubtr, "1");
    PaPlus1 = SmallPanel(this, "PaPlus1", dp::panel::PaPlus1, "1");
}

void DataPathPanel::buildGates() {
    // The four glyphs, loaded once: [left pointing][open].
    const GateGlyph glyphs[2][2] = {{GateGlyphFor(false, false), GateGlyphFor(true, false)},
                                    {GateGlyphFor(false, true), GateGlyphFor(true, true)}};
    for (int g = 0; g < zk::GateCount; ++g) {
        const QString digit(QChar("0123456789ABCDEF"[g]));
        const auto& pair = glyphs[core_.gates.GateButtons[g].leftPointing ? 1 : 0];
        auto* b = new GateButton(g, pair[0], pair[1], this);
        b->setObjectName(QString("Tor_%1").arg(digit));
        b->setGeometry(BoundsRect(dp::panel::Tor(g)));
        // A click takes the focus, as on the platform's buttons: a register
        // field left so ends its edit, and the store grid no longer takes
        // the keys.
        b->setFocusPolicy(Qt::StrongFocus);
        // Tor_F has no click handler: gate F opens only by the microprogram.
        if (g != zk::GF) connect(b, &QPushButton::clicked, this, [this, g] { core_.run.TorClick(g); });
        Tor[g] = b;
        auto* l = new QLabel(digit, this);
        l->setObjectName(QString("La_%1").arg(digit));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(BoundsRect(dp::panel::LaTor(g)));
    }
}

void DataPathPanel::buildSelectors() {
    const QFont small = DesignFont("Arial", 11, true);
    const auto group = [&](const char* name, const dp::Bounds& b) {
        auto* r = new RadioGroup(this);
        r->setObjectName(name);
        r->setFont(small);
        r->setGeometry(BoundsRect(b));
        return r;
    };
    RaTor = group("RaTor", dp::panel::RaTor);
    RaTakt = group("RaTakt", dp::panel::RaTakt);
    RaRam = group("RaRam", dp::panel::RaRam);
    connect(RaTor, &RadioGroup::itemClicked, this, [this](int i) { core_.run.SelectRaTor(i); });
    connect(RaTakt, &RadioGroup::itemClicked, this, [this](int i) { core_.run.SelectRaTakt(i); });
    connect(RaRam, &RadioGroup::itemClicked, this, [this](int i) { core_.ram.SelectRaRam(i); });

    // The buttons' captions, hints and names come from the core.
    BuTakt = Named(new QPushButton(this), "BuTakt");
    BuTakt->setGeometry(BoundsRect(dp::panel::BuTakt));
    connect(BuTakt, &QPushButton::clicked, this, [this] { core_.run.BuTaktClick(); });
    BuStopp = Named(new QPushButton(this), "BuStopp");
    BuStopp->setGeometry(BoundsRect(dp::panel::BuStopp));
    BuStopp->hide();
    connect(BuStopp, &QPushButton::clicked, this, [this] { core_.run.BuStoppClick(); });

    TrZeit = Named(new QSlider(Qt::Horizontal, this), "TrZeit");
    TrZeit->setRange(core_.run.TrZeit.min, core_.run.TrZeit.max);
    TrZeit->setTickPosition(QSlider::TicksAbove);
    TrZeit->setTickInterval(1);
    TrZeit->setPageStep(1);
    TrZeit->setGeometry(BoundsRect(dp::panel::TrZeit));
    connect(TrZeit, &QSlider::valueChanged, this, [this](int v) { core_.run.SetTrZeitPosition(v); });
    LaZeit = Label(this, "LaZeit", "0", dp::panel::LaZeit, TrZeit);
    // Why the last run stopped at a breakpoint, in the free space below the
    // RAM view selector, on two lines.
    LaHalt = Named(new QLabel(this), "LaHalt");
    LaHalt->setGeometry(BoundsRect(dp::panel::LaHalt));
    LaHalt->setWordWrap(true);
    QPalette red = LaHalt->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    LaHalt->setPalette(red);
    LaHalt->hide();
    // The counter, in the free space below the reason.
    LaTakte = Named(new QLabel(this), "LaTakte");
    // On two lines when a long count and "Halt" do not fit on one.
    LaTakte->setGeometry(BoundsRect(dp::panel::LaTakte));
    LaTakte->setWordWrap(true);
    LaTakte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DataPathPanel::place(const dp::Bounds& bounds, const dp::DataPathPoints& points) {
    setGeometry(BoundsRect(bounds));
    Bx->setGeometry(rect());
    Bx->setPoints(points);
}

void DataPathPanel::showGate(int gate) { Tor[gate]->showState(core_.gates.GateButtons[gate]); }

void DataPathPanel::showAluSign() { ShPlus->setVisible(core_.gates.ShPlusVisible); }

void DataPathPanel::showControls() {
    const auto showButton = [this](QPushButton* b, const zk::ButtonState& s) {
        const QString caption = CoreText(s.caption);
        if (b->text() != caption) {
            b->setText(caption);
            b->setAccessibleName(QString(caption).remove('&'));
        }
        b->setEnabled(s.enabled);
        // A button that goes while it has the focus hands it to the clock
        // button, not to whatever control follows it.
        if (!s.visible && b->hasFocus() && b != BuTakt) BuTakt->setFocus(Qt::OtherFocusReason);
        b->setVisible(s.visible);
        b->setToolTip(CoreText(s.hint));
    };
    showButton(BuTakt, core_.run.BuTakt);
    showButton(BuStopp, core_.run.BuStopp);
    RaTor->showState(core_.run.RaTor);
    RaTakt->showState(core_.run.RaTakt);
    RaRam->showState(core_.ram.RaRam);
    {
        const QSignalBlocker block(TrZeit);
        TrZeit->setValue(core_.run.TrZeit.position);
    }
    const QString zeit = CoreText(core_.run.LaZeit);
    if (LaZeit->text() != zeit) {
        LaZeit->setText(zeit);
        LaZeit->adjustSize();
    }
    // The number stays with its word ("row 0D") when the reason wraps.
    QString halt = CoreText(core_.run.LaHalt);
    if (const qsizetype space = halt.lastIndexOf(QLatin1Char(' ')); space > 0) halt[space] = QChar::Nbsp;
    LaHalt->setText(halt);
    // Screen readers read the reason itself, not only the label's name.
    LaHalt->setAccessibleDescription(halt);
    LaHalt->setVisible(!core_.run.LaHalt.Empty());
    showCounter();
}

void DataPathPanel::showCounter() {
    const QString counter =
        FromCp1252(zk::CounterText(core_.machine.AluClocks, core_.run.HaltShown(), CoreTemplates()));
    if (LaTakte->text() != counter) LaTakte->setText(counter);
}

void DataPathPanel::showRegister(int reg) {
    Ed[reg]->showText();
    showCounter();
}

void DataPathPanel::requestSelection(int reg) { Ed[reg]->requestSelection(); }

void DataPathPanel::showSign() { PaSignF->setText(FromCp1252(core_.fields.PaSignF)); }
