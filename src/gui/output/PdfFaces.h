#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

class QRawFont;

// A TrueType face as a PDF file embeds it: its tables as the font file holds them, and the
// advance of each glyph in thousandths of the font size, as the file's widths give it.
class PdfFace
{
public:
    PdfFace(int index, const QRawFont &font);

    // The face's number in its document, from 0.
    int index() const { return m_index; }
    bool isEmbeddable() const { return !m_glyf.isEmpty(); }
    int glyphCount() const { return static_cast<int>(m_advances.size()); }
    // The bytes of the character code that shows the glyph, and their count. A face whose
    // glyph numbers all stay below 0x8000 shows glyphs below 128 by one byte and the others by
    // two with the top bit set, which halves the strings of Latin text; a larger face shows
    // every glyph by its two-byte number.
    bool hasShortCodes() const { return glyphCount() <= 0x8000; }
    int code(quint32 glyph, char (&bytes)[2]) const
    {
        if (hasShortCodes() && glyph < 0x80) {
            bytes[0] = char(glyph);
            return 1;
        }
        const quint32 code = hasShortCodes() ? glyph | 0x8000 : glyph;
        bytes[0] = char(code >> 8);
        bytes[1] = char(code);
        return 2;
    }
    // The advance of the glyph as the file's widths give it, 0 for a glyph the face lacks.
    int advance(quint32 glyph) const { return glyph < m_advances.size() ? m_advances[glyph] : 0; }

    // The font file of the face with the given glyphs only (glyph 0 and the parts of composite
    // glyphs besides); every glyph keeps its number.
    QByteArray subsetFile(const std::vector<bool> &used) const;
    // The face's name: "<tag>+<PostScript name>", the tag six capitals that name its subset.
    QByteArray subsetName(const std::vector<bool> &used) const;
    // The font's bounding box, ascent, descent and cap height in thousandths of its size.
    QByteArray descriptorMetrics() const;

private:
    int m_index;
    QByteArray m_postScriptName;
    QHash<quint32, QByteArray> m_tables;
    QByteArray m_glyf;
    std::vector<quint32> m_glyphOffsets; // numGlyphs + 1 offsets into m_glyf
    std::vector<int> m_advances;
    int m_unitsPerEm = 1000;
};

// The faces of one document, numbered in the order they are first asked for. Safe to use from
// several threads: the pages are laid out on several.
class PdfFaces
{
public:
    // The face of a raw font: its family and style name it.
    const PdfFace &faceOf(const QRawFont &font);

    // The faces so far, by number.
    std::vector<const PdfFace *> faces() const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, const PdfFace *> m_byName;
    std::vector<std::unique_ptr<PdfFace>> m_faces;
};
