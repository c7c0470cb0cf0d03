// Prints the main window's layout as a table: every named control that is
// shown at start, with its accessible name and its bounds in the client
// area's coordinates (the area below the menu bar), as JSON. The web page's
// tests compare the page's controls with it, name by name.
//
//   zelkotra-layout [--lang de|en] > layout.json
#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "app/main_window.h"
#include "app/language.h"

namespace {

QString Json(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c.unicode() < 0x20) {
            out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
            continue;
        }
        out += c;
    }
    return '"' + out + '"';
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Language language = Language::German;
    if (argc == 3 && std::strcmp(argv[1], "--lang") == 0 && LanguageFromCode(argv[2])) {
        language = *LanguageFromCode(argv[2]);
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: zelkotra-layout [--lang de|en]\n");
        return 2;
    }
    TFoSim window({}, language);
    window.show();
    QApplication::processEvents();
    QWidget* client = window.centralWidget();
    QStringList rows;
    const auto row = [&](const QString& name, const QString& accessible, const QRect& r) {
        rows << QString("  %1: {\"name\": %2, \"bounds\": [%3, %4, %5, %6]}")
                    .arg(Json(name), Json(accessible))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height());
    };
    row("Window", window.windowTitle(), QRect(QPoint(0, 0), window.size()));
    row("MenuBar", {}, window.menuBar()->geometry());
    row("Client", {}, client->geometry());
    for (QWidget* w : client->findChildren<QWidget*>()) {
        // Qt's own parts of a control (scroll areas' viewports) are no controls.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisibleTo(&window)) continue;
        row(w->objectName(), w->accessibleName(), QRect(w->mapTo(client, QPoint(0, 0)), w->size()));
    }
    std::printf("{\n%s\n}\n", rows.join(",\n").toUtf8().constData());
    return 0;
}
