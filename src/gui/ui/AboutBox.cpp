/*
 * Builds a fixed-size About window from absolutely placed labels, a picture and an OK button. The
 * constructor builds the controls, connects the picture's click and double-click and the button,
 * then fills in the build label. Each non-spontaneous showing resets the bottom label and gives
 * the button focus. Clicks on the picture only replace the bottom label's text, which the next
 * showing restores.
 */
#include "gui/ui/AboutBox.h"

#include "gui/ui/ClickablePicture.h"
#include "gui/ui/NebulaImage.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSysInfo>

namespace {

const QString kContactLine = QStringLiteral("kelv@dunmarrow.example");
const QString kHostingAddress = QStringLiteral("https://dunmarrow.example/kelv/");

QString hostingLine()
{
    return AboutBox::tr(" Hosted at %1 ").arg(kHostingAddress);
}

QString rightsReserved()
{
    return AboutBox::tr("All rights reserved");
}

constexpr QSize kClientSize(380, 265);

// The years run from the first release to the year of this version's release date.
QString copyrightNotice()
{
    // The year is taken as the first four characters of the release-date macro, so that string
    // must start with the year.
    const QString releaseYear = QStringLiteral(KELV_RELEASE_DATE).left(4);
    return AboutBox::tr("Copyright \u00A9 2024\u2013%1 the KELV developers").arg(releaseYear);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setAlignment(Qt::AlignCenter);
    result->setGeometry(place);
    return result;
}

} // namespace

AboutBox::AboutBox(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(tr("About the Quorvane"));
    setFixedSize(kClientSize);
    buildControls();
    // These connections come after buildControls, since the widget pointers stay null until it
    // runs.
    connect(m_OrionImg, &ClickablePicture::clicked, this, &AboutBox::OrionImgClick);
    connect(m_OrionImg, &ClickablePicture::doubleClicked, this, &AboutBox::OrionImgDblClick);
    connect(m_bClose, &QPushButton::clicked, this, &QWidget::close);
    FormCreate();
}

void AboutBox::buildControls()
{
    m_OrionImg = new ClickablePicture(this);
    m_OrionImg->setObjectName(QStringLiteral("OrionImg"));
    m_OrionImg->setGeometry(8, 8, 185, 140);
    m_OrionImg->showImage(NebulaImage());

    QLabel *lblName = label(this, "lblName", QStringLiteral("Quorvane"), {201, 24, 171, 30});
    QFont nameFont = lblName->font();
    // 1.6 times the label's default point size; for example, 9 pt becomes 14.4 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    lblName->setFont(nameFont);
    label(this, "lblVersion", tr("Version %1").arg(QStringLiteral(KELV_VERSION)), {201, 62, 171, 20});
    m_lblBuild = label(this, "lblBuild", QString(), {201, 86, 171, 20});
    label(this, "lblCopyright", copyrightNotice(), {8, 156, 364, 20});
    label(this, "lblCredits", tr("Written in C++ with Qt by the KELV developers"), {8, 178, 364, 20});
    m_lblRights = label(this, "lblRights", rightsReserved(), {8, 200, 364, 20});

    m_bClose = new QPushButton(tr("&Ok"), this);
    m_bClose->setObjectName(QStringLiteral("bClose"));
    // Return and keypad Enter press it, as on the main window.
    m_bClose->setAutoDefault(true);
    m_bClose->setGeometry(152, 230, 76, 27);
}

void AboutBox::FormCreate()
{
    // Chosen from the pointer width the program was built for: a 64-bit build shows the 64-bit
    // text, and any other build the 32-bit one.
    m_lblBuild->setText(QSysInfo::WordSize == 64 ? tr("64-bit Version") : tr("32-bit Version"));
}

void AboutBox::FormShow()
{
    m_lblRights->setText(rightsReserved());
    m_bClose->setFocus();
}

void AboutBox::OrionImgClick()
{
    m_lblRights->setText(kContactLine);
}

void AboutBox::OrionImgDblClick()
{
    m_lblRights->setText(hostingLine());
}

void AboutBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only showings the program itself requests reset the label; a spontaneous show, such as the
    // window system restoring a minimised window, keeps the text a click set.
    if (!event->spontaneous())
        FormShow();
}
