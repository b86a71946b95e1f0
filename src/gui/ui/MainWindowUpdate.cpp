// File | Update Index: the download of the index from the settings' address, shown.
#include "gui/ui/MainWindow.h"

#include "core/KelvError.h"
#include "core/config/Settings.h"
#include "gui/platform/Dialogs.h"
#include "gui/update/IndexUpdate.h"
#include "gui/update/UpdateProgress.h"

#include <QUrl>

void MainWindow::MMFileUpdateClick()
{
    // The update targets the file that the start-up index path names, using the same word-wrap and
    // number format as a load.
    const QString indexPath = StartupIndexPath(m_values.settings);
    const QUrl url(DownloadURLOrBuiltIn(m_values.settings.DownloadURL).trimmed());
    IndexUpdate update(indexPath, m_values.settings.WordWrap, m_values.userFormatSettings);
    UpdateOutcome outcome;
    {
        // The progress window lives only for this block, so it is closed before the outcome is
        // shown.
        UpdateProgress progress(this, url.host());
        connect(&update, &IndexUpdate::progress, &progress, &UpdateProgress::Show);
        connect(&update, &IndexUpdate::loading, &progress, &UpdateProgress::ShowLoading);
        connect(&progress, &UpdateProgress::canceled, &update, &IndexUpdate::Cancel);
        outcome = update.Run(url);
    }
    switch (outcome.result) {
    case UpdateOutcome::Result::Updated:
        // The rows come already read from the update, so there is no loadIndex: they are taken and
        // shown as any load's are.
        takeIndexRows(std::move(outcome.rows));
        showLoadedIndex();
        // What the new index changed, from the previous one as kept beside it.
        if (!outcome.keptCopy.isEmpty())
            showChangesFrom(outcome.keptCopy);
        break;
    case UpdateOutcome::Result::UpToDate:
        Dialogs::Information(this, tr("The index is up to date"));
        break;
    case UpdateOutcome::Result::Failed:
        // A failure leaves the loaded index as it was and reaches the caller as a KelvError.
        throw KelvError(outcome.message);
    case UpdateOutcome::Result::Cancelled:
        break;
    }
}
