#include "gui/ui/AboutBox.h"

AboutBox::AboutBox(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About the Quorvane"));
    resize(380, 265);
}
