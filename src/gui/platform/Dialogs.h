#pragma once

#include <QString>
#include <QStringList>

#include <deque>

class QWidget;

// What the file-open dialog is asked to show.
struct OpenFileRequest
{
    QString title;
    QStringList nameFilters;
    QString defaultSuffix;
    QString initialFolder;
    QString fileName;
};

// Everything shown by a Dialogs call while a DialogScript is installed.
struct ShownDialog
{
    enum class Kind { Information, Question, Error, Input, OpenFile, Pause };
    Kind kind;
    QString text;
};

// Answers for the modal dialogs of an in-process test, taken in order. A dialog whose
// answer queue is empty gets the negative answer (No, Cancel), so a test that forgets one
// fails on its checks instead of hanging.
struct DialogScript
{
    std::deque<bool> questionAnswers;
    std::deque<QString> inputAnswers;    // a null QString cancels the prompt
    std::deque<QString> openFileAnswers; // an empty QString cancels the dialog
    std::vector<ShownDialog> shown;

    QStringList textsOf(ShownDialog::Kind kind) const;
};

// The message boxes, prompts, file dialog and pause of the program: the only place that
// calls QMessageBox, QInputDialog and QFileDialog.
namespace Dialogs {

// Text and one OK button.
void Information(QWidget *parent, const QString &text);
// Warning icon, caption "Warning", Yes and No; true only for Yes.
bool Question(QWidget *parent, const QString &text, bool noIsDefault = false);
// Error icon, caption "Error", OK; a full stop is added when the text ends in a character
// whose code is above the full stop's.
void Error(QWidget *parent, const QString &text);
QString ErrorBoxText(const QString &message);
// A prompt with one text field (at most 255 characters); false when cancelled.
bool InputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value);
// The chosen path, or an empty string when cancelled.
QString OpenFile(QWidget *parent, const OpenFileRequest &request);
// Waits, the windows painting meanwhile but taking no input until the time is over.
void Pause(int milliseconds);

// Installs (or, with nullptr, removes) the answers for in-process tests.
void SetScript(DialogScript *script);

} // namespace Dialogs
