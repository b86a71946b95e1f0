#pragma once

#include "core/text/NumberFormat.h"

// Two locales whose separators are each other's opposite: "1,234.5" and "1.234,5".
NumberFormat english();
NumberFormat german();
