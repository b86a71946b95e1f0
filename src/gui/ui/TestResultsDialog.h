#pragma once

#include "core/lookup/TerminalHaplogroup.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <vector>

class IndexTree;
class SnpGrid;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Edit | Test Results: a box where the user pastes the results of a test as companies and SNP
// packs write them, and beside it what they say in the loaded index: the terminal haplogroup
// (or the branches it is ambiguous between) with the SNPs that define it, the positives on
// its path, the conflicts, the names not found and those filed under an annotation. The list
// is read again a moment after each change to the text and after each load of the index.
// Modeless, so that it stays open beside the window and its tree; Escape and Close hide it.
class TestResultsDialog : public QDialog
{
    Q_OBJECT

public:
    // Reads lists against the index grid and the tree that `indexTree` gives for it (null
    // when there is none: the names alone are read then).
    TestResultsDialog(const SnpGrid &indexGrid, std::function<const IndexTree *()> indexTree,
                      QWidget *parent = nullptr);

    // Reads the list against the index as it now is; the window calls it once the tree of a
    // newly loaded index is built.
    void readResults();

signals:
    // Each time a reading of a list is shown, for views that mark the results in the tree.
    void resultsRead(const std::vector<ResolvedResult> &results, const TerminalVerdict &verdict);
    // The look-up button: the main window looks the SNP up as if it had been typed.
    void lookUpRequested(const QString &snp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNoReading(const QString &status);

    const SnpGrid &m_indexGrid;
    std::function<const IndexTree *()> m_indexTree;
    QTimer m_readDelay;
    QString m_firstSnp;

    QPlainTextEdit *m_edResults = nullptr;
    QLabel *m_lblReadCounts = nullptr;
    QLabel *m_lblTerminal = nullptr;
    QLabel *m_lblDefiningSnps = nullptr;
    QLabel *m_lblPath = nullptr;
    QLabel *m_lblConflicts = nullptr;
    QLabel *m_lblNotFound = nullptr;
    QLabel *m_lblUnplaced = nullptr;
    QPushButton *m_bLookUp = nullptr;
    QPushButton *m_bClose = nullptr;
};
