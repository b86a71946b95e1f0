#pragma once

#include <QStringView>

#include <optional>

// The limit a measure must stay within on a data set (milliseconds for times, megabytes
// of 10^6 bytes for memory), when it has one.
std::optional<double> TargetFor(QStringView dataset, QStringView measure);
