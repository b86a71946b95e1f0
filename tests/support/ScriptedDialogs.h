#pragma once

#include "gui/platform/Dialogs.h"

#include <QStringList>

// Answers the program's dialogs and records what they showed and what was handed to the
// desktop, for as long as it lives.
class ScriptedDialogs
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    QStringList shown(ShownDialog::Kind kind) const { return script.textsOf(kind); }
    // The kinds of every dialog shown, in order.
    QList<ShownDialog::Kind> kindsShown() const;

    DialogScript script;
    QStringList opened;
};
