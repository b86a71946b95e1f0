/*
 * Lays out children at their designed rectangles, shifted or widened by how far the panel's width
 * differs from its design width; the height stays fixed.
 */
#include "gui/ui/AnchoredPanel.h"

AnchoredPanel::AnchoredPanel(QSize designSize, QWidget *parent)
    : QWidget(parent), m_designSize(designSize)
{
    setFixedHeight(designSize.height());
    resize(designSize);
}

void AnchoredPanel::place(QWidget *child, const QRect &designRect, Anchor anchor)
{
    child->setParent(this);
    m_placements.push_back({child, designRect, anchor});
    layoutChild(m_placements.back());
}

void AnchoredPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const Placement &placement : m_placements)
        layoutChild(placement);
}

void AnchoredPanel::layoutChild(const Placement &placement)
{
    // A panel designed 400 wide and now 500 wide has a growth of 100, so a stretching 200-wide
    // child becomes 300 wide and a right-bound child at 320 moves to 420; a stretching width below
    // zero is clamped to 0.
    const int growth = width() - m_designSize.width();
    QRect rect = placement.designRect;
    switch (placement.anchor) {
    case Anchor::Fixed:
        break;
    case Anchor::Stretches:
        rect.setWidth(std::max(rect.width() + growth, 0));
        break;
    case Anchor::RightBound:
        rect.moveLeft(rect.left() + growth);
        break;
    }
    placement.child->setGeometry(rect);
}
