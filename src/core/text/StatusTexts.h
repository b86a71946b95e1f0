#pragma once

#include "core/text/NumberFormat.h"

#include <QString>

// The status-label text after a load: the index file's name without its folder, ":  ", the
// number of SNPs as "%6.0n" and " entries", e.g. "SNP-Index.csv:  20,780 entries".
QString EntryCountText(const QString &snpFileName, int dataRows, const NumberFormat &format);

// The status-label text after a reset: "Records:  " and the number of SNPs as "%6.0n".
QString RecordsText(int dataRows, const NumberFormat &format);
