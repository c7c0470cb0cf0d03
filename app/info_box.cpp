#include "app/info_box.h"

#include <QMessageBox>

#include "display/text_codec.h"
#include "machine/texts.h"

void ShowInfo(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, FromCp1252(zk::text::WindowCaption), FromCp1252(zk::text::InfoText),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("InfoBox"));
    box.exec();
}
