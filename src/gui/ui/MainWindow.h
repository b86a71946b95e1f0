#pragma once

#include "core/index/SnpGrid.h"
#include "gui/ui/ProcessValues.h"

#include <QMainWindow>

class AnchoredPanel;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class SnpGridView;

// The program's one working window: the SNP entry box, the details panel, the status line,
// the index grid and the result grid stacked in one area, and the main menu. The commands
// are grouped by family in MainWindowStartup.cpp, MainWindowLookup.cpp,
// MainWindowKeys.cpp, MainWindowFile.cpp and MainWindowOutput.cpp.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence (FormCreate).
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    ProcessValues &values() { return m_values; }
    SnpGrid &indexGrid() { return m_indexGrid; }
    SnpGrid &resultGrid() { return m_resultGrid; }

    // Start-up and window events.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormKeyDown(int &key, Qt::KeyboardModifiers modifiers);

    // Lookup, reset and find.
    void DoIt();
    void ResetForm();
    void SetColumnTitles();
    void MakeColumnsReadOnly();
    void FindNextMatch();

    // Menu items and buttons.
    void MMFileOpenClick();
    void MMFileExitClick();
    void MMEditFindClick();
    void MMEditCopyClick();
    void MMHelpContentsClick();
    void bResetClick();

signals:
    // Emitted by the Settings and About commands; the application shows those windows.
    void settingsRequested();
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildHeader();
    void buildGrids();
    void buildMenu();
    void connectCommands();
    void setOutputCommandsEnabled(bool enabled);
    void lookUpSelectedRow(SnpGridView *grid);
    bool openIndexFile();
    void loadStartupIndex(bool &openCommandLoaded);
    void makeDownloadOffer(const QString &indexPath, bool &openCommandLoaded);
    void chooseHelpCaption();
    QString helpFilePath(const QString &extension) const;
    void showEntryCount();
    // Runs a command, showing any error it raises in the error box.
    void guarded(const std::function<void()> &command);

    ProcessValues m_values;
    SnpGrid m_resultGrid;
    SnpGrid m_indexGrid;
    QString m_openDialogFileName;
    bool m_shownBefore = false;

    AnchoredPanel *m_loHeader = nullptr;
    QWidget *m_loGrid = nullptr;
    QLineEdit *m_edSNP = nullptr;
    QPushButton *m_bReset = nullptr;
    QLabel *m_lblTitle = nullptr;
    QLabel *m_lblTitle2 = nullptr;
    QPushButton *m_bPrint = nullptr;
    QPushButton *m_bExport = nullptr;
    QLabel *m_lblHaplo = nullptr;
    QLabel *m_lblNames = nullptr;
    QLabel *m_lblMutation = nullptr;
    QLabel *m_lblRSnumber = nullptr;
    QLabel *m_lblLocation = nullptr;
    QLabel *m_lblRecCount = nullptr;
    SnpGridView *m_tmsGrid = nullptr;
    SnpGridView *m_tmsGridSNP = nullptr;

    QAction *m_MMFileOpen = nullptr;
    QAction *m_MMFilePrint = nullptr;
    QAction *m_MMFileExit = nullptr;
    QAction *m_MMEditReset = nullptr;
    QAction *m_MMEditFind = nullptr;
    QAction *m_MMEditCopy = nullptr;
    QAction *m_MMEditSettings = nullptr;
    QAction *m_MMHelpContents = nullptr;
    QAction *m_MMHelpAbout = nullptr;
};
