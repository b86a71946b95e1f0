#pragma once

#include "core/KelvError.h"

// Thrown when a change would take a grid past the characters its text store can address or
// past its memory budget; the grid is then as it was before that change.
class GridFullError : public KelvError
{
public:
    using KelvError::KelvError;
};
