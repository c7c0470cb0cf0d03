#include "display/picture_style.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

bool OntoSvg(const QPainter* painter) {
    return painter && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::SVG;
}

// Draws as one picture what the style draws into `area`: the pixels the
// screen shows, without the clipping and the seams the SVG engine loses.
template <class Draw>
void DrawAsImage(QPainter* painter, const QRect& area, Draw draw) {
    if (area.isEmpty()) return;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(painter->font());
    p.setPen(painter->pen());
    p.setBrush(painter->brush());
    p.setRenderHints(painter->renderHints());
    p.translate(-area.topLeft());
    draw(&p);
    p.end();
    painter->drawImage(area.topLeft(), image);
}

// The text shown for one with an access key ("Alu-&Takt" shows "Alu-Takt",
// "&&" one "&"), and the index of the underlined letter in it, or -1.
struct Mnemonic {
    QString shown;
    qsizetype underlined = -1;
};

Mnemonic SplitMnemonic(const QString& text) {
    Mnemonic m;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && m.underlined < 0) m.underlined = m.shown.size();
        }
        m.shown += text[i];
    }
    return m;
}

}  // namespace

void PictureStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // The frame is put together from nine pieces of a pixmap.
    if (element == PE_FrameGroupBox && option && OntoSvg(painter)) {
        DrawAsImage(painter, option->rect,
                    [&](QPainter* p) { QProxyStyle::drawPrimitive(element, option, p, widget); });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PictureStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    // The part of the groove before the handle is filled by clipping a filled
    // groove.
    if (control == CC_Slider && option && OntoSvg(painter)) {
        DrawAsImage(painter, option->rect,
                    [&](QPainter* p) { QProxyStyle::drawComplexControl(control, option, p, widget); });
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void PictureStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    // The underlined access key would split the text into three; the picture
    // gets the text whole and the underline as a line of its own.
    const Mnemonic m = SplitMnemonic(text);
    if (!OntoSvg(painter) || !(flags & Qt::TextShowMnemonic) || m.underlined < 0 || (flags & Qt::TextWordWrap) ||
        text.contains(u'\n')) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const int plain = flags & ~Qt::TextShowMnemonic;
    QProxyStyle::drawItemText(painter, rect, plain, palette, enabled, m.shown, textRole);
    const QFontMetricsF metrics(painter->font());
    const QRectF shown = painter->boundingRect(QRectF(rect), plain, m.shown);
    const qreal left = shown.left() + metrics.horizontalAdvance(m.shown.left(m.underlined));
    const qreal width = metrics.horizontalAdvance(m.shown.mid(m.underlined, 1));
    const qreal y = shown.top() + metrics.ascent() + metrics.underlinePos();
    painter->save();
    QPen pen = painter->pen();
    if (textRole != QPalette::NoRole) pen.setBrush(palette.brush(textRole));
    pen.setWidthF(metrics.lineWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->drawLine(QPointF(left, y), QPointF(left + width, y));
    painter->restore();
}

void InstallPictureStyle() {
    if (qobject_cast<PictureStyle*>(QApplication::style())) return;
    QApplication::setStyle(new PictureStyle(QStyleFactory::create(QApplication::style()->name())));
}
