// Long sessions: tabs opened and closed by the hundred and one pattern rebuilt a thousand
// times leave the heap where it was, and the settings store untouched unless the user saved.
#include "app/modelcatalog.h"
#include "cli/dialogdriver.h"
#include "cli/options.h"
#include "measure/sizestore.h"
#include "pattern/lxlekalo.h"
#include "script/lxlekalolua.h"
#include "support/presetsettings.h"
#include "view/lxlekaloview.h"
#include "view/lxtabwidget.h"

#include <QFile>
#include <QPixmapCache>
#include <QtTest>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define ORVANTA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTA_ASAN 1
#endif
#endif
#ifdef ORVANTA_ASAN
// AddressSanitizer's count of the bytes allocated and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on the heap now, without the toolkit's pixmap cache: every tab's
// icon is a new QIcon, and its 16 px picture is cached under that icon's own key until the
// cache's limit (10 MB) pushes out the oldest.
qint64 heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPixmapCache::clear();
#ifdef ORVANTA_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

QByteArray settingsBytes()
{
    QFile file(testsupport::PrivateSettings::store().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A pattern of model drafted through its own dialog, answered like the command line answers it.
lxLekalo *drafted(const ModelEntry &model, const QString &size)
{
    commandline::ExportOptions o;
    o.model = model.id;
    o.height = QStringLiteral("164");
    o.size = size;
    lxLekalo *lekalo = model.create();
    commandline::DialogDriver driver(o);
    driver.start();
    const int result = lekalo->showSettings(nullptr);
    driver.stop();
    if (result != 1) {
        delete lekalo;
        return nullptr;
    }
    return lekalo;
}

} // namespace

class tst_Endurance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoHundredTabs();
    void aThousandRebuilds_data();
    void aThousandRebuilds();
    void cleanupTestCase();

private:
    testsupport::PrivateSettings settings;
    QList<ModelEntry> models;
    QByteArray storedBefore;
};

void tst_Endurance::initTestCase()
{
    QVERIFY(settings.isValid());
    testsupport::PrivateSettings::clearPresets(true);
    // The user has saved one preset; nothing below saves another.
    SizeStore::instance().setHeight(QStringLiteral("164"));
    const measure_c *standard = SizeStore::instance().standardRecord(QStringLiteral("44"));
    QVERIFY(standard);
    QVERIFY(SizeStore::instance().saveUserPreset(QStringLiteral("Anna"), *standard));
    storedBefore = settingsBytes();
    QVERIFY(storedBefore.contains("Anna"));
    models = modelcatalog::models();
    QVERIFY(!models.isEmpty());
}

// Every model in turn, at sizes 40 to 58, opened in a tab and closed again, 200 times. After
// the first round of every model has filled the program's caches (fonts, glyphs, icons), the
// heap may not keep growing with the number of tabs.
void tst_Endurance::twoHundredTabs()
{
    lxTabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    const int warmUp = int(models.size()) * 2;
    qint64 start = 0;
    for (int i = 0; i < 200 + warmUp; ++i) {
        if (i == warmUp)
            start = heapInUse();
        const ModelEntry &model = models.at(i % models.size());
        lxLekalo *lekalo = drafted(model, QString::number(40 + 2 * (i % 10)));
        QVERIFY2(lekalo, qPrintable(model.id));
        const int index = tabs.addLekalo(lekalo);
        QCOMPARE(tabs.count(), 1);
        tabs.on_tabCloseRequested(index);
        // The event loop runs between two user commands.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tabs.count(), 0);
    }
    const qint64 grown = heapInUse() - start;
    qInfo("heap after 200 tabs opened and closed: %+lld bytes (%+lld per tab)",
          static_cast<long long>(grown), static_cast<long long>(grown / 200));
    // A tab that kept its view, scene, pattern or dialog would leave tens of kilobytes behind.
    QVERIFY2(grown < 64 * 1024, qPrintable(QString::number(grown)));
}

void tst_Endurance::aThousandRebuilds_data()
{
    // One built-in garment and one script: the two kinds of pattern.
    QTest::addColumn<int>("model");
    bool builtIn = false, script = false;
    for (int i = 0; i < models.size(); ++i) {
        std::unique_ptr<lxLekalo> probe(models.at(i).create());
        bool &seen = qobject_cast<lxLekaloLua *>(probe.get()) ? script : builtIn;
        if (!seen)
            QTest::newRow(qPrintable(models.at(i).id)) << i;
        seen = true;
    }
}

// One pattern in its tab, rebuilt a thousand times from the same measurements (as the Options
// command does): the heap stays where it was after the first hundred builds.
void tst_Endurance::aThousandRebuilds()
{
    QFETCH(int, model);
    lxTabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    lxLekalo *lekalo = drafted(models.at(model), QStringLiteral("44"));
    QVERIFY(lekalo);
    tabs.addLekalo(lekalo);
    qint64 start = 0;
    for (int i = 0; i < 1000; ++i) {
        if (i == 100)
            start = heapInUse();
        lekalo->buildLekalo();
        // Between two rebuilds the event loop runs: the scene files the new items away and
        // the old labels are released.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const qint64 grown = heapInUse() - start;
    qInfo("heap after 900 more rebuilds of %s: %+lld bytes", qPrintable(models.at(model).id),
          static_cast<long long>(grown));
    QVERIFY2(grown < 100 * 1024, qPrintable(QString::number(grown)));
    tabs.on_tabCloseRequested(0);
}

// Opening, drafting, rebuilding and closing never write the settings store: its file is the
// one the user's save left, byte for byte.
void tst_Endurance::cleanupTestCase()
{
    QCOMPARE(settingsBytes(), storedBefore);
}

QTEST_MAIN(tst_Endurance)
#include "tst_endurance.moc"
