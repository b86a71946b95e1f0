#pragma once

#include <vector>

class QAbstractButton;
class QAction;

// Commands that are enabled and disabled together, menu items and buttons alike: the output
// commands, which a successful lookup enables and every reset disables.
class CommandGroup
{
public:
    void add(QAction *action);
    void add(QAbstractButton *button);
    // Menu items first, then buttons, each in the order they were added.
    void setEnabled(bool enabled) const;

private:
    std::vector<QAction *> m_actions;
    std::vector<QAbstractButton *> m_buttons;
};
