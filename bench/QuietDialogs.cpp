/*
 * Hooks its own dialog script and opened-item list into Dialogs and Shell while alive;
 * CheckNoneShown reports the first entry of either as an error.
 */
#include "QuietDialogs.h"

#include "gui/platform/Shell.h"

#include <stdexcept>

QuietDialogs::QuietDialogs()
{
    Dialogs::SetScript(&m_script);
    Shell::SetRecorder(&m_opened);
}

QuietDialogs::~QuietDialogs()
{
    Dialogs::SetScript(nullptr);
    Shell::SetRecorder(nullptr);
}

void QuietDialogs::CheckNoneShown() const
{
    if (!m_script.shown.empty())
        throw std::runtime_error("the window showed a dialog: " + m_script.shown.front().text.toStdString());
    if (!m_opened.isEmpty())
        throw std::runtime_error("the window opened " + m_opened.front().toStdString());
}
