#include "gui/ui/CommandGroup.h"

#include <QAbstractButton>
#include <QAction>

void CommandGroup::add(QAction *action)
{
    m_actions.push_back(action);
}

void CommandGroup::add(QAbstractButton *button)
{
    m_buttons.push_back(button);
}

void CommandGroup::setEnabled(bool enabled) const
{
    for (QAction *action : m_actions)
        action->setEnabled(enabled);
    for (QAbstractButton *button : m_buttons)
        button->setEnabled(enabled);
}
