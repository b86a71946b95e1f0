#pragma once

#include <QWidget>

// The Settings dialog (TSetForm): created once at start-up, shown modeless by
// Edit | Settings, hidden when closed.
class SettingsForm : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsForm(QWidget *parent = nullptr);
};
