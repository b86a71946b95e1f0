#pragma once

#include <QMarginsF>
#include <QString>

// A band of text on every page, such as the header or the page number. Lengths in points.
struct PageBand
{
    // Distances of the band from the page's left and right edges, and from its top edge (a
    // band at the top) or its bottom edge (a band at the bottom); the other one is unused.
    QMarginsF margins;
    double height = 30;
    QString fontFamily;
    double fontSize = 10;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// How the pages of a grid are laid out. Lengths in points (1/72 inch).
struct PageSettings
{
    // The area the grid is drawn in lies this far inside the page's edges.
    QMarginsF margins;
    PageBand header;
    PageBand pageNumber;
    // The page number's text: "%d" stands for the number, counted from 1.
    QString pageNumberFormat;
};

// What printing and the PDF file share: the grid 20, 50, 20, 50 points inside the page's
// edges; the header centred and the page number right-aligned, each vertically centred in a
// band 30 high, both in one font at 10 points. The bands lie as their margins say.
PageSettings GridPageSettings(const QString &fontFamily, const QMarginsF &headerMargins,
                              const QMarginsF &pageNumberMargins, const QString &pageNumberFormat);
