#pragma once

#include "support/ModalDialogDriver.h"

#include <QString>

// Plays the user who presses Cancel on a progress dialog as soon as it shows, noting its
// caption and the label it showed then; any other modal dialog is closed.
class ProgressCanceller
{
public:
    ProgressCanceller();

    QString caption;
    QString label;

private:
    ModalDialogDriver m_driver;
};
