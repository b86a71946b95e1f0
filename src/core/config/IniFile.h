#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

// One key to set and its value.
struct IniEntry
{
    QStringView section;
    QStringView key;
    QStringView value;
};

// How a boolean is written: "1" for true, "0" for false.
QStringView IniBoolText(bool value);

// A settings file in INI form ("[Section]" header lines, "Key=Value" lines), read and updated
// the way the Windows private-profile functions do it. Section and key names match without
// regard to case. Every call goes to the disk; nothing is cached between calls.
//
// Hand-edited files are read as they come: lines that are neither headers nor key lines are
// ignored, and of duplicate sections or keys the first line in the file that holds the key in
// a section of that name is the one read and the one written, so the value last written is
// the value read back. Text is UTF-8; a file that starts with a byte-order mark (UTF-8,
// UTF-16 or UTF-32, LE or BE) keeps its mark and encoding when written; a file without a mark that is
// not valid UTF-8 is read as Windows-1252 and written back as UTF-8.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The stored value with surrounding blanks and one pair of enclosing quotation marks
    // (double or single) dropped, cut to its first 2,047 characters. A key that is present
    // with an empty value reads as empty; a missing or unreadable file, a missing section or
    // a missing key gives defaultValue.
    QString ReadString(QStringView section, QStringView key, const QString &defaultValue) const;

    // The stored value as a whole 32-bit integer, decimal or hexadecimal after "0x" or "$",
    // optionally signed: 0 is false, any other integer true. Any other text, an empty value
    // or a missing key gives defaultValue.
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;

    // Why the file is there but is neither read nor written: it is no regular file (a named
    // pipe would block the reader), or it is larger than 1 MB, far more than any settings
    // file holds. Empty when it is such a file or when nothing is there. Reads of a refused
    // file give their defaults; writes throw.
    QString Refusal() const;

    // Sets one key and leaves every other line as it was: the key's line is replaced where it
    // exists, else a line is added after the last line of its section, else the section is
    // added at the end of the file; a missing file is created. The file is replaced
    // atomically, so an interrupted write leaves either the old or the new file; the new file
    // keeps the old one's owner, group and mode. Throws
    // KelvError("Unable to write to " + path()) when the file cannot be read back first or
    // replaced, and when a name or the value holds a line break, which would split the line;
    // the file is then left as it was.
    void WriteString(QStringView section, QStringView key, QStringView value);

    // Writes "1" for true and "0" for false, as WriteString.
    void WriteBool(QStringView section, QStringView key, bool value);

    // Sets the keys in the given order, each as WriteString does, and replaces the file once
    // with the result: a failed or interrupted write leaves the file as it was, never some keys
    // new and others old.
    void Write(std::initializer_list<IniEntry> entries);

private:
    QString m_path;
};
