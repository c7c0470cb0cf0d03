#pragma once
// A picture of a widget with its children as the screen shows it: PNG pixel
// for pixel, or SVG with lines and texts as vectors.
#include <QByteArray>
#include <QString>
#include <string>

#include "files/picture_format.h"

class QWidget;

QByteArray WidgetPicture(QWidget& widget, zk::PictureFormat format, const QString& title);

// Writes the picture so that a failure leaves no partial file (FileError).
void SaveWidgetPicture(QWidget& widget, const std::string& path, zk::PictureFormat format,
                       const QString& title);
