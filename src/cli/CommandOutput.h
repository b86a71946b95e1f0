#pragma once

#include "cli/CommandLine.h"

class Output;

// Where a command writes and how, and the exit status it has come to: 0 while every name
// was found, 1 once one was not. A command sets the status before it writes, so that a
// reader that goes away early still gets it.
struct CommandOutput
{
    Output &out;
    OutputFormat format;
    int status = 0;
};
