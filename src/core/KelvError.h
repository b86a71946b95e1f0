#pragma once

#include <QString>

#include <stdexcept>

// The one error type that commands let escape to the command wrapper, which shows its
// message in the error box. The message is the exact text the user sees (before the
// error box adds its full stop).
class KelvError : public std::runtime_error
{
public:
    explicit KelvError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString &message() const { return m_message; }

private:
    QString m_message;
};
