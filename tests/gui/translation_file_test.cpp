// The English translation as written (resources/translations/zelkotra_en.ts)
// and as built into the program; choosing the language on the command line
// and remembering the menu's choice; the English help file.
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest/QtTest>
#include <set>
#include <span>

#include "app/language.h"
#include "files/file_dialogs.h"
#include "files/help_file.h"
#include "files/picture_format.h"
#include "files/program_texts.h"
#include "german_words.h"
#include "machine/cp1252.h"
#include "machine/protocol_texts.h"
#include "machine/texts.h"
#include "machine/transfer_texts.h"
#include "shell/menu_bar.h"
#include "shell/program_text.h"
#include "shell/store_text.h"

namespace {

// Checks the English translation file against the core's text tables, the German word finder and
// the translation built into the program, then the choice of language and the English help. ReadTs
// turns the XML file into Message records, which the first four tests each read afresh, while
// CoreTexts gathers the German sources that must be among them. The language option is tested both
// as a function and by starting the real program through RunProgram. The tests share no changing
// state, so their order does not matter.
struct Message {
    QString context, source, translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// Reads in one pass: a context's name holds for the messages after it, and each "message" element
// adds a record that its "source" and "translation" then fill. These two must therefore come
// inside a message, since back() needs a record to exist.
std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // readElementText() stops at the end tag of the same name, so none of the later
        // comparisons fits the same element by mistake.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) messages.push_back({context, {}, {}, {}});
        if (xml.name() == QLatin1String("source")) messages.back().source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read before the text, because readElementText() moves the
            // reader off the start tag that holds it.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass as
    // a shorter list of messages.
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Built from the source directory given at compile time, so the test finds the file from whatever
// directory it is started in.
const QString TsFile = QStringLiteral(ZELKOTRA_SOURCE_DIR "/resources/translations/zelkotra_en.ts");

// The core's tables hold CP1252 bytes, while QString::fromStdString() expects UTF-8; umlauts would
// be lost without the step between.
QString Utf8(std::string_view cp1252) { return QString::fromStdString(zk::Cp1252ToUtf8(cp1252)); }

// The "%1" ... "%9" a text holds.
std::multiset<QString> Placeholders(const QString& text) {
    // A multiset ignores order but counts repeats: "%2 of %1" matches "%1 von %2", while "%1 %1"
    // does not match "%1".
    std::multiset<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// The access keys a text marks: "&" before a letter, not "&&".
int AccessKeys(const QString& text) { return int(QString(text).remove(QStringLiteral("&&")).count('&')); }

// Every text of the core's tables that the window shows.
QStringList CoreTexts() {
    namespace t = zk::text;
    // Collects by hand, table by table: a text added to a table listed here is checked at once,
    // but a new table or single text must be added here too, or its missing translation goes
    // unnoticed.
    QStringList texts;
    for (const char* m : t::Messages) texts << Utf8(m);
    for (const char* m : {t::CaptionWithFiles, t::IntervalCaption, t::BreakAtRow, t::BreakAtAddress}) texts << Utf8(m);
    for (const char* m : t::TransferMessages) texts << Utf8(m);
    for (const char* c : {t::StoreTextCaption, t::StoreTextAsStore, t::StoreTextOwnEdits, t::StoreTextNotApplied})
        texts << Utf8(c);
    for (const char* c : {t::ProgramTextCaption, t::ProgramApplied, t::ProgramNotApplied, t::ProgramFromRam})
        texts << Utf8(c);
    for (const char* m : t::AsmMessages) texts << Utf8(m);
    for (const char* c : {t::WindowCaption, t::InfoText, t::GateOpenHint, t::GateCloseHint, t::ClockCaption,
                          t::StopCaption, t::StopHint, t::SecondPhaseCaption, t::GateControlCaption,
                          t::AutoGatesCaption, t::ManualGatesCaption, t::RamViewCaption})
        texts << Utf8(c);
    // The tables differ in length and so in type; as spans they fit into one list.
    for (const auto& list : {std::span<const char* const>(t::RunModeCaptions), std::span<const char* const>(t::GateControlItems),
                             std::span<const char* const>(t::RunModeItems), std::span<const char* const>(t::RamViewItems),
                             std::span<const char* const>(t::UntimedSpeedCaptions)})
        for (const char* c : list) texts << Utf8(c);
    for (const char* m : t::ProtocolTexts) texts << Utf8(m);
    for (const zk::MenuBarEntry& entry : zk::MenuBar) {
        texts << Utf8(entry.caption);
        for (const zk::MenuItemEntry& item : entry.items) texts << Utf8(item.caption);
    }
    // A filter alternates captions and patterns, separated by "|". Taking every second piece from
    // 0 keeps the captions: "A|*.a|B|*.b" gives "A" and "B".
    for (std::string_view filter :
         {zk::MpsFilter, zk::RamFilter, zk::PictureFilter, zk::MptFile.filter, zk::AsmFile.filter}) {
        const QStringList parts = Utf8(filter).split('|');
        for (qsizetype i = 0; i < parts.size(); i += 2) texts << parts[i];
    }
    return texts;
}

// The section headings of a help file: the lines underlined with "-".
QStringList Headings(const std::string& path) {
    const std::vector<std::string> lines = zk::ReadHelpFile(path);
    QStringList headings;
    // Starts at 1 because the heading is the line before the dashes. An underline needs at least
    // four characters, all of them dashes: "----" counts, "---" does not.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].size() > 3 && lines[i].find_first_not_of('-') == std::string::npos)
            headings << Utf8(lines[i - 1]);
    return headings;
}

// An exitCode of -1 with "did not end" in err stands for a program that did not finish; no test
// expects that value, so such a run fails its test.
struct Run {
    int exitCode;
    QString out, err;
};
Run RunProgram(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ZELKOTRA_PROGRAM), args);
    // False after ten seconds, and also when the program could not be started. The second wait
    // lets the killed process end before the QProcess is destroyed.
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("did not end")};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

class TranslationFileTest : public QObject {
    Q_OBJECT
private slots:
    void everyMessageIsFinishedAndKeepsItsPiecesAndKeys() {
        const auto messages = ReadTs(TsFile);
        QVERIFY(!messages.empty());
        // Keyed by context and source together, since the same source may rightly occur in two
        // contexts; insert() reports a repeat by a false second.
        std::set<std::pair<QString, QString>> seen;
        for (const Message& m : messages) {
            const QByteArray where = (m.context + " / " + m.source).toUtf8();
            QVERIFY2(m.type.isEmpty(), where + " is " + m.type.toUtf8());
            QVERIFY2(!m.translation.isEmpty(), where);
            QVERIFY2(seen.insert({m.context, m.source}).second, where + " twice");
            QVERIFY2(Placeholders(m.translation) == Placeholders(m.source), where);
            QVERIFY2(AccessKeys(m.translation) == AccessKeys(m.source), where);
        }
    }

    // The German finder knows every German source (so that the window test
    // would see one left); no translation holds German.
    void germanInEverySourceNoneInTheTranslations() {
        for (const Message& m : ReadTs(TsFile)) {
            // A text that is the same in both languages need not be recognised as German, so only
            // sources with a differing translation must be found.
            if (m.translation != m.source)
                QVERIFY2(!guitest::GermanIn(m.source).isEmpty(), qPrintable("not found German: " + m.source));
            QVERIFY2(guitest::GermanIn(m.translation).isEmpty(), qPrintable(m.translation));
        }
    }

    // Every text of the core's tables has its translation, so none can show
    // in German even where the German finder would not notice it.
    void everyTextOfTheCoreIsTranslated() {
        // Only the "Core" context counts: a core text listed under another context is reported as
        // missing. Sources in the file that no table holds are not reported.
        QSet<QString> sources;
        for (const Message& m : ReadTs(TsFile))
            if (m.context == QLatin1String("Core")) sources.insert(m.source);
        for (const QString& text : CoreTexts()) QVERIFY2(sources.contains(text), qPrintable(text));
    }

    // The program holds the compiled translation, and it gives every
    // translation of the file.
    void builtTranslationMatchesTheFile() {
        QTranslator translator;
        QVERIFY(LoadTranslation(translator, Language::English));
        for (const Message& m : ReadTs(TsFile))
            QCOMPARE(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                     m.translation);
        // The sources are themselves German, so there is nothing to load and the function must
        // return false.
        QTranslator none;
        QVERIFY(!LoadTranslation(none, Language::German));
    }

    void languageOption() {
        using Args = std::vector<std::string>;
        // The language is nullopt both without the option and after an error; the error text tells
        // the two apart. A word after "--lang" is taken away even when it is no language:
        // {"--lang", "fr", "a.mpd"} leaves {"a.mpd"}.
        const struct {
            const char* name;
            Args args;
            std::optional<Language> language;
            Args rest;
            const char* error;  // a piece of the message, or empty
        } cases[] = {
            {"none", {"/3", "a.mpd"}, std::nullopt, {"/3", "a.mpd"}, ""},
            {"English", {"--lang", "en"}, Language::English, {}, ""},
            {"with =, any case", {"--lang=EN", "/3", "a.mpd"}, Language::English, {"/3", "a.mpd"}, ""},
            {"among the others", {"/3", "--lang", "de", "x.ras"}, Language::German, {"/3", "x.ras"}, ""},
            {"the last counts", {"--lang", "en", "--lang=de"}, Language::German, {}, ""},
            {"another option", {"--language", "en"}, std::nullopt, {"--language", "en"}, ""},
            {"missing", {"--lang"}, std::nullopt, {}, "needs a language"},
            {"empty", {"--lang="}, std::nullopt, {}, "needs a language"},
            {"unknown", {"--lang", "fr", "a.mpd"}, std::nullopt, {"a.mpd"}, "unknown language \"fr\""},
            {"an option is no language", {"--lang", "/3"}, std::nullopt, {}, "unknown language \"/3\""},
        };
        for (const auto& c : cases) {
            const LanguageOption option = TakeLanguageOption(c.args);
            QVERIFY2(option.language == c.language, c.name);
            QVERIFY2(option.rest == c.rest, c.name);
            QVERIFY2(QString::fromStdString(option.error).contains(QString::fromUtf8(c.error)), c.name);
            // Needed beside the check above, because every string contains the empty piece: this
            // one fails when an error appears where none is expected.
            QVERIFY2(option.error.empty() == (*c.error == '\0'), c.name);
        }
    }

    // The menu's choice, remembered, is what the next start reads.
    void choiceIsRememberedForTheNextStart() {
        // Each QSettings in a block is destroyed at the block's end, which writes its changes to
        // the file, before the next one opens the same path, as from one start of the program to
        // the next. The directory is removed with its object.
        QTemporaryDir dir;
        const QString path = dir.filePath("zelkotra.conf");
        {
            QSettings first(path, QSettings::IniFormat);
            QCOMPARE(RememberedLanguage(first), Language::German);
            RememberLanguage(first, Language::English);
        }
        {
            QSettings next(path, QSettings::IniFormat);
            // English is not the default shown above, so this value can only come from what was
            // stored.
            QCOMPARE(RememberedLanguage(next), Language::English);
            RememberLanguage(next, Language::German);
        }
        QSettings last(path, QSettings::IniFormat);
        QCOMPARE(RememberedLanguage(last), Language::German);
        // An unknown stored value must fall back to German instead of failing.
        last.setValue("language", "klingon");
        QCOMPARE(RememberedLanguage(last), Language::German);
    }

    // The program says what is wrong with "--lang" before it needs a display.
    void programRefusesAWrongLanguage() {
        const struct {
            QStringList args;
            const char* says;
        } cases[] = {
            {{"--lang"}, "zelkotra: --lang needs a language: de (German) or en (English)"},
            {{"--lang", "fr"}, "zelkotra: unknown language \"fr\" for --lang"},
            {{"/3", "--lang=xx"}, "zelkotra: unknown language \"xx\" for --lang"},
        };
        for (const auto& c : cases) {
            const Run r = RunProgram(c.args);
            // A wrong language ends the program with code 2, the message at the start of the error
            // output and nothing on the standard output. More text may follow the message.
            QCOMPARE(r.exitCode, 2);
            QVERIFY2(r.err.startsWith(QString::fromUtf8(c.says)), qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
        }
        // "--help" wins over a wrong language: the help goes to the standard output and the exit
        // code is 0.
        const Run help = RunProgram({"--lang", "fr", "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains("--lang de|en"), qPrintable(help.out));
    }

    // The English help has every section of the German one, in English.
    void englishHelpHasEverySection() {
        const std::string german = ZELKOTRA_SOURCE_DIR "/resources/ZelkHelp.txt";
        const std::string english = ZELKOTRA_SOURCE_DIR "/resources/" + std::string(zk::EnglishHelpFileName);
        const QStringList de = Headings(german), en = Headings(english);
        // The headings are in two languages, so only their number can be compared. The lower limit
        // that follows keeps two empty lists from passing as equal.
        QCOMPARE(en.size(), de.size());
        QVERIFY(en.size() >= 8);
        for (const std::string& line : zk::ReadHelpFile(english)) {
            const QString text = Utf8(line);
            QVERIFY2(guitest::GermanIn(text).isEmpty(), qPrintable(text));
        }
    }
};

// Makes an application object without a display, which is enough here since no window is opened.
QTEST_GUILESS_MAIN(TranslationFileTest)
#include "translation_file_test.moc"
