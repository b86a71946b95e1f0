// The settings file on any bytes: reading never fails, a key written reads back as written,
// and every other key reads as it did before.
#include "FuzzSupport.h"

#include "core/config/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == QChar(0x1A);
}

// A name of letters and digits, which no rule of the file form touches.
QString consumeName(FuzzedDataProvider &data)
{
    QString name = QString::fromLatin1(data.ConsumeRandomLengthString(8));
    name.removeIf([](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 0x80); });
    return name.isEmpty() ? QStringLiteral("Key") : name;
}

// A value that reads back as it is written: valid text, no line break, no blank at either
// end, no enclosing quotes, and within the length a read returns.
QString consumeValue(FuzzedDataProvider &data)
{
    QString value = QString::fromUtf8(data.ConsumeRandomLengthString(64));
    value.removeIf([](QChar c) { return c == u'\r' || c == u'\n' || c.isSurrogate() || c == QChar(0xFFFD); });
    while (!value.isEmpty() && isBlank(value.front()))
        value.remove(0, 1);
    while (!value.isEmpty() && isBlank(value.back()))
        value.chop(1);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value.append(u'x');
    return value;
}

// The sections and keys the file seems to hold, by a rough reading of its lines; the reader
// decides what they really are, and the property compares its answers before and after.
std::vector<std::pair<QString, QString>> candidateKeys(const QByteArray &bytes)
{
    std::vector<std::pair<QString, QString>> keys;
    QString section;
    for (const QByteArray &rawLine : bytes.split('\n')) {
        const QString line = QString::fromLatin1(rawLine).trimmed();
        if (line.startsWith(u'[') && line.contains(u']')) {
            section = line.mid(1, line.indexOf(u']') - 1).trimmed();
        } else if (line.contains(u'=')) {
            keys.emplace_back(section, line.left(line.indexOf(u'=')).trimmed());
        }
        if (keys.size() >= 16)
            break;
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    // In memory where there is a memory file system: every write replaces the file on disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/kelv-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + QStringLiteral("/kelv-fuzz-XXXXXX"));
    FUZZ_CHECK(dir.isValid());
    FuzzedDataProvider data(bytes, size);
    const QString section = consumeName(data);
    const QString key = consumeName(data);
    const QString value = consumeValue(data);
    const std::string file = data.ConsumeRemainingBytesAsString();
    const QByteArray fileBytes(file.data(), qsizetype(file.size()));

    const QString path = dir.filePath(QStringLiteral("kelv.ini"));
    {
        QFile out(path);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(out.write(fileBytes) == fileBytes.size());
    }
    IniFile ini(path);
    const QString absent = QStringLiteral("\x01absent");
    std::vector<std::pair<QString, QString>> others;
    for (auto &[otherSection, otherKey] : candidateKeys(fileBytes)) {
        const bool sameKey = otherSection.compare(section, Qt::CaseInsensitive) == 0
            && otherKey.compare(key, Qt::CaseInsensitive) == 0;
        if (!sameKey)
            others.emplace_back(otherSection, otherKey);
    }
    QStringList before;
    for (const auto &[otherSection, otherKey] : others)
        before << ini.ReadString(otherSection, otherKey, absent);
    ini.ReadBool(section, key, true);

    ini.WriteString(section, key, value);

    FUZZ_CHECK(ini.ReadString(section, key, absent) == value);
    for (std::size_t i = 0; i < others.size(); ++i)
        FUZZ_CHECK(ini.ReadString(others[i].first, others[i].second, absent) == before[qsizetype(i)]);
    FUZZ_CHECK(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
    return 0;
}
