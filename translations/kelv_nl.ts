<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source> Hosted at %1 </source>
        <translation> Gehost op %1 </translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Alle rechten voorbehouden</translation>
    </message>
    <message>
        <source>Copyright © 2024–%1 the KELV developers</source>
        <translation>Copyright © 2024–%1 de ontwikkelaars van KELV</translation>
    </message>
    <message>
        <source>About the Quorvane</source>
        <translation>Over Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Written in C++ with Qt by the KELV developers</source>
        <translation>Geschreven in C++ met Qt door de ontwikkelaars van KELV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>64-bit Version</source>
        <translation>64-bits versie</translation>
    </message>
    <message>
        <source>32-bit Version</source>
        <translation>32-bits versie</translation>
    </message>
</context>
<context>
    <name>CellStore</name>
    <message>
        <source>The index would hold more than %1 characters</source>
        <translation>De index zou meer dan %1 tekens bevatten</translation>
    </message>
    <message>
        <source>The index would need more than %1 MB of memory</source>
        <translation>De index zou meer dan %1 MB geheugen nodig hebben</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>What changed</source>
        <translation>Wat er veranderd is</translation>
    </message>
    <message>
        <source>&amp;Haplogroup:</source>
        <translation>&amp;Haplogroep:</translation>
    </message>
    <message>
        <source>all haplogroups</source>
        <translation>alle haplogroepen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Changes from %1 to the loaded index</source>
        <translation>Wijzigingen van %1 naar de geladen index</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Vergelijken…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Added: %1    Removed: %2    Moved: %3</source>
        <translation>Toegevoegd: %1    Verwijderd: %2    Verplaatst: %3</translation>
    </message>
</context>
<context>
    <name>CsvLoader</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Het bestand is tijdens het lezen gewijzigd</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB</source>
        <translation>Het bestand is groter dan 1 GiB</translation>
    </message>
    <message>
        <source>UTF-32 text is not supported</source>
        <translation>UTF-32-tekst wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>Not enough memory to load &quot;%1&quot;</source>
        <translation>Onvoldoende geheugen om ‘%1’ te laden</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Het bestand is leeg</translation>
    </message>
</context>
<context>
    <name>CupsSubmit</name>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <translation>De printer %1 heeft de taak niet aangenomen: %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Path is empty</source>
        <translation>Het pad is leeg</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Ongeldige tekens in pad</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreeModel</name>
    <message>
        <source>SNPs at and below %1: %2</source>
        <translation>SNP&apos;s op en onder %1: %2</translation>
    </message>
    <message>
        <source>Levels skipped, which no row of the index names: %1</source>
        <translation>Overgeslagen niveaus, die geen regel van de index noemt: %1</translation>
    </message>
    <message>
        <source>Terminal haplogroup of the test results</source>
        <translation>Terminale haplogroep van de testresultaten</translation>
    </message>
    <message>
        <source>On the path to the terminal haplogroup</source>
        <translation>Op het pad naar de terminale haplogroep</translation>
    </message>
    <message>
        <source>Holds a positive result</source>
        <translation>Bevat een positief resultaat</translation>
    </message>
    <message>
        <source>Holds a negative result</source>
        <translation>Bevat een negatief resultaat</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreePanel</name>
    <message>
        <source>Path from the root</source>
        <translation>Pad vanaf de wortel</translation>
    </message>
    <message>
        <source>Levels in italics are named by no row of the index.</source>
        <translation>Niveaus in cursief worden door geen regel van de index genoemd.</translation>
    </message>
    <message>
        <source>Haplogroup tree</source>
        <translation>Haplogroepboom</translation>
    </message>
</context>
<context>
    <name>IndexDownload</name>
    <message>
        <source>The download address must begin with http:// or https://: &quot;%1&quot;</source>
        <translation>Het downloadadres moet beginnen met http:// of https://: ‘%1’</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>De server antwoordde %1 %2</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times</source>
        <translation>De server heeft meer dan %1 keer doorverwezen</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP</source>
        <translation>De server heeft van HTTPS naar HTTP doorverwezen</translation>
    </message>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>Kan %1 niet bereiken: %2</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 of %2 bytes</source>
        <translation>De overdracht brak af na %1 van %2 bytes</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 bytes: %2</source>
        <translation>De overdracht brak af na %1 bytes: %2</translation>
    </message>
    <message>
        <source>The address gave a web page, not an index file</source>
        <translation>Het adres gaf een webpagina, geen indexbestand</translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Het bestand is groter dan %1</translation>
    </message>
    <message>
        <source>The server sent no data for %1 s</source>
        <translation>De server heeft %1 s lang geen gegevens verzonden</translation>
    </message>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>Kan de download niet opslaan in ‘%1’: %2</translation>
    </message>
</context>
<context>
    <name>IndexReplacement</name>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: too many copies of that day</source>
        <translation>Kan geen kopie van ‘%1’ bewaren: te veel kopieën van die dag</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2</source>
        <translation>Kan geen kopie van ‘%1’ bewaren: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Kan ‘%1’ niet vervangen: %2</translation>
    </message>
</context>
<context>
    <name>IndexTree</name>
    <message>
        <source>Root</source>
        <translation>Wortel</translation>
    </message>
</context>
<context>
    <name>IndexUpdate</name>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>Kan de download niet opslaan in ‘%1’: %2</translation>
    </message>
    <message>
        <source>The downloaded file is no SNP index: it has neither a title line nor SNP rows</source>
        <translation>Het gedownloade bestand is geen SNP-index: het heeft geen titelregel en geen SNP-regels</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>It is larger than 1 MB</source>
        <translation>Het is groter dan 1 MB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Written by the KELV developers</source>
        <translation>Geschreven door de ontwikkelaars van KELV</translation>
    </message>
    <message>
        <source>Enter SNP</source>
        <translation>SNP invoeren</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Legen</translation>
    </message>
    <message>
        <source>Haplogroup:</source>
        <translation>Haplogroep:</translation>
    </message>
    <message>
        <source>Other names: </source>
        <translation>Andere namen: </translation>
    </message>
    <message>
        <source>Mutation:</source>
        <translation>Mutatie:</translation>
    </message>
    <message>
        <source>rs number:</source>
        <translation>rs-nummer:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>rs number: </source>
        <translation>rs-nummer: </translation>
    </message>
    <message>
        <source>Location: </source>
        <translation>Locatie: </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Update Index…</source>
        <translation>Index &amp;bijwerken…</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Vergelijken met…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Printen</translation>
    </message>
    <message>
        <source>e&amp;Xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Reset Form</source>
        <translation>Formulier &amp;legen</translation>
    </message>
    <message>
        <source>&amp;Find SNP</source>
        <translation>SNP &amp;zoeken</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>e&amp;Xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagescheiden waarden (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Y-DNA SNP Index file</source>
        <translation>Y-DNA-SNP-indexbestand</translation>
    </message>
    <message>
        <source>&amp;Help File</source>
        <translation>&amp;Helpbestand</translation>
    </message>
    <message>
        <source>See companion file %1</source>
        <translation>Zie het bijgeleverde bestand %1</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Geen overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Haplogroup: </source>
        <translation>Haplogroep: </translation>
    </message>
    <message>
        <source>Mutation: </source>
        <translation>Mutatie: </translation>
    </message>
    <message>
        <source>SNP Count: </source>
        <translation>Aantal SNP&apos;s: </translation>
    </message>
    <message>
        <source>Look up SNPs</source>
        <translation>SNP&apos;s zoeken</translation>
    </message>
    <message>
        <source>Enter SNP (or portion): </source>
        <translation>SNP (of een deel) invoeren: </translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 niet gevonden</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>Geen verdere overeenkomsten</translation>
    </message>
    <message>
        <source>No records to print!</source>
        <translation>Geen records om af te drukken!</translation>
    </message>
    <message>
        <source>Print operation completed</source>
        <translation>Afdrukken voltooid</translation>
    </message>
    <message>
        <source>Data export complete<byte value="xd"/>Open .pdf file?</source>
        <translation>Gegevensexport voltooid<byte value="xd"/>Het .pdf-bestand openen?</translation>
    </message>
    <message>
        <source>Type a SNP identifier in the edit control and press &quot;Enter&quot;.<byte value="xd"/><byte value="xd"/>Information about the SNP will appear in the panel and a list of downstream SNPs and their haplogroups will be displayed in the grid.<byte value="xd"/><byte value="xd"/>This information is derived from the ISOGG Y-tree SNP Index and may not contain some newer SNPs. Check for updates by clicking on the &quot;Download&quot; button in the Settings dialog.</source>
        <translation>Typ een SNP-naam in het invoerveld en druk op ‘Enter’.<byte value="xd"/><byte value="xd"/>Gegevens over de SNP verschijnen in het paneel en een lijst van stroomafwaartse SNP&apos;s met hun haplogroepen wordt in de tabel getoond.<byte value="xd"/><byte value="xd"/>Deze gegevens komen uit de SNP-index van de Y-boom van ISOGG en bevatten mogelijk niet alle nieuwere SNP&apos;s. Zoek naar updates met de knop ‘Downloaden’ in het venster Instellingen.</translation>
    </message>
    <message>
        <source>After the file is downloaded,<byte value="xd"/>click on the &quot;OK&quot; button.<byte value="xd"/><byte value="xd"/>If the file does not open, navigate<byte value="xd"/>to it using the File | Open dialog.</source>
        <translation>Klik na het downloaden van het bestand<byte value="xd"/>op de knop ‘OK’.<byte value="xd"/><byte value="xd"/>Als het bestand niet opent, zoek het dan<byte value="xd"/>op via het venster Bestand | Openen.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>Data file &quot;%1&quot; not found<byte value="xd"/><byte value="xd"/>Download data file?</source>
        <translation>Gegevensbestand ‘%1’ niet gevonden<byte value="xd"/><byte value="xd"/>Gegevensbestand downloaden?</translation>
    </message>
    <message>
        <source>The index is up to date</source>
        <translation>De index is actueel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Haplogroup &amp;Tree</source>
        <translation>&amp;Haplogroepboom</translation>
    </message>
    <message>
        <source>&amp;Test Results…</source>
        <translation>&amp;Testresultaten…</translation>
    </message>
</context>
<context>
    <name>OutputTexts</name>
    <message>
        <source>Y-DNA SNP %1 and its known downstream SNPs</source>
        <translation>Y-DNA-SNP %1 en de bekende stroomafwaartse SNP&apos;s</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 rows of data?<byte value="xd"/>That&apos;s about %2 pages...</source>
        <translation>Weet u zeker dat u %1 gegevensregels wilt afdrukken?<byte value="xd"/>Dat zijn ongeveer %2 pagina&apos;s...</translation>
    </message>
</context>
<context>
    <name>PathKind</name>
    <message>
        <source>It is a folder</source>
        <translation>Het is een map</translation>
    </message>
    <message>
        <source>It is a named pipe</source>
        <translation>Het is een named pipe</translation>
    </message>
    <message>
        <source>It is a symbolic link that leads back to itself</source>
        <translation>Het is een symbolische koppeling die naar zichzelf terugleidt</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>The PDF document could not be written</source>
        <translation>Het PDF-document kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2</source>
        <translation>Pagina %1 van %2 exporteren</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no printer is set up on this computer</source>
        <translation>Kan niet afdrukken: er is geen printer ingesteld op deze computer</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Kan niet afdrukken: %1</translation>
    </message>
    <message>
        <source>Cannot print: the pages for %1 could not be prepared</source>
        <translation>Kan niet afdrukken: de pagina&apos;s voor %1 konden niet worden voorbereid</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Pagina %1 van %2 afdrukken</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings file &quot;%1&quot; not read. %2. The default settings are used.</source>
        <translation>Instellingenbestand ‘%1’ niet gelezen. %2. De standaardinstellingen worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Close the dialog again to leave it without saving: the settings stay in effect until the program ends.</source>
        <translation>Sluit het venster nogmaals om het zonder opslaan te verlaten: de instellingen blijven van kracht tot het programma stopt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Show Start Message</source>
        <translation>Startbericht tonen</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Regelafbreking</translation>
    </message>
    <message>
        <source>Open PDF Files</source>
        <translation>PDF-bestanden openen</translation>
    </message>
    <message>
        <source>&amp;Download SNP File</source>
        <translation>&amp;Downloaden</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Data file path:</source>
        <translation>Pad van gegevensbestand:</translation>
    </message>
    <message>
        <source>Data file name:</source>
        <translation>Naam van gegevensbestand:</translation>
    </message>
    <message>
        <source>Data file URL:</source>
        <translation>URL van gegevensbestand:</translation>
    </message>
    <message>
        <source>File Export Destination:</source>
        <translation>Doelmap voor export:</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1:  %2 entries</source>
        <translation>%1:  %2 items</translation>
    </message>
    <message>
        <source>Records:  %1</source>
        <translation>Records:  %1</translation>
    </message>
</context>
<context>
    <name>TestResults</name>
    <message>
        <source>the sign &quot;%1&quot; follows no name</source>
        <translation>het teken ‘%1’ volgt op geen naam</translation>
    </message>
</context>
<context>
    <name>TestResultsDialog</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testresultaten</translation>
    </message>
    <message>
        <source>&amp;Results, such as &quot;M269+, L21+, DF13-&quot; or one positive a line:</source>
        <translation>&amp;Resultaten, zoals ‘M269+, L21+, DF13-’ of één positief per regel:</translation>
    </message>
    <message>
        <source>Terminal haplogroup:</source>
        <translation>Terminale haplogroep:</translation>
    </message>
    <message>
        <source>Defining SNPs:</source>
        <translation>Bepalende SNP&apos;s:</translation>
    </message>
    <message>
        <source>Positives on the path:</source>
        <translation>Positieven op het pad:</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Conflicten:</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Niet gevonden:</translation>
    </message>
    <message>
        <source>Unplaced:</source>
        <translation>Niet geplaatst:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>De lijst kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Results read: %1    Found in the index: %2</source>
        <translation>Gelezen resultaten: %1    Gevonden in de index: %2</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>dubbelzinnig: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Opzoeken</translation>
    </message>
    <message>
        <source>&amp;Look Up %1</source>
        <translation>%1 &amp;opzoeken</translation>
    </message>
</context>
<context>
    <name>TreeTrunk</name>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>the parents of %1 run in a loop</source>
        <translation>de ouders van %1 vormen een lus</translation>
    </message>
    <message>
        <source>larger than a trunk file can be</source>
        <translation>groter dan een stambestand kan zijn</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>not a haplogroup and its parent separated by a tab</source>
        <translation>geen haplogroep en haar ouder gescheiden door een tab</translation>
    </message>
    <message>
        <source>not the title line &quot;haplogroup&lt;TAB&gt;parent&quot;</source>
        <translation>niet de titelregel ‘haplogroup&lt;TAB&gt;parent’</translation>
    </message>
    <message>
        <source>%1 is its own parent</source>
        <translation>%1 is haar eigen ouder</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 staat er twee keer in</translation>
    </message>
    <message>
        <source>no haplogroup is listed</source>
        <translation>er staat geen haplogroep in</translation>
    </message>
    <message>
        <source>no root</source>
        <translation>geen wortel</translation>
    </message>
    <message>
        <source>more than one root: %1</source>
        <translation>meer dan één wortel: %1</translation>
    </message>
    <message>
        <source>Tree trunk from %1.</source>
        <translation>Stam van de boom uit %1.</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: %1 cannot be read (%2).</source>
        <translation>De boom volgt alleen de namen van de haplogroepen: %1 kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>Tree trunk of ISOGG&apos;s tree of 2015 (bundled).</source>
        <translation>Stam van de ISOGG-boom van 2015 (meegeleverd).</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: the bundled trunk cannot be read (%1).</source>
        <translation>De boom volgt alleen de namen van de haplogroepen: de meegeleverde stam kan niet worden gelezen (%1).</translation>
    </message>
</context>
<context>
    <name>UpdateProgress</name>
    <message>
        <source>Update Index</source>
        <translation>Index bijwerken</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinden met %1…</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 of %3 bytes received</source>
        <translation>Downloaden van %1: %2 van %3 bytes ontvangen</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 bytes received</source>
        <translation>Downloaden van %1: %2 bytes ontvangen</translation>
    </message>
    <message>
        <source>Loading the downloaded index…</source>
        <translation>De gedownloade index laden…</translation>
    </message>
</context>
</TS>
