#include "app/data_path_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "app/window_texts.h"
#include "display/bounds_rect.h"
#include "display/data_path_view.h"
#include "display/fonts.h"
#include "display/gate_button.h"
#include "display/radio_group.h"
#include "display/register_field.h"
#include "display/shape.h"
#include "display/text_codec.h"
#include "display/ui_text.h"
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

}  // namespace

DataPathPanel::DataPathPanel(zk::Simulator& core, WindowTexts& texts, QWidget* storeGrid, const dp::Bounds& bounds,
                             QWidget* parent)
    : QWidget(parent), core_(core) {
    setObjectName("PaMain");
    using Role = WindowTexts::Role;
    texts.Set(this, Role::AccessibleName, "Datenpfad");
    setFont(DesignFont("Arial", 13, true));
    setGeometry(BoundsRect(bounds));

    // The drawing surface lies beneath every other control of the panel.
    Bx = new DataPathView(core_.machine, core_.display, this);
    Bx->setObjectName("Bx");
    Bx->setGeometry(rect());
    buildRegisters(texts);
    buildGates();
    buildSelectors(texts);

    auto* lamps = Label(this, "LaMps", {}, dp::panel::LaMps, storeGrid);
    lamps->setFont(DesignFont("Arial", 12, true));
    texts.Set(lamps, Role::LabelCaption, "Steuerwerk mit M&PS");
    texts.Set(Label(this, "LaAdrBus", {}, dp::panel::LaAdrBus), Role::LabelCaption, "Adressbus");
    texts.Set(Label(this, "LaDatBus", {}, dp::panel::LaDatBus), Role::LabelCaption, "Datenbus");
    Label(this, "LaSig", "SF", dp::panel::LaSig);
}

void DataPathPanel::buildRegisters(WindowTexts& texts) {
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
    // Register fields are named by their hints.
    const char* hints[zk::RegCount] = {"Akkumulator",    "Hilfsregister",  "Befehlsz\xC3\xA4hler",
                                       "Befehlsregister", "Adressregister", "Datenregister",
                                       "ALU-Wert"};
    using Role = WindowTexts::Role;
    const QFont fieldFont = DesignFont("System", 16, true);
    const auto makeField = [&](int reg, const char* name, QWidget* parent, const dp::Bounds& b) {
        auto* f = Named(new RegisterField(core_.fields, reg, parent), name);
        texts.Set(f, Role::AccessibleName, hints[reg]);
        texts.Set(f, Role::Hint, hints[reg]);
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
    texts.Set(PaSignF, Role::AccessibleName, "Vorzeichenflag");
    texts.Set(PaSignF, Role::Hint, "Vorzeichenflag");
    texts.Set(SmallPanel(this, "PaSubtr", dp::panel::PaSubtr, "1"), Role::AccessibleName,
              "Konstante 1 (Subtraktion)");
    texts.Set(SmallPanel(this, "PaPlus1", dp::panel::PaPlus1, "1"), Role::AccessibleName, "Konstante 1");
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

void DataPathPanel::buildSelectors(WindowTexts& texts) {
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
    texts.Set(TrZeit, WindowTexts::Role::AccessibleName, "Taktzeit");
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
    texts.Set(LaHalt, WindowTexts::Role::AccessibleName, "Haltepunkt");
    LaHalt->setGeometry(BoundsRect(dp::panel::LaHalt));
    LaHalt->setWordWrap(true);
    QPalette red = LaHalt->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    LaHalt->setPalette(red);
    LaHalt->hide();
    // The counter, in the free space below the reason.
    LaTakte = Named(new QLabel(this), "LaTakte");
    texts.Set(LaTakte, WindowTexts::Role::AccessibleName, "Takte");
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
