#pragma once

#include "core/index/CsvLoader.h"

#include <QtGlobal>

#include <chrono>

// What a download of the index may take before it is given up.
struct DownloadLimits
{
    // With no data for this long, the server is taken to have stalled.
    std::chrono::milliseconds stallTimeout{std::chrono::seconds(30)};
    // A larger answer could not be loaded anyway.
    qint64 maxBytes = CsvLoader::kMaxFileBytes;
    int maxRedirects = 5;
};
