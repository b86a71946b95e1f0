/*
 * Installs the script and the opened list as the program's dialog script and shell recorder while
 * it lives; the destructor unhooks both by passing null.
 */
#include "support/ScriptedDialogs.h"

#include "gui/platform/Shell.h"

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::SetScript(&script);
    Shell::SetRecorder(&opened);
}

ScriptedDialogs::~ScriptedDialogs()
{
    Dialogs::SetScript(nullptr);
    Shell::SetRecorder(nullptr);
}

QList<ShownDialog::Kind> ScriptedDialogs::kindsShown() const
{
    QList<ShownDialog::Kind> kinds;
    for (const ShownDialog &dialog : script.shown)
        kinds << dialog.kind;
    return kinds;
}
