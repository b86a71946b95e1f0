/*
 * Builds a modeless dialog in which a pasted list of test results is parsed, read against the
 * index grid and tree, and shown in labels. Each text change restarts a single-shot timer whose
 * timeout calls readResults, so a burst of edits is read only once. readResults either shows a
 * full reading or falls back to showNoReading, and both emit resultsRead so that views can mark
 * the tree. The look-up button uses the first defining SNP of the last reading, held in
 * m_firstSnp. An event filter on the text box swallows Alt with a printable key.
 */
#include "gui/ui/TestResultsDialog.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/ResultsReading.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Long enough for a paste or a burst of typing to end before the list is read again.
constexpr int kReadDelayMs = 300;

// The labels wrap because lists of SNPs can be long, and they can be selected with the mouse so a
// value can be copied.
QLabel *newValueLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString signOf(const TestResult &result)
{
    return result.positive ? QStringLiteral("+") : QStringLiteral("-");
}

// The results at the positions, as the list wrote their names, each with the haplogroup its
// SNP is filed under and, where the sign is the point, its sign.
QString describe(const std::vector<TestResult> &results, const ResultsReading &reading,
                 const std::vector<int> &positions, bool withSign)
{
    // An empty set of positions reads as "none" rather than as a blank.
    if (positions.empty())
        return TestResultsDialog::tr("none");
    QStringList parts;
    for (const int i : positions) {
        // Each position indexes both results and reading.resolved, so both must have an entry for
        // it.
        QString part = results[i].name;
        if (withSign)
            part += signOf(results[i]);
        // For example, a positive M269 filed under haplogroup H reads "M269+ (H)" with its sign
        // and "M269 (H)" without; with no haplogroup it reads just "M269+".
        const QString &haplogroup = reading.resolved[i].haplogroup;
        if (!haplogroup.isEmpty())
            part += QStringLiteral(" (%1)").arg(haplogroup);
        parts.append(part);
    }
    return parts.join(QLatin1String(", "));
}

} // namespace

TestResultsDialog::TestResultsDialog(const SnpGrid &indexGrid, std::function<const IndexTree *()> indexTree,
                                     QWidget *parent)
    : QDialog(parent)
    , m_indexGrid(indexGrid)
    , m_indexTree(std::move(indexTree))
{
    setObjectName(QStringLiteral("TTestResultsForm"));
    setWindowTitle(tr("Test Results"));

    auto *resultsLabel = new QLabel(tr("&Results, such as \"M269+, L21+, DF13-\" or one positive a line:"), this);
    m_edResults = new QPlainTextEdit(this);
    m_edResults->setObjectName(QStringLiteral("edResults"));
    // Tab leaves the box for the buttons; the results are separated by blanks, commas or lines.
    m_edResults->setTabChangesFocus(true);
    resultsLabel->setBuddy(m_edResults);
    m_edResults->installEventFilter(this);

    m_lblReadCounts = newValueLabel("lblReadCounts", this);
    // Created without a parent; setWidget hands it to the scroll area.
    auto *reading = new QWidget;
    auto *form = new QFormLayout(reading);
    m_lblTerminal = newValueLabel("lblTerminal", reading);
    m_lblDefiningSnps = newValueLabel("lblDefiningSnps", reading);
    m_lblPath = newValueLabel("lblPath", reading);
    m_lblConflicts = newValueLabel("lblConflicts", reading);
    m_lblNotFound = newValueLabel("lblNotFound", reading);
    m_lblUnplaced = newValueLabel("lblUnplaced", reading);
    form->addRow(tr("Terminal haplogroup:"), m_lblTerminal);
    form->addRow(tr("Defining SNPs:"), m_lblDefiningSnps);
    form->addRow(tr("Positives on the path:"), m_lblPath);
    form->addRow(tr("Conflicts:"), m_lblConflicts);
    form->addRow(tr("Not found:"), m_lblNotFound);
    form->addRow(tr("Unplaced:"), m_lblUnplaced);
    // A broad haplogroup has hundreds of defining SNPs: the reading scrolls, the box stays.
    auto *readingArea = new QScrollArea(this);
    readingArea->setWidget(reading);
    readingArea->setWidgetResizable(true);
    readingArea->setFocusPolicy(Qt::NoFocus);

    m_bLookUp = new QPushButton(this);
    m_bLookUp->setObjectName(QStringLiteral("bLookUp"));
    m_bClose = new QPushButton(tr("&Close"), this);
    m_bClose->setObjectName(QStringLiteral("bClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_bLookUp);
    buttons->addWidget(m_bClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(resultsLabel);
    layout->addWidget(m_edResults, 1);
    layout->addWidget(m_lblReadCounts);
    layout->addWidget(readingArea, 2);
    layout->addLayout(buttons);
    resize(560, 520);

    m_readDelay.setSingleShot(true);
    m_readDelay.setInterval(kReadDelayMs);
    connect(&m_readDelay, &QTimer::timeout, this, &TestResultsDialog::readResults);
    // Each change restarts the timer, so the list is read only after a pause of kReadDelayMs
    // following the last change.
    connect(m_edResults, &QPlainTextEdit::textChanged, &m_readDelay, qOverload<>(&QTimer::start));
    // The SNP is taken at the moment of the click, from the last reading.
    connect(m_bLookUp, &QPushButton::clicked, this, [this] { emit lookUpRequested(m_firstSnp); });
    connect(m_bClose, &QPushButton::clicked, this, &QDialog::reject);

    // Starts with an empty reading: the look-up button is disabled and the views receive no
    // results.
    showNoReading(QString());
}

void TestResultsDialog::readResults()
{
    // Stopped first, so that a call from the window does not leave a pending read that would read
    // the list again.
    m_readDelay.stop();
    const ParsedTestResults parsed = ParseTestResults(m_edResults->toPlainText());
    // A parse error takes precedence over any results parsed before it.
    if (!parsed.error.isEmpty()) {
        showNoReading(tr("The list cannot be read: %1").arg(parsed.error));
        return;
    }
    // An empty or blank list clears everything and shows no status.
    if (parsed.results.empty()) {
        showNoReading(QString());
        return;
    }

    const std::vector<TestResult> &results = parsed.results;
    // The tree is fetched on every reading, since a newly loaded index may have built a new tree
    // or none at all.
    const ResultsReading reading = ReadResultsInIndex(m_indexGrid, m_indexTree(), results);
    const TerminalVerdict &verdict = reading.verdict;

    const QLocale locale;
    const int count = static_cast<int>(results.size());
    // Every result not listed as unknown counts as found; for example, 5 results with 2 unknown
    // give 3.
    const int found = count - static_cast<int>(verdict.unknown.size());
    m_lblReadCounts->setText(
        tr("Results read: %1    Found in the index: %2").arg(locale.toString(count), locale.toString(found)));

    // A non-empty list of ambiguous branches takes precedence over the terminal.
    if (!verdict.ambiguous.isEmpty())
        m_lblTerminal->setText(tr("ambiguous: %1").arg(verdict.ambiguous.join(tr(" or "))));
    else
        m_lblTerminal->setText(verdict.terminal.isNull() ? tr("none") : verdict.terminal);
    QStringList definingSnps;
    // definingRows are rows of the index grid, and the SNP column of each row gives the name.
    for (const int row : reading.definingRows)
        definingSnps.append(m_indexGrid.Cells(SnpColumn::Snp, row));
    m_lblDefiningSnps->setText(definingSnps.isEmpty() ? tr("none") : definingSnps.join(QLatin1String(", ")));
    m_lblPath->setText(describe(results, reading, verdict.path, false));
    m_lblConflicts->setText(describe(results, reading, verdict.conflicts, true));
    m_lblNotFound->setText(describe(results, reading, verdict.unknown, false));
    m_lblUnplaced->setText(describe(results, reading, verdict.unplaced, true));

    // The button looks up the first defining SNP; with none, it is disabled.
    m_firstSnp = definingSnps.isEmpty() ? QString() : definingSnps.front();
    m_bLookUp->setText(m_firstSnp.isEmpty() ? tr("&Look Up") : tr("&Look Up %1").arg(m_firstSnp));
    m_bLookUp->setEnabled(!m_firstSnp.isEmpty());
    // Emitted last, after every label has been set.
    emit resultsRead(reading.resolved, verdict);
}

bool TestResultsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The text box would type the letter of an access key whose button is disabled (Alt+L
    // before the list names a terminal haplogroup) into the list.
    if (watched == m_edResults && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Alt together with Ctrl is let through, since Windows reports AltGr that way and it types
        // ordinary characters.
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key->text().isEmpty()
            && key->text().front().isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// An empty or unreadable list: nothing to show, and an empty reading for the views that mark
// the last one.
void TestResultsDialog::showNoReading(const QString &status)
{
    // An empty status also clears the counts line.
    m_lblReadCounts->setText(status);
    for (QLabel *label : {m_lblTerminal, m_lblDefiningSnps, m_lblPath, m_lblConflicts, m_lblNotFound, m_lblUnplaced})
        label->clear();
    m_firstSnp.clear();
    m_bLookUp->setText(tr("&Look Up"));
    m_bLookUp->setEnabled(false);
    emit resultsRead({}, TerminalVerdict());
}
