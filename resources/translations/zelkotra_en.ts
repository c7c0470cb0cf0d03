<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Core</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load RAM</source>
        <translation>&amp;Load RAM</translation>
    </message>
    <message>
        <source>L&amp;oad MPS</source>
        <translation>L&amp;oad MPS</translation>
    </message>
    <message>
        <source>&amp;SaveRAM</source>
        <translation>&amp;SaveRAM</translation>
    </message>
    <message>
        <source>S&amp;aveMPS</source>
        <translation>S&amp;aveMPS</translation>
    </message>
    <message>
        <source>Print RAM</source>
        <translation>Print RAM</translation>
    </message>
    <message>
        <source>Print MPS</source>
        <translation>Print MPS</translation>
    </message>
    <message>
        <source>ClearRAM</source>
        <translation>ClearRAM</translation>
    </message>
    <message>
        <source>ClearMPS</source>
        <translation>ClearMPS</translation>
    </message>
    <message>
        <source>&amp;Bild speichern...</source>
        <translation>Save &amp;picture...</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>Setti&amp;ngs</translation>
    </message>
    <message>
        <source>&amp;Bus-8-Bit</source>
        <translation>&amp;Bus-8-Bit</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Hints</translation>
    </message>
    <message>
        <source>&amp;Konfliktfrei</source>
        <translation>&amp;Conflict-free</translation>
    </message>
    <message>
        <source>Ohne &amp;Pfeile</source>
        <translation>No &amp;arrows</translation>
    </message>
    <message>
        <source>&amp;Tor statt Kreuz</source>
        <translation>&amp;Gate digit instead of cross</translation>
    </message>
    <message>
        <source>&amp;ClearRegister</source>
        <translation>&amp;ClearRegister</translation>
    </message>
    <message>
        <source>Abla&amp;uf</source>
        <translation>R&amp;un</translation>
    </message>
    <message>
        <source>Schritt &amp;zurück</source>
        <translation>&amp;Step back</translation>
    </message>
    <message>
        <source>&amp;Haltepunkte löschen</source>
        <translation>Clear &amp;breakpoints</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Eingabe ist ungültig
Eingabe wiederholen</source>
        <translation>The input is not valid
Please enter it again</translation>
    </message>
    <message>
        <source>Nur 12 Zeichen als Kommentar erlaubt</source>
        <translation>Only 12 characters are allowed as a comment</translation>
    </message>
    <message>
        <source>Tor %1 kann man nicht öffnen,
denn Tor F ist offen.</source>
        <translation>Gate %1 cannot be opened,
because gate F is open.</translation>
    </message>
    <message>
        <source>Tor %1 kann man nicht öffnen,
denn ein anderes Tor ist offen.</source>
        <translation>Gate %1 cannot be opened,
because another gate is open.</translation>
    </message>
    <message>
        <source>Tor %1 kann man nicht öffnen,
denn es erfolgt ein Zugriff aufs RAM.</source>
        <translation>Gate %1 cannot be opened,
because the RAM is being accessed.</translation>
    </message>
    <message>
        <source>Tor %1 kann man nicht öffnen,
denn das führt zu einem Buskonflikt.</source>
        <translation>Gate %1 cannot be opened,
because that leads to a bus conflict.</translation>
    </message>
    <message>
        <source>%1 überschreiben ?</source>
        <translation>Overwrite %1 ?</translation>
    </message>
    <message>
        <source>Mps speichern ?</source>
        <translation>Save MPS ?</translation>
    </message>
    <message>
        <source>Ram speichern ?</source>
        <translation>Save RAM ?</translation>
    </message>
    <message>
        <source>Mikroprozessor Simulation</source>
        <translation>Microprocessor Simulation</translation>
    </message>
    <message>
        <source>Mikroprozessor Simulation - %1 - %2</source>
        <translation>Microprocessor Simulation - %1 - %2</translation>
    </message>
    <message>
        <source>Mikroprozessor Simulation mit Torsteuerung.
Zelkotra: ein Lehrsimulator für den Informatikunterricht.
Neu geschrieben in C++ mit Qt, frei für Schule und Studium.</source>
        <translation>Microprocessor simulation with gate control.
Zelkotra: a teaching simulator for computer science classes.
Rewritten in C++ with Qt, free for schools and universities.</translation>
    </message>
    <message>
        <source>Tor öffnen</source>
        <translation>Open gate</translation>
    </message>
    <message>
        <source>Tor schließen</source>
        <translation>Close gate</translation>
    </message>
    <message>
        <source>&amp;Takt</source>
        <translation>Cloc&amp;k</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Takt weiterschalten</source>
        <translation>Advance the clock</translation>
    </message>
    <message>
        <source>Bus-&amp;Takt</source>
        <translation>Bus cloc&amp;k</translation>
    </message>
    <message>
        <source>Alu-&amp;Takt</source>
        <translation>ALU cloc&amp;k</translation>
    </message>
    <message>
        <source>&amp;Takte 1 Befehl</source>
        <translation>Cloc&amp;k 1 instruction</translation>
    </message>
    <message>
        <source>&amp;Takte bis Halt</source>
        <translation>Cloc&amp;k until halt</translation>
    </message>
    <message>
        <source>Bus-&amp;Takt (2)</source>
        <translation>Bus cloc&amp;k (2)</translation>
    </message>
    <message>
        <source>Torsteuerung</source>
        <translation>Gate control</translation>
    </message>
    <message>
        <source>Automatisch aus MPS</source>
        <translation>Automatic from MPS</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Tore automatisch</source>
        <translation>Automatic gates</translation>
    </message>
    <message>
        <source>Tore manuell</source>
        <translation>Manual gates</translation>
    </message>
    <message>
        <source>Bus-Takt</source>
        <translation>Bus clock</translation>
    </message>
    <message>
        <source>Alu-Takt</source>
        <translation>ALU clock</translation>
    </message>
    <message>
        <source>1 Befehl</source>
        <translation>1 instr.</translation>
    </message>
    <message>
        <source>bis Halt</source>
        <translation>until halt</translation>
    </message>
    <message>
        <source>RA&amp;M-Anzeige</source>
        <translation>RA&amp;M view</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>&amp;Zeit:  zu schnell</source>
        <translation>&amp;Time:  too fast</translation>
    </message>
    <message>
        <source>&amp;Zeit:  sehr schnell</source>
        <translation>&amp;Time:  very fast</translation>
    </message>
    <message>
        <source>&amp;Zeit:  schneller</source>
        <translation>&amp;Time:  faster</translation>
    </message>
    <message>
        <source>&amp;Zeit:  schnell</source>
        <translation>&amp;Time:  fast</translation>
    </message>
    <message>
        <source>Takt&amp;zeit:  %1 s</source>
        <translation>Clock &amp;time:  %1 s</translation>
    </message>
    <message>
        <source>Haltepunkt: Zeile %1</source>
        <translation>Breakpoint: row %1</translation>
    </message>
    <message>
        <source>Haltepunkt: Adresse %1</source>
        <translation>Breakpoint: address %1</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>FA</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>RAS</source>
        <translation>RAS</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>nn</source>
        <translation>nn</translation>
    </message>
    <message>
        <source>MPS -Daten(.mpd) -Quorv(.mps)</source>
        <translation>MPS data (.mpd), Quorv (.mps)</translation>
    </message>
    <message>
        <source>MPS als Daten zum Druck (*.mpd)</source>
        <translation>MPS as data for printing (*.mpd)</translation>
    </message>
    <message>
        <source>MPS im Quorv-Format (*.mps)</source>
        <translation>MPS in Quorv format (*.mps)</translation>
    </message>
    <message>
        <source>Assem(.ras) Daten(.rad); Quorv(.ram); Brelt(.erm)</source>
        <translation>Assembler (.ras), data (.rad), Quorv (.ram), Brelt (.erm)</translation>
    </message>
    <message>
        <source>RAM als AssemblerTxt (*.ras)</source>
        <translation>RAM as assembler text (*.ras)</translation>
    </message>
    <message>
        <source>RAM als DatenByteTxt (*.rad)</source>
        <translation>RAM as data byte text (*.rad)</translation>
    </message>
    <message>
        <source>RAM im Quorv-Format-32 (*-ram)</source>
        <translation>RAM in Quorv format, 32 bytes (*-ram)</translation>
    </message>
    <message>
        <source>RAM im Brelt-Format-256 (*-erm)</source>
        <translation>RAM in Brelt format, 256 bytes (*-erm)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>Tor %1 steht allein</source>
        <translation>Gate %1 must stand alone</translation>
    </message>
    <message>
        <source>%1 kann nur an Eingang A der ALU</source>
        <translation>%1 can only go to input A of the ALU</translation>
    </message>
    <message>
        <source>%1 kann nur an Eingang B der ALU</source>
        <translation>%1 can only go to input B of the ALU</translation>
    </message>
    <message>
        <source>%1 und %2 können nicht beide an Eingang A</source>
        <translation>%1 and %2 cannot both go to input A</translation>
    </message>
    <message>
        <source>%1 und %2 können nicht beide an Eingang B</source>
        <translation>%1 and %2 cannot both go to input B</translation>
    </message>
    <message>
        <source>%1 kann nicht an die ALU</source>
        <translation>%1 cannot go to the ALU</translation>
    </message>
    <message>
        <source>%1 kann nicht Ziel sein</source>
        <translation>%1 cannot be a destination</translation>
    </message>
    <message>
        <source>AL steht nur ohne andere Ziele</source>
        <translation>AL cannot stand with other destinations</translation>
    </message>
    <message>
        <source>%1 steht zweimal</source>
        <translation>%1 appears twice</translation>
    </message>
    <message>
        <source>Die ALU liefert nur einen Wert je Zeile</source>
        <translation>The ALU gives only one value per row</translation>
    </message>
    <message>
        <source>Die ALU verknüpft nur zwei Werte</source>
        <translation>The ALU combines only two values</translation>
    </message>
    <message>
        <source>RAM[AR] nimmt nur DR auf</source>
        <translation>RAM[AR] takes only DR</translation>
    </message>
    <message>
        <source>RAM[AR] geht nur nach DR</source>
        <translation>RAM[AR] goes only to DR</translation>
    </message>
    <message>
        <source>RAM[AR] geht nicht durch die ALU</source>
        <translation>RAM[AR] does not pass through the ALU</translation>
    </message>
    <message>
        <source>%1 gibt es im Datenpfad nicht</source>
        <translation>The data path has no %1</translation>
    </message>
    <message>
        <source>%1 gehört nicht hierher</source>
        <translation>%1 does not belong here</translation>
    </message>
    <message>
        <source>Hier fehlt ein Ziel: AX, BX, IP, OP, AR, DR oder AL</source>
        <translation>A destination is missing here: AX, BX, IP, OP, AR, DR or AL</translation>
    </message>
    <message>
        <source>Hier fehlt ein Wert: AX, BX, IP, 1, DR oder 0</source>
        <translation>A value is missing here: AX, BX, IP, 1, DR or 0</translation>
    </message>
    <message>
        <source>Hier fehlt :=</source>
        <translation>:= is missing here</translation>
    </message>
    <message>
        <source>Hier fehlt ;</source>
        <translation>; is missing here</translation>
    </message>
    <message>
        <source>Hier fehlt ein Transfer</source>
        <translation>A transfer is missing here</translation>
    </message>
    <message>
        <source>Nach -&gt; folgt OP oder SF</source>
        <translation>-&gt; is followed by OP or SF</translation>
    </message>
    <message>
        <source>Nach ! folgen nur Tornummern</source>
        <translation>Only gate digits follow !</translation>
    </message>
    <message>
        <source>Eine Zeile beginnt mit ihrer Adresse: zwei Hexziffern</source>
        <translation>A line starts with its address: two hex digits</translation>
    </message>
    <message>
        <source>Zeile %1 steht zweimal</source>
        <translation>Row %1 appears twice</translation>
    </message>
    <message>
        <source>Hier fehlt ein Leerzeichen</source>
        <translation>A blank is missing here</translation>
    </message>
    <message>
        <source>Der Kommentar hat 12 Zeichen, mit Leerzeichen aufgefüllt</source>
        <translation>The comment has 12 characters, padded with blanks</translation>
    </message>
    <message>
        <source>Am Ende steht die Folgeadresse: zwei Hexziffern</source>
        <translation>The line ends with the follow-up address: two hex digits</translation>
    </message>
    <message>
        <source>Vor der Folgeadresse fehlt -&gt;</source>
        <translation>-&gt; is missing before the follow-up address</translation>
    </message>
    <message>
        <source>Dieses Zeichen fehlt in Windows-1252</source>
        <translation>This character is not in Windows-1252</translation>
    </message>
    <message>
        <source>Hier ist kein UTF-8</source>
        <translation>This is not UTF-8</translation>
    </message>
    <message>
        <source>Hier steht ein Steuerzeichen</source>
        <translation>A control character stands here</translation>
    </message>
    <message>
        <source>Mi&amp;kroprogramm als Text</source>
        <translation>Microprogram as te&amp;xt</translation>
    </message>
    <message>
        <source>Mikroprogramm als Text</source>
        <translation>Microprogram as text</translation>
    </message>
    <message>
        <source>Mikroprogramm als Text (*.mpt)</source>
        <translation>Microprogram as text (*.mpt)</translation>
    </message>
    <message>
        <source>Programm als Text</source>
        <translation>Program as text</translation>
    </message>
    <message>
        <source>Ins RAM übernommen.</source>
        <translation>Applied to the RAM.</translation>
    </message>
    <message>
        <source>Nichts übernommen: das Programm hat Fehler.</source>
        <translation>Nothing applied: the program has errors.</translation>
    </message>
    <message>
        <source>Aus dem RAM gelesen.</source>
        <translation>Read from the RAM.</translation>
    </message>
    <message>
        <source>Programmtext (*.asm)</source>
        <translation>Program text (*.asm)</translation>
    </message>
    <message>
        <source>Fehler: nichts übernommen</source>
        <translation>Errors: nothing applied</translation>
    </message>
    <message>
        <source>Geändert, nicht übernommen</source>
        <translation>Changed, not applied</translation>
    </message>
    <message>
        <source>Wie im MPS</source>
        <translation>As in the MPS</translation>
    </message>
    <message>
        <source>Unbekannter Befehl: %1</source>
        <translation>Unknown instruction: %1</translation>
    </message>
    <message>
        <source>Befehl %1 ist mehrdeutig: MPS-Zeilen %2 und %3</source>
        <translation>Instruction %1 is ambiguous: store rows %2 and %3</translation>
    </message>
    <message>
        <source>Befehl %1 braucht einen Operanden</source>
        <translation>Instruction %1 needs an operand</translation>
    </message>
    <message>
        <source>Befehl %1 hat keinen Operanden</source>
        <translation>Instruction %1 takes no operand</translation>
    </message>
    <message>
        <source>Unbekannte Marke: %1</source>
        <translation>Unknown label: %1</translation>
    </message>
    <message>
        <source>Marke %1 steht schon in Zeile %2</source>
        <translation>Label %1 is already defined in line %2</translation>
    </message>
    <message>
        <source>Marke %1 liest sich als Zahl</source>
        <translation>Label %1 reads as a number</translation>
    </message>
    <message>
        <source>Ungültige Marke: %1</source>
        <translation>Invalid label: %1</translation>
    </message>
    <message>
        <source>Adresse %1 ist schon belegt (Zeile %2)</source>
        <translation>Address %1 is already taken (line %2)</translation>
    </message>
    <message>
        <source>Mehr als 256 Bytes: über Adresse FF hinaus</source>
        <translation>More than 256 bytes: past address FF</translation>
    </message>
    <message>
        <source>Ungültige Zahl: %1</source>
        <translation>Invalid number: %1</translation>
    </message>
    <message>
        <source>Unerwartet: %1</source>
        <translation>Unexpected: %1</translation>
    </message>
    <message>
        <source>Wert erwartet</source>
        <translation>Value expected</translation>
    </message>
    <message>
        <source>Zahl erwartet</source>
        <translation>Number expected</translation>
    </message>
    <message>
        <source>Pro&amp;gramm als Text</source>
        <translation>Pro&amp;gram as text</translation>
    </message>
    <message>
        <source>&amp;Neustart</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Protokoll</source>
        <translation>&amp;Log</translation>
    </message>
    <message>
        <source>Takt %1, Zeile %2</source>
        <translation>Cycle %1, row %2</translation>
    </message>
    <message>
        <source>Takt %1, Tore von Hand</source>
        <translation>Cycle %1, gates by hand</translation>
    </message>
    <message>
        <source>Takt %1, ALU-Phase, Zeile %2</source>
        <translation>Cycle %1, ALU phase, row %2</translation>
    </message>
    <message>
        <source>Takt %1, ALU-Phase, Tore von Hand</source>
        <translation>Cycle %1, ALU phase, gates by hand</translation>
    </message>
    <message>
        <source>Takt %1, Bus-Phase</source>
        <translation>Cycle %1, bus phase</translation>
    </message>
    <message>
        <source>liest %1 aus RAM[%2]</source>
        <translation>reads %1 from RAM[%2]</translation>
    </message>
    <message>
        <source>schreibt %1 nach RAM[%2]</source>
        <translation>writes %1 to RAM[%2]</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Register gelöscht</source>
        <translation>Registers cleared</translation>
    </message>
    <message>
        <source>Datei geladen</source>
        <translation>File loaded</translation>
    </message>
    <message>
        <source>%1 Takte ohne Protokoll</source>
        <translation>%1 cycles not logged</translation>
    </message>
    <message>
        <source>Takte: %1</source>
        <translation>Cycles: %1</translation>
    </message>
    <message>
        <source>&amp;Aufgabe prüfen...</source>
        <translation>&amp;Check exercise...</translation>
    </message>
    <message>
        <source>Aufgabe prüfen</source>
        <translation>Check exercise</translation>
    </message>
    <message>
        <source>wartet</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Keine Testreihe gewählt.</source>
        <translation>No suite chosen.</translation>
    </message>
    <message>
        <source>%1: %2 von %3 Tests gelaufen ...</source>
        <translation>%1: %2 of %3 tests run ...</translation>
    </message>
    <message>
        <source>%1: %2 von %3 Tests bestanden.</source>
        <translation>%1: %2 of %3 tests passed.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden:</source>
        <translation>%1 cannot be read:</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>von Neumann-Rechner</source>
        <translation>von Neumann computer</translation>
    </message>
    <message>
        <source>Ein Rechner nach dem von Neumann-Prinzip</source>
        <translation>A computer built on the von Neumann principle</translation>
    </message>
    <message>
        <source>Das von Neumann-Prinzip</source>
        <translation>The von Neumann principle</translation>
    </message>
    <message>
        <source>Datenpfad</source>
        <translation>Data path</translation>
    </message>
    <message>
        <source>Steuerwerk mit M&amp;PS</source>
        <translation>Control unit with M&amp;PS</translation>
    </message>
    <message>
        <source>Adressbus</source>
        <translation>Address bus</translation>
    </message>
    <message>
        <source>Datenbus</source>
        <translation>Data bus</translation>
    </message>
    <message>
        <source>Akkumulator</source>
        <translation>Accumulator</translation>
    </message>
    <message>
        <source>Hilfsregister</source>
        <translation>Auxiliary register</translation>
    </message>
    <message>
        <source>Befehlszähler</source>
        <translation>Instruction pointer</translation>
    </message>
    <message>
        <source>Befehlsregister</source>
        <translation>Operation register</translation>
    </message>
    <message>
        <source>Adressregister</source>
        <translation>Address register</translation>
    </message>
    <message>
        <source>Datenregister</source>
        <translation>Data register</translation>
    </message>
    <message>
        <source>ALU-Wert</source>
        <translation>ALU value</translation>
    </message>
    <message>
        <source>Vorzeichenflag</source>
        <translation>Sign flag</translation>
    </message>
    <message>
        <source>Konstante 1 (Subtraktion)</source>
        <translation>Constant 1 (subtraction)</translation>
    </message>
    <message>
        <source>Konstante 1</source>
        <translation>Constant 1</translation>
    </message>
    <message>
        <source>Taktzeit</source>
        <translation>Clock interval</translation>
    </message>
    <message>
        <source>Haltepunkt</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>Tor %1</source>
        <translation>Gate %1</translation>
    </message>
    <message>
        <source>Mikroprogrammspeicher</source>
        <translation>Microprogram store</translation>
    </message>
    <message>
        <source>Mikro-Programm-Speicher</source>
        <translation>Micro-program store</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>RAM-Werte</source>
        <translation>RAM values</translation>
    </message>
    <message>
        <source>Prozessor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Steuer-
werk</source>
        <translation>Control
unit</translation>
    </message>
    <message>
        <source>Rechen-
werk</source>
        <translation>Arith-
metic
unit</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Speicher</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Ein-/
Aus-
gabe</source>
        <translation>Input/
Output</translation>
    </message>
    <message>
        <source>John von Neumann (1903 - 1957)

Mathematiker, Physiker, Informatiker

Seine Idee war die programmge-
   steuerte Rechenanlage
      (das von Neumann-Prinzip): 
   Im Speicher liegen nicht nur Daten,
   dort liegt auch der Programmcode

Von Neumann-Zyklus:
   Wiederhole bis zum Ende
    - Hole nächsten Code
      aus dem RAM in den Prozessor
    - Führe den Code aus</source>
        <translation>John von Neumann (1903 - 1957)
Mathematician, physicist and
computer scientist

His idea was the program-
   controlled computer
      (the von Neumann principle):
   the memory holds not only data,
   it holds the program code too

Von Neumann cycle:
   Repeat until the end
    - Fetch the next code
      from the RAM into the processor
    - Execute the code</translation>
    </message>
    <message>
        <source>Zelkotra Hilfe</source>
        <translation>Zelkotra Help</translation>
    </message>
    <message>
        <source>Fehler im Text</source>
        <translation>Errors in the text</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Den Text in den MPS übernehmen (Strg+Enter)</source>
        <translation>Apply the text to the MPS (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Den Text mit den Befehlen des MPS ins RAM übersetzen (Strg+Enter)</source>
        <translation>Assemble the text into the RAM with the store&apos;s instructions (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Aus &amp;RAM</source>
        <translation>From &amp;RAM</translation>
    </message>
    <message>
        <source>Das RAM als Text zeigen</source>
        <translation>Show the RAM as text</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Programmtext</source>
        <translation>Program text</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Programmtext öffnen</source>
        <translation>Open program text</translation>
    </message>
    <message>
        <source>Programmtext speichern</source>
        <translation>Save program text</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Protokollzeilen</source>
        <translation>Log lines</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Die markierten Zeilen kopieren, sonst alle (Strg+C)</source>
        <translation>Copy the selected lines, else all (Ctrl+C)</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Protokoll speichern</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Takte</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Testergebnisse</source>
        <translation>Test results</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Erster Fehler</source>
        <translation>First failure</translation>
    </message>
    <message>
        <source>&amp;Erneut prüfen</source>
        <translation>Check &amp;again</translation>
    </message>
    <message>
        <source>Test &amp;laden</source>
        <translation>&amp;Load test</translation>
    </message>
    <message>
        <source>RAM und Register des Tests laden (Doppelklick, Eingabe); Schritt zurück macht es rückgängig</source>
        <translation>Load the test's RAM and registers (double click, Enter); Step back undoes it</translation>
    </message>
    <message>
        <source>Testreihe öffnen</source>
        <translation>Open suite</translation>
    </message>
    <message>
        <source>Testreihe (*.txt)</source>
        <translation>Suite (*.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Fehler der Testreihe</source>
        <translation>Errors of the suite</translation>
    </message>
</context>
</TS>
