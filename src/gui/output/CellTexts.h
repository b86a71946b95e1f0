#pragma once

#include "gui/grid/CellLayout.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class PdfFace;
class PdfFaces;
class QGlyphRun;
class QPaintDevice;

// A cell's text laid out in its box as QPainter::drawText lays it out: runs of glyphs of one
// face each, a run a line, placed from the box's top-left corner, and whether the text reaches
// out of its box (then drawText clips it to the box).
struct CellGlyphs
{
    struct Run
    {
        const PdfFace *face = nullptr;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        // The character each glyph shows, 0 where no single character stands for it.
        QList<char32_t> characters;
        double pixelSize = 0;
    };
    std::vector<Run> runs;
    bool clipped = false;
};

// The layouts of cell texts on a device of some resolution, each distinct text in each font,
// box size and alignment shaped once rather than for every cell that shows it. The texts of
// the last two generations of up to kGeneration layouts each are kept, so that names that
// repeat through a long list stay while names seen once make room. One object serves one
// thread: the pages are laid out on several.
class CellTexts
{
public:
    CellTexts(int dotsPerInch, PdfFaces &faces);
    ~CellTexts();
    CellTexts(const CellTexts &) = delete;
    CellTexts &operator=(const CellTexts &) = delete;

    // The glyphs of the text in a box of this size (device units), or nullptr for a text that
    // shows nothing.
    const CellGlyphs *glyphsFor(const QString &text, const CellLayout &layout, double scale, const QSizeF &box);
    // The same for a text in a font of its own, on one line.
    const CellGlyphs *glyphsFor(const QString &text, const QFont &font, Qt::Alignment alignment, const QSizeF &box);

private:
    static constexpr int kGeneration = 10000;

    struct Key
    {
        QString text;
        int font;
        int alignment;
        bool wordWrap;
        QSizeF box;
        bool operator==(const Key &other) const
        {
            return text == other.text && font == other.font && alignment == other.alignment
                   && wordWrap == other.wordWrap && box == other.box;
        }
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.font, key.alignment, key.wordWrap, key.box.width(), key.box.height());
    }
    struct Font
    {
        QString family;
        double size;
        bool bold;
        QFont font;
        // The font resolved for the device once, which every layout in it then shares: a
        // layout given the device would resolve a copy of its own each time.
        QFont onDevice;
        double leading;
    };

    int fontIndex(const CellLayout &layout, double scale);
    int fontIndex(const QFont &font);
    const CellGlyphs *glyphsIn(const QString &text, int font, Qt::Alignment alignment, bool wordWrap,
                               const QSizeF &box);
    Font onDevice(const QString &family, double size, bool bold, const QFont &font) const;
    CellGlyphs layOut(const QString &text, const Font &font, Qt::Alignment alignment, bool wordWrap,
                      const QSizeF &box);
    void addRun(CellGlyphs &result, const QGlyphRun &run, const QPointF &origin, const QString &lineText);

    std::unique_ptr<QPaintDevice> m_device;
    PdfFaces &m_faces;
    // The faces of the fonts met so far, asked of m_faces once each: it is shared by every
    // worker and named by texts.
    QHash<QRawFont, const PdfFace *> m_faceOfFont;
    std::vector<Font> m_fonts;
    QHash<Key, CellGlyphs> m_current;
    QHash<Key, CellGlyphs> m_previous;
};
