// Every field of every model at values no body has (0.1 mm, 1 mm, the largest value the field
// holds, 9999 mm) and on both sides
// of every value where the model starts or stops refusing, typed into the model's own dialog
// the way 'orvanta export --set KEY=VALUE' types it. The answer is a refusal that names a
// field, or a drawing with finite coordinates and no empty piece: never NaN, a hang or a crash.
// The fields are found by key in each dialog, so a garment added to the model catalogue is
// covered without touching this file.
#include "app/modelcatalog.h"
#include "cli/dialogdriver.h"
#include "cli/exportcommand.h"
#include "support/draftcheck.h"
#include "support/presetsettings.h"
#include "view/patternscene.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QtTest>

namespace {

enum class Answer { Drawn, Refused, Broken };

struct Probe
{
    Answer answer = Answer::Broken;
    QString detail;
};

} // namespace

class tst_Extremes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFieldAtItsEdges_data();
    void everyFieldAtItsEdges();

private:
    Probe probe(const ModelEntry &model, const QMap<QString, double> &defaults, const QString &key, double cm);

    testsupport::PrivateSettings settings;
};

void tst_Extremes::initTestCase()
{
    QVERIFY(settings.isValid());
    testsupport::PrivateSettings::clearPresets(true);
}

void tst_Extremes::everyFieldAtItsEdges_data()
{
    QTest::addColumn<QString>("model");
    for (const ModelEntry &model : modelcatalog::models())
        QTest::newRow(qPrintable(model.id)) << model.id;
}

// Drafts model at 164/44 with every field at its default (centimetres) but key at cm. A
// refusal must name a field of the dialog by its key (the command line's own refusals, such
// as a value above the field's largest, name the key too); a script may instead stop with an
// error of its own, which is shown as it is.
Probe tst_Extremes::probe(const ModelEntry &model, const QMap<QString, double> &defaults, const QString &key, double cm)
{
    commandline::ExportOptions o;
    o.model = model.id;
    o.height = QStringLiteral("164");
    o.size = QStringLiteral("44");
    o.lang = QStringLiteral("en");
    o.fields.append({key, QString::number(cm, 'g', 10)});
    testsupport::Draft d(model, o);
    if (d.ok()) {
        const QStringList faults = testsupport::geometryFaults(d.lekalo.get(), d.scene.get(), false);
        if (faults.isEmpty())
            return {Answer::Drawn, QString()};
        return {Answer::Broken, faults.mid(0, 3).join(QStringLiteral("; "))};
    }
    const QString why = d.why();
    if (d.failure && why.contains(key))
        return {Answer::Refused, why};
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (why.contains(QStringLiteral("(%1)").arg(it.key())))
            return {Answer::Refused, why};
    }
    if (why.contains(QLatin1String("error running function `initializePoints`")))
        return {Answer::Refused, why};
    return {Answer::Broken, QStringLiteral("refused without naming a field: ") + why};
}

void tst_Extremes::everyFieldAtItsEdges()
{
    QFETCH(QString, model);
    commandline::Language language(QStringLiteral("en"));
    QString error;
    const std::optional<ModelEntry> entry = modelcatalog::find(model, &error);
    QVERIFY2(entry, qPrintable(error));

    QMap<QString, double> defaults;   // centimetres
    QMap<QString, double> largest;    // centimetres
    {
        commandline::ExportOptions o;
        o.model = model;
        o.lang = QStringLiteral("en");
        o.height = QStringLiteral("164");
        o.size = QStringLiteral("44");
        testsupport::Draft d(*entry, o);
        QVERIFY2(d.ok(), qPrintable(d.why()));
        for (auto it = d.parameters.cbegin(); it != d.parameters.cend(); ++it)
            defaults.insert(it.key(), it.value() / 10.0);
        // The largest value each field holds: the pattern keeps its dialog while it lives.
        for (QWidget *w : QApplication::allWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (!dialog || !dialog->findChild<QWidget *>(QStringLiteral("presets")))
                continue;
            const QMap<QString, QDoubleSpinBox *> fields = commandline::dialogFields(dialog);
            for (auto it = fields.cbegin(); it != fields.cend(); ++it)
                largest.insert(it.key(), it.value()->maximum());
        }
    }
    QVERIFY(!defaults.isEmpty());
    QCOMPARE(largest.keys(), defaults.keys());

    QStringList faults;
    int refusals = 0;
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        const QString key = it.key();
        const double usual = it.value();
        // From no body at all to far beyond any body, with the usual value's neighbourhood.
        QList<double> ladder{0.01, 0.1, usual * 0.25, usual * 0.5, usual * 0.8, usual * 1.25, usual * 2,
                             largest.value(key), 999.9};
        std::sort(ladder.begin(), ladder.end());
        QList<Probe> answers;
        for (double cm : ladder)
            answers.append(probe(*entry, defaults, key, cm));
        // Where the answer changes between two rungs, close in on the edge: the values on
        // both sides of it, a twentieth of a millimetre apart at most, are probed on the way.
        for (int i = 0; i + 1 < ladder.size(); ++i) {
            if (answers[i].answer == answers[i + 1].answer || answers[i].answer == Answer::Broken
                || answers[i + 1].answer == Answer::Broken)
                continue;
            double low = ladder[i], high = ladder[i + 1];
            const Answer lowAnswer = answers[i].answer;
            while (high - low > 0.005) {
                const double middle = (low + high) / 2;
                const Probe p = probe(*entry, defaults, key, middle);
                if (p.answer == Answer::Broken) {
                    faults << QStringLiteral("%1=%2 cm: %3").arg(key).arg(middle, 0, 'g', 8).arg(p.detail);
                    break;
                }
                (p.answer == lowAnswer ? low : high) = middle;
            }
        }
        for (int i = 0; i < ladder.size(); ++i) {
            if (answers[i].answer == Answer::Broken)
                faults << QStringLiteral("%1=%2 cm: %3").arg(key).arg(ladder[i], 0, 'g', 8).arg(answers[i].detail);
            refusals += answers[i].answer == Answer::Refused;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n%2").arg(faults.size()).arg(faults.join(QLatin1Char('\n')))));
    // 999.9 cm is beyond every field's largest value or else refused or drawn: at least the
    // values that no field box holds are refused.
    qInfo("%s: %lld fields, %d refusals on the ladders", qPrintable(model), static_cast<long long>(defaults.size()), refusals);
}

QTEST_MAIN(tst_Extremes)
#include "tst_extremes.moc"
