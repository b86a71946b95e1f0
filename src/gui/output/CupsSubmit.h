#pragma once

#include <QString>

// Hands a finished print file to a CUPS destination as one job. printerName is the
// destination as Qt names it ("queue" or "queue/instance"); the job takes the destination's
// own options, and media names the paper the file was laid out for. Throws KelvError with
// CUPS's reason when the job is not accepted (no scheduler, a queue that rejects jobs...).
void SubmitToCups(const QString &printerName, const QString &filePath, const QString &title, const QString &media);
