#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The progress of File | Update Index: a window-modal dialog with the bytes received so far
// and a Cancel button, for as long as it lives.
class UpdateProgress : public QObject
{
    Q_OBJECT

public:
    UpdateProgress(QWidget *parent, const QString &host);
    ~UpdateProgress() override;

public slots:
    void Show(qint64 received, qint64 total);
    // The download is complete: it is being loaded, with nothing left to cancel.
    void ShowLoading();

signals:
    void canceled();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QString m_host;
};
