#pragma once

#include <QWidget>

class ClickablePicture;
class QLabel;
class QPushButton;

// The About box (TAboutBox): created once at start-up, shown modeless by Help | About,
// hidden when closed. A click on the picture shows the contact address, a double-click the
// hosting line; each showing starts again with "All rights reserved".
class AboutBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void FormCreate();
    void FormShow();
    void OrionImgClick();
    void OrionImgDblClick();

    ClickablePicture *m_OrionImg = nullptr;
    QLabel *m_lblBuild = nullptr;
    QLabel *m_lblRights = nullptr;
    QPushButton *m_bClose = nullptr;
};
