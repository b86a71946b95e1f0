#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <vector>

class PdfFaces;
class QIODevice;
struct PagePlan;

// The data compressed as a PDF stream's FlateDecode filter reads it.
QByteArray Deflated(const QByteArray &data);

// A PDF document written page by page onto a device: each page's content stream as it comes,
// then the faces its pages show, each embedded once as a subset of the glyphs shown (a
// TrueType font with its glyphs by number, its widths and a map from glyphs to characters for
// text extraction), the page tree and the cross-reference table.
class PdfWriter
{
public:
    // Every page has this size in points.
    PdfWriter(QIODevice &device, const QSizeF &pageSize, const QString &title);

    // False once the device has failed a write.
    bool addPage(const PagePlan &page);
    bool finish(const PdfFaces &faces);

private:
    int newObject();
    void beginObject(int object);
    void write(const QByteArray &bytes);
    void writeStream(int object, const QByteArray &dictionary, const QByteArray &data);
    void writeFace(int object, int index, const PdfFaces &faces);

    QIODevice &m_device;
    QSizeF m_pageSize;
    QString m_title;
    qint64 m_written = 0;
    bool m_failed = false;
    std::vector<qint64> m_offsets;
    std::vector<int> m_pages;
    // By face and glyph, as in PagePlan::FaceGlyphs.
    std::vector<std::vector<char32_t>> m_glyphs;
    std::vector<bool> m_shownFaces;
};
