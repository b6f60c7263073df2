// Tests of help without a browser: the program's own help window, the fallback to it, and
// the help pages themselves.
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/urlopener.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

QToolButton *button(lxHelpWindow &w, const char *name)
{
    auto *b = w.findChild<QToolButton *>(QLatin1String(name));
    if (!b)
        qFatal("no button %s", name);
    return b;
}

QString helpPage(const char *language)
{
    return qEnvironmentVariable("ORVANTA_SOURCE_DIR") + QStringLiteral("/help/%1/help-index.html").arg(QLatin1String(language));
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        urlopener::setHandler({});
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Links between pages open in the window; Back and Forward walk the pages seen, Contents
    // returns to the first page.
    void linksBackAndForward()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("index.html"), "<h1>Index</h1><p><a href=\"second.html\">second</a></p>");
        writeFile(dir.filePath("second.html"), "<h1>Second</h1><p><a href=\"index.html#end\">back</a></p>");
        lxHelpWindow w;
        w.showPage(QUrl::fromLocalFile(dir.filePath("index.html")));
        w.show();
        QTextBrowser *browser = w.browser();
        QVERIFY(browser->toPlainText().contains("Index"));
        QVERIFY(!button(w, "helpBack")->isEnabled());
        QVERIFY(!button(w, "helpForward")->isEnabled());

        // Following the link as a click on it does.
        browser->setSource(QUrl(QStringLiteral("second.html")));
        QVERIFY(browser->toPlainText().contains("Second"));
        QVERIFY(button(w, "helpBack")->isEnabled());

        button(w, "helpBack")->click();
        QVERIFY(browser->toPlainText().contains("Index"));
        QVERIFY(button(w, "helpForward")->isEnabled());
        button(w, "helpForward")->click();
        QVERIFY(browser->toPlainText().contains("Second"));
        button(w, "helpHome")->click();
        QVERIFY(browser->toPlainText().contains("Index"));

        // Showing another home page starts a new history.
        w.showPage(QUrl::fromLocalFile(dir.filePath("second.html")));
        QVERIFY(!button(w, "helpBack")->isEnabled());
        QVERIFY(browser->openExternalLinks());
    }

    void missingPageIsSaid()
    {
        lxHelpWindow w;
        w.showPage(QUrl::fromLocalFile(QStringLiteral("/nonexistent/help/ru/help-index.html")));
        QVERIFY(w.browser()->toPlainText().contains(QStringLiteral("/nonexistent/help/ru/help-index.html")));
    }

    // F1 and the help command: when the desktop cannot open the page, the program's own window
    // shows it; when it can, no window opens. A second request reuses the one window.
    void helpFallsBackToTheOwnWindow_data()
    {
        QTest::addColumn<bool>("desktopOpens");
        QTest::newRow("no browser") << false;
        QTest::newRow("desktop opens the page") << true;
    }
    void helpFallsBackToTheOwnWindow()
    {
        QFETCH(bool, desktopOpens);
        QList<QUrl> handed;
        urlopener::setHandler([&](const QUrl &url) {
            handed << url;
            return desktopOpens;
        });
        MainWindow w;
        QTest::keyRelease(&w, Qt::Key_F1);
        QCOMPARE(handed.size(), 1);
        auto *help = w.findChild<lxHelpWindow *>();
        QCOMPARE(help != nullptr, !desktopOpens);
        if (desktopOpens)
            return;
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Орванта: инструкции"));
        QCOMPARE(help->homePage(), handed[0]);

        // The open window follows a change of language; asking again reuses it.
        w.changeLanguageEN();
        QTRY_COMPARE(help->windowTitle(), QStringLiteral("Orvanta help"));
        QVERIFY(help->homePage().toLocalFile().endsWith("/help/en/help-index.html"));
        w.findChild<QAction *>(QStringLiteral("actionShow_Help"))->trigger();
        QCOMPARE(w.findChildren<lxHelpWindow *>().size(), 1);
        QCOMPARE(handed.size(), 2);
        w.changeLanguageRU();
        QVERIFY(help->homePage().toLocalFile().endsWith("/help/ru/help-index.html"));

        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // Where the desktop's launcher is a program (xdg-open), it tells its failure by its exit
    // code after it started: a failure opens the own window, a success does not.
    void launcherFailureReportedLater_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("failed");
        QTest::newRow("no program for the page (3)") << 3 << true;
        QTest::newRow("opened (0)") << 0 << false;
    }
    void launcherFailureReportedLater()
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        QFETCH(int, exitCode);
        QFETCH(bool, failed);
        QTemporaryDir dir;
        const QString launcher = dir.filePath("xdg-open");
        writeFile(launcher, QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n")
                                .arg(dir.filePath("asked"), QString::number(exitCode)).toUtf8());
        QFile::setPermissions(launcher, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);
        int failures = 0;
        const bool handed = urlopener::open(QUrl::fromLocalFile("/tmp/page.html"), [&failures] { ++failures; });
        qputenv("PATH", path);
        QVERIFY(handed);
        QTRY_VERIFY(QFile::exists(dir.filePath("asked")));
        QTest::qWait(200);   // the launcher's end reaches the event loop
        QTRY_COMPARE(failures, failed ? 1 : 0);
        QFile asked(dir.filePath("asked"));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(asked.readAll().trimmed(), QByteArray("/tmp/page.html"));
#else
        QSKIP("the desktop's launcher is no separate program here");
#endif
    }

    // The pages say what the program does: both languages have the same sections, every link
    // within a page has its target, and they promise no arrow on the grain line (the pieces
    // show a plain line).
    void helpPagesAreConsistent()
    {
        QSet<QString> sections[2];
        int i = 0;
        for (const char *language : {"ru", "en"}) {
            QFile f(helpPage(language));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            const QString html = QString::fromUtf8(f.readAll());
            QSet<QString> ids;
            for (auto it = QRegularExpression(QStringLiteral("id=\"([^\"]+)\"")).globalMatch(html); it.hasNext();)
                ids << it.next().captured(1);
            for (auto it = QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(ids.contains(target), qPrintable(QStringLiteral("%1: #%2").arg(QLatin1String(language), target)));
            }
            static const QRegularExpression arrow(QStringLiteral("\\b(arrow|стрелк)"),
                                                  QRegularExpression::CaseInsensitiveOption
                                                      | QRegularExpression::UseUnicodePropertiesOption);
            QVERIFY2(!arrow.match(html).hasMatch(), language);
            sections[i++] = ids;
        }
        QCOMPARE(sections[0], sections[1]);
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
