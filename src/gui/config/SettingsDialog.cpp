#include "gui/config/SettingsDialog.h"

#include "core/KelvError.h"
#include "core/config/Settings.h"
#include "gui/config/ProcessValues.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Shell.h"
#include "gui/ui/AnchoredPanel.h"
#include "gui/ui/GuardedCommand.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(305, 319);

const char *const kCloseAgainNote = QT_TRANSLATE_NOOP(
    "SettingsDialog",
    "Close the dialog again to leave it without saving: the settings stay in effect until the program "
    "ends.");

template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The two labels that show where the index file is read from.
QLabel *fileLabel(const char *name)
{
    auto *label = named(new QLabel(QStringLiteral("-")), name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(0xFF0000FF));
    label->setPalette(palette);
    return label;
}

// A long path is cut at the label's edge; the tooltip shows it whole.
void showPath(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

SettingsDialog::SettingsDialog(ProcessValues &values, QWidget *parent)
    : QWidget(parent, Qt::Window), m_values(values)
{
    setObjectName(QStringLiteral("TSetForm"));
    setWindowTitle(tr("Settings"));
    buildControls();
    resize(kClientSize);
    setMinimumSize(kClientSize);
    connectHandlers();
    FormCreate();
}

bool SettingsDialog::openPdfFiles() const
{
    return m_cbOpenPDF->isChecked();
}

void SettingsDialog::buildControls()
{
    using Anchor = AnchoredPanel::Anchor;
    auto *panel = new AnchoredPanel(kClientSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addStretch();

    m_lblCurDataPath = fileLabel("lblCurDataPath");
    m_lblCurFileName = fileLabel("lblCurFileName");
    m_cbShowMsg = named(new QCheckBox(tr("Show Start Message")), "cbShowMsg");
    m_cbShowMsg->setChecked(true);
    m_cbWordWrap = named(new QCheckBox(tr("Word Wrap")), "cbWordWrap");
    m_cbOpenPDF = named(new QCheckBox(tr("Open PDF Files")), "cbOpenPDF");
    m_lblDownload = named(new QLabel(QStringLiteral("Set to not visible")), "lblDownload");
    m_bDownload = named(new QPushButton(tr("&Download SNP File")), "bDownload");
    m_bOk = named(new QPushButton(tr("&Ok")), "bOk");
    m_edDownloadURL = named(new QLineEdit(BuiltInDownloadURL()), "edDownloadURL");
    // An emptied box stands for the built-in address, which it shows greyed.
    m_edDownloadURL->setPlaceholderText(BuiltInDownloadURL());
    m_edExportDir = named(new QLineEdit, "edExportDir");
    // Return and keypad Enter press the focused button, as on the main window.
    m_bDownload->setAutoDefault(true);
    m_bOk->setAutoDefault(true);

    panel->place(named(new QLabel(tr("Data file path:")), "lblDataPath"), {8, 8, 289, 17}, Anchor::Fixed);
    panel->place(m_lblCurDataPath, {8, 26, 289, 17}, Anchor::Stretches);
    panel->place(named(new QLabel(tr("Data file name:")), "lblFileName"), {8, 50, 289, 17}, Anchor::Fixed);
    panel->place(m_lblCurFileName, {8, 68, 289, 17}, Anchor::Stretches);
    panel->place(m_cbShowMsg, {8, 96, 289, 19}, Anchor::Fixed);
    panel->place(m_cbWordWrap, {8, 120, 289, 19}, Anchor::Fixed);
    panel->place(m_cbOpenPDF, {8, 144, 289, 19}, Anchor::Fixed);
    panel->place(m_lblDownload, {8, 168, 289, 17}, Anchor::Fixed);
    panel->place(m_bDownload, {8, 190, 137, 25}, Anchor::Fixed);
    panel->place(m_bOk, {216, 190, 81, 25}, Anchor::RightBound);
    panel->place(named(new QLabel(tr("Data file URL:")), "lblDownloadURL"), {8, 224, 289, 17}, Anchor::Fixed);
    panel->place(m_edDownloadURL, {8, 242, 289, 24}, Anchor::Stretches);
    panel->place(named(new QLabel(tr("File Export Destination:")), "Label1"), {8, 272, 289, 17}, Anchor::Fixed);
    panel->place(m_edExportDir, {8, 290, 289, 24}, Anchor::Stretches);

    setTabOrder(m_bOk, m_cbWordWrap);
    setTabOrder(m_cbWordWrap, m_cbShowMsg);
    setTabOrder(m_cbShowMsg, m_bDownload);
    setTabOrder(m_bDownload, m_edExportDir);
    setTabOrder(m_edExportDir, m_edDownloadURL);
    setTabOrder(m_edDownloadURL, m_cbOpenPDF);
    // The first control of the Tab order has the focus when the dialog is first shown.
    m_bOk->setFocus();
}

void SettingsDialog::connectHandlers()
{
    connect(m_cbShowMsg, &QCheckBox::toggled, this, [this](bool checked) { m_values.settings.ShowMessage = checked; });
    connect(m_cbWordWrap, &QCheckBox::toggled, this, [this](bool checked) { m_values.settings.WordWrap = checked; });
    connect(m_cbOpenPDF, &QCheckBox::toggled, this, [this](bool checked) { m_values.settings.OpenPDF = checked; });
    connect(m_bDownload, &QPushButton::clicked, this, &SettingsDialog::bDownloadClick);
    connect(m_bOk, &QPushButton::clicked, this, &SettingsDialog::bOkClick);
}

void SettingsDialog::FormCreate()
{
    m_edExportDir->setText(m_values.settings.ExportDir);
    // The address saved in the settings file, so that a closing writes it back unchanged.
    m_edDownloadURL->setText(m_values.settings.DownloadURL);
    m_lblDownload->hide();
    m_cbShowMsg->setChecked(m_values.settings.ShowMessage);
    m_cbWordWrap->setChecked(m_values.settings.WordWrap);
    m_cbOpenPDF->setChecked(m_values.settings.OpenPDF);
}

void SettingsDialog::FormShow()
{
    showPath(m_lblCurDataPath, m_values.settings.DownloadDir);
    showPath(m_lblCurFileName, m_values.settings.SNPFileName);
    // The scheme and host say most about an address: show its start, not its end.
    m_edDownloadURL->setCursorPosition(0);
    m_cbShowMsg->setChecked(m_values.settings.ShowMessage);
    m_cbWordWrap->setChecked(m_values.settings.WordWrap);
    m_cbOpenPDF->setChecked(m_values.settings.OpenPDF);
}

void SettingsDialog::bDownloadClick()
{
    // The address read at start-up, whatever the address box holds now.
    Shell::OpenURL(DownloadURLOrBuiltIn(m_values.settings.DownloadURL));
}

void SettingsDialog::bOkClick()
{
    m_values.settings.ExportDir = m_edExportDir->text();
    close();
}

bool SettingsDialog::FormClose()
{
    m_values.settings.ShowMessage = m_cbShowMsg->isChecked();
    m_values.settings.WordWrap = m_cbWordWrap->isChecked();
    SettingsValues written = m_values.settings;
    written.DownloadURL = m_edDownloadURL->text();
    written.OpenPDF = m_cbOpenPDF->isChecked();
    return RunGuarded(this, [this, &written] {
        try {
            WriteSettings(m_values.iniPath, m_values.folders.AppDataDir, written);
        } catch (const KelvError &error) {
            // The write error as it is always shown, then the way out of the dialog.
            throw KelvError(Dialogs::ErrorBoxText(error.message()) + QStringLiteral("\r\r") + tr(kCloseAgainNote));
        }
    });
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored from the minimised state is shown again by the window system; only
    // the showing by Edit | Settings refreshes the dialog.
    if (!event->spontaneous())
        FormShow();
}

void SettingsDialog::closeEvent(QCloseEvent *event)
{
    if (m_writeFailed || FormClose()) {
        m_writeFailed = false;
        event->accept();
    } else {
        m_writeFailed = true;
        event->ignore();
    }
}

void SettingsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
