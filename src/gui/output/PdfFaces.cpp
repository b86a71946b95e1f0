/*
 * Reads the tables of a TrueType face through QRawFont and turns them into what a PDF font needs:
 * advances in thousandths of the em, a subset font file that keeps glyph numbers, a tagged subset
 * name and descriptor metrics. Every field is read through u16, s16 and u32, which give 0 for
 * bytes past the end of the data, so a short or missing table yields zero values. PdfFaces hands
 * out one PdfFace per family and style under a mutex, numbered in the order they are first asked
 * for. The writer later finds faces by that number through faces().
 */
#include "gui/output/PdfFaces.h"

#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Packs a four-letter table tag big-endian, first letter in the top byte, as the font directory
// stores it.
constexpr quint32 tag(const char (&name)[5])
{
    return (quint32(quint8(name[0])) << 24) | (quint32(quint8(name[1])) << 16) | (quint32(quint8(name[2])) << 8)
           | quint32(quint8(name[3]));
}

// The tables a PDF reader needs of an embedded TrueType face whose glyphs it finds by number,
// and its names, by which programs that convert the file name the face again.
constexpr quint32 kKeptTables[] = {tag("OS/2"), tag("cvt "), tag("fpgm"), tag("hhea"), tag("hmtx"),
                                   tag("maxp"), tag("name"), tag("prep")};

// Big-endian reads that return 0 when the field would run past the data, including when the table
// is empty.
quint16 u16(const QByteArray &data, int offset)
{
    return offset + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + offset) : 0;
}

qint16 s16(const QByteArray &data, int offset)
{
    return static_cast<qint16>(u16(data, offset));
}

quint32 u32(const QByteArray &data, int offset)
{
    return offset + 4 <= data.size() ? qFromBigEndian<quint32>(data.constData() + offset) : 0;
}

// Appends big-endian, the byte order of every sfnt field.
void put16(QByteArray &data, quint16 value)
{
    data.append(char(value >> 8)).append(char(value));
}

void put32(QByteArray &data, quint32 value)
{
    put16(data, quint16(value >> 16));
    put16(data, quint16(value));
}

void setU16(QByteArray &data, int offset, quint16 value)
{
    // Writes only where the table is long enough; a short head table is left as it is.
    if (offset + 2 <= data.size())
        qToBigEndian(value, data.data() + offset);
}

quint32 tableChecksum(const QByteArray &table)
{
    // Sums the table as big-endian 32-bit words, wrapping modulo 2^32, with the last word
    // zero-padded. A 5-byte table adds its first four bytes as one word and its fifth byte as the
    // top byte of a second word.
    quint32 sum = 0;
    for (int offset = 0; offset < table.size(); offset += 4) {
        quint32 word = 0;
        for (int byte = 0; byte < 4; ++byte)
            word = (word << 8) | (offset + byte < table.size() ? quint8(table[offset + byte]) : 0);
        sum += word;
    }
    return sum;
}

// A font file of the tables, in the order of their tags.
QByteArray sfnt(const std::vector<std::pair<quint32, QByteArray>> &tables)
{
    // power is the largest power of two not above count, and log is its exponent. With 11 tables
    // power is 8 and log is 3, so the search range is 128 and the range shift is 176 − 128 = 48.
    const auto count = static_cast<quint16>(tables.size());
    quint16 power = 1;
    quint16 log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray file;
    put32(file, 0x00010000);
    put16(file, count);
    put16(file, power * 16);
    put16(file, log);
    put16(file, count * 16 - power * 16);
    // Table data starts after the 12-byte header and one 16-byte directory entry per table; with
    // 11 tables the first table sits at offset 188.
    quint32 offset = 12 + 16 * count;
    for (const auto &[name, table] : tables) {
        put32(file, name);
        put32(file, tableChecksum(table));
        put32(file, offset);
        put32(file, static_cast<quint32>(table.size()));
        // Each table starts on a 4-byte boundary. A 5-byte table moves the offset on by 8, while
        // its stated length stays 5.
        offset += (table.size() + 3) & ~3;
    }
    for (const auto &table : tables) {
        file.append(table.second);
        file.append((4 - table.second.size() % 4) % 4, '\0');
    }
    return file;
}

// The PostScript name of the face from its name table, or the family and style without spaces.
QByteArray postScriptName(const QByteArray &names, const QRawFont &font)
{
    // The name table holds its record count at offset 2 and the start of its string storage at
    // offset 4; records of 12 bytes follow from offset 6.
    const int count = u16(names, 2);
    const int strings = u16(names, 4);
    for (int record = 0; record < count; ++record) {
        const int at = 6 + record * 12;
        // Only records with name ID 6, the PostScript name, are read.
        if (u16(names, at + 6) != 6)
            continue;
        const int platform = u16(names, at);
        const int length = u16(names, at + 8);
        const int start = strings + u16(names, at + 10);
        if (start + length > names.size())
            continue;
        QByteArray name;
        // Platform 1 strings use one byte per character. Others are read as UTF-16 big-endian,
        // keeping only each low byte, which is why the loop begins at start + 1 for them.
        const int step = platform == 1 ? 1 : 2;
        for (int offset = start + step - 1; offset < start + length; offset += step) {
            const char character = names[offset];
            // Drops spaces, control characters, bytes above 126 and the delimiters a PDF name
            // cannot hold unescaped. A record left empty by this is skipped.
            if (character > ' ' && character < 127 && !QByteArray("[](){}<>/%").contains(character))
                name += character;
        }
        if (!name.isEmpty())
            return name;
    }
    // Example: family "Plain Sans" with style "Bold" gives "PlainSans-Bold"; a Regular style adds
    // nothing.
    QString name = font.familyName().remove(u' ');
    if (font.styleName() != QLatin1String("Regular"))
        name += u'-' + QString(font.styleName()).remove(u' ');
    return name.toLatin1();
}

} // namespace

PdfFace::PdfFace(int index, const QRawFont &font) : m_index(index)
{
    // Copies each kept table by its tag. A table the font lacks comes back empty and is later left
    // out of the subset.
    for (quint32 name : kKeptTables) {
        const char tagName[5] = {char(name >> 24), char(name >> 16), char(name >> 8), char(name), 0};
        m_tables.insert(name, font.fontTable(tagName));
    }
    const QByteArray head = font.fontTable("head");
    m_tables.insert(tag("head"), head);
    m_postScriptName = postScriptName(m_tables.value(tag("name")), font);
    // unitsPerEm, held at 1 or more so that the divisions below stay defined.
    m_unitsPerEm = std::max<int>(u16(head, 18), 1);

    const int glyphs = u16(m_tables.value(tag("maxp")), 4);
    const QByteArray &hmtx = m_tables[tag("hmtx")];
    // hhea's count of full horizontal metrics, clamped into 1..glyphs. Glyphs past that count
    // reuse the last entry. Each entry is 4 bytes, with the advance first.
    const int metrics = std::clamp<int>(u16(m_tables.value(tag("hhea")), 34), 1, std::max(glyphs, 1));
    m_advances.resize(glyphs);
    for (int glyph = 0; glyph < glyphs; ++glyph) {
        const int units = u16(hmtx, 4 * std::min(glyph, metrics - 1));
        // Example: unitsPerEm 2048 and an advance of 1139 units give lround(556.15) = 556.
        m_advances[glyph] = static_cast<int>(std::lround(units * 1000.0 / m_unitsPerEm));
    }

    // Faces with outlines other than TrueType's are shown but not embedded.
    const QByteArray loca = font.fontTable("loca");
    const bool longOffsets = s16(head, 50) == 1;
    m_glyf = font.fontTable("glyf");
    // loca must hold glyphs + 1 offsets of 4 or 2 bytes each. If it is shorter, as for a face
    // without TrueType outlines, m_glyf is cleared and the face counts as not embeddable.
    if ((longOffsets ? 4 : 2) * (glyphs + 1) > loca.size()) {
        m_glyf.clear();
        return;
    }
    m_glyphOffsets.resize(glyphs + 1);
    for (int glyph = 0; glyph <= glyphs; ++glyph) {
        // Short offsets store half the byte offset. Each offset is clamped to glyf's size, so
        // every glyph's range lies inside m_glyf.
        const quint32 offset = longOffsets ? u32(loca, glyph * 4) : quint32(u16(loca, glyph * 2)) * 2;
        m_glyphOffsets[glyph] = std::min<quint32>(offset, static_cast<quint32>(m_glyf.size()));
    }
}

QByteArray PdfFace::subsetFile(const std::vector<bool> &used) const
{
    const int glyphs = glyphCount();
    std::vector<bool> kept(glyphs, false);
    std::vector<int> pending;
    const auto keep = [&](int glyph) {
        if (glyph < glyphs && !kept[glyph]) {
            kept[glyph] = true;
            pending.push_back(glyph);
        }
    };
    // Glyph 0 is kept along with the used glyphs. Entries of used beyond the face's glyph count
    // are ignored.
    keep(0);
    for (int glyph = 0; glyph < std::min<int>(glyphs, static_cast<int>(used.size())); ++glyph) {
        if (used[glyph])
            keep(glyph);
    }
    // A composite glyph is drawn from others, which the subset keeps too.
    while (!pending.empty()) {
        const int glyph = pending.back();
        pending.pop_back();
        const int start = static_cast<int>(m_glyphOffsets[glyph]);
        // An empty glyph, or one whose contour count is not negative, is a simple outline with no
        // parts; a negative count marks a composite.
        if (m_glyphOffsets[glyph + 1] <= m_glyphOffsets[glyph] || s16(m_glyf, start) >= 0)
            continue;
        // Components start after the 10-byte glyph header. Each has flags and a glyph index, then
        // two arguments of 2 bytes each, or 4 with flag 0x0001, then an optional transform of 2, 4
        // or 8 bytes selected by flags 0x0008, 0x0040 or 0x0080.
        int at = start + 10;
        for (;;) {
            const quint16 flags = u16(m_glyf, at);
            keep(u16(m_glyf, at + 2));
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                at += 2;
            else if (flags & 0x0040)
                at += 4;
            else if (flags & 0x0080)
                at += 8;
            // Flag 0x0020 announces another component; reaching the end of the glyph's data also
            // ends the walk.
            if (!(flags & 0x0020) || at >= static_cast<int>(m_glyphOffsets[glyph + 1]))
                break;
        }
    }

    QByteArray glyf;
    QByteArray loca;
    for (int glyph = 0; glyph < glyphs; ++glyph) {
        // Every glyph gets a loca entry, so glyph numbers stay as they were; a dropped glyph has
        // equal start and end, and so an empty outline. Example: if glyphs 0 and 2 are kept, with
        // 12 and 20 bytes, loca reads 0, 12, 12, 32.
        put32(loca, static_cast<quint32>(glyf.size()));
        if (kept[glyph]) {
            glyf.append(m_glyf.constData() + m_glyphOffsets[glyph], m_glyphOffsets[glyph + 1] - m_glyphOffsets[glyph]);
            // Pads each outline to a 4-byte boundary.
            glyf.append((4 - glyf.size() % 4) % 4, '\0');
        }
    }
    put32(loca, static_cast<quint32>(glyf.size()));

    QByteArray head = m_tables.value(tag("head"));
    // Zeroes the 32-bit checksum adjustment at offset 8. It then marks the loca format as long,
    // matching the put32 entries written above.
    setU16(head, 8, 0);
    setU16(head, 10, 0);
    setU16(head, 50, 1);
    std::vector<std::pair<quint32, QByteArray>> tables = {{tag("glyf"), glyf}, {tag("head"), head}, {tag("loca"), loca}};
    for (quint32 name : kKeptTables) {
        if (!m_tables.value(name).isEmpty())
            tables.emplace_back(name, m_tables.value(name));
    }
    // sfnt writes the tables in the order it gets them, so they are sorted by tag first.
    std::sort(tables.begin(), tables.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return sfnt(tables);
}

QByteArray PdfFace::subsetName(const std::vector<bool> &used) const
{
    // The tag depends on the PostScript name and on which glyphs are used, so the same subset of a
    // face always gets the same tag.
    size_t hash = qHash(m_postScriptName);
    for (std::size_t glyph = 0; glyph < used.size(); ++glyph) {
        if (used[glyph])
            hash = hash * 1000003u + glyph;
    }
    QByteArray name;
    // Six base-26 digits of the hash, lowest first, written as capitals A to Z.
    for (int letter = 0; letter < 6; ++letter) {
        name += char('A' + hash % 26);
        hash /= 26;
    }
    return name + '+' + m_postScriptName;
}

QByteArray PdfFace::descriptorMetrics() const
{
    const QByteArray head = m_tables.value(tag("head"));
    const QByteArray hhea = m_tables.value(tag("hhea"));
    const QByteArray os2 = m_tables.value(tag("OS/2"));
    // Scales font units to thousandths of the em and rounds, as the advances are.
    const auto scaled = [this](int units) { return QByteArray::number(std::lround(units * 1000.0 / m_unitsPerEm)); };
    const int ascent = s16(hhea, 4);
    // Cap height exists only from OS/2 version 2 on; for older tables the ascent is used.
    const int capHeight = u16(os2, 0) >= 2 ? s16(os2, 88) : ascent;
    return "/FontBBox [" + scaled(s16(head, 36)) + ' ' + scaled(s16(head, 38)) + ' ' + scaled(s16(head, 40)) + ' '
           + scaled(s16(head, 42)) + "] /Ascent " + scaled(ascent) + " /Descent " + scaled(s16(hhea, 6))
           + " /CapHeight " + scaled(capHeight);
}

const PdfFace &PdfFaces::faceOf(const QRawFont &font)
{
    // Family and style, joined by a newline, are the key, so two raw fonts with the same family
    // and style share one PdfFace.
    const QString name = font.familyName() + u'\n' + font.styleName();
    const std::lock_guard lock(m_mutex);
    const auto found = m_byName.constFind(name);
    if (found != m_byName.constEnd())
        return **found;
    // The new face's index is its position in m_faces, so faces()[index] finds it again.
    // unique_ptr keeps references already returned valid while the vector grows.
    m_faces.push_back(std::make_unique<PdfFace>(static_cast<int>(m_faces.size()), font));
    m_byName.insert(name, m_faces.back().get());
    return *m_faces.back();
}

std::vector<const PdfFace *> PdfFaces::faces() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<const PdfFace *> result;
    for (const auto &face : m_faces)
        result.push_back(face.get());
    return result;
}
