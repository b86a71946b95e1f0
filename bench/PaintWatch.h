#pragma once

#include <QObject>

class QWidget;

// Counts the paint events a widget receives, so that a measure can run the event loop until
// the widget has been drawn. A paint event passes the watch just before the widget draws
// itself, within the same event delivery, so once the event loop returns the drawing is done.
class PaintWatch : public QObject
{
    Q_OBJECT

public:
    explicit PaintWatch(QWidget *widget);

    int Paints() const { return m_paints; }
    // Processes events until the widget has had more than `paints` paint events. Throws
    // std::runtime_error when that does not happen within a few seconds.
    void WaitForPaintAfter(int paints) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_paints = 0;
};
