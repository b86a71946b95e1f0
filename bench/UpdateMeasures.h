#pragma once

#include "Dataset.h"
#include "Report.h"

// File | Update Index from an HTTP server on the loopback interface, against the transfer
// alone and the load it makes: what the update costs beyond moving the bytes must stay within
// the cost of loading them.
void MeasureUpdate(const Dataset &dataset, const Report &report);
