#pragma once

#include <QWidget>

// The About box (TAboutBox): created once at start-up, shown modeless by Help | About,
// hidden when closed.
class AboutBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);
};
