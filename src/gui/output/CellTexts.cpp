#include "gui/output/CellTexts.h"

#include "gui/grid/CellPainter.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QTextLayout>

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

// drawText turns these into other characters or line breaks before it lays a text out.
bool hasLayoutControls(const QString &text)
{
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == u'\r' || code == u'\n' || code == u'\t' || code == 0x9C || code == 0x2028 || code == 0x2029)
            return true;
    }
    return false;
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

CellTexts::CellTexts(int dotsPerInch) : m_device(std::make_unique<Resolution>(dotsPerInch)) {}

CellTexts::~CellTexts() = default;

const CellGlyphs *CellTexts::glyphsFor(const QString &text, const CellLayout &layout, double scale, const QSizeF &box)
{
    const int font = fontIndex(layout, scale);
    Key key{text, font, static_cast<int>(layout.horizontalAlignment), layout.wordWrap, box};
    auto found = m_current.constFind(key);
    if (found == m_current.constEnd()) {
        const auto earlier = m_previous.constFind(key);
        CellGlyphs glyphs = earlier != m_previous.constEnd() ? *earlier
                                                              : layOut(text, m_fonts[font].font, layout, box);
        if (m_current.size() >= kGeneration) {
            m_previous = std::move(m_current);
            m_current = {};
        }
        found = m_current.insert(std::move(key), std::move(glyphs));
    }
    return found->glyphs.isEmpty() ? nullptr : &*found;
}

int CellTexts::fontIndex(const CellLayout &layout, double scale)
{
    for (std::size_t index = 0; index < m_fonts.size(); ++index) {
        const Font &font = m_fonts[index];
        if (font.size == layout.fontSize && font.bold == layout.bold && font.family == layout.fontFamily)
            return static_cast<int>(index);
    }
    m_fonts.push_back({layout.fontFamily, layout.fontSize, layout.bold, CellFont(layout, *m_device, scale)});
    return static_cast<int>(m_fonts.size() - 1);
}

// The single-line case of QPainter::drawText with a box: the text laid out left to right
// without a width limit (or wrapped at the box's width), on the line's own height centred in
// the box, the line aligned by its advance, and clipped when its natural extent leaves the box.
CellGlyphs CellTexts::layOut(const QString &text, const QFont &font, const CellLayout &layout,
                             const QSizeF &box) const
{
    CellGlyphs result;
    if (text.isEmpty() || hasLayoutControls(text))
        return result;
    QTextLayout textLayout(text, font, m_device.get());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    textLayout.setTextOption(option);
    textLayout.beginLayout();
    QTextLine line = textLayout.createLine();
    line.setLineWidth(layout.wordWrap ? qMax<qreal>(0, box.width()) : 0x01000000);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !textLayout.createLine().isValid();
    textLayout.endLayout();
    if (!oneLine)
        return result;
    const QList<QGlyphRun> runs = textLayout.glyphRuns();
    if (runs.size() != 1)
        return result;

    const double height = line.ascent() + line.descent();
    const double top = (box.height() - height) / 2;
    const QPointF origin(alignedOffset(layout.horizontalAlignment, box.width(), line.horizontalAdvance()), top);
    const QRectF extent(alignedOffset(layout.horizontalAlignment, box.width(), line.naturalTextWidth()), top,
                        line.naturalTextWidth(), height);
    result.clipped = !QRectF(QPointF(0, 0), box).contains(extent);
    result.font = runs.first().rawFont();
    result.glyphs = runs.first().glyphIndexes();
    result.positions = runs.first().positions();
    for (QPointF &position : result.positions)
        position += origin;
    return result;
}
