#pragma once

#include "core/lookup/ChangeHaplogroups.h"
#include "core/lookup/IndexDiff.h"
#include "core/text/NumberFormat.h"
#include "gui/ui/BusyCursor.h"

#include <QFutureWatcher>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ChangeListModel;
class IndexTree;
class LoadedIndex;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

// What changed from another index file to the loaded index: the SNPs added, removed and moved,
// their counts above the list, a box that narrows the list to the changes under a haplogroup
// (by the loaded index's tree, see AtOrBelowInTree), and Copy for the rows shown. The other
// file is loaded and compared on a worker, so that the window keeps painting however large
// the indexes are; the loaded index must not change meanwhile, which comparingChanged lets the
// owner ensure.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    // `indexTree` gives the loaded index's haplogroup tree, building it if need be, or null.
    CompareWindow(const LoadedIndex &loadedIndex, std::function<const IndexTree *()> indexTree,
                  QWidget *parent = nullptr);
    ~CompareWindow() override;

    // Loads the file and compares it with the loaded index on the worker, the list then
    // narrowed to `haplogroup`. A file that cannot be loaded is named in the error box.
    void compareWith(const QString &path, bool wordWrap, const NumberFormat &format, const QString &haplogroup);
    bool isComparing() const { return m_busy.has_value(); }

    ChangeListModel *model() const { return m_model; }

signals:
    void comparingChanged(bool comparing);

private:
    struct Comparison
    {
        IndexDiff diff;
        ChangeHaplogroups haplogroups;
        // The places of the haplogroups in the loaded index's tree, where it was built before.
        std::vector<int> places;
        QString error;
    };

    void showComparison();
    std::vector<char> haplogroupsUnder(const std::vector<QStringView> &haplogroups, QStringView upper);
    void showCounts();
    void copyShownRows();

    const LoadedIndex &m_loadedIndex;
    std::function<const IndexTree *()> m_indexTree;
    ChangeListModel *m_model = nullptr;
    // The tree the shown haplogroups were placed in, with their places; null until they are
    // placed, and again once the loaded index changes, which drops that tree.
    const IndexTree *m_placedIn = nullptr;
    std::vector<int> m_places;
    // Shared, so that taking the result from the worker copies no list.
    QFutureWatcher<std::shared_ptr<Comparison>> m_watcher;
    std::optional<BusyCursor> m_busy;

    QLabel *m_lblFiles = nullptr;
    QLabel *m_lblCounts = nullptr;
    QLineEdit *m_edHaplogroup = nullptr;
    QProgressBar *m_pbComparing = nullptr;
    QTableView *m_tmsChanges = nullptr;
    QPushButton *m_bCopy = nullptr;
};
