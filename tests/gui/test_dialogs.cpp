// The program's message boxes and its prompt, real ones: text is shown as typed.
#include "support/ModalDialogDriver.h"

#include "gui/platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QtTest>

#include <functional>

using ShowDialog = std::function<void(const QString &text)>;
Q_DECLARE_METATYPE(ShowDialog)

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void textIsShownAsTyped_data();
    void textIsShownAsTyped();
};

void TestDialogs::textIsShownAsTyped_data()
{
    QTest::addColumn<ShowDialog>("show");

    QTest::newRow("information box") << ShowDialog([](const QString &text) { Dialogs::Information(nullptr, text); });
    QTest::newRow("question box") << ShowDialog([](const QString &text) { Dialogs::Question(nullptr, text); });
    QTest::newRow("error box") << ShowDialog([](const QString &text) { Dialogs::Error(nullptr, text); });
    QTest::newRow("prompt") << ShowDialog([](const QString &text) {
        QString value;
        Dialogs::InputQuery(nullptr, QStringLiteral("Look up SNPs"), text, value);
    });
}

// A Find text or a file name holding markup shows its brackets, not italics.
void TestDialogs::textIsShownAsTyped()
{
    QFETCH(ShowDialog, show);
    const QString text = QStringLiteral("<i>M269</i> not found");

    QStringList shownAs;
    ModalDialogDriver user([&](QWidget *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text().startsWith(text))
                shownAs << (label->textFormat() == Qt::PlainText ? QStringLiteral("plain") : QStringLiteral("rich"));
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    show(text);

    QCOMPARE(shownAs, QStringList{QStringLiteral("plain")});
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
