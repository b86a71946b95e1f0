// The program in the user's language: under each shipped locale its menus, buttons, messages
// and Qt's standard buttons speak that language, their access keys stay apart, their captions
// fit the buttons' designed widths, and Help opens the manual in it; under C, and under a
// locale with no catalogue, every text is the English one.
#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"
#include "support/ProgramDriver.h"

#include "gui/config/SettingsDialog.h"
#include "gui/ui/UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace MainWindowProbes;

namespace {

// The language's texts while it lives, as the program's entry installs them, with QLocale()
// following the same locale as it does for the program.
class LanguageRun
{
public:
    explicit LanguageRun(const QLocale &locale) : m_language(locale, QStringLiteral(KELV_TRANSLATIONS_DIR))
    {
        QLocale::setDefault(locale);
    }
    ~LanguageRun() { QLocale::setDefault(m_previous); }

private:
    const QLocale m_previous;
    UserLanguage m_language;
};

QString menuTitle(const MainWindow &window, const char *name)
{
    return requiredControl<QMenu>(window, name)->title();
}

// The letters of the captions' access keys ("&Datei" gives d) that more than one caption uses.
QStringList sharedAccessKeys(const QStringList &captions)
{
    QStringList keys;
    for (const QString &caption : captions) {
        const qsizetype ampersand = caption.indexOf(u'&');
        if (ampersand >= 0 && ampersand + 1 < caption.size())
            keys << caption.mid(ampersand + 1, 1).toLower();
    }
    QStringList shared;
    for (const QString &key : std::as_const(keys)) {
        if (keys.count(key) > 1 && !shared.contains(key))
            shared << key;
    }
    return shared;
}

QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << action->text();
    return texts;
}

QStringList buttonCaptions(const QWidget &window)
{
    QStringList texts;
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        texts << button->text();
    return texts;
}

// The buttons whose caption is wider than the button, which then shows it cut: the buttons
// keep their designed widths in every language.
QStringList cutCaptions(const QWidget &window)
{
    constexpr int kFrameAndMargins = 8;
    QStringList cut;
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        const QString caption = QString(button->text()).remove(u'&');
        if (button->fontMetrics().horizontalAdvance(caption) + kFrameAndMargins > button->width())
            cut << button->text();
    }
    return cut;
}

// The caption Qt gives a message box's Yes button.
QString standardYesText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    return box.button(QMessageBox::Yes)->text();
}

// Manuals beside the test executable, where Help looks for them, for as long as it lives.
class ManualFiles
{
public:
    ManualFiles()
    {
        const QString base = QCoreApplication::applicationFilePath();
        for (const QString &suffix : {QStringLiteral(".pdf"), QStringLiteral(".de.pdf")}) {
            m_paths << base + suffix;
            writeFile(m_paths.last(), "%PDF-1.4\n");
        }
    }
    ~ManualFiles()
    {
        for (const QString &path : m_paths)
            QFile::remove(path);
    }

private:
    QStringList m_paths;
};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void windowTexts_data();
    void windowTexts();
};

void TestLanguage::windowTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("resetButton");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("settingsCaption");
    QTest::addColumn<QString>("noMatch");
    QTest::addColumn<QString>("yesButton");
    QTest::addColumn<QString>("manual");

    const QStringList english{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Help")};
    QTest::newRow("C") << "C" << english << "&Reset" << "SNP-Index.csv:       4 entries" << "Settings" << "No match found" << "&Yes" << ".pdf";
    // Italian has no catalogue: not even Qt's own buttons change.
    QTest::newRow("it_IT") << "it_IT" << english << "&Reset" << "SNP-Index.csv:       4 entries" << "Settings" << "No match found" << "&Yes"
                           << ".pdf";
    QTest::newRow("de_DE") << "de_DE" << QStringList{"&Datei", "&Bearbeiten", "&Hilfe"} << "&Leeren"
                           << "SNP-Index.csv:       4 Einträge" << "Einstellungen" << "Kein Treffer gefunden" << "&Ja" << ".de.pdf";
    // German of another country takes the German catalogue and manual.
    QTest::newRow("de_AT") << "de_AT" << QStringList{"&Datei", "&Bearbeiten", "&Hilfe"} << "&Leeren"
                           << "SNP-Index.csv:       4 Einträge" << "Einstellungen" << "Kein Treffer gefunden" << "&Ja" << ".de.pdf";
    QTest::newRow("fr_FR") << "fr_FR" << QStringList{"&Fichier", "É&dition", "&Aide"} << "&Effacer"
                           << "SNP-Index.csv :       4 entrées" << "Paramètres" << "Aucune correspondance trouvée" << "&Oui" << ".pdf";
    QTest::newRow("es_ES") << "es_ES" << QStringList{"&Archivo", "&Edición", "Ay&uda"} << "&Borrar"
                           << "SNP-Index.csv:       4 entradas" << "Configuración" << "No se encontró ninguna coincidencia" << "&Sí" << ".pdf";
    QTest::newRow("nl_NL") << "nl_NL" << QStringList{"&Bestand", "Be&werken", "&Help"} << "&Legen"
                           << "SNP-Index.csv:       4 items" << "Instellingen" << "Geen overeenkomst gevonden" << "&Ja" << ".pdf";
}

void TestLanguage::windowTexts()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menus);
    QFETCH(QString, resetButton);
    QFETCH(QString, status);
    QFETCH(QString, settingsCaption);
    QFETCH(QString, noMatch);
    QFETCH(QString, yesButton);
    QFETCH(QString, manual);

    const ManualFiles manuals;
    const LanguageRun language{QLocale(locale)};
    ProgramRun run;
    const MainWindow &window = run.mainForm();

    QCOMPARE((QStringList{menuTitle(window, "MMFile"), menuTitle(window, "MMEdit"), menuTitle(window, "MMHelp")}),
             menus);
    QCOMPARE(requiredControl<QPushButton>(window, "bReset")->text(), resetButton);
    QCOMPARE(statusText(window), status);
    QCOMPARE(run.setForm().windowTitle(), settingsCaption);

    // Alt and a letter reaches one menu or button of the main window, and one item of a menu
    // or one button of the Settings dialog.
    QCOMPARE(sharedAccessKeys(captions(window.menuBar()->actions()) + buttonCaptions(window)), QStringList());
    for (const char *menu : {"MMFile", "MMEdit", "MMHelp"})
        QCOMPARE(sharedAccessKeys(captions(requiredControl<QMenu>(window, menu)->actions())), QStringList());
    QCOMPARE(sharedAccessKeys(buttonCaptions(run.setForm())), QStringList());
    QCOMPARE(cutCaptions(window), QStringList());
    QCOMPARE(cutCaptions(run.setForm()), QStringList());
    QCOMPARE(standardYesText(), yesButton);

    requiredControl<QLineEdit>(window, "edSNP")->setText(QStringLiteral("NOSUCHSNP"));
    trigger(window, "lookUpCommand");
    QCOMPARE(run.dialogs.shown(ShownDialog::Kind::Information), QStringList{noMatch});

    run.trigger("MMHelpContents");
    QCOMPARE(run.dialogs.opened, QStringList{QCoreApplication::applicationFilePath() + manual});
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
