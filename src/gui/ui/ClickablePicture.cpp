/*
 * A release emits clicked only when a left press began it inside the picture and it does not end a
 * double-click; the double-click event sets a flag that the next release clears.
 */
#include "gui/ui/ClickablePicture.h"

#include <QMouseEvent>
#include <QPixmap>

ClickablePicture::ClickablePicture(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void ClickablePicture::showImage(const QImage &image)
{
    // The image is scaled to the label's size at the time of the call; a later resize does not
    // rescale it.
    setPixmap(QPixmap::fromImage(image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && !m_endingDoubleClick && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    m_endingDoubleClick = false;
    if (click)
        emit clicked();
}

void ClickablePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_endingDoubleClick = true;
    emit doubleClicked();
}
