#pragma once

#include <QTextEdit>

class QMessageBox;

// The text of a message box, shown as typed and wrapped to the box's width: between words,
// and inside a word wider than the box (a long path), so that the whole text shows. It can be
// selected with the mouse, as the box's own label can.
class MessageText : public QTextEdit
{
public:
    MessageText(const QString &text, QWidget *parent);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// Shows the box's text in a MessageText in place of the box's label, which keeps the text
// for copying the box with Ctrl+C.
void ShowWholeText(QMessageBox &box);
