// Building the window's controls at their designed places.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "app/main_window.h"
#include "display/cell_grid_view.h"
#include "display/data_path_view.h"
#include "display/fonts.h"
#include "display/gate_button.h"
#include "display/neumann_panel.h"
#include "display/radio_group.h"
#include "display/register_field.h"
#include "display/shape.h"
#include "display/text_codec.h"

namespace dp = zk::display;

namespace {

QRect Rect(const dp::Bounds& b) { return {b.left, b.top, b.width, b.height}; }

template <class W>
W* Named(W* w, const char* objectName) {
    w->setObjectName(objectName);
    return w;
}

// A label at (x, y) that sizes itself to its text; with a buddy, its access
// key moves the focus there.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y,
              QWidget* buddy = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(x, y);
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
    p->setGeometry(Rect(b));
    return p;
}

}  // namespace

void TFoSim::buildRegions() {
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    setCentralWidget(client);
    client->installEventFilter(this);
    const dp::Regions designed;

    using Role = WindowTexts::Role;
    ImNeum = Named(new ClickablePicture(client), "ImNeum");
    texts_.Set(ImNeum, Role::AccessibleName, "von Neumann-Rechner");
    ImNeum->setGeometry(524, 0, 194, 232);
    texts_.Set(ImNeum, Role::Hint, "Ein Rechner nach dem von Neumann-Prinzip");
    connect(ImNeum, &ClickablePicture::clicked, this, &TFoSim::ImNeumClick);

    MoNeum = Named(new ClickableMemo(client), "MoNeum");
    texts_.Set(MoNeum, Role::AccessibleName, "Das von Neumann-Prinzip");
    MoNeum->setReadOnly(true);
    MoNeum->setFrameShape(QFrame::NoFrame);
    MoNeum->setFont(DesignFont("Arial", 11, false));
    MoNeum->setGeometry(524, 0, 194, 223);
    MoNeum->setLineWrapMode(QPlainTextEdit::NoWrap);
    MoNeum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MoNeum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MoNeum->setBackgroundRole(QPalette::Window);
    // Like the picture it replaces, the text takes no focus: a click on it
    // hides it, and a hidden control's focus would pass on to the store grid,
    // whose entering selects automatic gate control.
    MoNeum->setFocusPolicy(Qt::NoFocus);
    MoNeum->hide();
    connect(MoNeum, &ClickableMemo::clicked, this, &TFoSim::MoNeumClick);
    showOwnTexts();

    // The grids name themselves.
    GrMps = Named(new CellGridView(core_.store, StoreGridTexts, client), "GrMps");
    GrMps->setGeometry(Rect(designed.grMps));
    GrRam = Named(new CellGridView(core_.ram, RamGridTexts, client), "GrRam");
    GrRam->setGeometry(Rect(designed.grRam));

    PaMain = Named(new QWidget(client), "PaMain");
    texts_.Set(PaMain, Role::AccessibleName, "Datenpfad");
    PaMain->setFont(DesignFont("Arial", 13, true));
    PaMain->setGeometry(Rect(designed.paMain));
}

void TFoSim::buildPanel() {
    // The drawing surface lies beneath every other control of the panel.
    Bx = new DataPathView(core_.machine, core_.display, PaMain);
    Bx->setObjectName("Bx");
    Bx->setGeometry(PaMain->rect());
    buildRegisters();
    buildGates();
    buildSelectors();

    using Role = WindowTexts::Role;
    auto* lamps = Label(PaMain, "LaMps", {}, 28, 0, GrMps);
    lamps->setFont(DesignFont("Arial", 12, true));
    texts_.Set(lamps, Role::LabelCaption, "Steuerwerk mit M&PS");
    texts_.Set(Label(PaMain, "LaAdrBus", {}, 402, 288), Role::LabelCaption, "Adressbus");
    texts_.Set(Label(PaMain, "LaDatBus", {}, 402, 204), Role::LabelCaption, "Datenbus");
    Label(PaMain, "LaSig", "SF", 112, 229);
}

void TFoSim::buildRegisters() {
    using namespace dp::panel;
    struct Field {
        int reg;
        const char* name;
        dp::Bounds bounds;
        const char* label;
        const char* labelName;
        int lx, ly;
    };
    const Field fields[] = {{zk::OP, "EdOP", EdOP, "&OP", "LaOP", 96, 21},
                            {zk::IP, "EdIP", EdIP, "&IP", "LaIP", 100, 73},
                            {zk::BX, "EdBX", EdBX, "&BX", "LaBX", 96, 125},
                            {zk::AX, "EdAX", EdAX, "&AX", "LaAX", 96, 177},
                            // Alt+D belongs to the menu "&Datei": DR keeps its
                            // underline but takes no access key.
                            {zk::DR, "EdDR", EdDR, "<u>D</u>R", "LaDR", 424, 144},
                            {zk::AR, "EdAR", EdAR, "A&R", "LaAR", 424, 245}};
    // Register fields are named by their hints.
    const char* hints[zk::RegCount] = {"Akkumulator",    "Hilfsregister",  "Befehlsz\xC3\xA4hler",
                                       "Befehlsregister", "Adressregister", "Datenregister",
                                       "ALU-Wert"};
    using Role = WindowTexts::Role;
    const QFont fieldFont = DesignFont("System", 16, true);
    const auto makeField = [&](int reg, const char* name, QWidget* parent, const dp::Bounds& b) {
        auto* f = Named(new RegisterField(core_.fields, reg, parent), name);
        texts_.Set(f, Role::AccessibleName, hints[reg]);
        texts_.Set(f, Role::Hint, hints[reg]);
        f->setFont(fieldFont);
        f->setGeometry(Rect(b));
        Ed[reg] = f;
        return f;
    };
    for (const Field& f : fields) {
        auto* field = makeField(f.reg, f.name, PaMain, f.bounds);
        Label(PaMain, f.labelName, f.label, f.lx, f.ly, field);
    }

    PaALU = Named(new QFrame(PaMain), "PaALU");
    PaALU->setAccessibleName("ALU");
    PaALU->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PaALU->setLineWidth(2);
    PaALU->setAutoFillBackground(true);
    PaALU->setToolTip("ALU");
    PaALU->setGeometry(Rect(dp::panel::PaALU));
    ShMinu = new Shape(false, PaALU);
    ShMinu->setObjectName("ShMinu");
    ShMinu->setGeometry(Rect(dp::panel::ShMinu));
    ShPlus = new Shape(true, PaALU);
    ShPlus->setObjectName("ShPlus");
    ShPlus->setGeometry(Rect(dp::panel::ShPlus));
    auto* al = makeField(zk::AL, "EdAL", PaALU, dp::panel::EdAL);
    Label(PaMain, "LaALU", "A&LU", 227, 229, al);

    PaSignF = SmallPanel(PaMain, "PaSignF", dp::panel::PaSignF, "0");
    texts_.Set(PaSignF, Role::AccessibleName, "Vorzeichenflag");
    texts_.Set(PaSignF, Role::Hint, "Vorzeichenflag");
    PaSubtr = SmallPanel(PaMain, "PaSubtr", dp::panel::PaSubtr, "1");
    texts_.Set(PaSubtr, Role::AccessibleName, "Konstante 1 (Subtraktion)");
    PaPlus1 = SmallPanel(PaMain, "PaPlus1", dp::panel::PaPlus1, "1");
    texts_.Set(PaPlus1, Role::AccessibleName, "Konstante 1");
}

void TFoSim::buildGates() {
    // The four glyphs, loaded once: [left pointing][open].
    const GateGlyph glyphs[2][2] = {{GateGlyphFor(false, false), GateGlyphFor(true, false)},
                                    {GateGlyphFor(false, true), GateGlyphFor(true, true)}};
    for (int g = 0; g < zk::GateCount; ++g) {
        const QString digit(QChar("0123456789ABCDEF"[g]));
        const auto& pair = glyphs[core_.gates.GateButtons[g].leftPointing ? 1 : 0];
        auto* b = new GateButton(g, pair[0], pair[1], PaMain);
        b->setObjectName(QString("Tor_%1").arg(digit));
        b->setGeometry(Rect(dp::panel::Tor(g)));
        // A click takes the focus, as on the platform's buttons: a register
        // field left so ends its edit, and the store grid no longer takes
        // the keys.
        b->setFocusPolicy(Qt::StrongFocus);
        // Tor_F has no click handler: gate F opens only by the microprogram.
        if (g != zk::GF) connect(b, &QPushButton::clicked, this, [this, g] { core_.run.TorClick(g); });
        Tor[g] = b;
        auto* l = new QLabel(digit, PaMain);
        l->setObjectName(QString("La_%1").arg(digit));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(Rect(dp::panel::LaTor(g)));
        La[g] = l;
    }
}

void TFoSim::buildSelectors() {
    const QFont small = DesignFont("Arial", 11, true);
    const auto group = [&](const char* name, const dp::Bounds& b) {
        auto* r = new RadioGroup(PaMain);
        r->setObjectName(name);
        r->setFont(small);
        r->setGeometry(Rect(b));
        return r;
    };
    RaTor = group("RaTor", dp::panel::RaTor);
    RaTakt = group("RaTakt", dp::panel::RaTakt);
    RaRam = group("RaRam", dp::panel::RaRam);
    connect(RaTor, &RadioGroup::itemClicked, this, [this](int i) { core_.run.SelectRaTor(i); });
    connect(RaTakt, &RadioGroup::itemClicked, this, [this](int i) { core_.run.SelectRaTakt(i); });
    connect(RaRam, &RadioGroup::itemClicked, this, [this](int i) { core_.ram.SelectRaRam(i); });

    // The buttons' captions, hints and names come from the core.
    BuTakt = Named(new QPushButton(PaMain), "BuTakt");
    BuTakt->setGeometry(Rect(dp::panel::BuTakt));
    connect(BuTakt, &QPushButton::clicked, this, [this] { core_.run.BuTaktClick(); });
    BuStopp = Named(new QPushButton(PaMain), "BuStopp");
    BuStopp->setGeometry(Rect(dp::panel::BuStopp));
    BuStopp->hide();
    connect(BuStopp, &QPushButton::clicked, this, [this] { core_.run.BuStoppClick(); });

    TrZeit = Named(new QSlider(Qt::Horizontal, PaMain), "TrZeit");
    texts_.Set(TrZeit, WindowTexts::Role::AccessibleName, "Taktzeit");
    TrZeit->setRange(core_.run.TrZeit.min, core_.run.TrZeit.max);
    TrZeit->setTickPosition(QSlider::TicksAbove);
    TrZeit->setTickInterval(1);
    TrZeit->setPageStep(1);
    TrZeit->setGeometry(Rect(dp::panel::TrZeit));
    connect(TrZeit, &QSlider::valueChanged, this, [this](int v) { core_.run.SetTrZeitPosition(v); });
    LaZeit = Label(PaMain, "LaZeit", "0", 388, 326, TrZeit);
    // Why the last run stopped at a breakpoint, in the free space below the
    // RAM view selector, on two lines.
    LaHalt = Named(new QLabel(PaMain), "LaHalt");
    texts_.Set(LaHalt, WindowTexts::Role::AccessibleName, "Haltepunkt");
    LaHalt->setGeometry(416, 66, 103, 36);
    LaHalt->setWordWrap(true);
    QPalette red = LaHalt->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    LaHalt->setPalette(red);
    LaHalt->hide();
    // The counter, in the free space below the reason.
    LaTakte = Named(new QLabel(PaMain), "LaTakte");
    texts_.Set(LaTakte, WindowTexts::Role::AccessibleName, "Takte");
    // On two lines when a long count and "Halt" do not fit on one.
    LaTakte->setGeometry(416, 104, 110, 36);
    LaTakte->setWordWrap(true);
    LaTakte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TFoSim::setTabOrder() {
    // The panel's controls come in the order they were made (registers, gates,
    // selectors, clock, speed); the RAM grid closes the chain.
    QWidget::setTabOrder(TrZeit, GrRam);
    // The window starts with the focus on the clock button: the store grid,
    // first in the chain, would be entered and so select automatic control.
    BuTakt->setFocus();
}
