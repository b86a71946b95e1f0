/*
 * Submits a print file to CUPS as one job, copying the named destination's own options and adding
 * a media option when one is given. The destination and the option array are each freed by a small
 * RAII holder, which also frees them when the failure throws.
 */
#include "gui/output/CupsSubmit.h"

#include "core/KelvError.h"

#include <QCoreApplication>
#include <QFile>

#include <cups/cups.h>

#include <memory>

namespace {

struct DestFree
{
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};

struct OptionsFree
{
    int count = 0;
    cups_option_t *options = nullptr;
    ~OptionsFree() { cupsFreeOptions(count, options); }
};

} // namespace

void SubmitToCups(const QString &printerName, const QString &filePath, const QString &title, const QString &media)
{
    // "queue/instance" splits into its two parts, while a bare "queue" leaves the instance empty,
    // and an empty instance is passed as nullptr.
    const QByteArray queue = printerName.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(u'/', 1).toLocal8Bit();
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    OptionsFree options;
    if (dest) {
        for (int i = 0; i < dest->num_options; ++i)
            options.count = cupsAddOption(dest->options[i].name, dest->options[i].value, options.count,
                                          &options.options);
    }
    // cupsAddOption replaces an option of the same name, so this media wins over the destination's
    // own.
    if (!media.isEmpty())
        options.count = cupsAddOption("media", media.toUtf8().constData(), options.count, &options.options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(filePath).constData(),
                                   title.toUtf8().constData(), options.count, options.options);
    // cupsPrintFile2 returns job id 0 on failure.
    if (job == 0) {
        throw KelvError(QCoreApplication::translate("CupsSubmit", "The printer %1 did not take the job: %2")
                            .arg(printerName, QString::fromUtf8(cupsLastErrorString())));
    }
}
