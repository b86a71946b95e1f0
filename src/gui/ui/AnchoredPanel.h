#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

// A panel whose children keep the places they were designed at: a fixed child stays where
// it is, a stretching one keeps its distances to both side edges, a right-bound one its
// distance to the right edge.
class AnchoredPanel : public QWidget
{
public:
    enum class Anchor { Fixed, Stretches, RightBound };

    AnchoredPanel(QSize designSize, QWidget *parent = nullptr);

    void place(QWidget *child, const QRect &designRect, Anchor anchor);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placement
    {
        QWidget *child;
        QRect designRect;
        Anchor anchor;
    };

    void layoutChild(const Placement &placement);

    QSize m_designSize;
    std::vector<Placement> m_placements;
};
