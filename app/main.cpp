// Program entry: the application and its one main window.
#include <QApplication>

#include "app/fosim.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TFoSim window;
    window.show();
    return app.exec();
}
