#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Reads PDF files with poppler's command-line tools, so that what is checked is the file as
// any PDF reader sees it. Every reader returns an empty result when its tool fails.
namespace Poppler {

// The standard output of a program that ran to a zero exit status within two minutes.
QByteArray run(const QString &program, const QStringList &arguments);

int pageCount(const QString &pdf);
// The size of every page in points, in page order.
QList<QSizeF> pageSizes(const QString &pdf);
// The text of one page (from 1), laid out as on the page.
QString pageText(const QString &pdf, int page);
// The words of one page with their boxes in points from the page's top-left corner, in
// poppler's reading order.
QList<std::pair<QString, QRectF>> pageWords(const QString &pdf, int page);
// The lines of a page's text with their blanks trimmed, empty lines left out.
QStringList pageLines(const QString &pdf, int page);
// Each font of the file with whether it is embedded: the name and "yes" or "no".
std::vector<std::pair<QString, QString>> fonts(const QString &pdf);
// The faces of the file's fonts without their subset prefix ("LiberationSans-Bold"), each once.
QStringList fontFaces(const QString &pdf);
// A page drawn at the given resolution, as a reader shows it.
QImage renderPage(const QString &pdf, int page, int dotsPerInch);

} // namespace Poppler
