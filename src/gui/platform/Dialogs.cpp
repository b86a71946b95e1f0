/*
 * Puts up the program's message boxes, text prompt, file-open dialog and pause, each in one of two
 * modes. With a DialogScript installed by SetScript, nothing is shown. Each call records its kind
 * and text in the script and, where an answer is needed, takes the next one from the matching
 * queue, or a negative fallback when that queue is empty. Without a script, a modal Qt dialog runs
 * with plain-text content. The script pointer is shared by every call and stays in force until
 * SetScript replaces it.
 */
#include "gui/platform/Dialogs.h"

#include "gui/platform/MessageText.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

// Not owned here; the test that installs the script must keep it alive until it removes it.
DialogScript *g_script = nullptr;

// Called only after the caller has checked that g_script is set.
void record(ShownDialog::Kind kind, const QString &text)
{
    g_script->shown.push_back({kind, text});
}

// Answers are popped in order; an empty queue gives the fallback, for example false for Question,
// so the call behaves as if cancelled.
template<typename T>
T takeAnswer(std::deque<T> &answers, T fallback)
{
    if (answers.empty())
        return fallback;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

QString applicationTitle()
{
    return QStringLiteral("KELV");
}

// Shows a message box and returns the button that closed it. The text is shown as typed: a
// Find text or a file name holding markup keeps its brackets, and a long path wraps inside
// the box instead of being cut at its edge.
int runBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    ShowWholeText(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Escape closes a Yes/No box as No, so in Question an Escape press returns false.
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

} // namespace

QStringList DialogScript::textsOf(ShownDialog::Kind kind) const
{
    QStringList texts;
    for (const ShownDialog &dialog : shown) {
        if (dialog.kind == kind)
            texts << dialog.text;
    }
    return texts;
}

namespace Dialogs {

void Information(QWidget *parent, const QString &text)
{
    if (g_script) {
        record(ShownDialog::Kind::Information, text);
        return;
    }
    runBox(parent, QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
}

bool Question(QWidget *parent, const QString &text, bool noIsDefault)
{
    if (g_script) {
        record(ShownDialog::Kind::Question, text);
        return takeAnswer(g_script->questionAnswers, false);
    }
    return runBox(parent, QMessageBox::Warning, QCoreApplication::translate("Dialogs", "Warning"), text,
                  QMessageBox::Yes | QMessageBox::No, noIsDefault ? QMessageBox::No : QMessageBox::Yes)
           == QMessageBox::Yes;
}

QString ErrorBoxText(const QString &message)
{
    // Compares code units: "failed" ends in 'd', which is above '.', so it becomes "failed.";
    // "done." and "(x)" end in '.' and ')', not above it, and stay as they are; an empty message
    // stays empty.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void Error(QWidget *parent, const QString &text)
{
    const QString shownText = ErrorBoxText(text);
    if (g_script) {
        record(ShownDialog::Kind::Error, shownText);
        return;
    }
    runBox(parent, QMessageBox::Critical, QCoreApplication::translate("Dialogs", "Error"), shownText, QMessageBox::Ok);
}

bool InputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value)
{
    if (g_script) {
        record(ShownDialog::Kind::Input, prompt);
        // A null answer, which is also what an empty queue gives, cancels and leaves value
        // unchanged; the cut at 255 matches the real field's limit.
        const QString answer = takeAnswer(g_script->inputAnswers, QString());
        if (answer.isNull())
            return false;
        value = answer.left(255);
        return true;
    }
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    // Plain text, so a prompt holding markup shows its brackets, as the message boxes do.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(value);
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMaxLength(255);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

QString OpenFile(QWidget *parent, const OpenFileRequest &request)
{
    if (g_script) {
        // Folder and file name are joined by '|', so a test can check both in one text.
        record(ShownDialog::Kind::OpenFile, request.initialFolder + u'|' + request.fileName);
        return takeAnswer(g_script->openFileAnswers, QString());
    }
    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setNameFilters(request.nameFilters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a missing file is accepted here and ignored by the caller.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void Pause(int milliseconds)
{
    if (g_script) {
        record(ShownDialog::Kind::Pause, QString::number(milliseconds));
        return;
    }
    // The user's input waits until the pause is over, as it would for a thread that sleeps.
    QEventLoop pausing;
    // The timer's context is the loop, so its quit reaches only this loop; painting and timers
    // keep running meanwhile.
    QTimer::singleShot(milliseconds, &pausing, &QEventLoop::quit);
    pausing.exec(QEventLoop::ExcludeUserInputEvents);
}

void SetScript(DialogScript *script)
{
    g_script = script;
}

} // namespace Dialogs
