#pragma once

#include "gui/platform/Dialogs.h"

#include <QStringList>

// Answers every dialog with its negative answer, unless given answers, and keeps the desktop
// out, for as long as it lives; a measure whose window showed anything unexpected is not
// timing what it claims to.
class QuietDialogs
{
public:
    QuietDialogs();
    ~QuietDialogs();
    QuietDialogs(const QuietDialogs &) = delete;
    QuietDialogs &operator=(const QuietDialogs &) = delete;

    // Answers for the dialogs to come, and what was shown so far.
    DialogScript &script() { return m_script; }
    // Throws std::runtime_error when a dialog was shown or something was opened.
    void CheckNoneShown() const;

private:
    DialogScript m_script;
    QStringList m_opened;
};
