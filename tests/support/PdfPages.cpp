/*
 * Reads a PDF through the Poppler command-line tools pdfinfo, pdftotext, pdffonts and pdftoppm.
 * run() starts a tool and returns its standard output. The helpers parse that output into counts,
 * sizes, text, word boxes, fonts or an image. When a tool is missing or fails, the output is
 * empty, so the results are 0, empty lists or a null image rather than an error.
 */
#include "support/PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace Poppler {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Up to two minutes per tool. A timeout, crash or nonzero exit code all give empty output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

int pageCount(const QString &pdf)
{
    // Matches a pdfinfo line such as "Pages:          3".
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<QSizeF> pageSizes(const QString &pdf)
{
    // Asking for pages 1 to N makes pdfinfo print one size line per page; pageCount runs pdfinfo
    // once beforehand to find N.
    const QString info = QString::fromUtf8(
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QString::number(pageCount(pdf)), pdf}));
    // Matches lines such as "Page    1 size: 595.28 x 841.89 pts (A4)", capturing width and height
    // in points.
    const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    QList<QSizeF> sizes;
    for (const QRegularExpressionMatch &match : size.globalMatch(info))
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

QString pageText(const QString &pdf, int page)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
}

QList<std::pair<QString, QRectF>> pageWords(const QString &pdf, int page)
{
    const QString html = QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
    // With -bbox, pdftotext writes HTML in which each word is an element carrying its box's
    // corners in points.
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                 "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<std::pair<QString, QRectF>> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        // &amp; is decoded last, so "&amp;lt;" becomes "&lt;" rather than "<".
        text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

QStringList pageLines(const QString &pdf, int page)
{
    QStringList lines;
    for (const QString &line : pageText(pdf, page).split(u'\n')) {
        // Blank lines are dropped and each line is trimmed at its ends, while -layout spacing
        // inside a line is kept.
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

std::vector<std::pair<QString, QString>> fonts(const QString &pdf)
{
    std::vector<std::pair<QString, QString>> result;
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf})).split(u'\n');
    // Two title lines; then the name, the type (one or more words), the encoding, and the
    // columns emb, sub, uni, object number and generation.
    for (const QString &line : lines.mid(2)) {
        // Splitting on runs of spaces turns a type of several words into several fields, so the
        // columns after it are counted from the end. The seven-field minimum skips the dashed rule
        // and the empty last line.
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() >= 7)
            result.emplace_back(fields.first(), fields.at(fields.size() - 5));
    }
    return result;
}

QStringList fontFaces(const QString &pdf)
{
    QStringList faces;
    for (const auto &font : fonts(pdf))
        faces << font.first.section(u'+', -1);
    faces.removeDuplicates();
    return faces;
}

QImage renderPage(const QString &pdf, int page, int dotsPerInch)
{
    // The folder and the image file are deleted on return, after QImage has loaded the picture.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    // -singlefile names the output prefix plus ".png", with no page-number suffix; a failed run
    // leaves no file and gives a null image.
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace Poppler
