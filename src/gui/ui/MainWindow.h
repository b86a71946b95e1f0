#pragma once

// The program's one working window, TMainForm.
//
// Glossary of the names the window design gives, which the code keeps:
//   tmsGridSNP  the index grid: the whole SNP index as loaded and normalised. The data is
//               m_indexGrid, the view m_tmsGridSNP. In front after every reset.
//   tmsGrid     the result grid: the downstream list of the last lookup. The data is
//               m_resultGrid, the view m_tmsGrid. In front after every successful lookup.
//   Prefixes    lo a layout, an area of the window (loHeader, loGrid); MM a main-menu item,
//               MM + menu + item (MMFileOpen, MMEditFind); b a button (bReset); ed an edit
//               box (edSNP); lbl a label (lblHaplo, lblRecCount); tms a grid; T a window
//               class (TMainForm, TSetForm, TAboutBox).
//   Form...     the window's own events: FormCreate (the start-up sequence), FormShow,
//               FormResize, FormKeyDown.
//   ...Click    the handler of a menu item or a button.
//   Output commands  MMFilePrint, MMEditCopy, bPrint and bExport: enabled together by a
//               successful lookup, disabled together by every reset.
// Names the code invents follow Qt's casing: types UpperCamelCase, functions and fields
// lowerCamelCase.

#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "gui/ui/AnchoredPanel.h"
#include "gui/ui/CommandGroup.h"
#include "gui/config/ProcessValues.h"

#include <QMainWindow>

#include <functional>

class CompareWindow;
class HaplogroupTreePanel;
class TestResultsDialog;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class SnpGridView;

// The SNP entry box, the details panel, the status line, the index grid and the result grid
// stacked in one area, the haplogroup tree panel beside them (hidden unless View | Haplogroup
// Tree shows it), and the main menu. Each command is one QAction, made in
// MainWindowCommands.cpp; each command family has its file: MainWindowStartup.cpp,
// MainWindowFile.cpp, MainWindowUpdate.cpp, MainWindowCompare.cpp, MainWindowLookup.cpp,
// MainWindowKeys.cpp, MainWindowOutput.cpp, MainWindowTestResults.cpp, MainWindowSettings.cpp,
// MainWindowView.cpp and MainWindowHelp.cpp.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window. The start-up sequence (FormCreate) then runs from the event loop,
    // so that its message boxes and waits run there too; show the window once it is over.
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The process-wide values: the folders, the settings values, the Find text.
    ProcessValues &values() { return m_values; }
    const SnpGrid &indexGrid() const { return m_indexGrid; }
    const LoadedIndex &loadedIndex() const { return m_loadedIndex; }
    const SnpGrid &resultGrid() const { return m_resultGrid; }
    // Where an export reads the "Open PDF Files" box: the Settings dialog's, once the program
    // has its windows. A window on its own reads the OpenPDF setting that the box starts from.
    void setOpenPdfFilesBox(std::function<bool()> ticked) { m_openPdfFilesBox = std::move(ticked); }
    bool hasStartedUp() const { return m_startedUp; }
    // The haplogroup tree of the loaded index, built now on a worker if nothing asked for it
    // since the load, and waited for; null when it cannot be built.
    const IndexTree *indexTree();
    // The haplogroup tree panel, shown or not.
    HaplogroupTreePanel *treePanel() const { return m_treePanel; }

signals:
    // The start-up sequence is over: the settings are read and the index is loaded.
    void startedUp();
    // The haplogroup tree of the index loaded last is built: indexTree() answers without
    // waiting.
    void indexTreeBuilt();
    // Emitted by Edit | Settings and Help | About; the application shows those windows.
    void settingsRequested();
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    using Handler = void (MainWindow::*)();

    // Building the window.
    void buildHeader();
    void buildGrids();
    QPushButton *addButton(const char *name, const QRect &designRect, AnchoredPanel::Anchor anchor,
                           QAction *command, Handler handler = nullptr, const QString &caption = QString());
    int narrowestReadableWidth() const;
    void createCommands();
    QMenu *addMenu(const char *name, const QString &caption);
    // A command's action, shown in the menu when one is given.
    QAction *addCommand(QMenu *menu, const char *name, const QString &caption, Handler handler);
    QAction *addOutputCommand(QMenu *menu, const char *name, const QString &caption, Handler handler);
    // Run a command, showing any error it raises in the error box.
    void guarded(const std::function<void()> &command);
    void run(Handler handler);

    // The window's events.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormKeyDown(QKeyEvent *event);

    // Start-up and loading an index.
    enum class IndexLoad { Loaded, NothingLoaded };
    IndexLoad loadStartupIndex();
    IndexLoad makeDownloadOffer(const QString &indexPath);
    IndexLoad openIndexFile();
    void loadIndex(const QString &path);
    // Makes read rows the index, the tree panel letting go of the old index's tree first.
    void takeIndexRows(CsvLoader::LoadedRows &&rows);
    void showLoadedIndex();
    void showEntryCount();
    void MMFileOpenClick();
    void MMFileUpdateClick();
    void MMFileCompareClick();
    // Shows the comparison window with the changes from the index file at `path` to the
    // loaded index.
    void showChangesFrom(const QString &path);
    void MMFileExitClick();

    // Lookup, reset and find.
    void DoIt();
    void ResetForm();
    void SetColumnTitles();
    void MakeColumnsReadOnly();
    void bringToFront(SnpGridView *grid);
    void lookUpSelectedRow(SnpGridView *grid);
    // As if the SNP had been typed into the entry box and Enter pressed there.
    void lookUpAsTyped(const QString &snp);
    void findNext();
    void bResetClick();
    void MMEditResetClick();
    void MMEditFindClick();

    // Test results read into a terminal haplogroup.
    void MMEditTestResultsClick();

    // Output commands.
    void MMFilePrintClick();
    void bPrintClick();
    void bExportClick();
    void MMEditCopyClick();
    // Whether "Open PDF Files" is ticked: whether an export opens its file at once.
    bool openPdfFilesTicked() const;

    // The View menu: the haplogroup tree panel.
    void buildTreePanel();
    void MMViewTreeClick();
    void showTreePanel(bool shown);
    void requestIndexTree();
    void showIndexTree();

    // Settings and help.
    void MMEditSettingsClick();
    void chooseHelpCaption();
    QString helpFilePath(const QString &extension) const;
    QString manualPath() const;
    void MMHelpContentsClick();
    void MMHelpAboutClick();

    ProcessValues m_values;
    SnpGrid m_resultGrid;
    LoadedIndex m_loadedIndex;
    // The loaded index's grid, which the index view shows.
    SnpGrid &m_indexGrid = m_loadedIndex.Grid();
    QString m_openDialogFileName;
    bool m_startedUp = false;
    // The file the loaded index was read from: its tree stands on the trunk found beside it.
    QString m_loadedIndexPath;
    bool m_shownBefore = false;
    std::function<bool()> m_openPdfFilesBox;

    CommandGroup m_outputCommands;
    QAction *m_MMFilePrint = nullptr;
    QAction *m_MMFileExit = nullptr;
    QAction *m_MMEditReset = nullptr;
    QAction *m_MMHelpContents = nullptr;
    QAction *m_MMViewTree = nullptr;
    QAction *m_exportCommand = nullptr;
    QAction *m_lookUpCommand = nullptr;
    QAction *m_findNextCommand = nullptr;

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
    HaplogroupTreePanel *m_treePanel = nullptr;
    CompareWindow *m_compareForm = nullptr;
    TestResultsDialog *m_testResultsForm = nullptr;
    // Where the comparison window's filter starts: the haplogroup of the last SNP looked up.
    QString m_lastLookedUpHaplogroup;
};
