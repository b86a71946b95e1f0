/*
 * Opens an address or a local file with the desktop's handler. While a test's recorder list is
 * installed, it appends the text as given instead of opening anything.
 */
#include "gui/platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

QStringList *g_recorder = nullptr;

void open(const QString &target, const QUrl &url)
{
    if (g_recorder) {
        g_recorder->append(target);
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace

namespace Shell {

void OpenURL(const QString &address)
{
    open(address, QUrl(address));
}

void OpenFile(const QString &path)
{
    open(path, QUrl::fromLocalFile(path));
}

void SetRecorder(QStringList *opened)
{
    g_recorder = opened;
}

} // namespace Shell
