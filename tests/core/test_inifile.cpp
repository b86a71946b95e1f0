/*
 * Checks IniFile, which reads and writes "[section]" headers and "key=value" lines. init gives
 * every test function a new temporary folder, and each case works on kelv.ini there. The read
 * cases cover blanks, quotes, the 2047-character cut, case-insensitive names and the first of
 * duplicates, plus which values ReadBool takes as integers. The write cases check that WriteString
 * changes only the key's line or adds one where the section ends, keeping the file's encoding and
 * line ends, and that a write replaces the file with a new one that keeps its owner and mode.
 * Finally, a failed write or a refused path throws KelvError and leaves the folder as it was.
 */
#include "support/FixtureFiles.h"

#include "core/KelvError.h"
#include "core/config/IniFile.h"
#include "core/config/PathKind.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returned only when the key is absent, which keeps "not found" apart from a present but empty
// value.
const QString kDefault = QStringLiteral("(default)");

QByteArray WithMark(QStringConverter::Encoding encoding, const QString &text)
{
    // WriteBom puts the encoding's byte-order mark before the text.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readString_data();
    void readString();
    void readMissingFile_data();
    void readMissingFile();
    void readBool_data();
    void readBool();

    void write_data();
    void write();
    void encodings_data();
    void encodings();
    void unpairedSurrogateSpoilsOnlyItsValue();
    void writeReplacesTheFileWhole();
    void replacementKeepsOwnerAndMode();
    void failedWrite_data();
    void failedWrite();
    void refusedFile_data();
    void refusedFile();

private:
    QString iniPath() const { return m_dir->filePath(QStringLiteral("kelv.ini")); }

    // Replaced before every test function, which removes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls init before each test function and before each of its data rows, so no case sees
// another's file.
void TestIniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::readString_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // A value exactly as long as the cut allows.
    const QByteArray a2047(2047, 'a');
    QTest::newRow("plain value") << QByteArray("[Folders]\nKey=value\n") << "value";
    QTest::newRow("missing section") << QByteArray("[Settings]\nKey=value\n") << kDefault;
    QTest::newRow("missing key") << QByteArray("[Folders]\nOther=value\n") << kDefault;
    QTest::newRow("present but empty") << QByteArray("[Folders]\nKey=\n") << "";
    // A present key whose value trims to nothing gives an empty string, never the default.
    QTest::newRow("only blanks") << QByteArray("[Folders]\nKey=  \t \n") << "";
    QTest::newRow("names ignore case") << QByteArray("[fOLDERS]\nkEY=value\n") << "value";
    QTest::newRow("blanks around names and value")
        << QByteArray("  [ Folders ]  \n\t Key  =  two  words \t\n") << "two  words";
    QTest::newRow("equals sign inside the value")
        << QByteArray("[Folders]\nKey=https://host.example/a?b=c\n") << "https://host.example/a?b=c";
    // The quotes are dropped after the outer blanks are trimmed, and the blanks inside them stay.
    QTest::newRow("double quotes dropped") << QByteArray("[Folders]\nKey=\" padded \"\n") << " padded ";
    QTest::newRow("single quotes dropped") << QByteArray("[Folders]\nKey='value'\n") << "value";
    // Only the outer pair goes, leaving the inner quotes.
    QTest::newRow("only one pair dropped") << QByteArray("[Folders]\nKey=\"\"value\"\"\n") << "\"value\"";
    QTest::newRow("unmatched quotes stay") << QByteArray("[Folders]\nKey=\"value'\n") << "\"value'";
    QTest::newRow("lone quote stays") << QByteArray("[Folders]\nKey=\"\n") << "\"";
    QTest::newRow("inner quotes stay") << QByteArray("[Folders]\nKey=a \"b\" c\n") << "a \"b\" c";
    // 2050 characters are cut to the first 2047.
    QTest::newRow("cut to 2047 characters") << "[Folders]\nKey=" + a2047 + "bbb\n" << QString(a2047);
    QTest::newRow("2047 characters kept whole") << "[Folders]\nKey=" + a2047 + "\n" << QString(a2047);
    // Quoted, the value is 2050 characters; dropping the quotes leaves 2048, cut to 2047, which
    // shows the quotes go first.
    QTest::newRow("quotes dropped before the cut")
        << "[Folders]\nKey=\"" + a2047 + "b\"\n" << QString(a2047);
    QTest::newRow("first of duplicate keys")
        << QByteArray("[Folders]\nKey=first\nKEY=second\n") << "first";
    // The later "[folders]" counts as the same section, so its key is found.
    QTest::newRow("key in a repeated section")
        << QByteArray("[Folders]\nOther=1\n[Settings]\nKey=no\n[folders]\nKey=later\n") << "later";
    QTest::newRow("key of another section") << QByteArray("[Settings]\nKey=no\n[Folders]\n") << kDefault;
    // A key above the first header belongs to no section.
    QTest::newRow("key before any section") << QByteArray("Key=no\n[Folders]\n") << kDefault;
    QTest::newRow("commented-out key") << QByteArray("[Folders]\n;Key=no\n") << kDefault;
    // Lines that are neither a header, a key nor a comment are passed over.
    QTest::newRow("junk lines do not stop the reading")
        << QByteArray("[Folders]\ngarbage\n[unclosed header\n=\n\x01\x02\nKey=value\n") << "value";
    QTest::newRow("CR LF line ends") << QByteArray("[Folders]\r\nKey=value\r\n") << "value";
    // A lone CR also ends a line.
    QTest::newRow("CR line ends") << QByteArray("[Folders]\rKey=value\r") << "value";
    QTest::newRow("no final line break") << QByteArray("[Folders]\nKey=value") << "value";
}

void TestIniFile::readString()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    writeFile(iniPath(), content);

    QCOMPARE(IniFile(iniPath()).ReadString(u"Folders", u"Key", kDefault), expected);
}

void TestIniFile::readMissingFile_data()
{
    QTest::addColumn<QString>("path");

    // A missing file, a missing folder and a folder in place of the file all read as empty, so
    // every call returns its default.
    QTest::newRow("no file") << QStringLiteral("kelv.ini");
    QTest::newRow("no folder") << QStringLiteral("Dunmarrow/KELV/kelv.ini");
    QTest::newRow("a folder at the path") << QStringLiteral(".");
}

void TestIniFile::readMissingFile()
{
    QFETCH(QString, path);
    const IniFile ini(m_dir->filePath(path));

    QCOMPARE(ini.ReadString(u"Folders", u"Key", kDefault), kDefault);
    QCOMPARE(ini.ReadBool(u"Settings", u"Key", true), true);
    QCOMPARE(ini.ReadBool(u"Settings", u"Key", false), false);
}

void TestIniFile::readBool_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    // ReadBool takes the value as a 32-bit integer, either decimal with an optional sign or hex
    // after "0x", "0X" or "$", and answers whether it is non-zero; any value it cannot take that
    // way gives the default.
    QTest::newRow("1") << QByteArray("Key=1") << false << true;
    QTest::newRow("0") << QByteArray("Key=0") << true << false;
    QTest::newRow("2") << QByteArray("Key=2") << false << true;
    QTest::newRow("-1") << QByteArray("Key=-1") << false << true;
    QTest::newRow("-0") << QByteArray("Key=-0") << true << false;
    QTest::newRow("0x1") << QByteArray("Key=0x1") << false << true;
    QTest::newRow("0X0") << QByteArray("Key=0X0") << true << false;
    QTest::newRow("$0") << QByteArray("Key=$0") << true << false;
    QTest::newRow("$fF") << QByteArray("Key=$fF") << false << true;
    QTest::newRow("leading zeros") << QByteArray("Key=0x0000000000") << true << false;
    QTest::newRow("blanks and quotes dropped") << QByteArray("Key= \"0\" ") << true << false;
    QTest::newRow("largest int") << QByteArray("Key=2147483647") << false << true;
    QTest::newRow("smallest int") << QByteArray("Key=-2147483648") << false << true;
    // In hex all 32 bits are accepted, while a decimal value must stay within int.
    QTest::newRow("all 32 bits in hex") << QByteArray("Key=0xFFFFFFFF") << false << true;
    QTest::newRow("empty value, default true") << QByteArray("Key=") << true << true;
    QTest::newRow("empty value, default false") << QByteArray("Key=") << false << false;
    QTest::newRow("missing key") << QByteArray("Other=0") << true << true;
    // Words are not integers, so "true" with a default of false gives false, and "false" with a
    // default of true gives true.
    QTest::newRow("word true") << QByteArray("Key=true") << false << false;
    QTest::newRow("word false") << QByteArray("Key=false") << true << true;
    // 2147483648 is one past the largest int, so the default applies; $100000000 needs 33 bits.
    QTest::newRow("beyond 32 bits") << QByteArray("Key=2147483648") << false << false;
    QTest::newRow("below 32 bits") << QByteArray("Key=-2147483649") << false << false;
    QTest::newRow("beyond 32 bits in hex") << QByteArray("Key=$100000000") << false << false;
    QTest::newRow("prefix without digits") << QByteArray("Key=0x") << true << true;
    QTest::newRow("dollar without digits") << QByteArray("Key=$") << true << true;
    QTest::newRow("sign alone") << QByteArray("Key=-") << true << true;
    QTest::newRow("decimal point") << QByteArray("Key=0.0") << true << true;
    QTest::newRow("trailing text") << QByteArray("Key=0 0") << true << true;
    QTest::newRow("hex digit without prefix") << QByteArray("Key=0a") << true << true;
    QTest::newRow("non-ASCII digit") << QByteArray("Key=\xd9\xa0") << true << true;
}

void TestIniFile::readBool()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    writeFile(iniPath(), "[Settings]\n" + line + "\n");

    // The names are asked for in lower case while the file spells them "Settings" and "Key".
    QCOMPARE(IniFile(iniPath()).ReadBool(u"settings", u"key", defaultValue), expected);
}

void TestIniFile::write_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");

    // A null before means no file is written at all, while an empty string writes an empty file.
    QTest::newRow("creates the file") << QString() << "Folders" << "v" << "[Folders]\nKey=v\n";
    QTest::newRow("empty file") << "" << "Folders" << "v" << "[Folders]\nKey=v\n";
    QTest::newRow("replaces the key's line only")
        << "; settings\n[Folders]\nUnknown=1\nKey=old\n\n[Settings]\nKey=other\n"
        << "Folders" << "v"
        << "; settings\n[Folders]\nUnknown=1\nKey=v\n\n[Settings]\nKey=other\n";
    // The rewritten line keeps the stored spelling of the key but loses its surrounding blanks;
    // the other lines stay byte for byte.
    QTest::newRow("keeps the stored spelling of the name")
        << "[folders]\n  KEY  =  old  \n  Other = 2 \n" << "Folders" << "v"
        << "[folders]\nKEY=v\n  Other = 2 \n";
    QTest::newRow("empty value") << "[Folders]\nKey=old\n" << "Folders" << "" << "[Folders]\nKey=\n";
    // The new key goes after the section's last line that is not blank, a comment included, so the
    // blank line still separates the sections.
    QTest::newRow("new key after the section's last line")
        << "[Folders]\nA=1\n; note\n\n[Settings]\nB=2\n" << "Folders" << "v"
        << "[Folders]\nA=1\n; note\nKey=v\n\n[Settings]\nB=2\n";
    QTest::newRow("new key in the last section")
        << "[Folders]\nA=1\n\n[Settings]\nB=2\n\n" << "Settings" << "v"
        << "[Folders]\nA=1\n\n[Settings]\nB=2\nKey=v\n\n";
    QTest::newRow("new key under a bare header")
        << "[Folders]\n[Settings]\n" << "Folders" << "v" << "[Folders]\nKey=v\n[Settings]\n";
    // A new section is put at the end after one blank line, and no blank line is added when the
    // file already ends in one.
    QTest::newRow("new section at the end after a blank line")
        << "[Settings]\nB=2\n" << "Folders" << "v" << "[Settings]\nB=2\n\n[Folders]\nKey=v\n";
    QTest::newRow("no second blank line")
        << "[Settings]\nB=2\n\n" << "Folders" << "v" << "[Settings]\nB=2\n\n[Folders]\nKey=v\n";
    QTest::newRow("file without a final line break")
        << "[Folders]\nA=1" << "Folders" << "v" << "[Folders]\nA=1\nKey=v\n";
    // New lines take the line end the file already uses.
    QTest::newRow("CR LF file stays CR LF")
        << "[Folders]\r\nA=1\r\n" << "Folders" << "v" << "[Folders]\r\nA=1\r\nKey=v\r\n";
    QTest::newRow("first of duplicate keys")
        << "[Folders]\nKey=1\nKey=2\n" << "Folders" << "v" << "[Folders]\nKey=v\nKey=2\n";
    QTest::newRow("key in the second of repeated sections")
        << "[Folders]\nA=1\n[Folders]\nKey=old\n" << "Folders" << "v"
        << "[Folders]\nA=1\n[Folders]\nKey=v\n";
    QTest::newRow("key before any section stays")
        << "Key=x\n[Folders]\n" << "Folders" << "v" << "Key=x\n[Folders]\nKey=v\n";
    QTest::newRow("commented-out key stays")
        << "[Folders]\n;Key=x\n" << "Folders" << "v" << "[Folders]\n;Key=x\nKey=v\n";
    QTest::newRow("junk lines stay")
        << "[Folders]\ngarbage\n[unclosed\nKey=old\n" << "Folders" << "v"
        << "[Folders]\ngarbage\n[unclosed\nKey=v\n";
}

void TestIniFile::write()
{
    QFETCH(QString, before);
    QFETCH(QString, section);
    QFETCH(QString, value);
    QFETCH(QString, after);
    // Keeps the no-file case apart from the empty-file case.
    if (!before.isNull())
        writeFile(iniPath(), before.toUtf8());

    IniFile ini(iniPath());
    ini.WriteString(section, u"Key", value);

    QCOMPARE(QString::fromUtf8(readBytes(iniPath())), after);
    // The same object then reads the value it wrote.
    QCOMPARE(ini.ReadString(section, u"Key", kDefault), value);
    // Only kelv.ini remains, so the write leaves no temporary file behind.
    QCOMPARE(folderEntries(m_dir->path()), QStringList{QStringLiteral("kelv.ini")});
}

void TestIniFile::encodings_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    const QString text = QStringLiteral("[Folders]\r\nKey=Größe\r\n");
    // The added line holds a character beyond Latin-1, which the file's encoding must carry.
    const QString written = text + QStringLiteral("New=ü €\r\n");
    QTest::newRow("UTF-8") << text.toUtf8() << written.toUtf8();
    // Each file is written back in its own encoding, mark included.
    QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF" + text.toUtf8() << "\xEF\xBB\xBF" + written.toUtf8();
    QTest::newRow("UTF-16 LE with mark")
        << WithMark(QStringConverter::Utf16LE, text) << WithMark(QStringConverter::Utf16LE, written);
    QTest::newRow("UTF-16 BE with mark")
        << WithMark(QStringConverter::Utf16BE, text) << WithMark(QStringConverter::Utf16BE, written);
    QTest::newRow("UTF-32 LE with mark")
        << WithMark(QStringConverter::Utf32LE, text) << WithMark(QStringConverter::Utf32LE, written);
    QTest::newRow("UTF-32 BE with mark")
        << WithMark(QStringConverter::Utf32BE, text) << WithMark(QStringConverter::Utf32BE, written);
    // A file that is not Unicode text is saved as UTF-8 without a mark.
    QTest::newRow("Windows-1252 becomes UTF-8")
        << QByteArray("[Folders]\r\nKey=Gr\xF6\xDF" "e\r\n") << written.toUtf8();
}

void TestIniFile::encodings()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeFile(iniPath(), before);
    IniFile ini(iniPath());

    QCOMPARE(ini.ReadString(u"Folders", u"Key", kDefault), QStringLiteral("Größe"));
    ini.WriteString(u"Folders", u"New", QStringLiteral("ü €"));
    QCOMPARE(readBytes(iniPath()), after);
    QCOMPARE(ini.ReadString(u"Folders", u"New", kDefault), QStringLiteral("ü €"));
}

// An unpaired surrogate makes the text invalid UTF-16; the lines must still be found, and a
// save must write the file back as it was, not add a second copy of its keys.
void TestIniFile::unpairedSurrogateSpoilsOnlyItsValue()
{
    const QString text = QStringLiteral("[Folders]\r\nDownloadDir=/home/u/\r\nExportDir=/home/u/Desk")
        + QChar(0xD800) + QStringLiteral("top\r\n[Settings]\r\nWordWrap=1\r\n");
    const QByteArray bytes = WithMark(QStringConverter::Utf16LE, text);
    // Confirms the file holds the lone surrogate as it stood in the string, so the reading really
    // meets invalid UTF-16.
    QCOMPARE(bytes.mid(2), QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
    writeFile(iniPath(), bytes);
    IniFile ini(iniPath());

    QCOMPARE(ini.ReadString(u"Folders", u"DownloadDir", kDefault), QStringLiteral("/home/u/"));
    // "/home/u/Desk", the surrogate and "top" make 16 units, so the spoiled value keeps its full
    // length.
    QCOMPARE(ini.ReadString(u"Folders", u"ExportDir", kDefault).size(), 16);
    QVERIFY(ini.ReadBool(u"Settings", u"WordWrap", false));

    // Saving a value the file already holds leaves the file identical each of the three times, so
    // no copy of the keys is appended.
    for (int save = 0; save < 3; ++save) {
        ini.WriteString(u"Folders", u"DownloadDir", u"/home/u/");
        QCOMPARE(readBytes(iniPath()), bytes);
    }
    ini.WriteBool(u"Settings", u"WordWrap", false);
    // "1" becomes "0", so the size stays the same.
    QCOMPARE(readBytes(iniPath()).size(), bytes.size());
    QVERIFY(!ini.ReadBool(u"Settings", u"WordWrap", true));
}

// A write that truncated the file and filled it again could be cut short half-way; a new
// file renamed over the old one cannot. A second link to the old file tells them apart.
void TestIniFile::writeReplacesTheFileWhole()
{
    writeFile(iniPath(), "[Folders]\nKey=old\n");
    const QString oldLink = m_dir->filePath(QStringLiteral("old-link"));
    // The hard link keeps the old file, so if the write renamed a new file into place, the link
    // still shows the old text.
    QVERIFY(::link(QFile::encodeName(iniPath()).constData(), QFile::encodeName(oldLink).constData()) == 0);

    IniFile(iniPath()).WriteString(u"Folders", u"Key", u"new");

    QCOMPARE(readBytes(iniPath()), QByteArray("[Folders]\nKey=new\n"));
    QFile old(oldLink);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("[Folders]\nKey=old\n"));
}

// Root may replace any file; the replacement must still belong to the file's owner and keep
// its mode, read-only included, rather than become root's with root's defaults.
void TestIniFile::replacementKeepsOwnerAndMode()
{
    // Only root can give a file to another owner, hence the skip.
    if (geteuid() != 0)
        QSKIP("needs root, who alone can write a file for another owner");
    const passwd *nobody = getpwnam("nobody");
    QVERIFY(nobody);
    writeFile(iniPath(), "[Folders]\nKey=old\n");
    QVERIFY(::chown(QFile::encodeName(iniPath()).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    // 0444 makes the file read-only for everyone.
    QVERIFY(::chmod(QFile::encodeName(iniPath()).constData(), 0444) == 0);

    IniFile(iniPath()).WriteString(u"Folders", u"Key", u"new");

    QCOMPARE(readBytes(iniPath()), QByteArray("[Folders]\nKey=new\n"));
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(iniPath()).constData(), &status) == 0);
    QCOMPARE(status.st_uid, nobody->pw_uid);
    QCOMPARE(status.st_gid, nobody->pw_gid);
    // Masking with 07777 compares the permission bits together with the set-id and sticky bits.
    QCOMPARE(status.st_mode & 07777, mode_t(0444));
    QCOMPARE(folderEntries(m_dir->path()), QStringList{QStringLiteral("kelv.ini")});
}

void TestIniFile::failedWrite_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("folderAtPath");
    QTest::addColumn<QString>("value");

    // Writes that must fail: no folder to hold the file, a folder where the file should be, and
    // values holding a line break, which would turn one value into further lines.
    QTest::newRow("no folder") << QStringLiteral("missing/kelv.ini") << false << QStringLiteral("v");
    QTest::newRow("a folder at the path") << QStringLiteral("kelv.ini") << true << QStringLiteral("v");
    QTest::newRow("line feed in the value")
        << QStringLiteral("kelv.ini") << false << QStringLiteral("v\nShowMessage=0");
    QTest::newRow("carriage return in the value")
        << QStringLiteral("kelv.ini") << false << QStringLiteral("v\r[Other]");
}

void TestIniFile::failedWrite()
{
    QFETCH(QString, path);
    QFETCH(bool, folderAtPath);
    QFETCH(QString, value);
    const QString fullPath = m_dir->filePath(path);
    const QByteArray original("[Folders]\nKey=old\n");
    // The original file is written only where the path is kelv.ini and no folder takes its place,
    // so its bytes can be checked afterward.
    if (folderAtPath)
        QVERIFY(QDir().mkdir(fullPath));
    else if (fullPath == iniPath())
        writeFile(iniPath(), original);
    // Taken before the write, to show the failure neither leaves nor removes any entry.
    const QStringList entriesBefore = folderEntries(m_dir->path());

    try {
        IniFile(fullPath).WriteString(u"Folders", u"Key", value);
        QFAIL("the write did not fail");
    } catch (const KelvError &error) {
        // The message names the full path that was asked for.
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + fullPath);
    }
    QCOMPARE(folderEntries(m_dir->path()), entriesBefore);
    if (fullPath == iniPath() && !folderAtPath)
        QCOMPARE(readBytes(iniPath()), original);
}

void TestIniFile::refusedFile_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("refusal");

    // The limit is 2 to the 20th bytes, 1048576: a file of exactly that size is read, and one byte
    // more is refused.
    const qint64 oneMB = qint64(1) << 20;
    QTest::newRow("exactly 1 MB") << "file" << oneMB << "";
    QTest::newRow("1 MB and a byte") << "file" << oneMB + 1 << "It is larger than 1 MB";
    QTest::newRow("named pipe, which nobody writes") << "fifo" << qint64(0) << "It is a named pipe";
    QTest::newRow("folder") << "folder" << qint64(0) << "It is a folder";
    QTest::newRow("link to itself") << "loop" << qint64(0) << "It is a symbolic link that leads back to itself";
}

// Something at the path that is no regular file, or a file far larger than any settings file,
// is neither read nor written; it is never opened in a way that could block.
void TestIniFile::refusedFile()
{
    QFETCH(QString, made);
    QFETCH(qint64, size);
    QFETCH(QString, refusal);
    QByteArray content("[Folders]\nKey=value\n");
    if (made == u"file") {
        // content is 20 bytes, and "; ", the padding and "\n" add 3 bytes more than the padding,
        // so the file is exactly size bytes; for 1 MB the padding is 1048553 bytes.
        content += "; " + QByteArray(size - content.size() - 3, 'x') + '\n';
        writeFile(iniPath(), content);
    }
    if (made == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
    if (made == u"folder")
        QVERIFY(QDir().mkdir(iniPath()));
    // Makes a symbolic link whose target is its own path.
    if (made == u"loop")
        QVERIFY(QFile::link(iniPath(), iniPath()));
    // Taken before IniFile looks at the path, to show afterward that nothing there changed.
    const PathKind kindBefore = KindOfPath(iniPath());
    const QStringList entriesBefore = folderEntries(m_dir->path());
    IniFile ini(iniPath());

    // Refusal is empty for an accepted file; a refused one reads as empty, so ReadString returns
    // the default.
    QCOMPARE(ini.Refusal(), refusal);
    QCOMPARE(ini.ReadString(u"Folders", u"Key", kDefault), refusal.isEmpty() ? QStringLiteral("value") : kDefault);
    // An accepted 1 MB file is written and read back as usual.
    if (refusal.isEmpty()) {
        ini.WriteString(u"Folders", u"Key", u"new");
        QCOMPARE(ini.ReadString(u"Folders", u"Key", kDefault), QStringLiteral("new"));
        return;
    }
    try {
        ini.WriteString(u"Folders", u"Key", u"new");
        QFAIL("the write did not fail");
    } catch (const KelvError &error) {
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + iniPath());
    }
    // The thing at the path keeps its kind, so a refused write neither replaced nor removed it.
    QCOMPARE(KindOfPath(iniPath()), kindBefore);
    QCOMPARE(folderEntries(m_dir->path()), entriesBefore);
    // The refused oversized file keeps its exact bytes.
    if (made == u"file")
        QCOMPARE(readBytes(iniPath()), content);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
