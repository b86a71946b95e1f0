/*
 * Builds JSON by appending to a QString. Only strings are escaped here; callers write all the
 * other structure themselves.
 */
#include "cli/JsonText.h"

void AppendJsonString(QString &out, QStringView text)
{
    out.append(u'"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out.append(QLatin1String("\\\""));
            break;
        case u'\\':
            out.append(QLatin1String("\\\\"));
            break;
        case u'\n':
            out.append(QLatin1String("\\n"));
            break;
        case u'\r':
            out.append(QLatin1String("\\r"));
            break;
        case u'\t':
            out.append(QLatin1String("\\t"));
            break;
        default:
            if (c.unicode() < 0x20)
                out.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0')));
            else
                out.append(c);
        }
    }
    out.append(u'"');
}

void AppendJsonStringOrNull(QString &out, const QString &text)
{
    // The check is for null, not empty: an empty non-null text is written as "".
    if (text.isNull())
        out.append(QLatin1String("null"));
    else
        AppendJsonString(out, text);
}

void AppendJsonStringArray(QString &out, const QStringList &items)
{
    out.append(u'[');
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.append(QLatin1String(", "));
        AppendJsonString(out, items[i]);
    }
    out.append(u']');
}
