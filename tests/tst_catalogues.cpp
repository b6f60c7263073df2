// Tests of the interface texts: the Russian and English catalogues say what a user must
// measure and do, in one word for one thing, and message boxes show their whole titles.
#include "app/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// The catalogue sources of the presets panel, the main window, the straight skirt, the
// scripts, printing and help.
const char *const ownCatalogues[] = {"app", "measure", "skirt", "script", "print", "help"};

QString catalogueSource(const char *name, const char *language)
{
    return qEnvironmentVariable("ORVANTA_SOURCE_DIR")
           + QStringLiteral("/resources/translations/%1_%2.ts").arg(QLatin1String(name), QLatin1String(language));
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");

        // The presets panel speaks Russian, and its delete question names the preset.
        QTest::newRow("ru Save") << "ru" << "standartSizes" << "Save" << "Сохранить";
        QTest::newRow("ru Delete") << "ru" << "standartSizes" << "Delete" << "Удалить";
        QTest::newRow("ru Reset") << "ru" << "standartSizes" << "Reset" << "Сбросить";
        QTest::newRow("ru delete question") << "ru" << "standartSizes" << "Remove the preset \"%1\"?"
                                            << "Удалить набор мерок «%1»?";
        QTest::newRow("ru wrong measurements, skirt") << "ru" << "StraightSkirt" << "Wrong parameters"
                                                      << "Ошибка в мерках";
        QTest::newRow("ru wrong measurements, script") << "ru" << "lxLekaloLuaSettings" << "Wrong parameters"
                                                       << "Ошибка в мерках";
        // The Russian texts on the pieces stay as they are.
        QTest::newRow("ru fold") << "ru" << "LXskirt" << "сгиб" << "сгиб";
        QTest::newRow("ru grain line") << "ru" << "lekaloMemo" << "Long thread" << "Долевая нить";
        QTest::newRow("ru half waist") << "ru" << "lekaloparam" << "Ct" << "Полуобхват талии <i>(Ст)</i>";

        // English names the half girths a user types and the sewing terms a user cuts by.
        QTest::newRow("en half waist") << "en" << "lekaloparam" << "Ct" << "Half waist <i>(HW)</i>";
        QTest::newRow("en half hip") << "en" << "lekaloparam" << "Cb" << "Half hip <i>(HH)</i>";
        QTest::newRow("en skirt half waist") << "en" << "StraightSkirt" << "полуобхват талии"
                                             << "Half waist <i>(HW)</i>";
        QTest::newRow("en skirt half hip") << "en" << "StraightSkirt" << "полуобхват бедер" << "Half hip <i>(HH)</i>";
        QTest::newRow("en skirt length") << "en" << "StraightSkirt" << "длина юбки" << "Skirt length <i>(SkL)</i>";
        QTest::newRow("en inside leg") << "en" << "lekaloparam" << "Dn" << "Inside leg <i>(IL)</i>";
        QTest::newRow("en upper arm") << "en" << "lekaloparam" << "Op" << "Upper arm girth <i>(UAG)</i>";
        QTest::newRow("en fold") << "en" << "LXskirt" << "сгиб" << "fold";
        QTest::newRow("en front panel") << "en" << "LXskirt" << "<center>Переднее полотнище<br>\n(1 деталь)</center>"
                                        << "<center>Front panel<br>(cut 1)</center>";
        QTest::newRow("en grain line") << "en" << "lekaloMemo" << "Long thread" << "Grain line";
        QTest::newRow("en front, cut 2") << "en" << "lekaloMemo" << "Front part (2 details)" << "Front (cut 2)";
        QTest::newRow("en wrong measurements") << "en" << "StraightSkirt" << "Wrong parameters" << "Wrong measurements";
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/translations/velmora_%1.qm").arg(language)));
        QCOMPARE(catalogue.translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
    }

    // One word for one thing: measurements are "мерки" everywhere, never "замеры" or
    // "измерения", and no message calls them "размеры" (a size is one line of the table).
    void russianSaysMerkiForMeasurements()
    {
        for (const char *name : ownCatalogues) {
            QFile f(catalogueSource(name, "ru"));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            QXmlStreamReader xml(&f);
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("translation"))
                    continue;
                const QString text = xml.readElementText();
                for (const QString &word : {QStringLiteral("замер"), QStringLiteral("измерени"),
                                            QStringLiteral("ошибочные размеры"), QStringLiteral("свои размеры")}) {
                    QVERIFY2(!text.contains(word, Qt::CaseInsensitive),
                             qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), text)));
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        }
    }

    // A message box or name dialog is wide enough for a window manager's title bar to show its
    // whole title: the title in a bold font up to a fifth larger than the window's, beside an
    // icon and three buttons (about 150 pixels together). Russian titles are often longer than
    // the short texts below them.
    void windowsShowTheirWholeTitle_data()
    {
        QTest::addColumn<bool>("nameDialog");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong measurements") << false << "StraightSkirt" << "Wrong parameters" << "Entered wrong parameters";
        QTest::newRow("delete question") << false << "standartSizes" << "Remove preset" << "Remove the preset \"%1\"?";
        QTest::newRow("standard size") << false << "standartSizes" << "Orvanta" << "System preset can't be changed";
        QTest::newRow("long title, short text") << false << "" << "Очень длинный заголовок окна сообщения" << "Да?";
        QTest::newRow("preset name") << true << "standartSizes" << "Save preset" << "Preset name:";
    }
    void windowsShowTheirWholeTitle()
    {
        QFETCH(bool, nameDialog);
        QFETCH(QString, context);
        QFETCH(QString, title);
        QFETCH(QString, text);
        MainWindow w;   // the program's interface in Russian
        const QByteArray c = context.toUtf8();
        QString message = QCoreApplication::translate(c.constData(), text.toUtf8().constData());
        if (message.contains(QLatin1String("%1")))
            message = message.arg(QStringLiteral("Анна"));
        const QString caption = QCoreApplication::translate(c.constData(), title.toUtf8().constData());
        std::unique_ptr<QDialog> window;
        if (nameDialog) {
            auto *input = new QInputDialog;
            input->setWindowTitle(caption);
            input->setLabelText(message);
            window.reset(input);
        } else {
            window.reset(new QMessageBox(QMessageBox::Warning, caption, message, QMessageBox::Ok));
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QFont titleFont = window->font();
        titleFont.setBold(true);
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + 150;
        QVERIFY2(window->width() >= needed, qPrintable(QStringLiteral("%1: %2 px wide, %3 needed")
                                                           .arg(window->windowTitle()).arg(window->width()).arg(needed)));
        // Showing it again does not widen it further.
        const int width = window->width();
        window->hide();
        window->show();
        QCOMPARE(window->width(), width);
    }
};

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
