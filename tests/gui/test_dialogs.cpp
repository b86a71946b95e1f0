// The program's message boxes and its prompt, real ones: text is shown as typed, and whole;
// and the pause of the download offer.
#include "support/ModalDialogDriver.h"

#include "gui/platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <QtTest>

#include <functional>

using ShowDialog = std::function<void(const QString &text)>;
Q_DECLARE_METATYPE(ShowDialog)

namespace {

// The widgets of a dialog that show text on screen, by the text each shows.
QList<QWidget *> showing(QWidget *dialog, const QString &text)
{
    QList<QWidget *> found;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        const auto *edit = qobject_cast<QTextEdit *>(widget);
        if ((label && label->text() == text) || (edit && edit->toPlainText() == QString(text).replace(u'\r', u'\n')))
            found << widget;
    }
    return found;
}

bool shownAsTyped(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->textFormat() == Qt::PlainText;
    // A text edit's plain text is the typed text: markup would have lost its tags.
    return qobject_cast<const QTextEdit *>(widget) != nullptr;
}

bool fits(const QSizeF &needed, const QSize &area)
{
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// Whether the text fits the widget, none of it cut at an edge.
bool shownWhole(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // Laid out as a label lays out its text: wrapped between words only, when at all.
        QTextDocument laidOut;
        laidOut.setDocumentMargin(0);
        laidOut.setDefaultFont(label->font());
        QTextOption wrapping;
        wrapping.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        laidOut.setDefaultTextOption(wrapping);
        laidOut.setPlainText(label->text());
        laidOut.setTextWidth(label->contentsRect().width());
        return fits(laidOut.size(), label->contentsRect().size());
    }
    const auto *edit = qobject_cast<const QTextEdit *>(widget);
    return fits(edit->document()->size(), edit->viewport()->size());
}

void addMessageBoxRows()
{
    QTest::addColumn<ShowDialog>("show");

    QTest::newRow("information box") << ShowDialog([](const QString &text) { Dialogs::Information(nullptr, text); });
    QTest::newRow("question box") << ShowDialog([](const QString &text) { Dialogs::Question(nullptr, text); });
    QTest::newRow("error box") << ShowDialog([](const QString &text) { Dialogs::Error(nullptr, text); });
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void textIsShownAsTyped_data();
    void textIsShownAsTyped();
    void longPathShownWhole_data();
    void longPathShownWhole();
    void pauseKeepsPainting();
};

namespace {

// Counts the paint events it receives.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

void TestDialogs::textIsShownAsTyped_data()
{
    addMessageBoxRows();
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
        // The error box adds its full stop.
        for (const QString &shown : {text, text + u'.'}) {
            for (const QWidget *widget : showing(dialog, shown))
                shownAs << (shownAsTyped(widget) ? QStringLiteral("plain") : QStringLiteral("rich"));
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    show(text);

    QCOMPARE(shownAs, QStringList{QStringLiteral("plain")});
}

// The prompt's texts are the program's own, never a path.
void TestDialogs::longPathShownWhole_data()
{
    addMessageBoxRows();
}

// A path of 300 characters without a blank wraps inside the box instead of running past
// its edge; the text stays as typed, line breaks included.
void TestDialogs::longPathShownWhole()
{
    QFETCH(ShowDialog, show);
    const QString path = QStringLiteral("/home/ann/") + QStringLiteral("GenealogyYDNA").repeated(22)
                         + QStringLiteral("/.config/Dunmarrow/KELV/kelv.ini");
    QVERIFY(path.size() > 300);
    const QString text = QStringLiteral("Unable to write to ") + path + QStringLiteral(".\r\rSecond paragraph.");

    int boxes = 0;
    QList<bool> whole;
    ModalDialogDriver user([&](QWidget *dialog) {
        ++boxes;
        for (const QWidget *widget : showing(dialog, text))
            whole << shownWhole(widget);
        static_cast<QDialog *>(dialog)->reject();
    });
    show(text);

    QCOMPARE(boxes, 1);
    QCOMPARE(whole, QList<bool>{true});
}

// The pause waits its whole time while the windows go on painting: a window asked to repaint
// during it is painted before it ends.
void TestDialogs::pauseKeepsPainting()
{
    constexpr int kPauseMs = 300;
    PaintCounter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    int paintsBeforeEnd = -1;
    int paintsAtStart = -1;
    QTimer::singleShot(0, &window, [&] {
        paintsAtStart = window.paints;
        window.update();
    });
    QTimer::singleShot(kPauseMs - 50, &window, [&] { paintsBeforeEnd = window.paints; });
    QElapsedTimer elapsed;
    elapsed.start();

    Dialogs::Pause(kPauseMs);

    QVERIFY(elapsed.elapsed() >= kPauseMs);
    QVERIFY(paintsAtStart >= 0);
    QVERIFY(paintsBeforeEnd > paintsAtStart);
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
