#include "display/ui_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "machine/cp1252.h"
#include "machine/text_template.h"
#include "machine/texts.h"

namespace {

QString Translated(const std::string& utf8) {
    return QCoreApplication::translate(CoreContext, utf8.c_str());
}

}  // namespace

QString CoreText(std::string_view cp1252) {
    const std::string utf8 = zk::Cp1252ToUtf8(cp1252);
    const QString translated = Translated(utf8);
    if (translated != QString::fromStdString(utf8)) return translated;
    for (const char* templ : zk::text::Templates) {
        const auto pieces = zk::MatchText(templ, cp1252);
        if (!pieces) continue;
        QStringList args;
        for (const std::string& piece : *pieces) args << QString::fromStdString(zk::Cp1252ToUtf8(piece));
        return FillPieces(Translated(zk::Cp1252ToUtf8(templ)), args);
    }
    return translated;
}

QString WindowText(const char* german) { return QCoreApplication::translate(WindowContext, german); }

QString FillPieces(const QString& templ, const QStringList& pieces) {
    QString out;
    out.reserve(templ.size());
    for (qsizetype i = 0; i < templ.size(); ++i) {
        const QChar c = templ[i];
        const char16_t d = i + 1 < templ.size() ? templ[i + 1].unicode() : u' ';
        const qsizetype n = c == u'%' && d >= u'1' && d <= u'9' ? d - u'0' : 0;
        if (n >= 1 && n <= pieces.size()) {
            out += pieces[n - 1];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}
