// Return and keypad Enter on a focused button of the Settings dialog and the About box press
// it, as on the main window.
#include "support/ControlNames.h"
#include "support/ProgramDriver.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Which dialog a row opens. It is passed through the QTest data table as a column value.
enum class Window { Settings, About };

} // namespace

// Registers Window as a metatype, which is what lets addColumn<Window> and QFETCH store and read
// it.
Q_DECLARE_METATYPE(Window)

class TestDialogButtonKeys : public QObject
{
    Q_OBJECT

private slots:
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
};

void TestDialogButtonKeys::enterPressesFocusedButton_data()
{
    // Each row names a dialog, a button's object name, and a key with its modifiers; closes says
    // whether pressing that button hides the dialog.
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Each button is tried with Return and with keypad Enter. Keypad Enter is sent as Key_Enter
    // with KeypadModifier, the way that key arrives.
    QTest::newRow("Settings, Ok, Return") << Window::Settings << Controls::bOk << Qt::Key_Return << none << true;
    QTest::newRow("Settings, Ok, keypad Enter")
        << Window::Settings << Controls::bOk << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    // Download leaves the Settings dialog open, so its rows expect closes false.
    QTest::newRow("Settings, Download, Return")
        << Window::Settings << Controls::bDownload << Qt::Key_Return << none << false;
    QTest::newRow("Settings, Download, keypad Enter")
        << Window::Settings << Controls::bDownload << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << false;
    QTest::newRow("About, Ok, Return") << Window::About << Controls::bClose << Qt::Key_Return << none << true;
    QTest::newRow("About, Ok, keypad Enter")
        << Window::About << Controls::bClose << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
}

void TestDialogButtonKeys::enterPressesFocusedButton()
{
    QFETCH(Window, window);
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    ProgramRun run;
    // The static_cast gives both branches of the conditional the same type, QWidget &.
    QWidget &shown = window == Window::Settings ? static_cast<QWidget &>(run.setForm()) : run.aboutBox();
    // The dialog is opened through its menu item, matching the window chosen for this row.
    run.show(window == Window::Settings ? Controls::MMEditSettings : Controls::MMHelpAbout, shown);
    auto *pressed = shown.findChild<QPushButton *>(button);
    QVERIFY(pressed);
    pressed->setFocus();
    // The spy starts after showing and focusing, so it counts only clicks made by the key.
    const QSignalSpy clicks(pressed, &QPushButton::clicked);

    QTest::keyClick(pressed, key, modifiers);

    // Exactly one click: the key must press the focused button once, not twice.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(shown.isVisible(), !closes);
    // Download opens the address and leaves the dialog open.
    QCOMPARE(run.dialogs.opened.size(), closes ? 0 : 1);
}

QTEST_MAIN(TestDialogButtonKeys)
#include "test_dialogbuttonkeys.moc"
