// Hostile patterns as a user could make them with a script of their own: far too large to
// print, or reaching infinity. Export says why on stderr and fails; the print dialog says it too.
#include "print/sewingprintdialog.h"
#include "script/lxlekalolua.h"
#include "view/lxlekaloview.h"
#include "view/lxtabwidget.h"
#include "support/modal.h"

#include <QCheckBox>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString err;
};

Run runOrvanta(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("ORVANTA_BINARY_DIR") + QStringLiteral("/bin/orvanta"), args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A script whose one piece is drawn by body (Lua statements using the piece p).
QByteArray script(const QByteArray &body)
{
    return "function getLekaloMenuPath() return 'Test|Hostile' end\n"
           "function getLekaloSettings() return {Ct = 0} end\n"
           "function initializePoints(m)\n"
           "  local p = createLekalo()\n"
        + body
        + "\nend\n";
}

QByteArray frame(double width, double height)
{
    return QStringLiteral("move(p, {0, 0}); line(p, {%1, 0}); line(p, {%1, %2}); line(p, {0, %2}); finish(p)")
        .arg(width)
        .arg(height)
        .toUtf8();
}

} // namespace

class tst_HostileInput : public QObject
{
    Q_OBJECT
private slots:
    void exportRefusesWhatCannotBePrinted_data();
    void exportRefusesWhatCannotBePrinted();
    void printDialogSaysWhyItCannotPrint();
    void viewShowsWhatItCan_data();
    void viewShowsWhatItCan();

private:
    QTemporaryDir dir;
};

void tst_HostileInput::exportRefusesWhatCannotBePrinted_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");   // empty: the export succeeds

    const QStringList none;
    const QStringList single{QStringLiteral("--single-sheet")};
    // A4 holds 170 x 257 mm inside its margins: 8000 / 170 = 47.1 and 6000 / 257 = 23.3, so
    // 48 x 24 = 1152 sheets.
    QTest::newRow("8 x 6 m frame on A4") << frame(8000, 6000) << none << "frame.pdf" << "more than 1000 sheets";
    // A second piece moved 1e300 mm away (painter paths drop points beyond 1e128 mm, and the
    // pattern functions refuse them, but a piece's offset may be any finite number).
    const QByteArray far = frame(100, 100) + "\nlocal q = createLekalo(); move(q, {0, 0}); line(q, {100, 0}); "
                                              "line(q, {0, 100}); finish(q); lekaloMove(q, {1e300, 0})";
    QTest::newRow("a piece at 1e300, PDF") << far << none << "far.pdf" << "more than 1000 sheets";
    QTest::newRow("a piece at 1e300, SVG") << far << none << "far.svg" << "more than an SVG drawing can hold";
    // Both offsets are finite; the distance between them is not.
    const QByteArray infinite = frame(100, 100) + "\nlekaloMove(p, {-1.7e308, 0})\n"
                                                  "local q = createLekalo(); move(q, {0, 0}); line(q, {100, 0}); "
                                                  "line(q, {0, 100}); finish(q); lekaloMove(q, {1.7e308, 0})";
    QTest::newRow("extent at infinity, PDF") << infinite << none << "inf.pdf" << "not a finite number";
    QTest::newRow("extent at infinity, JSON") << infinite << none << "inf.json" << "not a finite number";
    // One sheet: the pattern plus 20 mm margins on both sides and 1 mm to spare, at most
    // 200 in = 5080 mm a side. 5040 + 41 = 5081 is too long; 5039 + 41 = 5080 is not.
    QTest::newRow("one sheet 1 mm too long") << frame(5040, 100) << single << "long.pdf" << "larger than PDF viewers accept";
    QTest::newRow("one sheet just long enough") << frame(5039, 100) << single << "long.pdf" << "";
}

void tst_HostileInput::exportRefusesWhatCannotBePrinted()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, options);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString scriptFile = dir.filePath(QStringLiteral("hostile.lua"));
    {
        QFile f(scriptFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script(body));
    }
    const QString output = dir.filePath(file);
    QFile::remove(output);
    const Run r = runOrvanta(QStringList{QStringLiteral("export"), scriptFile} + options
                             + QStringList{QStringLiteral("-o"), output});
    if (reason.isEmpty()) {
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(output));
        return;
    }
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QVERIFY(!QFile::exists(output));
}

// A scene 8 x 6 m wide: Print says why nothing can be printed, asks for no file and keeps the
// dialog open.
void tst_HostileInput::printDialogSaysWhyItCannotPrint()
{
    QGraphicsScene scene;
    scene.addRect(QRectF(0, 0, 8000, 6000));
    QGraphicsView view(&scene);
    SewingPrintDialog dialog;
    dialog.setView(&view);

    std::shared_ptr<testsupport::MessageBoxSeen> seen;
    bool stillOpen = false;
    testsupport::onNextModal([&](QWidget *modal) {
        QCOMPARE(modal, &dialog);
        modal->findChild<QCheckBox *>(QStringLiteral("cbPrintToFile"))->setChecked(true);
        seen = testsupport::answerNextMessageBox();
        modal->findChild<QPushButton *>(QStringLiteral("btnPrint"))->click();
        stillOpen = modal->isVisible();
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stillOpen);
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Print"));
    QVERIFY2(seen->text.contains(QLatin1String("more than 1000 sheets")), qPrintable(seen->text));
}

void tst_HostileInput::viewShowsWhatItCan_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("a piece at 1e300") << frame(100, 100) + "\nlocal q = createLekalo(); move(q, {0, 0}); "
                                                          "line(q, {100, 0}); finish(q); lekaloMove(q, {1e300, 0})";
    QTest::newRow("extent at infinity") << frame(100, 100) + "\nlekaloMove(p, {-1.7e308, 0})\n"
                                                            "local q = createLekalo(); move(q, {0, 0}); "
                                                            "line(q, {100, 0}); finish(q); lekaloMove(q, {1.7e308, 0})";
}

// The same patterns opened in a tab: the view fits, paints and closes without a crash or a hang.
void tst_HostileInput::viewShowsWhatItCan()
{
    QFETCH(QByteArray, body);
    lxTabWidget tabs;
    tabs.resize(600, 400);
    tabs.show();
    auto *pattern = new lxLekaloLua(script(body), nullptr, [](const QString &, const QString &) {});
    QVERIFY(pattern->build(measure_c().toMap()));
    tabs.addLekalo(pattern);
    QVERIFY(!tabs.grab().isNull());
    QCOMPARE(tabs.currentLekalo(), pattern);
    tabs.on_tabCloseRequested(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(tabs.count(), 0);
}

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
