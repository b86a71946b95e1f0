#include "gui/update/UpdateProgress.h"

#include <QLocale>
#include <QProgressDialog>

namespace {

// The bar counts in KiB, so that a file of up to the size limit fits its int range.
constexpr qint64 kBytesPerStep = 1024;

} // namespace

UpdateProgress::UpdateProgress(QWidget *parent, const QString &host)
    : m_dialog(std::make_unique<QProgressDialog>(parent)), m_host(host)
{
    m_dialog->setObjectName(QStringLiteral("UpdateProgress"));
    m_dialog->setWindowTitle(tr("Update Index"));
    m_dialog->setWindowModality(Qt::WindowModal);
    // Shown at once: while it is up, the window takes no commands that would change the index
    // under the download.
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setLabelText(tr("Connecting to %1…").arg(m_host));
    // No size known yet: the bar shows activity.
    m_dialog->setRange(0, 0);
    m_dialog->setValue(0);
    connect(m_dialog.get(), &QProgressDialog::canceled, this, &UpdateProgress::canceled);
}

UpdateProgress::~UpdateProgress() = default;

void UpdateProgress::Show(qint64 received, qint64 total)
{
    const QLocale locale;
    if (total > 0) {
        m_dialog->setRange(0, int(total / kBytesPerStep));
        m_dialog->setLabelText(tr("Downloading from %1: %2 of %3 bytes received")
                                   .arg(m_host, locale.toString(received), locale.toString(total)));
        m_dialog->setValue(int(std::min(received, total) / kBytesPerStep));
    } else {
        m_dialog->setLabelText(tr("Downloading from %1: %2 bytes received").arg(m_host, locale.toString(received)));
        m_dialog->setValue(0);
    }
}

void UpdateProgress::ShowLoading()
{
    m_dialog->setLabelText(tr("Loading the downloaded index…"));
    m_dialog->setCancelButton(nullptr);
    m_dialog->setRange(0, 0);
    m_dialog->setValue(0);
}
