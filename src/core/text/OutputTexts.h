#pragma once

#include "core/text/NumberFormat.h"

#include <QString>

// The line above every printed and exported page: "Y-DNA SNP ", the entry, and
// " and its known downstream SNPs".
QString PrintHeader(const QString &entry);

// The question before printing a long list of rowCount grid rows (the title row included):
// the number of data rows and an estimate of 22 rows a page, each as "%4.0n".
QString PrintQuestion(int rowCount, const NumberFormat &format);
