#include "gui/output/CellTexts.h"

#include "gui/grid/CellPainter.h"
#include "gui/output/PdfFaces.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace {

// A device that has nothing but a resolution, for fonts and layouts sized as on the page.
class Resolution : public QPaintDevice
{
public:
    explicit Resolution(int dotsPerInch) : m_dotsPerInch(dotsPerInch) {}
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dotsPerInch;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int m_dotsPerInch;
};

// drawText's own handling of line breaks: a carriage return shows as a space, a line feed
// breaks the line, and the text ends at a string terminator (its first length variant).
QString drawnText(const QString &text)
{
    QString result = text.left(text.indexOf(QChar(0x9C)));
    for (QChar &character : result) {
        if (character == u'\r')
            character = u' ';
        else if (character == u'\n')
            character = QChar::LineSeparator;
    }
    return result;
}

// The offset of a line of this width in a box of boxWidth for the alignment.
double alignedOffset(Qt::Alignment alignment, double boxWidth, double width)
{
    if (alignment & (Qt::AlignTrailing | Qt::AlignRight))
        return boxWidth - width;
    if (alignment & Qt::AlignHCenter)
        return (boxWidth - width) / 2;
    return 0;
}

} // namespace

CellTexts::CellTexts(int dotsPerInch, PdfFaces &faces)
    : m_device(std::make_unique<Resolution>(dotsPerInch)), m_faces(faces)
{
}

CellTexts::~CellTexts() = default;

const CellGlyphs *CellTexts::glyphsFor(const QString &text, const CellLayout &layout, double scale, const QSizeF &box)
{
    return glyphsIn(text, fontIndex(layout, scale), layout.horizontalAlignment, layout.wordWrap, box);
}

const CellGlyphs *CellTexts::glyphsFor(const QString &text, const QFont &font, Qt::Alignment alignment,
                                       const QSizeF &box)
{
    return glyphsIn(text, fontIndex(font), alignment, false, box);
}

const CellGlyphs *CellTexts::glyphsIn(const QString &text, int font, Qt::Alignment alignment, bool wordWrap,
                                      const QSizeF &box)
{
    Key key{text, font, static_cast<int>(alignment), wordWrap, box};
    auto found = m_current.constFind(key);
    if (found == m_current.constEnd()) {
        const auto earlier = m_previous.constFind(key);
        CellGlyphs glyphs = earlier != m_previous.constEnd() ? *earlier
                                                              : layOut(text, m_fonts[font], alignment, wordWrap, box);
        if (m_current.size() >= kGeneration) {
            m_previous = std::move(m_current);
            m_current = {};
            m_current.reserve(kGeneration);
        }
        found = m_current.insert(std::move(key), std::move(glyphs));
    }
    return found->runs.empty() ? nullptr : &*found;
}

int CellTexts::fontIndex(const CellLayout &layout, double scale)
{
    for (std::size_t index = 0; index < m_fonts.size(); ++index) {
        const Font &font = m_fonts[index];
        if (font.size == layout.fontSize && font.bold == layout.bold && font.family == layout.fontFamily)
            return static_cast<int>(index);
    }
    m_fonts.push_back(onDevice(layout.fontFamily, layout.fontSize, layout.bold, CellFont(layout, *m_device, scale)));
    return static_cast<int>(m_fonts.size() - 1);
}

int CellTexts::fontIndex(const QFont &font)
{
    for (std::size_t index = 0; index < m_fonts.size(); ++index) {
        if (m_fonts[index].size < 0 && m_fonts[index].font == font)
            return static_cast<int>(index);
    }
    m_fonts.push_back(onDevice(QString(), -1, false, font));
    return static_cast<int>(m_fonts.size() - 1);
}

CellTexts::Font CellTexts::onDevice(const QString &family, double size, bool bold, const QFont &font) const
{
    return {family, size, bold, font, QFont(font, m_device.get()), QFontMetricsF(font, m_device.get()).leading()};
}

// QPainter::drawText with a box: the lines laid out left to right without a width limit (or
// wrapped at the box's width), each the font's leading below the one before on a whole unit,
// the block centred in the box, each line aligned by its advance, and clipped when the block's
// natural extent leaves the box. Lines that start below the box are not laid out.
CellGlyphs CellTexts::layOut(const QString &cellText, const Font &font, Qt::Alignment alignment, bool wordWrap,
                             const QSizeF &box)
{
    CellGlyphs result;
    const QString text = drawnText(cellText);
    if (text.isEmpty())
        return result;
    QTextLayout textLayout(text, font.onDevice);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    if (wordWrap)
        option.setWrapMode(QTextOption::WordWrap);
    textLayout.setTextOption(option);
    const double leading = font.leading;
    const double lineWidth = wordWrap ? qMax<qreal>(0, box.width()) : 0x01000000;
    double height = -leading;
    double width = 0;
    textLayout.beginLayout();
    for (;;) {
        QTextLine line = textLayout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        if (height >= box.height())
            break;
    }
    textLayout.endLayout();

    const double top = (box.height() - height) / 2;
    const QRectF extent(alignedOffset(alignment, box.width(), width), top, width, height);
    result.clipped = !QRectF(QPointF(0, 0), box).contains(extent);
    for (int index = 0; index < textLayout.lineCount(); ++index) {
        const QTextLine line = textLayout.lineAt(index);
        const QPointF origin(alignedOffset(alignment, box.width(), line.horizontalAdvance()), top);
        const QString lineText = text.mid(line.textStart(), line.textLength());
        for (const QGlyphRun &run : line.glyphRuns())
            addRun(result, run, origin, lineText);
    }
    return result;
}

// The run, its characters taken from the line where they match its glyphs one to one, from
// the face's character map otherwise.
void CellTexts::addRun(CellGlyphs &result, const QGlyphRun &run, const QPointF &origin, const QString &lineText)
{
    const QRawFont font = run.rawFont();
    const PdfFace *&face = m_faceOfFont[font];
    if (!face)
        face = &m_faces.faceOf(font);
    CellGlyphs::Run glyphs{face, run.glyphIndexes(), run.positions(), {}, font.pixelSize()};
    if (glyphs.glyphs.isEmpty())
        return;
    for (QPointF &position : glyphs.positions)
        position += origin;
    const QList<uint> characters = lineText.toUcs4();
    glyphs.characters.fill(0, glyphs.glyphs.size());
    if (characters.size() == glyphs.glyphs.size()) {
        for (qsizetype index = 0; index < characters.size(); ++index)
            glyphs.characters[index] = characters[index];
    } else {
        const QList<quint32> mapped = font.glyphIndexesForString(lineText);
        QHash<quint32, char32_t> characterOf;
        for (qsizetype index = 0; index < std::min(mapped.size(), characters.size()); ++index)
            characterOf.insert(mapped[index], characters[index]);
        for (qsizetype index = 0; index < glyphs.glyphs.size(); ++index)
            glyphs.characters[index] = characterOf.value(glyphs.glyphs[index]);
    }
    result.runs.push_back(std::move(glyphs));
}
