/*
 * Holds the actions without owning them; setEnabled passes the flag to each.
 */
#include "gui/ui/CommandGroup.h"

#include <QAction>

void CommandGroup::add(QAction *action)
{
    m_actions.push_back(action);
}

void CommandGroup::setEnabled(bool enabled) const
{
    for (QAction *action : m_actions)
        action->setEnabled(enabled);
}
