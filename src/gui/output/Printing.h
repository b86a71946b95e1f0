#pragma once

#include "core/text/NumberFormat.h"
#include "gui/output/GridPages.h"

#include <QString>

class QWidget;

// The page settings of a print: margins 20, 50, 20, 50; the header in a band 30 high, 20
// from the page's left, top and right edges, centred; the page number alone ("%d") in a band
// 30 high, 20 from the left, bottom and right edges, right-aligned; all in "Segoe UI", or the
// sans-serif face that stands in for it.
PageSettings PrintPageSettings();

// Prints the pages on the system's default printer (or, without one, the first printer
// there is) as one job, without a print dialog, on that printer's paper. False when the
// progress callback cancelled: nothing reaches the printer then. Throws KelvError when there
// is no printer or the printing system does not take the job.
bool PrintOnDefaultPrinter(const GridPages &pages, const QString &title, const PageProgress &progress);

// The Print command over a grid: "No records to print!" for an empty list; a list of 65 data
// rows or more only after the question (No the default), then "Print operation completed";
// shorter lists at once and without a message. The header names the entry. A long print
// shows its progress and may be cancelled, which prints nothing and reports nothing.
void PrintGrid(QWidget *parent, const GridPicture &picture, const QString &entry, const NumberFormat &format);
