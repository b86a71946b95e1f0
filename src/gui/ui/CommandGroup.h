#pragma once

#include <vector>

class QAction;

// Commands that are enabled and disabled together: the output commands, which a successful
// lookup enables and every reset disables. A button that stands for one follows its action.
class CommandGroup
{
public:
    void add(QAction *action);
    // In the order they were added.
    void setEnabled(bool enabled) const;

private:
    std::vector<QAction *> m_actions;
};
