#include "gui/ui/CompareWindow.h"

#include "core/KelvError.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/ChangeTable.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/TreeAtOrBelow.h"
#include "gui/platform/Dialogs.h"
#include "gui/ui/ChangeListModel.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

CompareWindow::CompareWindow(const LoadedIndex &loadedIndex, std::function<const IndexTree *()> indexTree,
                             QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_loadedIndex(loadedIndex)
    , m_indexTree(std::move(indexTree))
    , m_model(new ChangeListModel(
          [this](const std::vector<QStringView> &haplogroups, QStringView upper) {
              return haplogroupsUnder(haplogroups, upper);
          },
          this))
{
    setObjectName(QStringLiteral("TCompareForm"));
    setWindowTitle(tr("What changed"));

    m_lblFiles = new QLabel(this);
    m_lblFiles->setObjectName(QStringLiteral("lblCompareFiles"));
    m_lblCounts = new QLabel(this);
    m_lblCounts->setObjectName(QStringLiteral("lblChangeCounts"));
    m_pbComparing = new QProgressBar(this);
    m_pbComparing->setObjectName(QStringLiteral("pbComparing"));
    // No measure of how far a comparison has come: the bar only shows that it runs.
    m_pbComparing->setRange(0, 0);
    m_pbComparing->hide();

    auto *filterLabel = new QLabel(tr("&Haplogroup:"), this);
    m_edHaplogroup = new QLineEdit(this);
    m_edHaplogroup->setObjectName(QStringLiteral("edHaplogroup"));
    m_edHaplogroup->setPlaceholderText(tr("all haplogroups"));
    filterLabel->setBuddy(m_edHaplogroup);
    m_bCopy = new QPushButton(tr("&Copy"), this);
    m_bCopy->setObjectName(QStringLiteral("bCopy"));

    m_tmsChanges = new QTableView(this);
    m_tmsChanges->setObjectName(QStringLiteral("tmsChanges"));
    m_tmsChanges->setModel(m_model);
    // Until a title is clicked the list keeps the comparison's order: added, removed, moved.
    m_tmsChanges->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_tmsChanges->setSortingEnabled(true);
    m_tmsChanges->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tmsChanges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tmsChanges->verticalHeader()->hide();
    m_tmsChanges->horizontalHeader()->setStretchLastSection(true);

    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_edHaplogroup, 1);
    filterRow->addWidget(m_bCopy);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblFiles);
    layout->addWidget(m_lblCounts);
    layout->addWidget(m_pbComparing);
    layout->addLayout(filterRow);
    layout->addWidget(m_tmsChanges, 1);
    resize(640, 480);

    connect(m_edHaplogroup, &QLineEdit::textChanged, this, [this](const QString &haplogroup) {
        m_model->setHaplogroupFilter(haplogroup);
        showCounts();
    });
    connect(m_bCopy, &QPushButton::clicked, this, &CompareWindow::copyShownRows);
    connect(&loadedIndex.Grid(), &SnpGrid::rowsAboutToChange, this, [this] {
        m_placedIn = nullptr;
        m_places.clear();
    });
    connect(&m_watcher, &QFutureWatcher<std::shared_ptr<Comparison>>::finished, this, &CompareWindow::showComparison);
}

CompareWindow::~CompareWindow()
{
    // The worker reads the loaded index, which goes with the window's owner.
    m_watcher.waitForFinished();
}

void CompareWindow::compareWith(const QString &path, bool wordWrap, const NumberFormat &format, const QString &haplogroup)
{
    if (isComparing())
        return;
    m_busy.emplace();
    m_lblFiles->setText(tr("Changes from %1 to the loaded index").arg(QFileInfo(path).fileName()));
    m_lblCounts->setText(tr("Comparing…"));
    m_pbComparing->show();
    m_edHaplogroup->setText(haplogroup);
    // The last list goes with the worker: handing its memory back takes a while for the largest.
    auto shownBefore = std::make_shared<IndexDiff>(m_model->takeChanges());
    emit comparingChanged(true);
    const SnpGrid &loadedIndex = m_loadedIndex.Grid();
    // A tree built, or being built, is placed in on the worker; it stays as it is while the
    // comparison runs, as nothing loads an index meanwhile. Else the first filter builds one.
    m_placedIn = m_loadedIndex.TreeBuildStarted() ? m_loadedIndex.Tree() : nullptr;
    m_places.clear();
    const IndexTree *tree = m_placedIn;
    m_watcher.setFuture(QtConcurrent::run([path, wordWrap, format, &loadedIndex, tree, shownBefore] {
        *shownBefore = {};
        auto comparison = std::make_shared<Comparison>();
        try {
            LoadedIndex other;
            other.Load(path, wordWrap, format);
            // Taken together at the end: the haplogroups view the changes' texts.
            IndexDiff diff = DiffIndexes(other.Grid(), loadedIndex);
            ChangeHaplogroups haplogroups(diff.changes);
            std::vector<int> places = tree ? PlacesInTree(*tree, haplogroups.Texts()) : std::vector<int>();
            comparison->diff = std::move(diff);
            comparison->haplogroups = std::move(haplogroups);
            comparison->places = std::move(places);
        } catch (const KelvError &error) {
            comparison->error = error.message();
        } catch (const std::bad_alloc &) {
            comparison->error = tr("Out of memory");
        }
        return comparison;
    }));
}

void CompareWindow::showComparison()
{
    const std::shared_ptr<Comparison> comparison = m_watcher.result();
    m_places = std::move(comparison->places);
    m_model->setChanges(std::move(comparison->diff), std::move(comparison->haplogroups));
    m_pbComparing->hide();
    m_busy.reset();
    emit comparingChanged(false);
    if (!comparison->error.isEmpty()) {
        m_lblCounts->clear();
        Dialogs::Error(this, comparison->error);
        return;
    }
    showCounts();
}

// By the loaded index's tree, asked of the haplogroups' places in it, which are worked out once
// for each list and tree; by text when there is no tree.
std::vector<char> CompareWindow::haplogroupsUnder(const std::vector<QStringView> &haplogroups, QStringView upper)
{
    if (haplogroups.empty())
        return {};
    if (!m_placedIn || m_places.size() != haplogroups.size()) {
        m_placedIn = m_indexTree();
        if (!m_placedIn)
            return EachAtOrBelow(BeginsWithHaplogroup)(haplogroups, upper);
        m_places = PlacesInTree(*m_placedIn, haplogroups);
    }
    return PlacedAtOrBelow(*m_placedIn, m_places, haplogroups, upper);
}

void CompareWindow::showCounts()
{
    if (isComparing())
        return;
    const ChangeCounts counts = CountChanges(m_model->changes(), m_model->shownRows());
    const QLocale locale;
    m_lblCounts->setText(tr("Added: %1    Removed: %2    Moved: %3")
                             .arg(locale.toString(counts.added), locale.toString(counts.removed),
                                  locale.toString(counts.moved)));
}

void CompareWindow::copyShownRows()
{
    QApplication::clipboard()->setText(ChangesClipboardText(m_model->changes(), m_model->shownRows()));
}
