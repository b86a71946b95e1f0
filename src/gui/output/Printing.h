#pragma once

#include "gui/output/GridPages.h"

#include <QString>

class QWidget;
class SnpGrid;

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

// What the Print command does first with a list: "No records to print!" for an empty one, the
// question (No the default) for a list of 65 data rows or more, which is printed only on Yes
// and then followed by "Print operation completed"; shorter lists are printed at once and
// without a message.
enum class PrintStart { NothingToPrint, AskFirst, PrintAtOnce };
PrintStart HowToPrint(const SnpGrid &grid);

// Prints the grid on the default printer, headed with the entry. A long print shows its
// progress over parent and may be cancelled, which prints nothing. Throws KelvError as
// PrintOnDefaultPrinter does.
OutputOutcome PrintGrid(QWidget *parent, const GridPicture &picture, const QString &entry);
