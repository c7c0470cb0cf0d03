/*
 * Shows the info text in a modal box and returns once the user has closed it.
 */
#include "app/info_box.h"

#include <QMessageBox>

#include "display/ui_text.h"
#include "machine/texts.h"

void ShowInfo(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, CoreText(zk::text::WindowCaption), CoreText(zk::text::InfoText),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("InfoBox"));
    box.exec();
}
