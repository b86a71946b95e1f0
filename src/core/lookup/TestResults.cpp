/*
 * Splits a list of test results into tokens at separators and turns each token into a named
 * result, a trailing sign setting whether it is positive. A token that is only a sign applies to
 * the result before it, or makes the list unreadable.
 */
#include "core/lookup/TestResults.h"

#include <QCoreApplication>

namespace {

bool isSeparator(QChar c)
{
    return c == u',' || c.unicode() <= 0x20;
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

} // namespace

ParsedTestResults ParseTestResults(QStringView text)
{
    ParsedTestResults parsed;
    // Starts true so that a lone sign before any name is an error. It is false only right after a
    // result was pushed, so the lone-sign branch reads results.back() only when a result exists.
    bool lastHasSign = true;
    qsizetype i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        QStringView token = text.mid(start, i - start);
        if (token.size() == 1 && isSign(token.front())) {
            if (lastHasSign) {
                parsed.error = QCoreApplication::translate("TestResults", "the sign \"%1\" follows no name").arg(token.front());
                return parsed;
            }
            parsed.results.back().positive = token.front() == u'+';
            lastHasSign = true;
            continue;
        }
        TestResult result;
        lastHasSign = isSign(token.back());
        if (lastHasSign) {
            result.positive = token.back() == u'+';
            token.chop(1);
        }
        result.name = token.toString();
        parsed.results.push_back(std::move(result));
    }
    return parsed;
}
