/*
 * Buffers the output text and writes it to a file descriptor as UTF-8, in blocks.
 */
#include "cli/Output.h"

#include "core/KelvError.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The block size counts UTF-16 characters, not bytes, so a block can encode to more bytes than
// this.
constexpr qsizetype kBlockCharacters = 1 << 16;

} // namespace

void Output::FlushIfFull()
{
    if (m_text.size() >= kBlockCharacters)
        Flush();
}

void Output::Flush()
{
    const QByteArray bytes = m_text.toUtf8();
    // The buffer is cleared before writing, so a throw leaves it empty.
    m_text.clear();
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // write may take fewer bytes than asked, so the loop advances by what was written and retries
    // a call interrupted by a signal.
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // A closed pipe becomes OutputClosed, which RunKelvLookup ends on without a message.
            if (errno == EPIPE)
                throw OutputClosed();
            throw KelvError(QStringLiteral("Cannot write the output. ") + QString::fromLocal8Bit(std::strerror(errno)));
        }
        data += written;
        left -= written;
    }
}
