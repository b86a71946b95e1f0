<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source> Hosted at %1 </source>
        <translation> Zu finden unter %1 </translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Alle Rechte vorbehalten</translation>
    </message>
    <message>
        <source>Copyright © 2024–%1 the KELV developers</source>
        <translation>Copyright © 2024–%1 die KELV-Entwickler</translation>
    </message>
    <message>
        <source>About the Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Written in C++ with Qt by the KELV developers</source>
        <translation>In C++ mit Qt geschrieben von den KELV-Entwicklern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>64-bit Version</source>
        <translation>64-Bit-Version</translation>
    </message>
    <message>
        <source>32-bit Version</source>
        <translation>32-Bit-Version</translation>
    </message>
</context>
<context>
    <name>CellStore</name>
    <message>
        <source>The index would hold more than %1 characters</source>
        <translation>Der Index enthielte mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>The index would need more than %1 MB of memory</source>
        <translation>Der Index bräuchte mehr als %1 MB Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>What changed</source>
        <translation>Was sich geändert hat</translation>
    </message>
    <message>
        <source>&amp;Haplogroup:</source>
        <translation>&amp;Haplogruppe:</translation>
    </message>
    <message>
        <source>all haplogroups</source>
        <translation>alle Haplogruppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Changes from %1 to the loaded index</source>
        <translation>Änderungen von %1 zum geladenen Index</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Vergleiche…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Added: %1    Removed: %2    Moved: %3</source>
        <translation>Hinzugefügt: %1    Entfernt: %2    Verschoben: %3</translation>
    </message>
</context>
<context>
    <name>CsvLoader</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Die Datei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB</source>
        <translation>Die Datei ist größer als 1 GiB</translation>
    </message>
    <message>
        <source>UTF-32 text is not supported</source>
        <translation>UTF-32-Text wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Not enough memory to load &quot;%1&quot;</source>
        <translation>Nicht genug Arbeitsspeicher, um „%1“ zu laden</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>CupsSubmit</name>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Path is empty</source>
        <translation>Der Pfad ist leer</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Ungültige Zeichen im Pfad</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreeModel</name>
    <message>
        <source>SNPs at and below %1: %2</source>
        <translation>SNPs bei und unter %1: %2</translation>
    </message>
    <message>
        <source>Levels skipped, which no row of the index names: %1</source>
        <translation>Übergangene Ebenen, die keine Zeile des Index nennt: %1</translation>
    </message>
    <message>
        <source>Terminal haplogroup of the test results</source>
        <translation>Terminale Haplogruppe der Testergebnisse</translation>
    </message>
    <message>
        <source>On the path to the terminal haplogroup</source>
        <translation>Auf dem Weg zur terminalen Haplogruppe</translation>
    </message>
    <message>
        <source>Holds a positive result</source>
        <translation>Enthält ein positives Ergebnis</translation>
    </message>
    <message>
        <source>Holds a negative result</source>
        <translation>Enthält ein negatives Ergebnis</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreePanel</name>
    <message>
        <source>Path from the root</source>
        <translation>Pfad von der Wurzel</translation>
    </message>
    <message>
        <source>Levels in italics are named by no row of the index.</source>
        <translation>Kursiv gesetzte Ebenen benennt keine Zeile des Index.</translation>
    </message>
    <message>
        <source>Haplogroup tree</source>
        <translation>Haplogruppenbaum</translation>
    </message>
</context>
<context>
    <name>IndexDownload</name>
    <message>
        <source>The download address must begin with http:// or https://: &quot;%1&quot;</source>
        <translation>Die Download-Adresse muss mit http:// oder https:// beginnen: „%1“</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>Der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times</source>
        <translation>Der Server hat mehr als %1-mal umgeleitet</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP</source>
        <translation>Der Server hat von HTTPS auf HTTP umgeleitet</translation>
    </message>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 of %2 bytes</source>
        <translation>Die Übertragung brach nach %1 von %2 Bytes ab</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 bytes: %2</source>
        <translation>Die Übertragung brach nach %1 Bytes ab: %2</translation>
    </message>
    <message>
        <source>The address gave a web page, not an index file</source>
        <translation>Die Adresse lieferte eine Webseite, keine Indexdatei</translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Die Datei ist größer als %1</translation>
    </message>
    <message>
        <source>The server sent no data for %1 s</source>
        <translation>Der Server hat %1 s lang keine Daten gesendet</translation>
    </message>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>Der Download kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>IndexReplacement</name>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: too many copies of that day</source>
        <translation>Von „%1“ kann keine Kopie behalten werden: zu viele Kopien dieses Tages</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2</source>
        <translation>Von „%1“ kann keine Kopie behalten werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht ersetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>IndexTree</name>
    <message>
        <source>Root</source>
        <translation>Wurzel</translation>
    </message>
</context>
<context>
    <name>IndexUpdate</name>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>Der Download kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The downloaded file is no SNP index: it has neither a title line nor SNP rows</source>
        <translation>Die heruntergeladene Datei ist kein SNP-Index: Sie hat weder eine Titelzeile noch SNP-Zeilen</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>It is larger than 1 MB</source>
        <translation>Sie ist größer als 1 MB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Written by the KELV developers</source>
        <translation>Geschrieben von den KELV-Entwicklern</translation>
    </message>
    <message>
        <source>Enter SNP</source>
        <translation>SNP eingeben</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Haplogroup:</source>
        <translation>Haplogruppe:</translation>
    </message>
    <message>
        <source>Other names: </source>
        <translation>Andere Namen: </translation>
    </message>
    <message>
        <source>Mutation:</source>
        <translation>Mutation:</translation>
    </message>
    <message>
        <source>rs number:</source>
        <translation>rs-Nummer:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>rs number: </source>
        <translation>rs-Nummer: </translation>
    </message>
    <message>
        <source>Location: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Update Index…</source>
        <translation>Index &amp;aktualisieren…</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Vergleichen mit…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>e&amp;Xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Reset Form</source>
        <translation>Formular &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Find SNP</source>
        <translation>SNP &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>e&amp;Xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Y-DNA SNP Index file</source>
        <translation>Y-DNA-SNP-Indexdatei</translation>
    </message>
    <message>
        <source>&amp;Help File</source>
        <translation>&amp;Hilfedatei</translation>
    </message>
    <message>
        <source>See companion file %1</source>
        <translation>Siehe die beiliegende Datei %1</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Kein Treffer gefunden</translation>
    </message>
    <message>
        <source>Haplogroup: </source>
        <translation>Haplogruppe: </translation>
    </message>
    <message>
        <source>Mutation: </source>
        <translation>Mutation: </translation>
    </message>
    <message>
        <source>SNP Count: </source>
        <translation>SNP-Anzahl: </translation>
    </message>
    <message>
        <source>Look up SNPs</source>
        <translation>SNPs suchen</translation>
    </message>
    <message>
        <source>Enter SNP (or portion): </source>
        <translation>SNP (oder einen Teil) eingeben: </translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>Keine weiteren Treffer</translation>
    </message>
    <message>
        <source>No records to print!</source>
        <translation>Keine Einträge zum Drucken!</translation>
    </message>
    <message>
        <source>Print operation completed</source>
        <translation>Druckvorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Data export complete<byte value="xd"/>Open .pdf file?</source>
        <translation>Datenexport abgeschlossen<byte value="xd"/>PDF-Datei öffnen?</translation>
    </message>
    <message>
        <source>Type a SNP identifier in the edit control and press &quot;Enter&quot;.<byte value="xd"/><byte value="xd"/>Information about the SNP will appear in the panel and a list of downstream SNPs and their haplogroups will be displayed in the grid.<byte value="xd"/><byte value="xd"/>This information is derived from the ISOGG Y-tree SNP Index and may not contain some newer SNPs. Check for updates by clicking on the &quot;Download&quot; button in the Settings dialog.</source>
        <translation>Geben Sie eine SNP-Bezeichnung in das Eingabefeld ein und drücken Sie die Eingabetaste.<byte value="xd"/><byte value="xd"/>Angaben zum SNP erscheinen im Angabenfeld, und eine Liste der nachgelagerten SNPs mit ihren Haplogruppen wird in der Tabelle angezeigt.<byte value="xd"/><byte value="xd"/>Diese Angaben stammen aus dem SNP-Index des ISOGG-Y-Baums und enthalten einige neuere SNPs möglicherweise nicht. Nach Aktualisierungen suchen Sie mit der Schaltfläche „Herunterladen“ im Dialog „Einstellungen“.</translation>
    </message>
    <message>
        <source>After the file is downloaded,<byte value="xd"/>click on the &quot;OK&quot; button.<byte value="xd"/><byte value="xd"/>If the file does not open, navigate<byte value="xd"/>to it using the File | Open dialog.</source>
        <translation>Wenn die Datei heruntergeladen ist,<byte value="xd"/>klicken Sie auf „OK“.<byte value="xd"/><byte value="xd"/>Wird die Datei nicht geöffnet, wählen Sie<byte value="xd"/>sie im Dialog Datei | Öffnen aus.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Data file &quot;%1&quot; not found<byte value="xd"/><byte value="xd"/>Download data file?</source>
        <translation>Datendatei „%1“ nicht gefunden<byte value="xd"/><byte value="xd"/>Datendatei herunterladen?</translation>
    </message>
    <message>
        <source>The index is up to date</source>
        <translation>Der Index ist aktuell</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Haplogroup &amp;Tree</source>
        <translation>&amp;Haplogruppenbaum</translation>
    </message>
    <message>
        <source>&amp;Test Results…</source>
        <translation>&amp;Testergebnisse…</translation>
    </message>
</context>
<context>
    <name>OutputTexts</name>
    <message>
        <source>Y-DNA SNP %1 and its known downstream SNPs</source>
        <translation>Y-DNA-SNP %1 und seine bekannten nachgelagerten SNPs</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 rows of data?<byte value="xd"/>That&apos;s about %2 pages...</source>
        <translation>Möchten Sie wirklich %1 Datenzeilen drucken?<byte value="xd"/>Das sind etwa %2 Seiten …</translation>
    </message>
</context>
<context>
    <name>PathKind</name>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>It is a named pipe</source>
        <translation>Es ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>It is a symbolic link that leads back to itself</source>
        <translation>Es ist eine symbolische Verknüpfung, die auf sich selbst zurückführt</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>The PDF document could not be written</source>
        <translation>Das PDF-Dokument konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2</source>
        <translation>Exportiere Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no printer is set up on this computer</source>
        <translation>Drucken nicht möglich: Auf diesem Computer ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Drucken nicht möglich: %1</translation>
    </message>
    <message>
        <source>Cannot print: the pages for %1 could not be prepared</source>
        <translation>Drucken nicht möglich: Die Seiten für %1 konnten nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Drucke Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings file &quot;%1&quot; not read. %2. The default settings are used.</source>
        <translation>Einstellungsdatei „%1“ nicht gelesen. %2. Es gelten die Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Close the dialog again to leave it without saving: the settings stay in effect until the program ends.</source>
        <translation>Schließen Sie den Dialog erneut, um ihn ohne Speichern zu verlassen: Die Einstellungen gelten bis zum Programmende.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show Start Message</source>
        <translation>Startmeldung anzeigen</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Open PDF Files</source>
        <translation>PDF-Dateien öffnen</translation>
    </message>
    <message>
        <source>&amp;Download SNP File</source>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Data file path:</source>
        <translation>Pfad der Datendatei:</translation>
    </message>
    <message>
        <source>Data file name:</source>
        <translation>Name der Datendatei:</translation>
    </message>
    <message>
        <source>Data file URL:</source>
        <translation>URL der Datendatei:</translation>
    </message>
    <message>
        <source>File Export Destination:</source>
        <translation>Zielordner für Exporte:</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1:  %2 entries</source>
        <translation>%1:  %2 Einträge</translation>
    </message>
    <message>
        <source>Records:  %1</source>
        <translation>Einträge:  %1</translation>
    </message>
</context>
<context>
    <name>TestResults</name>
    <message>
        <source>the sign &quot;%1&quot; follows no name</source>
        <translation>das Zeichen „%1“ folgt auf keinen Namen</translation>
    </message>
</context>
<context>
    <name>TestResultsDialog</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>&amp;Results, such as &quot;M269+, L21+, DF13-&quot; or one positive a line:</source>
        <translation>&amp;Ergebnisse, etwa „M269+, L21+, DF13-“ oder ein positives je Zeile:</translation>
    </message>
    <message>
        <source>Terminal haplogroup:</source>
        <translation>Terminale Haplogruppe:</translation>
    </message>
    <message>
        <source>Defining SNPs:</source>
        <translation>Definierende SNPs:</translation>
    </message>
    <message>
        <source>Positives on the path:</source>
        <translation>Positive auf dem Pfad:</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Widersprüche:</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Nicht gefunden:</translation>
    </message>
    <message>
        <source>Unplaced:</source>
        <translation>Nicht eingeordnet:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>Die Liste kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Results read: %1    Found in the index: %2</source>
        <translation>Gelesene Ergebnisse: %1    Im Index gefunden: %2</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>mehrdeutig: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <source>&amp;Look Up %1</source>
        <translation>%1 &amp;nachschlagen</translation>
    </message>
</context>
<context>
    <name>TreeTrunk</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the parents of %1 run in a loop</source>
        <translation>die Eltern von %1 bilden eine Schleife</translation>
    </message>
    <message>
        <source>larger than a trunk file can be</source>
        <translation>größer, als eine Stammdatei sein kann</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>not a haplogroup and its parent separated by a tab</source>
        <translation>keine Haplogruppe und ihr Elternteil, durch einen Tabulator getrennt</translation>
    </message>
    <message>
        <source>not the title line &quot;haplogroup&lt;TAB&gt;parent&quot;</source>
        <translation>nicht die Titelzeile „haplogroup&lt;TAB&gt;parent“</translation>
    </message>
    <message>
        <source>%1 is its own parent</source>
        <translation>%1 ist ihr eigenes Elternteil</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 ist doppelt aufgeführt</translation>
    </message>
    <message>
        <source>no haplogroup is listed</source>
        <translation>keine Haplogruppe ist aufgeführt</translation>
    </message>
    <message>
        <source>no root</source>
        <translation>keine Wurzel</translation>
    </message>
    <message>
        <source>more than one root: %1</source>
        <translation>mehr als eine Wurzel: %1</translation>
    </message>
    <message>
        <source>Tree trunk from %1.</source>
        <translation>Stamm des Baums aus %1.</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: %1 cannot be read (%2).</source>
        <translation>Der Baum folgt allein den Namen der Haplogruppen: %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Tree trunk of ISOGG&apos;s tree of 2015 (bundled).</source>
        <translation>Stamm des ISOGG-Baums von 2015 (mitgeliefert).</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: the bundled trunk cannot be read (%1).</source>
        <translation>Der Baum folgt allein den Namen der Haplogruppen: Der mitgelieferte Stamm kann nicht gelesen werden (%1).</translation>
    </message>
</context>
<context>
    <name>UpdateProgress</name>
    <message>
        <source>Update Index</source>
        <translation>Index aktualisieren</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 of %3 bytes received</source>
        <translation>Download von %1: %2 von %3 Bytes empfangen</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 bytes received</source>
        <translation>Download von %1: %2 Bytes empfangen</translation>
    </message>
    <message>
        <source>Loading the downloaded index…</source>
        <translation>Lade den heruntergeladenen Index…</translation>
    </message>
</context>
</TS>
