<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source> Hosted at %1 </source>
        <translation> Hébergé sur %1 </translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Tous droits réservés</translation>
    </message>
    <message>
        <source>Copyright © 2024–%1 the KELV developers</source>
        <translation>Copyright © 2024–%1 les développeurs de KELV</translation>
    </message>
    <message>
        <source>About the Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Written in C++ with Qt by the KELV developers</source>
        <translation>Écrit en C++ avec Qt par les développeurs de KELV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>64-bit Version</source>
        <translation>Version 64 bits</translation>
    </message>
    <message>
        <source>32-bit Version</source>
        <translation>Version 32 bits</translation>
    </message>
</context>
<context>
    <name>CellStore</name>
    <message>
        <source>The index would hold more than %1 characters</source>
        <translation>L&apos;index contiendrait plus de %1 caractères</translation>
    </message>
    <message>
        <source>The index would need more than %1 MB of memory</source>
        <translation>L&apos;index nécessiterait plus de %1 Mo de mémoire</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>What changed</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>&amp;Haplogroup:</source>
        <translation>&amp;Haplogroupe :</translation>
    </message>
    <message>
        <source>all haplogroups</source>
        <translation>tous les haplogroupes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Changes from %1 to the loaded index</source>
        <translation>Modifications de %1 à l&apos;index chargé</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Comparaison…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Added: %1    Removed: %2    Moved: %3</source>
        <translation>Ajoutés : %1    Supprimés : %2    Déplacés : %3</translation>
    </message>
</context>
<context>
    <name>CsvLoader</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB</source>
        <translation>Le fichier dépasse 1 Gio</translation>
    </message>
    <message>
        <source>UTF-32 text is not supported</source>
        <translation>Le texte UTF-32 n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Not enough memory to load &quot;%1&quot;</source>
        <translation>Mémoire insuffisante pour charger « %1 »</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
</context>
<context>
    <name>CupsSubmit</name>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté la tâche : %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Path is empty</source>
        <translation>Le chemin est vide</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Caractères non valides dans le chemin</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreeModel</name>
    <message>
        <source>SNPs at and below %1: %2</source>
        <translation>SNP à et sous %1 : %2</translation>
    </message>
    <message>
        <source>Levels skipped, which no row of the index names: %1</source>
        <translation>Niveaux omis, qu&apos;aucune ligne de l&apos;index ne nomme : %1</translation>
    </message>
    <message>
        <source>Terminal haplogroup of the test results</source>
        <translation>Haplogroupe terminal des résultats de test</translation>
    </message>
    <message>
        <source>On the path to the terminal haplogroup</source>
        <translation>Sur le chemin vers l&apos;haplogroupe terminal</translation>
    </message>
    <message>
        <source>Holds a positive result</source>
        <translation>Contient un résultat positif</translation>
    </message>
    <message>
        <source>Holds a negative result</source>
        <translation>Contient un résultat négatif</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreePanel</name>
    <message>
        <source>Path from the root</source>
        <translation>Chemin depuis la racine</translation>
    </message>
    <message>
        <source>Levels in italics are named by no row of the index.</source>
        <translation>Les niveaux en italique ne sont nommés par aucune ligne de l&apos;index.</translation>
    </message>
    <message>
        <source>Haplogroup tree</source>
        <translation>Arbre des haplogroupes</translation>
    </message>
</context>
<context>
    <name>IndexDownload</name>
    <message>
        <source>The download address must begin with http:// or https://: &quot;%1&quot;</source>
        <translation>L&apos;adresse de téléchargement doit commencer par http:// ou https:// : « %1 »</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>Le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times</source>
        <translation>Le serveur a redirigé plus de %1 fois</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP</source>
        <translation>Le serveur a redirigé de HTTPS vers HTTP</translation>
    </message>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>Impossible de joindre %1 : %2</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 of %2 bytes</source>
        <translation>Le transfert s&apos;est interrompu après %1 octets sur %2</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 bytes: %2</source>
        <translation>Le transfert s&apos;est interrompu après %1 octets : %2</translation>
    </message>
    <message>
        <source>The address gave a web page, not an index file</source>
        <translation>L&apos;adresse a renvoyé une page web, pas un fichier d&apos;index</translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Le fichier dépasse %1</translation>
    </message>
    <message>
        <source>The server sent no data for %1 s</source>
        <translation>Le serveur n&apos;a envoyé aucune donnée pendant %1 s</translation>
    </message>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer le téléchargement dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>IndexReplacement</name>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: too many copies of that day</source>
        <translation>Impossible de conserver une copie de « %1 » : trop de copies de ce jour</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2</source>
        <translation>Impossible de conserver une copie de « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Impossible de remplacer « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>IndexTree</name>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
</context>
<context>
    <name>IndexUpdate</name>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer le téléchargement dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The downloaded file is no SNP index: it has neither a title line nor SNP rows</source>
        <translation>Le fichier téléchargé n&apos;est pas un index de SNP : il n&apos;a ni ligne de titres ni lignes de SNP</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>It is larger than 1 MB</source>
        <translation>Il dépasse 1 Mo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Written by the KELV developers</source>
        <translation>Écrit par les développeurs de KELV</translation>
    </message>
    <message>
        <source>Enter SNP</source>
        <translation>Saisir un SNP</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Haplogroup:</source>
        <translation>Haplogroupe :</translation>
    </message>
    <message>
        <source>Other names: </source>
        <translation>Autres noms : </translation>
    </message>
    <message>
        <source>Mutation:</source>
        <translation>Mutation :</translation>
    </message>
    <message>
        <source>rs number:</source>
        <translation>Numéro rs :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>rs number: </source>
        <translation>Numéro rs : </translation>
    </message>
    <message>
        <source>Location: </source>
        <translation>Position : </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Update Index…</source>
        <translation>&amp;Mettre à jour l&apos;index…</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Comparer avec…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>e&amp;Xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Reset Form</source>
        <translation>Effacer le &amp;formulaire</translation>
    </message>
    <message>
        <source>&amp;Find SNP</source>
        <translation>&amp;Rechercher un SNP</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>e&amp;Xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Y-DNA SNP Index file</source>
        <translation>Fichier d&apos;index des SNP de l&apos;ADN-Y</translation>
    </message>
    <message>
        <source>&amp;Help File</source>
        <translation>&amp;Fichier d&apos;aide</translation>
    </message>
    <message>
        <source>See companion file %1</source>
        <translation>Voir le fichier joint %1</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Aucune correspondance trouvée</translation>
    </message>
    <message>
        <source>Haplogroup: </source>
        <translation>Haplogroupe : </translation>
    </message>
    <message>
        <source>Mutation: </source>
        <translation>Mutation : </translation>
    </message>
    <message>
        <source>SNP Count: </source>
        <translation>Nombre de SNP : </translation>
    </message>
    <message>
        <source>Look up SNPs</source>
        <translation>Rechercher des SNP</translation>
    </message>
    <message>
        <source>Enter SNP (or portion): </source>
        <translation>Saisir un SNP (ou une partie) : </translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>Aucune autre correspondance</translation>
    </message>
    <message>
        <source>No records to print!</source>
        <translation>Aucune ligne à imprimer !</translation>
    </message>
    <message>
        <source>Print operation completed</source>
        <translation>Impression terminée</translation>
    </message>
    <message>
        <source>Data export complete<byte value="xd"/>Open .pdf file?</source>
        <translation>Exportation des données terminée<byte value="xd"/>Ouvrir le fichier .pdf ?</translation>
    </message>
    <message>
        <source>Type a SNP identifier in the edit control and press &quot;Enter&quot;.<byte value="xd"/><byte value="xd"/>Information about the SNP will appear in the panel and a list of downstream SNPs and their haplogroups will be displayed in the grid.<byte value="xd"/><byte value="xd"/>This information is derived from the ISOGG Y-tree SNP Index and may not contain some newer SNPs. Check for updates by clicking on the &quot;Download&quot; button in the Settings dialog.</source>
        <translation>Saisissez l&apos;identifiant d&apos;un SNP dans la zone de saisie et appuyez sur « Entrée ».<byte value="xd"/><byte value="xd"/>Les informations sur le SNP s&apos;affichent dans le panneau et la liste des SNP en aval avec leurs haplogroupes s&apos;affiche dans la grille.<byte value="xd"/><byte value="xd"/>Ces informations proviennent de l&apos;index des SNP de l&apos;arbre Y de l&apos;ISOGG et peuvent ne pas contenir certains SNP récents. Recherchez les mises à jour avec le bouton « Télécharger » de la boîte de dialogue Paramètres.</translation>
    </message>
    <message>
        <source>After the file is downloaded,<byte value="xd"/>click on the &quot;OK&quot; button.<byte value="xd"/><byte value="xd"/>If the file does not open, navigate<byte value="xd"/>to it using the File | Open dialog.</source>
        <translation>Une fois le fichier téléchargé,<byte value="xd"/>cliquez sur le bouton « OK ».<byte value="xd"/><byte value="xd"/>Si le fichier ne s&apos;ouvre pas, sélectionnez-le<byte value="xd"/>dans la boîte de dialogue Fichier | Ouvrir.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Data file &quot;%1&quot; not found<byte value="xd"/><byte value="xd"/>Download data file?</source>
        <translation>Fichier de données « %1 » introuvable<byte value="xd"/><byte value="xd"/>Télécharger le fichier de données ?</translation>
    </message>
    <message>
        <source>The index is up to date</source>
        <translation>L&apos;index est à jour</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Haplogroup &amp;Tree</source>
        <translation>&amp;Arbre des haplogroupes</translation>
    </message>
    <message>
        <source>&amp;Test Results…</source>
        <translation>Résultats de &amp;test…</translation>
    </message>
</context>
<context>
    <name>OutputTexts</name>
    <message>
        <source>Y-DNA SNP %1 and its known downstream SNPs</source>
        <translation>SNP %1 de l&apos;ADN-Y et ses SNP en aval connus</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 rows of data?<byte value="xd"/>That&apos;s about %2 pages...</source>
        <translation>Voulez-vous vraiment imprimer %1 lignes de données ?<byte value="xd"/>Cela fait environ %2 pages…</translation>
    </message>
</context>
<context>
    <name>PathKind</name>
    <message>
        <source>It is a folder</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>It is a named pipe</source>
        <translation>C&apos;est un tube nommé</translation>
    </message>
    <message>
        <source>It is a symbolic link that leads back to itself</source>
        <translation>C&apos;est un lien symbolique qui renvoie à lui-même</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>The PDF document could not be written</source>
        <translation>Le document PDF n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2</source>
        <translation>Exportation de la page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no printer is set up on this computer</source>
        <translation>Impossible d&apos;imprimer : aucune imprimante n&apos;est configurée sur cet ordinateur</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Impossible d&apos;imprimer : %1</translation>
    </message>
    <message>
        <source>Cannot print: the pages for %1 could not be prepared</source>
        <translation>Impossible d&apos;imprimer : les pages pour %1 n&apos;ont pas pu être préparées</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Impression de la page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings file &quot;%1&quot; not read. %2. The default settings are used.</source>
        <translation>Fichier de paramètres « %1 » non lu. %2. Les paramètres par défaut sont utilisés.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Close the dialog again to leave it without saving: the settings stay in effect until the program ends.</source>
        <translation>Fermez de nouveau la boîte de dialogue pour la quitter sans enregistrer : les paramètres restent en vigueur jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Show Start Message</source>
        <translation>Afficher le message de démarrage</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Open PDF Files</source>
        <translation>Ouvrir les fichiers PDF</translation>
    </message>
    <message>
        <source>&amp;Download SNP File</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Data file path:</source>
        <translation>Chemin du fichier de données :</translation>
    </message>
    <message>
        <source>Data file name:</source>
        <translation>Nom du fichier de données :</translation>
    </message>
    <message>
        <source>Data file URL:</source>
        <translation>URL du fichier de données :</translation>
    </message>
    <message>
        <source>File Export Destination:</source>
        <translation>Destination des exportations :</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1:  %2 entries</source>
        <translation>%1 :  %2 entrées</translation>
    </message>
    <message>
        <source>Records:  %1</source>
        <translation>Lignes :  %1</translation>
    </message>
</context>
<context>
    <name>TestResults</name>
    <message>
        <source>the sign &quot;%1&quot; follows no name</source>
        <translation>le signe « %1 » ne suit aucun nom</translation>
    </message>
</context>
<context>
    <name>TestResultsDialog</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Résultats de test</translation>
    </message>
    <message>
        <source>&amp;Results, such as &quot;M269+, L21+, DF13-&quot; or one positive a line:</source>
        <translation>&amp;Résultats, par exemple « M269+, L21+, DF13- » ou un positif par ligne :</translation>
    </message>
    <message>
        <source>Terminal haplogroup:</source>
        <translation>Haplogroupe terminal :</translation>
    </message>
    <message>
        <source>Defining SNPs:</source>
        <translation>SNP définissants :</translation>
    </message>
    <message>
        <source>Positives on the path:</source>
        <translation>Positifs sur le chemin :</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Conflits :</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Introuvables :</translation>
    </message>
    <message>
        <source>Unplaced:</source>
        <translation>Non placés :</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>Impossible de lire la liste : %1</translation>
    </message>
    <message>
        <source>Results read: %1    Found in the index: %2</source>
        <translation>Résultats lus : %1    Trouvés dans l&apos;index : %2</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>ambigu : %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <source>&amp;Look Up %1</source>
        <translation>Re&amp;chercher %1</translation>
    </message>
</context>
<context>
    <name>TreeTrunk</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the parents of %1 run in a loop</source>
        <translation>les parents de %1 forment une boucle</translation>
    </message>
    <message>
        <source>larger than a trunk file can be</source>
        <translation>plus grand qu&apos;un fichier de tronc ne peut l&apos;être</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>not a haplogroup and its parent separated by a tab</source>
        <translation>pas un haplogroupe et son parent séparés par une tabulation</translation>
    </message>
    <message>
        <source>not the title line &quot;haplogroup&lt;TAB&gt;parent&quot;</source>
        <translation>pas la ligne de titres « haplogroup&lt;TAB&gt;parent »</translation>
    </message>
    <message>
        <source>%1 is its own parent</source>
        <translation>%1 est son propre parent</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>no haplogroup is listed</source>
        <translation>aucun haplogroupe n&apos;est listé</translation>
    </message>
    <message>
        <source>no root</source>
        <translation>aucune racine</translation>
    </message>
    <message>
        <source>more than one root: %1</source>
        <translation>plus d&apos;une racine : %1</translation>
    </message>
    <message>
        <source>Tree trunk from %1.</source>
        <translation>Tronc de l&apos;arbre tiré de %1.</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: %1 cannot be read (%2).</source>
        <translation>L&apos;arbre suit les seuls noms des haplogroupes : %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>Tree trunk of ISOGG&apos;s tree of 2015 (bundled).</source>
        <translation>Tronc de l&apos;arbre de l&apos;ISOGG de 2015 (fourni).</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: the bundled trunk cannot be read (%1).</source>
        <translation>L&apos;arbre suit les seuls noms des haplogroupes : le tronc fourni ne peut pas être lu (%1).</translation>
    </message>
</context>
<context>
    <name>UpdateProgress</name>
    <message>
        <source>Update Index</source>
        <translation>Mettre à jour l&apos;index</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 of %3 bytes received</source>
        <translation>Téléchargement depuis %1 : %2 octets reçus sur %3</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 bytes received</source>
        <translation>Téléchargement depuis %1 : %2 octets reçus</translation>
    </message>
    <message>
        <source>Loading the downloaded index…</source>
        <translation>Chargement de l&apos;index téléchargé…</translation>
    </message>
</context>
</TS>
