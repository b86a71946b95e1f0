#pragma once

#include <QString>

// Thrown when the reader of the output has gone away (a closed pipe): the output ends there,
// quietly.
struct OutputClosed
{
};

// The program's output: text gathered here and written to a file descriptor in blocks, as
// UTF-8. A write failure other than a closed pipe throws KelvError.
class Output
{
public:
    explicit Output(int fd) : m_fd(fd) {}

    // Append here, then call FlushIfFull.
    QString &text() { return m_text; }
    void FlushIfFull();
    void Flush();

private:
    int m_fd;
    QString m_text;
};
