#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The progress of a long print or export: once the pages have taken half a second, a
// window-modal dialog with the caption shows the page text ("Printing page %1 of %2": the
// pages done and the page count) and a Cancel button, and stays until the work ends. Shorter
// work shows nothing.
class OutputProgress
{
public:
    OutputProgress(QWidget *parent, QString caption, QString pageText);
    ~OutputProgress();
    OutputProgress(const OutputProgress &) = delete;
    OutputProgress &operator=(const OutputProgress &) = delete;

    // Reports a finished page (a PageProgress); false once the user has pressed Cancel.
    bool PageDone(int pagesDone, int pageCount);

private:
    QWidget *m_parent;
    QString m_caption;
    QString m_pageText;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};
