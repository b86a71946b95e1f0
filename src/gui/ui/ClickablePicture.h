#pragma once

#include <QLabel>

// A picture that reports clicks and double-clicks. A double-click reports a click first
// (its first press and release) and then the double-click; the release that ends the
// double-click reports nothing more, so the double-click is the last word.
class ClickablePicture : public QLabel
{
    Q_OBJECT

public:
    explicit ClickablePicture(QWidget *parent = nullptr);

    // Shows the image scaled down to fit the picture's box, its proportions kept.
    void showImage(const QImage &image);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
    bool m_endingDoubleClick = false;
};
