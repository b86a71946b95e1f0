#pragma once

class QWidget;

// Shows a window without blocking the main window: a hidden one is shown (its show handler
// runs) and activated; a visible one is only brought to the front and activated.
void ShowModeless(QWidget *window);
