/*
 * Runs a command and turns a KelvError or standard exception it throws into an error box; any
 * other exception passes on.
 */
#include "platform/GuardedCommand.h"

#include "KelvError.h"
#include "platform/Dialogs.h"

#include <QString>

void RunGuarded(QWidget *parent, const std::function<void()> &command)
{
    try {
        command();
    } catch (const KelvError &error) {
        Dialogs::Error(parent, error.message());
    } catch (const std::exception &error) {
        Dialogs::Error(parent, QString::fromLocal8Bit(error.what()));
    }
}
