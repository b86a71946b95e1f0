<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source> Hosted at %1 </source>
        <translation> Alojado en %1 </translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Todos los derechos reservados</translation>
    </message>
    <message>
        <source>Copyright © 2024–%1 the KELV developers</source>
        <translation>Copyright © 2024–%1 los desarrolladores de KELV</translation>
    </message>
    <message>
        <source>About the Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Written in C++ with Qt by the KELV developers</source>
        <translation>Escrito en C++ con Qt por los desarrolladores de KELV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>64-bit Version</source>
        <translation>Versión de 64 bits</translation>
    </message>
    <message>
        <source>32-bit Version</source>
        <translation>Versión de 32 bits</translation>
    </message>
</context>
<context>
    <name>CellStore</name>
    <message>
        <source>The index would hold more than %1 characters</source>
        <translation>El índice contendría más de %1 caracteres</translation>
    </message>
    <message>
        <source>The index would need more than %1 MB of memory</source>
        <translation>El índice necesitaría más de %1 MB de memoria</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>What changed</source>
        <translation>Qué ha cambiado</translation>
    </message>
    <message>
        <source>&amp;Haplogroup:</source>
        <translation>&amp;Haplogrupo:</translation>
    </message>
    <message>
        <source>all haplogroups</source>
        <translation>todos los haplogrupos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Changes from %1 to the loaded index</source>
        <translation>Cambios de %1 al índice cargado</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Comparando…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Added: %1    Removed: %2    Moved: %3</source>
        <translation>Añadidos: %1    Eliminados: %2    Movidos: %3</translation>
    </message>
</context>
<context>
    <name>CsvLoader</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>El archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB</source>
        <translation>El archivo ocupa más de 1 GiB</translation>
    </message>
    <message>
        <source>UTF-32 text is not supported</source>
        <translation>El texto UTF-32 no es compatible</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Not enough memory to load &quot;%1&quot;</source>
        <translation>Memoria insuficiente para cargar «%1»</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>El archivo está vacío</translation>
    </message>
</context>
<context>
    <name>CupsSubmit</name>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <translation>La impresora %1 no aceptó el trabajo: %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Path is empty</source>
        <translation>La ruta está vacía</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Caracteres no válidos en la ruta</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreeModel</name>
    <message>
        <source>SNPs at and below %1: %2</source>
        <translation>SNP en y bajo %1: %2</translation>
    </message>
    <message>
        <source>Levels skipped, which no row of the index names: %1</source>
        <translation>Niveles omitidos, que ninguna fila del índice nombra: %1</translation>
    </message>
    <message>
        <source>Terminal haplogroup of the test results</source>
        <translation>Haplogrupo terminal de los resultados de la prueba</translation>
    </message>
    <message>
        <source>On the path to the terminal haplogroup</source>
        <translation>En el camino hacia el haplogrupo terminal</translation>
    </message>
    <message>
        <source>Holds a positive result</source>
        <translation>Contiene un resultado positivo</translation>
    </message>
    <message>
        <source>Holds a negative result</source>
        <translation>Contiene un resultado negativo</translation>
    </message>
</context>
<context>
    <name>HaplogroupTreePanel</name>
    <message>
        <source>Path from the root</source>
        <translation>Ruta desde la raíz</translation>
    </message>
    <message>
        <source>Levels in italics are named by no row of the index.</source>
        <translation>Ninguna fila del índice nombra los niveles en cursiva.</translation>
    </message>
    <message>
        <source>Haplogroup tree</source>
        <translation>Árbol de haplogrupos</translation>
    </message>
</context>
<context>
    <name>IndexDownload</name>
    <message>
        <source>The download address must begin with http:// or https://: &quot;%1&quot;</source>
        <translation>La dirección de descarga debe empezar por http:// o https://: «%1»</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>El servidor respondió %1 %2</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times</source>
        <translation>El servidor redirigió más de %1 veces</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP</source>
        <translation>El servidor redirigió de HTTPS a HTTP</translation>
    </message>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>No se puede acceder a %1: %2</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 of %2 bytes</source>
        <translation>La transferencia se interrumpió tras %1 de %2 bytes</translation>
    </message>
    <message>
        <source>The transfer broke off after %1 bytes: %2</source>
        <translation>La transferencia se interrumpió tras %1 bytes: %2</translation>
    </message>
    <message>
        <source>The address gave a web page, not an index file</source>
        <translation>La dirección devolvió una página web, no un archivo de índice</translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>El archivo ocupa más de %1</translation>
    </message>
    <message>
        <source>The server sent no data for %1 s</source>
        <translation>El servidor no envió datos durante %1 s</translation>
    </message>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la descarga en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>IndexReplacement</name>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: too many copies of that day</source>
        <translation>No se puede conservar una copia de «%1»: demasiadas copias de ese día</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2</source>
        <translation>No se puede conservar una copia de «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>No se puede reemplazar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>IndexTree</name>
    <message>
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
</context>
<context>
    <name>IndexUpdate</name>
    <message>
        <source>Cannot save the download in &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la descarga en «%1»: %2</translation>
    </message>
    <message>
        <source>The downloaded file is no SNP index: it has neither a title line nor SNP rows</source>
        <translation>El archivo descargado no es un índice de SNP: no tiene ni línea de títulos ni filas de SNP</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>It is larger than 1 MB</source>
        <translation>Ocupa más de 1 MB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Written by the KELV developers</source>
        <translation>Escrito por los desarrolladores de KELV</translation>
    </message>
    <message>
        <source>Enter SNP</source>
        <translation>Introducir SNP</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Haplogroup:</source>
        <translation>Haplogrupo:</translation>
    </message>
    <message>
        <source>Other names: </source>
        <translation>Otros nombres: </translation>
    </message>
    <message>
        <source>Mutation:</source>
        <translation>Mutación:</translation>
    </message>
    <message>
        <source>rs number:</source>
        <translation>Número rs:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>rs number: </source>
        <translation>Número rs: </translation>
    </message>
    <message>
        <source>Location: </source>
        <translation>Posición: </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Update Index…</source>
        <translation>Act&amp;ualizar índice…</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Comparar con…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>e&amp;Xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Reset Form</source>
        <translation>Borrar &amp;formulario</translation>
    </message>
    <message>
        <source>&amp;Find SNP</source>
        <translation>&amp;Buscar SNP</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Confi&amp;guración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Manual del usuario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>e&amp;Xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Y-DNA SNP Index file</source>
        <translation>Archivo de índice de SNP del ADN-Y</translation>
    </message>
    <message>
        <source>&amp;Help File</source>
        <translation>Archivo de a&amp;yuda</translation>
    </message>
    <message>
        <source>See companion file %1</source>
        <translation>Consulte el archivo adjunto %1</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No se encontró ninguna coincidencia</translation>
    </message>
    <message>
        <source>Haplogroup: </source>
        <translation>Haplogrupo: </translation>
    </message>
    <message>
        <source>Mutation: </source>
        <translation>Mutación: </translation>
    </message>
    <message>
        <source>SNP Count: </source>
        <translation>Número de SNP: </translation>
    </message>
    <message>
        <source>Look up SNPs</source>
        <translation>Buscar SNP</translation>
    </message>
    <message>
        <source>Enter SNP (or portion): </source>
        <translation>Introduzca un SNP (o una parte): </translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>No se encontró %1</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>No hay más coincidencias</translation>
    </message>
    <message>
        <source>No records to print!</source>
        <translation>¡No hay registros para imprimir!</translation>
    </message>
    <message>
        <source>Print operation completed</source>
        <translation>Impresión finalizada</translation>
    </message>
    <message>
        <source>Data export complete<byte value="xd"/>Open .pdf file?</source>
        <translation>Exportación de datos finalizada<byte value="xd"/>¿Abrir el archivo .pdf?</translation>
    </message>
    <message>
        <source>Type a SNP identifier in the edit control and press &quot;Enter&quot;.<byte value="xd"/><byte value="xd"/>Information about the SNP will appear in the panel and a list of downstream SNPs and their haplogroups will be displayed in the grid.<byte value="xd"/><byte value="xd"/>This information is derived from the ISOGG Y-tree SNP Index and may not contain some newer SNPs. Check for updates by clicking on the &quot;Download&quot; button in the Settings dialog.</source>
        <translation>Escriba el identificador de un SNP en el cuadro de texto y pulse «Intro».<byte value="xd"/><byte value="xd"/>La información sobre el SNP aparecerá en el panel y la lista de SNP descendentes con sus haplogrupos se mostrará en la cuadrícula.<byte value="xd"/><byte value="xd"/>Esta información procede del índice de SNP del árbol Y de ISOGG y puede no contener algunos SNP recientes. Busque actualizaciones con el botón «Descargar» del diálogo Configuración.</translation>
    </message>
    <message>
        <source>After the file is downloaded,<byte value="xd"/>click on the &quot;OK&quot; button.<byte value="xd"/><byte value="xd"/>If the file does not open, navigate<byte value="xd"/>to it using the File | Open dialog.</source>
        <translation>Cuando se haya descargado el archivo,<byte value="xd"/>pulse el botón «Aceptar».<byte value="xd"/><byte value="xd"/>Si el archivo no se abre, búsquelo<byte value="xd"/>con el diálogo Archivo | Abrir.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Data file &quot;%1&quot; not found<byte value="xd"/><byte value="xd"/>Download data file?</source>
        <translation>No se encontró el archivo de datos «%1»<byte value="xd"/><byte value="xd"/>¿Descargar el archivo de datos?</translation>
    </message>
    <message>
        <source>The index is up to date</source>
        <translation>El índice está actualizado</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Haplogroup &amp;Tree</source>
        <translation>Á&amp;rbol de haplogrupos</translation>
    </message>
    <message>
        <source>&amp;Test Results…</source>
        <translation>&amp;Resultados de pruebas…</translation>
    </message>
</context>
<context>
    <name>OutputTexts</name>
    <message>
        <source>Y-DNA SNP %1 and its known downstream SNPs</source>
        <translation>SNP %1 del ADN-Y y sus SNP descendentes conocidos</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 rows of data?<byte value="xd"/>That&apos;s about %2 pages...</source>
        <translation>¿Seguro que desea imprimir %1 filas de datos?<byte value="xd"/>Son unas %2 páginas...</translation>
    </message>
</context>
<context>
    <name>PathKind</name>
    <message>
        <source>It is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>It is a named pipe</source>
        <translation>Es una tubería con nombre</translation>
    </message>
    <message>
        <source>It is a symbolic link that leads back to itself</source>
        <translation>Es un enlace simbólico que lleva a sí mismo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>The PDF document could not be written</source>
        <translation>No se pudo escribir el documento PDF</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2</source>
        <translation>Exportando página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot print: no printer is set up on this computer</source>
        <translation>No se puede imprimir: no hay ninguna impresora configurada en este equipo</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>No se puede imprimir: %1</translation>
    </message>
    <message>
        <source>Cannot print: the pages for %1 could not be prepared</source>
        <translation>No se puede imprimir: no se pudieron preparar las páginas para %1</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Imprimiendo página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings file &quot;%1&quot; not read. %2. The default settings are used.</source>
        <translation>No se leyó el archivo de configuración «%1». %2. Se usa la configuración predeterminada.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Close the dialog again to leave it without saving: the settings stay in effect until the program ends.</source>
        <translation>Cierre el diálogo otra vez para salir sin guardar: la configuración seguirá vigente hasta que termine el programa.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show Start Message</source>
        <translation>Mostrar mensaje de inicio</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Open PDF Files</source>
        <translation>Abrir archivos PDF</translation>
    </message>
    <message>
        <source>&amp;Download SNP File</source>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Data file path:</source>
        <translation>Ruta del archivo de datos:</translation>
    </message>
    <message>
        <source>Data file name:</source>
        <translation>Nombre del archivo de datos:</translation>
    </message>
    <message>
        <source>Data file URL:</source>
        <translation>URL del archivo de datos:</translation>
    </message>
    <message>
        <source>File Export Destination:</source>
        <translation>Destino de las exportaciones:</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1:  %2 entries</source>
        <translation>%1:  %2 entradas</translation>
    </message>
    <message>
        <source>Records:  %1</source>
        <translation>Registros:  %1</translation>
    </message>
</context>
<context>
    <name>TestResults</name>
    <message>
        <source>the sign &quot;%1&quot; follows no name</source>
        <translation>el signo «%1» no sigue a ningún nombre</translation>
    </message>
</context>
<context>
    <name>TestResultsDialog</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados de pruebas</translation>
    </message>
    <message>
        <source>&amp;Results, such as &quot;M269+, L21+, DF13-&quot; or one positive a line:</source>
        <translation>&amp;Resultados, como «M269+, L21+, DF13-» o uno positivo por línea:</translation>
    </message>
    <message>
        <source>Terminal haplogroup:</source>
        <translation>Haplogrupo terminal:</translation>
    </message>
    <message>
        <source>Defining SNPs:</source>
        <translation>SNP definitorios:</translation>
    </message>
    <message>
        <source>Positives on the path:</source>
        <translation>Positivos en el camino:</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Conflictos:</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>No encontrados:</translation>
    </message>
    <message>
        <source>Unplaced:</source>
        <translation>Sin ubicar:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>No se puede leer la lista: %1</translation>
    </message>
    <message>
        <source>Results read: %1    Found in the index: %2</source>
        <translation>Resultados leídos: %1    Encontrados en el índice: %2</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>ambiguo: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Look Up %1</source>
        <translation>&amp;Buscar %1</translation>
    </message>
</context>
<context>
    <name>TreeTrunk</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the parents of %1 run in a loop</source>
        <translation>los padres de %1 forman un ciclo</translation>
    </message>
    <message>
        <source>larger than a trunk file can be</source>
        <translation>mayor de lo que puede ser un archivo de tronco</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>not a haplogroup and its parent separated by a tab</source>
        <translation>no es un haplogrupo y su padre separados por un tabulador</translation>
    </message>
    <message>
        <source>not the title line &quot;haplogroup&lt;TAB&gt;parent&quot;</source>
        <translation>no es la línea de títulos «haplogroup&lt;TAB&gt;parent»</translation>
    </message>
    <message>
        <source>%1 is its own parent</source>
        <translation>%1 es su propio padre</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>no haplogroup is listed</source>
        <translation>no aparece ningún haplogrupo</translation>
    </message>
    <message>
        <source>no root</source>
        <translation>no hay raíz</translation>
    </message>
    <message>
        <source>more than one root: %1</source>
        <translation>más de una raíz: %1</translation>
    </message>
    <message>
        <source>Tree trunk from %1.</source>
        <translation>Tronco del árbol tomado de %1.</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: %1 cannot be read (%2).</source>
        <translation>El árbol sigue solo los nombres de los haplogrupos: no se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>Tree trunk of ISOGG&apos;s tree of 2015 (bundled).</source>
        <translation>Tronco del árbol de ISOGG de 2015 (incluido).</translation>
    </message>
    <message>
        <source>The tree follows the haplogroup names alone: the bundled trunk cannot be read (%1).</source>
        <translation>El árbol sigue solo los nombres de los haplogrupos: no se puede leer el tronco incluido (%1).</translation>
    </message>
</context>
<context>
    <name>UpdateProgress</name>
    <message>
        <source>Update Index</source>
        <translation>Actualizar índice</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 of %3 bytes received</source>
        <translation>Descargando de %1: %2 de %3 bytes recibidos</translation>
    </message>
    <message>
        <source>Downloading from %1: %2 bytes received</source>
        <translation>Descargando de %1: %2 bytes recibidos</translation>
    </message>
    <message>
        <source>Loading the downloaded index…</source>
        <translation>Cargando el índice descargado…</translation>
    </message>
</context>
</TS>
