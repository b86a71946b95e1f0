#pragma once

#include <QByteArray>
#include <QHash>
#include <QSizeF>
#include <QString>

#include <utility>
#include <vector>

class PdfFaces;
class QIODevice;
struct PagePlan;

// The data compressed as a PDF stream's FlateDecode filter reads it.
QByteArray Deflated(const QByteArray &data);

// A PDF document written page by page onto a device: each page's content streams as they come,
// then the faces its pages show, each embedded once as a subset of the glyphs shown (a
// TrueType font with its glyphs by number, its widths and a map from glyphs to characters for
// text extraction), the page tree and the cross-reference stream. Every object that is not a
// stream goes into an object stream, deflated with its neighbours.
class PdfWriter
{
public:
    // Every page has this size in points.
    PdfWriter(QIODevice &device, const QSizeF &pageSize, const QString &title);

    // False once the device has failed a write.
    bool addPage(const PagePlan &page);
    bool finish(const PdfFaces &faces);

private:
    // Where a reader finds an object: at an offset of the file, or as the index-th object of
    // an object stream.
    struct Location
    {
        bool inStream = false;
        qint64 offsetOrStream = 0;
        int index = 0;
    };

    int newObject();
    void beginObject(int object);
    void write(const QByteArray &bytes);
    void writeStream(int object, const QByteArray &dictionary, const QByteArray &data);
    void addObject(int object, const QByteArray &body);
    void writeObjectStream();
    void writeCrossReferences();
    void writeFace(int object, int index, const PdfFaces &faces);

    QIODevice &m_device;
    QSizeF m_pageSize;
    QString m_title;
    qint64 m_written = 0;
    bool m_failed = false;
    std::vector<Location> m_locations;
    // The objects waiting for the next object stream: their numbers and offsets in its body.
    std::vector<std::pair<int, qsizetype>> m_pendingObjects;
    QByteArray m_pendingBodies;
    std::vector<int> m_pages;
    // The streams of page parts written so far, by their deflated bytes: a part that repeats
    // an earlier page's is drawn from the same stream.
    QHash<QByteArray, int> m_sharedParts;
    // By face and glyph, as in PagePlan::FaceGlyphs.
    std::vector<std::vector<char32_t>> m_glyphs;
    std::vector<bool> m_shownFaces;
};
