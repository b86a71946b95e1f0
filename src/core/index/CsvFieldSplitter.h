#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// Splits one line of a CSV file into its fields, by the rules of the whole format: quoted
// fields (which may hold the delimiter, and in which a pair of quotes stands for one), the
// characters after a closing quote dropped up to the next delimiter, the last field, and each
// vertical tab turned into CR LF. Fields that need no rewriting stay views into the line; the
// others are built in the splitter's own buffers, valid until the next split.
class CsvFieldSplitter
{
public:
    explicit CsvFieldSplitter(QChar delimiter) : m_delimiter(delimiter) {}

    const std::vector<QStringView> &split(QStringView line);
    // The first maxFields fields only, so that a line of millions of fields costs no more
    // than its first few when only those are wanted.
    const std::vector<QStringView> &split(QStringView line, std::size_t maxFields);

private:
    static qsizetype closingQuote(QStringView rest);
    QStringView unquote(QStringView text);
    void replaceVerticalTabs();
    QString &buffer();

    QChar m_delimiter;
    std::vector<QStringView> m_fields;
    std::vector<QString> m_built;
    std::size_t m_builtCount = 0;
};
