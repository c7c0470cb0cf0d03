#include "display/widget_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QWidget>

#include "files/safe_write.h"

namespace {

// The generator gives the picture's size in millimetres, which viewers turn
// into pixels at different resolutions; in pixels it opens everywhere at the
// size the screen shows.
QByteArray InPixels(QByteArray svg, QSize size) {
    const qsizetype root = svg.indexOf("<svg");
    const qsizetype end = root < 0 ? -1 : svg.indexOf('>', root);
    if (end < 0) return svg;
    QString head = QString::fromUtf8(svg.mid(root, end - root));
    head.replace(QRegularExpression(QStringLiteral(R"(width="[0-9.]+mm")")),
                 QStringLiteral(R"(width="%1")").arg(size.width()));
    head.replace(QRegularExpression(QStringLiteral(R"(height="[0-9.]+mm")")),
                 QStringLiteral(R"(height="%1")").arg(size.height()));
    return svg.replace(root, end - root, head.toUtf8());
}

}  // namespace

QByteArray WidgetPicture(QWidget& widget, zk::PictureFormat format, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == zk::PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(widget.size());
        svg.setViewBox(QRect(QPoint(0, 0), widget.size()));
        svg.setTitle(title);
        QPainter painter(&svg);
        widget.render(&painter);
        painter.end();
        buffer.close();
        return InPixels(bytes, widget.size());
    } else {
        // At scale 1: the pixels the screen shows, not a scaled copy.
        QImage image = widget.grab().toImage();
        image.setDevicePixelRatio(1);
        image.save(&buffer, "PNG");
    }
    return bytes;
}

void SaveWidgetPicture(QWidget& widget, const std::string& path, zk::PictureFormat format,
                       const QString& title) {
    const QByteArray bytes = WidgetPicture(widget, format, title);
    zk::WriteFileSafely(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
