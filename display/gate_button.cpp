/*
 * Shows one gate as a push button. showState stores what the core reports, and paintEvent picks
 * one of four images from the open state and the enabled flag.
 */
#include "display/gate_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <QEvent>

#include "display/ui_text.h"
#include "machine/gates.h"

GateButton::GateButton(int gate, const GateGlyph& closed, const GateGlyph& opened, QWidget* parent)
    : QPushButton(parent), gate_(gate), closed_(closed), opened_(opened) {
    retranslate();
}

void GateButton::retranslate() {
    setAccessibleName(WindowText("Tor %1").arg(QChar(zk::GateDigit(gate_))));
}

void GateButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void GateButton::showState(const zk::GateButtonState& state) {
    const QString hint = CoreText(state.hint);
    setToolTip(hint);
    setAccessibleDescription(hint);
    setEnabled(state.enabled);
    // Only the glyph's open state needs an explicit repaint; setEnabled repaints by itself when
    // the flag changes.
    if (open_ != state.open) {
        open_ = state.open;
        update();
    }
}

void GateButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Without text and icon the style draws just the button's frame, and the glyph goes on top of
    // it.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    const GateGlyph& glyph = open_ ? opened_ : closed_;
    const QPixmap& image = isEnabled() ? glyph.enabled : glyph.disabled;
    // The glyph stands on the button's right side.
    const int x = width() - image.width() - 3;
    // A 23 pixel high button with a 16 pixel high image gives y = 7 / 2 = 3.
    const int y = (height() - image.height()) / 2;
    p.drawPixmap(x, y, image);
}
