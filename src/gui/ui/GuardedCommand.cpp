/*
 * Runs the command, turning a caught exception into an error box and a false result.
 */
#include "gui/ui/GuardedCommand.h"

#include "core/KelvError.h"
#include "gui/platform/Dialogs.h"

#include <QString>

bool RunGuarded(QWidget *parent, const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const KelvError &error) {
        Dialogs::Error(parent, error.message());
    } catch (const std::exception &error) {
        Dialogs::Error(parent, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
