/*
 * Gathers what a run tells of the index file it read and writes it as the JSON "index" object,
 * which WriteFind and AppendJsonListHead put first in their output.
 */
#include "cli/IndexFacts.h"

#include "cli/JsonText.h"
#include "core/lookup/IndexTree.h"

#include <QDateTime>
#include <QFileInfo>

IndexFacts FactsOfIndex(const QString &path, const IndexTree *tree)
{
    const QFileInfo file(path);
    // The time is turned to UTC before it is formatted, so the date does not depend on the
    // machine's time zone.
    return {file.fileName(), file.lastModified().toUTC().toString(QStringLiteral("yyyy-MM-dd")), tree};
}

void AppendJsonIndex(QString &text, const IndexFacts &facts)
{
    text.append(QLatin1String("\"index\": {\"file\": "));
    AppendJsonString(text, facts.fileName);
    text.append(QLatin1String(", \"date\": "));
    AppendJsonString(text, facts.date);
    text.append(QLatin1String(", \"trunk\": "));
    // Without a tree a null QString is passed, which AppendJsonStringOrNull writes as null.
    AppendJsonStringOrNull(text, facts.tree ? facts.tree->TrunkNote() : QString());
    text.append(u'}');
}
