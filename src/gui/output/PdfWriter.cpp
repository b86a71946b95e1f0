/*
 * Writes a PDF 1.5 file in one forward pass. Page content streams go out as pages arrive; finish
 * then writes the fonts, page tree, catalogue and info, and last a cross-reference stream that
 * also serves as the trailer. Streams go to the device at once, with their offsets recorded. Plain
 * dictionaries are gathered and packed, 200 at a time, into deflated object streams. addPage
 * collects which glyph of each face shows which character, and finish turns that into subset
 * fonts, widths and ToUnicode maps. After the first failed device write nothing more is written,
 * and both calls return false.
 */
#include "gui/output/PdfWriter.h"

#include "gui/output/PagePlan.h"
#include "gui/output/PdfFaces.h"

#include <QIODevice>

#include <zlib.h>

namespace {

// Fixed numbers for the objects finish writes last, so each page can name its parent tree, and the
// cross-reference stream its root and info, before they exist. m_locations starts with kInfo + 1
// entries, so newObject hands out numbers from 5 on.
constexpr int kCatalog = 1;
constexpr int kPageTree = 2;
constexpr int kResources = 3;
constexpr int kInfo = 4;
// zlib's best: pages a tenth smaller than at its fastest level and a fiftieth smaller than at
// its default, for about a tenth more time deflating a page, which runs on the workers that
// lay the pages out.
constexpr int kDeflateLevel = 9;
// Enough objects an object stream that their dictionaries deflate well, few enough that a
// reader finds one quickly.
constexpr int kObjectsPerStream = 200;
// A CMap holds at most this many entries a block.
constexpr int kCharactersPerBlock = 100;
// One-byte codes 00 to 7F and two-byte codes 8000 to FFFF, matching PdfFace::code for faces with
// short codes; a reader tells them apart by the first byte.
constexpr char kShortCodeSpace[] = "2 begincodespacerange\n<00> <7F>\n<8000> <FFFF>\nendcodespacerange\n";

QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

// How many bytes a cross-reference field takes to hold the value.
int fieldWidth(qint64 value)
{
    // Example: 70000 is 0x011170 and needs three bytes; 0, and any value below 256, takes one
    // byte.
    int width = 1;
    while (value >> (8 * width) != 0)
        ++width;
    return width;
}

void appendField(QByteArray &row, qint64 value, int width)
{
    // Most significant byte first, the order in which cross-reference stream fields are read.
    for (int byte = width - 1; byte >= 0; --byte)
        row += static_cast<char>((value >> (8 * byte)) & 0xFF);
}

QByteArray hex16(quint32 value)
{
    // Four upper-case hexadecimal digits, zero-padded on the left: 0x41 gives "0041".
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

// A text string as UTF-16 with its byte order mark, in hexadecimal.
QByteArray textString(const QString &text)
{
    // Iterating a QString yields UTF-16 units, so a character above U+FFFF comes out as its
    // surrogate pair. "Hi" gives <FEFF00480069>.
    QByteArray result = "<FEFF";
    for (const QChar character : text)
        result += hex16(character.unicode());
    return result + '>';
}

// The widths of the glyphs shown, runs of neighbouring glyphs together.
QByteArray widths(const PdfFace &face, const std::vector<char32_t> &glyphs)
{
    QByteArray result = "[";
    // Starts at −2 so that glyph 0 never reads as continuing a run. Example: glyphs 3, 4, 5 and 9
    // in use give [3 [a b c]\n9 [d]], each letter standing for that glyph's advance.
    int previous = -2;
    for (int glyph = 0; glyph < static_cast<int>(glyphs.size()); ++glyph) {
        if (glyphs[glyph] == PagePlan::kUnused)
            continue;
        if (glyph != previous + 1) {
            if (previous >= 0)
                result += "]\n";
            result += QByteArray::number(glyph) + " [";
        } else {
            result += ' ';
        }
        result += QByteArray::number(face.advance(glyph));
        previous = glyph;
    }
    if (previous >= 0)
        result += ']';
    return result + ']';
}

// The code ranges of the face's strings, as a CMap declares them.
QByteArray codeSpace(const PdfFace &face)
{
    return face.hasShortCodes() ? QByteArray(kShortCodeSpace)
                                : QByteArray("1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
}

QByteArray hexCode(const PdfFace &face, quint32 glyph)
{
    char bytes[2];
    const int length = face.code(glyph, bytes);
    // Example: in a face with short codes, glyph 0x41 gives "41" and glyph 0x123 gives "8123".
    return QByteArray(bytes, length).toHex().toUpper();
}

// The map from short codes to glyphs, which are the CIDs; each range varies in its last byte
// only, and a block holds at most 100.
QByteArray shortCodeMap()
{
    // A single range maps codes 00 to 7F straight to CIDs 0 to 127.
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> def\n"
                     "/CMapName /KELV-ShortCodes def\n/CMapType 1 def\n"
                     + QByteArray(kShortCodeSpace) + "1 begincidrange\n<00> <7F> 0\nendcidrange\n";
    // The 128 high bytes 80 to FF fill two blocks, 100 ranges and then 28. Each range maps
    // <hh00>..<hhFF> to CIDs from (hh − 0x80) × 256, which undoes the top bit PdfFace::code sets.
    // Code 8123 has high byte 81, so its CID is 256 + 0x23 = 0x123, the glyph number.
    for (int first = 0x80; first <= 0xFF; first += kCharactersPerBlock) {
        const int end = std::min(0x100, first + kCharactersPerBlock);
        map += QByteArray::number(end - first) + " begincidrange\n";
        for (int high = first; high < end; ++high) {
            const QByteArray prefix = QByteArray::number(high, 16).toUpper();
            map += '<' + prefix + "00> <" + prefix + "FF> " + QByteArray::number((high - 0x80) * 256) + '\n';
        }
        map += "endcidrange\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

QByteArray toUnicode(const PdfFace &face, const std::vector<char32_t> &glyphs)
{
    std::vector<std::pair<int, char32_t>> mapped;
    // Only glyphs seen with a character are mapped; slots holding 0 carry no character and are
    // left out.
    for (int glyph = 0; glyph < static_cast<int>(glyphs.size()); ++glyph) {
        if (glyphs[glyph] != PagePlan::kUnused && glyphs[glyph] != 0)
            mapped.emplace_back(glyph, glyphs[glyph]);
    }
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     + codeSpace(face);
    // Entries go in blocks of at most 100. Each maps the glyph's code, as it appears in the page
    // strings, to its text in UTF-16; U+1F600, for example, becomes the surrogate pair <D83DDE00>.
    for (std::size_t first = 0; first < mapped.size(); first += kCharactersPerBlock) {
        const std::size_t end = std::min(mapped.size(), first + kCharactersPerBlock);
        map += QByteArray::number(static_cast<int>(end - first)) + " beginbfchar\n";
        for (std::size_t index = first; index < end; ++index) {
            map += '<' + hexCode(face, mapped[index].first) + "> <";
            const char32_t character = mapped[index].second;
            const QString text = QString::fromUcs4(&character, 1);
            for (const QChar unit : text)
                map += hex16(unit.unicode());
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

} // namespace

QByteArray Deflated(const QByteArray &data)
{
    // compressBound gives the largest possible deflated size, so a single buffer suffices and is
    // then cut to the real length. A zlib failure yields an empty array.
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    QByteArray result(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(result.data()), &length, reinterpret_cast<const Bytef *>(data.constData()),
                  static_cast<uLong>(data.size()), kDeflateLevel) != Z_OK)
        return {};
    result.resize(static_cast<qsizetype>(length));
    return result;
}

PdfWriter::PdfWriter(QIODevice &device, const QSizeF &pageSize, const QString &title)
    : m_device(device), m_pageSize(pageSize), m_title(title), m_locations(kInfo + 1)
{
    // Version 1.5 is the first that allows the object streams and cross-reference stream this
    // writer produces.
    write("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n");
}

bool PdfWriter::addPage(const PagePlan &page)
{
    for (const PagePlan::FaceGlyphs &faceGlyphs : page.faces) {
        const auto index = static_cast<std::size_t>(faceGlyphs.face->index());
        // The vectors grow to the largest face index seen. m_shownFaces records which indexes some
        // page used, because a lower index may belong to a face that no page shows.
        if (m_glyphs.size() <= index) {
            m_glyphs.resize(index + 1);
            m_shownFaces.resize(index + 1);
        }
        m_shownFaces[index] = true;
        std::vector<char32_t> &glyphs = m_glyphs[index];
        // The first page that shows a face sets its slot count from that page's characters vector;
        // later pages are read over the same number of slots.
        if (glyphs.empty())
            glyphs.assign(faceGlyphs.characters.size(), PagePlan::kUnused);
        for (std::size_t glyph = 0; glyph < glyphs.size(); ++glyph) {
            const char32_t character = faceGlyphs.characters[glyph];
            // A slot keeps the first real character it is given. A 0 can still be replaced by a
            // later non-zero character, so a glyph shown once without a character and once with
            // one still gets mapped.
            if (character != PagePlan::kUnused && (glyphs[glyph] == PagePlan::kUnused || glyphs[glyph] == 0))
                glyphs[glyph] = character;
        }
    }
    // Pages whose shared parts have identical bytes point at one stream. A value of 0 means the
    // part is not written yet; no real object has that number, since numbering starts at 5. Both
    // parts are written as given under /FlateDecode, so the plan carries them already deflated.
    int shared = m_sharedParts.value(page.sharedPart);
    if (shared == 0) {
        shared = newObject();
        writeStream(shared, "/Filter/FlateDecode", page.sharedPart);
        m_sharedParts.insert(page.sharedPart, shared);
    }
    const int content = newObject();
    writeStream(content, "/Filter/FlateDecode", page.content);
    const int pageObject = newObject();
    m_pages.push_back(pageObject);
    // The page lists the shared part first and its own content second, and readers run them as one
    // stream in that order. Page size and resources come from the parent tree.
    addObject(pageObject, "<</Type/Page/Parent " + reference(kPageTree) + "/Contents[" + reference(shared) + ' '
                              + reference(content) + "]>>");
    return !m_failed;
}

bool PdfWriter::finish(const PdfFaces &faces)
{
    QByteArray fontList;
    // Fonts are named /F followed by the face's index, the number PdfFaces gave it. Only faces
    // some page showed get a font.
    for (std::size_t index = 0; index < m_glyphs.size(); ++index) {
        if (!m_shownFaces[index])
            continue;
        const int font = newObject();
        writeFace(font, static_cast<int>(index), faces);
        fontList += "/F" + QByteArray::number(static_cast<int>(index)) + ' ' + reference(font) + ' ';
    }
    // The resources, tree, catalogue and info join the pending object streams only now, under
    // their reserved numbers.
    addObject(kResources, "<< /Font << " + fontList + ">> >>");

    QByteArray kids;
    for (const int page : m_pages)
        kids += reference(page) + ' ';
    // Every page inherits its size and resources from the tree.
    addObject(kPageTree, "<< /Type /Pages /Kids [" + kids + "] /Count "
                             + QByteArray::number(static_cast<int>(m_pages.size())) + " /MediaBox [0 0 "
                             + QByteArray::number(m_pageSize.width()) + ' ' + QByteArray::number(m_pageSize.height())
                             + "] /Resources " + reference(kResources) + " >>");
    addObject(kCatalog, "<< /Type /Catalog /Pages " + reference(kPageTree) + " >>");
    const QByteArray title = m_title.isEmpty() ? QByteArray() : "/Title " + textString(m_title) + ' ';
    addObject(kInfo, "<< " + title + "/Producer " + textString(QStringLiteral("KELV")) + " >>");
    // Flushes the last partly filled object stream, because the cross-reference table needs every
    // object's location.
    writeObjectStream();
    writeCrossReferences();
    return !m_failed;
}

int PdfWriter::newObject()
{
    // Returns a new number with an empty location, filled in when the object is written directly
    // or packed into an object stream.
    m_locations.emplace_back();
    return static_cast<int>(m_locations.size() - 1);
}

void PdfWriter::beginObject(int object)
{
    // Records the offset of the "N 0 obj" line, the byte the cross-reference entry must point at.
    m_locations[object] = {false, m_written, 0};
    write(QByteArray::number(object) + " 0 obj\n");
}

void PdfWriter::write(const QByteArray &bytes)
{
    // Once one write has come up short, nothing further is written, and addPage and finish report
    // false.
    if (m_failed)
        return;
    if (m_device.write(bytes) != bytes.size())
        m_failed = true;
    m_written += bytes.size();
}

void PdfWriter::writeStream(int object, const QByteArray &dictionary, const QByteArray &data)
{
    beginObject(object);
    // /Length is the size of data as stored, so data must already be in the form its /Filter
    // states.
    write("<<" + dictionary + "/Length " + QByteArray::number(data.size()) + ">>stream\n");
    write(data);
    write("\nendstream\nendobj\n");
}

void PdfWriter::addObject(int object, const QByteArray &body)
{
    // Records the object and where its body starts in m_pendingBodies; a newline separates the
    // bodies.
    m_pendingObjects.emplace_back(object, m_pendingBodies.size());
    m_pendingBodies += body;
    m_pendingBodies += '\n';
    // At 200 objects the batch is flushed, so even a long document holds only one batch of
    // dictionaries in memory.
    if (m_pendingObjects.size() == kObjectsPerStream)
        writeObjectStream();
}

// The pending objects as one object stream: their numbers and offsets, then their bodies.
void PdfWriter::writeObjectStream()
{
    if (m_pendingObjects.empty())
        return;
    // The object stream itself is written directly, never inside another object stream.
    const int stream = newObject();
    QByteArray offsets;
    for (std::size_t index = 0; index < m_pendingObjects.size(); ++index) {
        const auto &[object, offset] = m_pendingObjects[index];
        // Each packed object is located by the stream's number and its index within it. The pair
        // offsets count from /First, the length of the number pairs, where the bodies begin.
        m_locations[object] = {true, stream, static_cast<int>(index)};
        offsets += QByteArray::number(object) + ' ' + QByteArray::number(offset) + ' ';
    }
    offsets += '\n';
    writeStream(stream,
                "/Type/ObjStm/N " + QByteArray::number(static_cast<int>(m_pendingObjects.size())) + "/First "
                    + QByteArray::number(offsets.size()) + "/Filter/FlateDecode",
                Deflated(offsets + m_pendingBodies));
    m_pendingObjects.clear();
    m_pendingBodies.clear();
}

// The cross-reference stream, which is also the trailer: a row an object of its type (0 free,
// 1 at an offset, 2 in an object stream) and two numbers, each row written as its difference
// from the row before (the PNG "up" predictor), so that the rising offsets deflate well.
void PdfWriter::writeCrossReferences()
{
    const int table = newObject();
    // The stream's own row: where it starts, which the widths must hold too.
    m_locations[table] = {false, m_written, 0};
    // Example: if the largest offset is 1 500 000, it takes 3 bytes, so each row is 1 + 3 + 2 = 6
    // bytes and the predictor works on 6 columns.
    qint64 largest = 0;
    for (const Location &location : m_locations)
        largest = std::max(largest, location.offsetOrStream);
    const int offsetWidth = fieldWidth(largest);
    // Two bytes hold an object's index within its object stream (below 200) and the 0xFFFF of
    // object 0; direct objects store 0 here as their generation.
    constexpr int kIndexWidth = 2;
    const int rowWidth = 1 + offsetWidth + kIndexWidth;

    QByteArray rows;
    QByteArray previous(rowWidth, '\0');
    for (std::size_t object = 0; object < m_locations.size(); ++object) {
        const Location &location = m_locations[object];
        QByteArray row;
        // Object 0 is the head of the free list, the entry every cross-reference table starts
        // with.
        row += static_cast<char>(object == 0 ? 0 : location.inStream ? 2 : 1);
        appendField(row, location.offsetOrStream, offsetWidth);
        appendField(row, object == 0 ? 0xFFFF : location.index, kIndexWidth);
        // Each row is preceded by its PNG filter byte, 2 for Up. The byte differences wrap modulo
        // 256 through char arithmetic, and the first row is taken against zeros.
        rows += '\2';
        for (int byte = 0; byte < rowWidth; ++byte)
            rows += static_cast<char>(row[byte] - previous[byte]);
        previous = row;
    }
    const QByteArray size = QByteArray::number(static_cast<int>(m_locations.size()));
    beginObject(table);
    const QByteArray data = Deflated(rows);
    write("<</Type/XRef/Size " + size + "/W[1 " + QByteArray::number(offsetWidth) + ' '
          + QByteArray::number(kIndexWidth) + "]/Root " + reference(kCatalog) + "/Info " + reference(kInfo)
          + "/Filter/FlateDecode/DecodeParms<</Predictor 12/Columns " + QByteArray::number(rowWidth) + ">>/Length "
          + QByteArray::number(data.size()) + ">>stream\n");
    write(data);
    // startxref points at the cross-reference stream object, whose offset was recorded before any
    // of its bytes were written.
    write("\nendstream\nendobj\nstartxref\n" + QByteArray::number(m_locations[table].offsetOrStream) + "\n%%EOF\n");
}

// The face as a composite font of one descendant: its glyphs are its character codes.
void PdfWriter::writeFace(int object, int index, const PdfFaces &faces)
{
    // Finds the face by the index PdfFaces gave it, which is also its slot in m_glyphs.
    const PdfFace &face = *faces.faces()[index];
    const std::vector<char32_t> &glyphs = m_glyphs[index];
    // A glyph counts as used when some page showed it, whatever its character; both the subset
    // file and the subset name come from this set.
    std::vector<bool> used(glyphs.size());
    for (std::size_t glyph = 0; glyph < glyphs.size(); ++glyph)
        used[glyph] = glyphs[glyph] != PagePlan::kUnused;
    const QByteArray name = '/' + face.subsetName(used);

    // Faces with short codes need their own CMap to turn 1- and 2-byte codes into CIDs. Larger
    // faces use the predefined Identity-H, whose 2-byte codes are the CIDs.
    QByteArray encoding = "/Identity-H";
    if (face.hasShortCodes()) {
        const int codes = newObject();
        writeStream(codes,
                    "/Type /CMap /CMapName /KELV-ShortCodes /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
                    "/Supplement 0 >> /Filter /FlateDecode",
                    Deflated(shortCodeMap()));
        encoding = reference(codes);
    }
    const int descendant = newObject();
    const int descriptor = newObject();
    const int unicode = newObject();
    addObject(object, "<< /Type /Font /Subtype /Type0 /BaseFont " + name + " /Encoding " + encoding
                          + " /DescendantFonts [" + reference(descendant) + "] /ToUnicode " + reference(unicode)
                          + " >>");
    // /CIDToGIDMap /Identity makes each CID the glyph number, which is why subsetFile keeps glyph
    // numbers. /DW 0 gives any glyph missing from /W a width of zero.
    addObject(descendant, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name
          + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
          + reference(descriptor) + " /CIDToGIDMap /Identity /DW 0 /W " + widths(face, glyphs) + " >>");
    QByteArray fontFile;
    // A face without glyf data gets a descriptor but no font file, so the reader draws it with a
    // font of its own.
    if (face.isEmbeddable()) {
        const int file = newObject();
        const QByteArray data = face.subsetFile(used);
        writeStream(file, "/Filter /FlateDecode /Length1 " + QByteArray::number(data.size()), Deflated(data));
        fontFile = " /FontFile2 " + reference(file);
    }
    addObject(descriptor, "<< /Type /FontDescriptor /FontName " + name + " /Flags 32 /ItalicAngle 0 /StemV 80 "
                              + face.descriptorMetrics() + fontFile + " >>");
    writeStream(unicode, "/Filter /FlateDecode", Deflated(toUnicode(face, glyphs)));
}
