// Every model the program offers, built-in or script, drafted for every standard body in both
// languages the way 'orvanta export' drafts it (its own dialog answered by the command line's
// dialog driver), then checked for broken geometry and written in every export format.
// A garment added to the model catalogue is swept without touching this file.
#include "app/modelcatalog.h"
#include "cli/draftexport.h"
#include "cli/exportcommand.h"
#include "cli/writers.h"
#include "measure/sizestore.h"
#include "pattern/lxlekalo.h"
#include "support/draftcheck.h"
#include "support/presetsettings.h"
#include "view/patternscene.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Numbers in a JSON value that are not finite (Qt would write them as null), by path.
void nonFiniteNumbers(const QJsonValue &value, const QString &path, QStringList &found)
{
    if (value.isDouble() && !std::isfinite(value.toDouble()))
        found << path;
    else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            nonFiniteNumbers(array.at(i), path + QStringLiteral("[%1]").arg(i), found);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            nonFiniteNumbers(it.value(), path + QLatin1Char('.') + it.key(), found);
    }
}

QStringList standardSizes()
{
    QStringList sizes;
    for (int size = 40; size <= 58; size += 2)
        sizes << QString::number(size);
    return sizes;
}

} // namespace

class tst_Sweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyStandardBody_data();
    void everyStandardBody();

private:
    testsupport::PrivateSettings settings;
    QTemporaryDir output;
};

void tst_Sweep::initTestCase()
{
    QVERIFY(settings.isValid());
    QVERIFY(output.isValid());
    testsupport::PrivateSettings::clearPresets(true);
    QCOMPARE(SizeStore::instance().heights().size(), 7);
}

void tst_Sweep::everyStandardBody_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("lang");
    const QList<ModelEntry> models = modelcatalog::models();
    QVERIFY(!models.isEmpty());
    for (const ModelEntry &model : models) {
        for (const char *lang : {"ru", "en"})
            QTest::addRow("%s %s", qPrintable(model.id), lang) << model.id << QString::fromLatin1(lang);
    }
}

// For each of the 70 standard records: the draft is accepted; no point, path element, label,
// position or rectangle is NaN or infinite; there is a piece and no piece is empty; every
// subpath of a cut outline is closed; JSON and SVG are written (in memory) with finite
// numbers only. PDF goes through the command line's own writer to a file for the smallest and
// the largest body (146/40, 182/58): a PDF costs as much as ten drafts, and the tiling it adds
// depends on nothing but the extent checked above.
void tst_Sweep::everyStandardBody()
{
    QFETCH(QString, model);
    QFETCH(QString, lang);
    commandline::Language language(lang);
    QString error;
    const std::optional<ModelEntry> entry = modelcatalog::find(model, &error);
    QVERIFY2(entry, qPrintable(error));

    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    int drafted = 0;
    for (const QString &height : SizeStore::instance().heights()) {
        for (const QString &size : standardSizes()) {
            const QString record = height + QLatin1Char('/') + size;
            commandline::ExportOptions o;
            o.model = model;
            o.height = height;
            o.size = size;
            o.lang = lang;
            testsupport::Draft d(*entry, o);
            if (!d.ok()) {
                faults << record + QStringLiteral(": ") + d.why();
                continue;
            }
            ++drafted;
            for (const QString &fault : testsupport::geometryFaults(d.lekalo.get(), d.scene.get(), true))
                faults << record + QStringLiteral(": ") + fault;

            draftexport::DraftInfo info;
            info.model = model;
            info.name = d.lekalo->translatedName();
            info.size = size;
            info.height = height;
            info.parameters = d.parameters;
            info.lang = lang;
            QStringList badNumbers;
            nonFiniteNumbers(draftexport::draftToJson(d.lekalo.get(), info), QStringLiteral("json"), badNumbers);
            for (const QString &path : badNumbers)
                faults << record + QStringLiteral(": not finite at ") + path;

            QBuffer svg;
            svg.open(QIODevice::WriteOnly);
            if (!draftexport::writeSvg(d.scene.get(), &svg, record, model))
                faults << record + QStringLiteral(": SVG not written");
            else if (svg.data().contains("nan") || QString::fromUtf8(svg.data()).contains(notANumber))
                faults << record + QStringLiteral(": SVG holds a number that is not finite");

            const bool smallest = height == QLatin1String("146") && size == QLatin1String("40");
            const bool largest = height == QLatin1String("182") && size == QLatin1String("58");
            if (!smallest && !largest)
                continue;
            o.format = QStringLiteral("pdf");
            o.output = output.filePath(QStringLiteral("%1-%2-%3-%4.pdf").arg(model, height, size, lang));
            const commandline::Draft draft{d.scene.get(), d.lekalo.get(), draftexport::draftRect(d.scene.get()),
                                           info, record, model};
            if (const auto failure = commandline::writeDraft(o, draft)) {
                faults << record + QStringLiteral(": PDF: ") + failure->message;
                continue;
            }
            QFile pdf(o.output);
            if (!pdf.open(QIODevice::ReadOnly) || !pdf.read(5).startsWith("%PDF-"))
                faults << record + QStringLiteral(": PDF file missing or not a PDF");
            pdf.remove();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2")
                                              .arg(faults.size()).arg(faults.mid(0, 12).join(QLatin1Char('\n')))));
    QCOMPARE(drafted, 70);
}

QTEST_MAIN(tst_Sweep)
#include "tst_sweep.moc"
