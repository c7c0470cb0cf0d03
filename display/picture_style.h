#pragma once
// The window's style, drawing onto an SVG picture what the screen shows. The
// SVG paint engine knows no clipping, smooths the seams between the pieces of
// a frame drawn from a pixmap, and writes a text with an underlined access key
// as three texts. Onto the screen and a PNG everything is drawn as before.
#include <QProxyStyle>

class PictureStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// Makes the application's style a PictureStyle over the one it has; once.
void InstallPictureStyle();
