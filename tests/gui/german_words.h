#pragma once
// Finds German left in a text meant to be English: umlauts and sharp s,
// German words of the interface, and stems of its German compounds.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace guitest {

// The German found in text ("" for none): a letter, a word or a stem.
inline QString GermanIn(const QString& text) {
    static const QRegularExpression letters(QString::fromUtf8("[äöüÄÖÜß]"));
    if (const auto m = letters.match(text); m.hasMatch()) return m.captured();
    // Whole words (any case) that no English text of the window holds.
    static const QStringList words = {
        "tor",       "tore",       "zu",        "bis",       "aus",       "mit",        "und",
        "der",       "das",        "dem",       "ein",       "eine",      "nicht",      "nur",
        "als",       "im",         "zum",       "denn",      "kann",      "ist",        "offen",
        "sehr",      "schnell",    "schneller", "zeit",      "ende",      "ohne",       "statt",
        "hilfe",     "datei",      "manuell",   "automatisch", "neu",     "frei",       "wert",
        "werte",     "speichern",  "seine",     "idee",      "liegen",    "liegt",      "dort",
        "auch",      "wiederhole", "aufs",      "einem",     "erfolgt",   "anderes",    "zugriff",
        "erlaubt",   "kommentar",  "bitte",     "oder",      "wenn",      "nach",       "von der",
        "schule",    "studium",    "geschrieben", "prinzip", "zyklus",    "konstante",  "tasten",
        "mikroprozessor", "bild", "grafik", "ablauf", "haltepunkt", "haltepunkte", "zeile", "schritt",
        "hier",      "fehlt",      "steht",
        "marke",     "zahl",       "erwartet",  "unerwartet", "belegt",  "hinaus",     "unbekannte",
        "fehler",    "zustand",    "neustart",  "kopieren",
        "bestanden", "wartet",     "gelaufen",  "erneut",    "laden",     "erster",     "testreihe",
        "alle",      "dateien"};
    static const QRegularExpression wordPattern(
        QStringLiteral("\\b(") + words.join('|') + QStringLiteral(")\\b"), QRegularExpression::CaseInsensitiveOption);
    // Stems of German compounds ("Taktzeit", "Befehlsregister", "Datenbus").
    static const QRegularExpression stemPattern(
        QStringLiteral("takt|befehl|speich|steuer|rechen|rechner|prozess|adress|zeichen|pfeil|kreuz|konflikt|anzeige|"
                       "einstell|mikro|programm|daten|werk|eingabe|ausgabe|hilfs|akkumul|vorzeichen|"
                       "schlie|wiederhol|weiterschalt|unterricht|lehr|protokoll|ergebnis"),
        QRegularExpression::CaseInsensitiveOption);
    // The access key's "&" splits no word.
    const QString plain = QString(text).remove('&');
    if (const auto m = wordPattern.match(plain); m.hasMatch()) return m.captured();
    if (const auto m = stemPattern.match(plain); m.hasMatch()) return m.captured();
    return {};
}

}  // namespace guitest
