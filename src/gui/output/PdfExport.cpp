/*
 * Writes a grid as a PDF file through QSaveFile, so the target changes only when the whole
 * document has been written and committed. ExportGrid builds the pages with the PDF page settings
 * and the entry as header, shows progress over the parent, and maps SavePdf's result to Done or
 * Cancelled. SavePdf discards the temporary file on a cancel and turns each failure into a
 * KelvError naming the path and a reason.
 */
#include "gui/output/PdfExport.h"

#include "core/KelvError.h"
#include "core/config/Folders.h"
#include "core/text/OutputTexts.h"
#include "gui/output/OutputProgress.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QSaveFile>

namespace {

// The resolution the pages are laid out at: fine enough that no length is rounded visibly.
constexpr int kDotsPerInch = 1200;

KelvError cannotCreate(const QString &path, const QString &reason)
{
    return KelvError(QCoreApplication::translate("PdfExport", "Cannot create file \"%1\". %2").arg(path, reason));
}

} // namespace

PageSettings PdfPageSettings()
{
    // Header band 5 points in from the left, top and right edges; page-number band 10 from the
    // sides and 5 from the bottom.
    return GridPageSettings(QStringLiteral("Arial"), QMarginsF(5, 5, 5, 5), QMarginsF(10, 5, 10, 5),
                            QCoreApplication::translate("PdfExport", "Page %d"));
}

QString ExportPath(const QString &exportDir)
{
    return JoinPath(exportDir, u"KELV.pdf");
}

bool SavePdf(const GridPages &pages, const QString &path, const PageProgress &progress)
{
    // The document goes to a temporary file beside the target, which replaces the target in
    // one rename when it is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate(path, file.errorString());
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    switch (pages.Write(file, letter, kDotsPerInch, QString(), progress)) {
    case GridPages::Outcome::Cancelled:
        file.cancelWriting();
        return false;
    // Prefers the error QSaveFile recorded, when there is one, to the generic message.
    case GridPages::Outcome::Failed: {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QCoreApplication::translate("PdfExport", "The PDF document could not be written");
        // Drops the temporary file before throwing, so the target is not touched.
        file.cancelWriting();
        throw cannotCreate(path, reason);
    }
    case GridPages::Outcome::Done:
        break;
    }
    if (!file.commit())
        throw cannotCreate(path, file.errorString());
    return true;
}

OutputOutcome ExportGrid(QWidget *parent, const GridPicture &picture, const QString &entry, const QString &path)
{
    const GridPages pages(picture, PdfPageSettings(), PrintHeader(entry));
    OutputProgress progress(parent, QCoreApplication::translate("PdfExport", "Exporting"),
                            QCoreApplication::translate("PdfExport", "Exporting page %1 of %2"));
    // Reports each finished page to the dialog and passes its answer back to the writer; this is
    // the path by which the user cancels.
    const bool saved = SavePdf(pages, path, [&progress](int done, int count) { return progress.PageDone(done, count); });
    return saved ? OutputOutcome::Done : OutputOutcome::Cancelled;
}
