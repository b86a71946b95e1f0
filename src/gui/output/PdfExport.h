#pragma once

#include "gui/output/GridPages.h"

#include <QString>

class QWidget;

// The page settings of the PDF file: margins 20, 50, 20, 50; the header centred in a band
// 30 high, 5 from the page's left, top and right edges; "Page %d" right-aligned in a band 30
// high, 10 from the left, 5 from the bottom and 10 from the right edge; all in "Arial"
// (Liberation Sans, its metric twin, where Arial is missing), embedded.
PageSettings PdfPageSettings();

// The export file: "KELV.pdf" in the export folder. Throws KelvError for a folder name with
// characters a path cannot hold.
QString ExportPath(const QString &exportDir);

// Writes the pages as a US Letter PDF file at path, replacing a file of that name only once
// the whole document stands, so that a failure or a cancel leaves an existing file as it was.
// Never creates a folder. False when the progress callback cancelled. Throws
// KelvError("Cannot create file \"<path>\". <reason>") when the file cannot be written.
bool SavePdf(const GridPages &pages, const QString &path, const PageProgress &progress);

// Writes the export file at path, headed with the entry. A long export shows its progress
// over parent and may be cancelled, which writes nothing. Throws KelvError as SavePdf does.
OutputOutcome ExportGrid(QWidget *parent, const GridPicture &picture, const QString &entry, const QString &path);
