// File | Update Index in the window: the menu item, and what the window shows after each kind
// of answer from a real HTTP server on the loopback interface.
#include "support/FixtureFiles.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowDriver.h"
#include "support/ProgressCanceller.h"

#include "gui/ui/CompareWindow.h"
#include "gui/ui/MainWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace MainWindowProbes;

namespace {

using Kind = ShownDialog::Kind;

const QByteArray kNewIndex = readBytes(QStringLiteral(KELV_TEST_DATA_DIR "/lookup-index.csv"));
const QByteArray kBundledIndex = readBytes(QStringLiteral(KELV_BUNDLED_INDEX));

const QString kOlderSmallIndex = QStringLiteral(KELV_TEST_DATA_DIR "/compare-older-index.csv");
const QByteArray kSmallIndex = readBytes(QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv"));

// The window on an index (the bundled one unless named) with M269 looked up, and a server to
// update from.
struct UpdatingWindow : DrivenWindow
{
    explicit UpdatingWindow(const QString &indexSource = QStringLiteral(KELV_BUNDLED_INDEX))
        : DrivenWindow(indexSource)
    {
        server.serve("/good", HttpAnswer::file(kNewIndex));
        server.serve("/small", HttpAnswer::file(kSmallIndex));
        server.serve("/same", HttpAnswer::file(kBundledIndex));
        server.serve("/page", HttpAnswer::file("<html><body>Moved</body></html>", "text/html"));
        HttpAnswer stall = HttpAnswer::file(kNewIndex);
        stall.delivery = HttpAnswer::Delivery::Stall;
        server.serve("/stall", stall);
        lookUp(QStringLiteral("M269"));
    }

    void updateFrom(const QByteArray &path)
    {
        window->values().settings.DownloadURL = server.url(path).toString();
        trigger(*window, Controls::MMFileUpdate);
    }

    QString indexPath() const { return home.downloads() + QStringLiteral("/SNP-Index.csv"); }
    QString keptName() const
    {
        return QStringLiteral("SNP-Index.%1.csv").arg(QFileInfo(indexPath()).lastModified().toString("yyyy-MM-dd"));
    }

    // The comparison window once its list is filled; null when there is none.
    CompareWindow *comparison() const
    {
        auto *compare = control<CompareWindow>(Controls::TCompareForm);
        if (compare && !QTest::qWaitFor([compare] { return !compare->isComparing(); }))
            return nullptr;
        return compare;
    }

    LoopbackHttpServer server;
};

} // namespace

class TestUpdateCommand : public QObject
{
    Q_OBJECT

private slots:
    void menuItemAfterOpen();
    void updated();
    void showsWhatChanged();
    void nothingChanges_data();
    void nothingChanges();
    void cancelledInTheProgressDialog();
    void altFThenU();
};

void TestUpdateCommand::menuItemAfterOpen()
{
    UpdatingWindow shown;
    auto *file = shown.window->findChild<QMenu *>(QString(Controls::MMFile));
    QVERIFY(file);
    QStringList names;
    for (const QAction *action : file->actions())
        names << action->objectName();
    QCOMPARE(names.mid(0, 2), (QStringList{Controls::MMFileOpen, Controls::MMFileUpdate}));
    QCOMPARE(shown.action(Controls::MMFileUpdate)->text(), QStringLiteral("&Update Index…"));
}

// The new index is shown as after File | Open, under the configured file's name, and the
// previous file is kept beside it under the date of its last change.
void TestUpdateCommand::updated()
{
    UpdatingWindow shown;
    MainWindow &window = *shown.window;
    const QString keptName = shown.keptName();
    shown.updateFrom("/good");

    QCOMPARE(shown.dialogs.script.shown.size(), std::size_t(0));
    QCOMPARE(statusText(window), QStringLiteral("SNP-Index.csv:      28 entries"));
    QCOMPARE(gridInFrontName(window), QString(Controls::tmsGridSNP));
    QCOMPARE(shown.tmsGridSNP()->model()->rowCount(), 28);
    QCOMPARE(detailsPanel(window), QStringList(5));
    QCOMPARE(outputCommandsEnabled(window), kAllDisabled);
    QCOMPARE(window.values().settings.DownloadDir, shown.home.downloads());
    QCOMPARE(window.values().settings.SNPFileName, QStringLiteral("SNP-Index.csv"));
    QCOMPARE(readBytes(shown.indexPath()), kNewIndex);
    QCOMPARE(readBytes(shown.home.downloads() + u'/' + keptName), kBundledIndex);

    // Lookups work on the new index once the comparison with the kept copy is over. With no
    // window manager, the window takes the keyboard back only when given it.
    QVERIFY(shown.comparison());
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    shown.lookUp(QStringLiteral("J2"));
    QCOMPARE(shown.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: J2a1"));
}

// An update that changed the index shows what changed from the kept copy to the new index,
// narrowed to the haplogroup of the SNP looked up last.
void TestUpdateCommand::showsWhatChanged()
{
    UpdatingWindow shown(kOlderSmallIndex);
    const QString keptName = shown.keptName();
    shown.updateFrom("/small");

    CompareWindow *compare = shown.comparison();
    QVERIFY(compare);
    QVERIFY(compare->isVisible());
    QCOMPARE(shown.dialogs.script.shown.size(), std::size_t(0));
    QCOMPARE(compare->findChild<QLabel *>(Controls::lblCompareFiles)->text(),
             QStringLiteral("Changes from %1 to the loaded index").arg(keptName));
    QCOMPARE(compare->findChild<QLineEdit *>(Controls::edHaplogroup)->text(), QStringLiteral("R1b1a2"));
    QCOMPARE(compare->findChild<QLabel *>(Controls::lblChangeCounts)->text(),
             QStringLiteral("Added: 1    Removed: 2    Moved: 1"));
    compare->findChild<QLineEdit *>(Controls::edHaplogroup)->clear();
    QCOMPARE(compare->findChild<QLabel *>(Controls::lblChangeCounts)->text(),
             QStringLiteral("Added: 1    Removed: 3    Moved: 2"));
    QVERIFY(shown.window->menuBar()->isEnabled());
}

void TestUpdateCommand::nothingChanges_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QStringList>("information");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("same index") << QByteArray("/same") << QStringList{QStringLiteral("The index is up to date")}
                                << QStringList();
    QTest::newRow("404") << QByteArray("/missing") << QStringList()
                         << QStringList{QStringLiteral("The server answered 404 Not Found.")};
    QTest::newRow("web page") << QByteArray("/page") << QStringList()
                              << QStringList{QStringLiteral("The address gave a web page, not an index file.")};
}

// Every answer but a new index leaves the window and the files as they were, and says why in
// one box.
void TestUpdateCommand::nothingChanges()
{
    QFETCH(QByteArray, path);
    QFETCH(QStringList, information);
    QFETCH(QStringList, errors);

    UpdatingWindow shown;
    MainWindow &window = *shown.window;
    const WindowView before = viewOf(window);
    QCOMPARE(before.gridInFront, QString(Controls::tmsGrid));
    shown.updateFrom(path);

    QCOMPARE(shown.dialogs.shown(Kind::Information), information);
    QCOMPARE(shown.dialogs.shown(Kind::Error), errors);
    QCOMPARE(shown.dialogs.script.shown.size(), std::size_t(1));
    QCOMPARE(viewOf(window), before);
    QCOMPARE(shown.comparison(), nullptr);
    QCOMPARE(folderEntries(shown.home.downloads()), QStringList{QStringLiteral("SNP-Index.csv")});
    QCOMPARE(readBytes(shown.indexPath()), kBundledIndex);
}

// Cancel in the progress dialog ends the download with no message and nothing changed.
void TestUpdateCommand::cancelledInTheProgressDialog()
{
    UpdatingWindow shown;
    const WindowView before = viewOf(*shown.window);
    ProgressCanceller user;
    shown.updateFrom("/stall");

    QCOMPARE(user.caption, QStringLiteral("Update Index"));
    QCOMPARE(user.label, QStringLiteral("Connecting to 127.0.0.1…"));
    QCOMPARE(shown.dialogs.script.shown.size(), std::size_t(0));
    QCOMPARE(viewOf(*shown.window), before);
    QCOMPARE(folderEntries(shown.home.downloads()), QStringList{QStringLiteral("SNP-Index.csv")});
}

// Alt+F opens the File menu and U starts the update.
void TestUpdateCommand::altFThenU()
{
    UpdatingWindow shown;
    shown.window->values().settings.DownloadURL = shown.server.url("/same").toString();
    shown.press(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_U);
    QTRY_COMPARE(shown.dialogs.shown(Kind::Information), QStringList{QStringLiteral("The index is up to date")});
}

QTEST_MAIN(TestUpdateCommand)
#include "test_updatecommand.moc"
