#pragma once

#include <functional>

class QWidget;

// Runs one user command and shows any error that escapes it in the error box, so that no
// exception ever crosses Qt's event loop and the program goes on running. True when the
// command ran to its end.
bool RunGuarded(QWidget *parent, const std::function<void()> &command);
