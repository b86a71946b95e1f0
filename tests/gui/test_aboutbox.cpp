// The About box of the running program: its controls and picture, Help | About, the rights
// line that a click and a double-click on the picture change and that each showing resets.
#include "support/ControlNames.h"
#include "support/ProgramDriver.h"

#include "gui/ui/NebulaImage.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QWindow>
#include <QtTest>

namespace {

const QString kRightsReserved = QStringLiteral("All rights reserved");
const QString kContactLine = QStringLiteral("kelv@dunmarrow.example");

template<typename T = QWidget>
T *boxControl(const ProgramRun &run, const char *name)
{
    T *control = run.aboutBox().findChild<T *>(QLatin1String(name));
    if (!control)
        qFatal("the About box has no %s", name);
    return control;
}

QString rights(const ProgramRun &run)
{
    return boxControl<QLabel>(run, Controls::lblRights)->text();
}

// Clicks go through the window, as the window system delivers them, so that a double-click
// arrives as press, release, press, double-click, release.
QPoint pictureCentre(const ProgramRun &run)
{
    QWidget *picture = boxControl(run, Controls::OrionImg);
    return picture->mapTo(&run.aboutBox(), picture->rect().center());
}

void clickPicture(const ProgramRun &run)
{
    QTest::mouseClick(run.aboutBox().windowHandle(), Qt::LeftButton, {}, pictureCentre(run));
}

void doubleClickPicture(const ProgramRun &run)
{
    QTest::mouseDClick(run.aboutBox().windowHandle(), Qt::LeftButton, {}, pictureCentre(run));
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void controls();
    void picture();
    void pictureClicksAndReset();
};

void TestAboutBox::controls()
{
    ProgramRun run;
    AboutBox &box = run.aboutBox();
    QVERIFY(!box.isVisible());
    QCOMPARE(box.objectName(), QStringLiteral("TAboutBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About the Quorvane"));
    QCOMPARE(box.size(), QSize(380, 265));

    QCOMPARE(boxControl<QLabel>(run, Controls::lblName)->text(), QStringLiteral("Quorvane"));
    QCOMPARE(boxControl<QLabel>(run, Controls::lblVersion)->text(), QStringLiteral("Version 2.0.1"));
    QCOMPARE(boxControl<QLabel>(run, Controls::lblBuild)->text(),
             QSysInfo::WordSize == 64 ? QStringLiteral("64-bit Version") : QStringLiteral("32-bit Version"));
    // The last year is the year of the version's release date, which the build sets.
    const QString releaseYear = QStringLiteral(KELV_RELEASE_DATE).left(4);
    QCOMPARE(boxControl<QLabel>(run, Controls::lblCopyright)->text(),
             QStringLiteral("Copyright \u00A9 2024\u2013") + releaseYear + QStringLiteral(" the KELV developers"));
    QVERIFY(boxControl<QLabel>(run, Controls::lblCredits)->text().contains(QStringLiteral("KELV developers")));
    QCOMPARE(rights(run), kRightsReserved);
    QCOMPARE(boxControl<QPushButton>(run, Controls::bClose)->text(), QStringLiteral("&Ok"));

    // The picture at the top left; name, version and build to its right; the rights notice,
    // the credits and the rights line across the width below it, in that order; Ok centred.
    const QRect picture = boxControl(run, Controls::OrionImg)->geometry();
    QCOMPARE(picture, QRect(8, 8, 185, 140));
    int previousBottom = 0;
    for (const char *name : {Controls::lblName, Controls::lblVersion, Controls::lblBuild}) {
        const QRect place = boxControl(run, name)->geometry();
        QVERIFY2(place.left() > picture.right() && place.top() >= previousBottom, name);
        previousBottom = place.bottom();
    }
    previousBottom = picture.bottom();
    for (const char *name : {Controls::lblCopyright, Controls::lblCredits, Controls::lblRights, Controls::bClose}) {
        const QRect place = boxControl(run, name)->geometry();
        QVERIFY2(place.top() > previousBottom && place.bottom() < box.height(), name);
        QCOMPARE(place.center().x(), box.rect().center().x());
        previousBottom = place.bottom();
    }
}

// Drawn by our own code: the stated size, the same picture every time, and a sky of many
// colours rather than a flat fill; shown scaled into its box with its proportions kept.
void TestAboutBox::picture()
{
    const QImage nebula = NebulaImage();
    QCOMPARE(nebula.size(), QSize(276, 199));
    QCOMPARE(NebulaImage(), nebula);
    QSet<QRgb> colours;
    for (int y = 0; y < nebula.height(); ++y) {
        for (int x = 0; x < nebula.width(); ++x)
            colours.insert(nebula.pixel(x, y));
    }
    QVERIFY2(colours.size() > 5000, qPrintable(QString::number(colours.size())));

    ProgramRun run;
    const QPixmap shown = boxControl<QLabel>(run, Controls::OrionImg)->pixmap();
    QCOMPARE(shown.size(), QSize(185, 133));
}

void TestAboutBox::pictureClicksAndReset()
{
    ProgramRun run;
    run.show(Controls::MMHelpAbout, run.aboutBox());
    QCOMPARE(QApplication::focusWidget(), boxControl(run, Controls::bClose));
    QCOMPARE(rights(run), kRightsReserved);

    clickPicture(run);
    QCOMPARE(rights(run), kContactLine);
    doubleClickPicture(run);
    const QString hosting = rights(run);
    QVERIFY2(hosting.startsWith(u' ') && hosting.endsWith(u' ') && hosting.contains(QStringLiteral("dunmarrow.example")),
             qPrintable(hosting));

    // Help | About on the open box only brings it to the front.
    run.show(Controls::MMHelpAbout, run.aboutBox());
    QCOMPARE(rights(run), hosting);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(!run.aboutBox().isVisible());
    QCOMPARE(rights(run), hosting);

    run.show(Controls::MMHelpAbout, run.aboutBox());
    QCOMPARE(rights(run), kRightsReserved);
    QCOMPARE(QApplication::focusWidget(), boxControl(run, Controls::bClose));
}

QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
