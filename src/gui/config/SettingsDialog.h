#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProcessValues;

// The Settings dialog (TSetForm): created once at start-up, right after the main window has
// read the settings, shown modeless by Edit | Settings and hidden, never destroyed, when
// closed. The three check boxes change their settings values at once; Ok applies the export
// folder; every closing (Ok, the close button, Escape) writes the settings file, and a
// closing whose write fails is abandoned, so the dialog stays open. The closing after that
// one closes it without writing, so that a settings file that cannot be written never traps
// the user; the choices then stay in effect for this run only.
class SettingsDialog : public QWidget
{
    Q_OBJECT

public:
    // The dialog works on the process-wide values, which must outlive it.
    explicit SettingsDialog(ProcessValues &values, QWidget *parent = nullptr);

    // Whether "Open PDF Files" is ticked; the PDF export follows it at each export.
    bool openPdfFiles() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void connectHandlers();
    void FormCreate();
    void FormShow();
    void bDownloadClick();
    void bOkClick();
    // Writes the settings file; false, after the error box, when it cannot be written.
    bool FormClose();

    ProcessValues &m_values;
    // The last closing failed to write the settings file: the next one closes without writing.
    bool m_writeFailed = false;

    QLabel *m_lblCurDataPath = nullptr;
    QLabel *m_lblCurFileName = nullptr;
    QCheckBox *m_cbShowMsg = nullptr;
    QCheckBox *m_cbWordWrap = nullptr;
    QCheckBox *m_cbOpenPDF = nullptr;
    QLabel *m_lblDownload = nullptr;
    QPushButton *m_bDownload = nullptr;
    QPushButton *m_bOk = nullptr;
    QLineEdit *m_edDownloadURL = nullptr;
    QLineEdit *m_edExportDir = nullptr;
};
