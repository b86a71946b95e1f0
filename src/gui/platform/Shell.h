#pragma once

#include <QString>
#include <QStringList>

// Hands addresses and files to the desktop's default handler (xdg-open); the outcome is
// never examined. The only place that calls QDesktopServices.
namespace Shell {

void OpenURL(const QString &address);
void OpenFile(const QString &path);

// In-process tests install a list that receives every address or path instead of the
// desktop; nullptr restores the real handler.
void SetRecorder(QStringList *opened);

} // namespace Shell
