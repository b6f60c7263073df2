// Tests of the measurement warnings: what each dialog finds unusual, shown under the fields
// without blocking OK, and silent for every standard record of every model.
#include "app/modelcatalog.h"
#include "garments/straightskirt/straightskirt.h"
#include "measure/exdblspinbox.h"
#include "measure/lxparamdialog.h"
#include "measure/measurecheck.h"
#include "measure/sizestore.h"
#include "pattern/lxlekalo.h"
#include "support/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <memory>

class TestMeasureCheck : public QObject
{
    Q_OBJECT
private slots:
    // The check polls until no top-level widget is left, so a dialog or box that one test leaves
    // open fails that test rather than the next one.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The straight skirt's dialog over the standard table (hand-read from the table's
    // formulas): Ct 26.8-49.2 cm, Cb 42-60, Du 50-63, Dst 36.5-44.
    void warningsOfTheStraightSkirt_data()
    {
        // Values are in the dialog's centimetres. Each row sits inside, on an edge of, or well
        // outside one of the ranges given above.
        QTest::addColumn<double>("Ct");
        QTest::addColumn<double>("Cb");
        QTest::addColumn<double>("Du");
        QTest::addColumn<double>("Dst");
        QTest::addColumn<QStringList>("expected");   // one phrase per warning, in order
        // Each expected entry is matched as a substring of the warning at the same index, so only
        // a fixed phrase of each kind is needed, not the whole text.
        const QString twice = QStringLiteral("about twice");
        const QString far = QStringLiteral("far from");
        const QString smaller = QStringLiteral("is smaller than");
        // 164/44 is a record of the standard table, and all four of its values lie inside their
        // ranges, so it gives no warning.
        QTest::newRow("164/44 as the table has it") << 32.8 << 46.0 << 57.0 << 40.0 << QStringList();
        // 65.6 is above 49.2, but its half, 32.8, lies inside 26.8-49.2, so it is reported as a
        // doubled girth rather than as a value far off.
        QTest::newRow("full waist typed (2 x 32.8)") << 65.6 << 70.0 << 57.0 << 40.0 << QStringList{twice};
        QTest::newRow("full hip typed (2 x 46)") << 32.8 << 92.0 << 57.0 << 40.0 << QStringList{twice};
        // This pair brackets the threshold: 1.2 x 49.2 = 59.04, so 59.0 passes and 59.1 is
        // reported. The half of 59.1, 29.55, is a usual waist, which is why that warning speaks of
        // a doubled girth.
        QTest::newRow("59.0 is below 1.2 x 49.2") << 59.0 << 70.0 << 57.0 << 40.0 << QStringList();
        QTest::newRow("59.1 is above 1.2 x 49.2") << 59.1 << 70.0 << 57.0 << 40.0 << QStringList{twice};
        // Both values lie inside their own ranges. The warning comes only from comparing the two
        // fields: half hip 38 is below half waist 40.
        QTest::newRow("half hip below half waist") << 40.0 << 38.0 << 57.0 << 40.0 << QStringList{smaller};
        // 10 is below 0.6 x 36.5 = 21.9, so it counts as far from the usual back length.
        QTest::newRow("back length far below 0.6 x 36.5") << 32.8 << 46.0 << 57.0 << 10.0 << QStringList{far};
        // 570 lies far above 63 and is reported as far from the range, not as a doubled value.
        QTest::newRow("length typed in mm (570)") << 32.8 << 46.0 << 570.0 << 40.0 << QStringList{far};
        // Ct 65.6 is a doubled waist and is also larger than Cb 46. The single-field warning is
        // expected before the relation warning.
        QTest::newRow("two at once") << 65.6 << 46.0 << 57.0 << 40.0 << QStringList{twice, smaller};
    }
    void warningsOfTheStraightSkirt()
    {
        QFETCH(double, Ct);
        QFETCH(double, Cb);
        QFETCH(double, Du);
        QFETCH(double, Dst);
        QFETCH(QStringList, expected);
        StraightSkirt dialog;
        const QMap<QString, QDoubleSpinBox *> fields = dialog.fieldsByKey();
        // The map's keys come out sorted, so this pins the exact set of fields the dialog offers
        // before any value is set.
        QCOMPARE(fields.keys(), (QStringList{"Cb", "Ct", "Dst", "Du"}));
        fields["Ct"]->setValue(Ct);
        fields["Cb"]->setValue(Cb);
        fields["Du"]->setValue(Du);
        fields["Dst"]->setValue(Dst);
        const QStringList warnings = dialog.measurementWarnings();
        QCOMPARE(warnings.size(), expected.size());
        // When a phrase is missing, the actual warning text is printed.
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(warnings.at(i).contains(expected.at(i)), qPrintable(warnings.at(i)));
        // Asking for the usual ranges leaves the fields as they were.
        QCOMPARE(fields["Ct"]->value(), Ct);
        QCOMPARE(fields["Du"]->value(), Du);
    }

    void warningNamesTheFieldTheValueAndTheUsualRange()
    {
        StraightSkirt dialog;
        dialog.fieldsByKey()["Ct"]->setValue(65.6);
        // value(0) yields an empty string when there is no warning, so a missing warning fails on
        // the contains checks instead of crashing.
        const QString w = dialog.measurementWarnings().value(0);
        // The text must carry the field key, the typed value, both ends of the usual range and the
        // half of the typed value, 32.8.
        QVERIFY2(w.contains("(Ct)") && w.contains("65.6") && w.contains("26.8") && w.contains("49.2")
                     && w.contains("32.8"),
                 qPrintable(w));
    }

    // Shown under the fields while the values are unusual; OK still drafts.
    void dialogShowsWarningsWithoutBlockingOk()
    {
        StraightSkirt dialog;
        const QMap<QString, QDoubleSpinBox *> fields = dialog.fieldsByKey();
        // These are the 164/44 standard values, so the label starts hidden.
        for (const auto &[key, cm] : {std::pair{"Ct", 32.8}, {"Cb", 46.0}, {"Du", 57.0}, {"Dst", 40.0}})
            fields[key]->setValue(cm);
        auto *label = dialog.findChild<QLabel *>("measureWarnings");
        QVERIFY(label);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(label->isHidden());
        // The size without the label is kept so the test can show that the dialog grows when the
        // label appears and shrinks back to exactly this size.
        const QSize plain = dialog.size();
        // 92 is the full hip, 2 x 46.
        dialog.fieldsByKey()["Cb"]->setValue(92);
        QTRY_VERIFY(label->isVisible());
        QVERIFY(label->text().contains("about twice"));
        // The label's top must be at or below the Dst field's bottom, that is, under the fields.
        QVERIFY(label->geometry().top() >= dialog.fieldsByKey()["Dst"]->geometry().bottom());
        QVERIFY(dialog.height() > plain.height());

        bool boxShown = false;
        testsupport::onNextModal([&](QWidget *w) { boxShown = true; w->close(); }, 300);
        // accepting() must end with the dialog accepted while a warning is showing.
        dialog.accepting();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The wait of 350 ms outlasts the 300 handed to the hook, so a box opened by accepting()
        // would have been seen by now.
        QTest::qWait(350);
        QVERIFY(!boxShown);

        // Going back to the table value hides the label and restores the plain size.
        dialog.fieldsByKey()["Cb"]->setValue(46);
        QTRY_VERIFY(label->isHidden());
        QCOMPARE(dialog.size(), plain);
    }

    // Every model, built-in or script, for all 70 standard records: no warning at all.
    void noWarningForAnyStandardRecordOfAnyModel_data()
    {
        QTest::addColumn<QString>("model");
        // There is one row per catalog model, named by its id, so a failure names the model.
        for (const ModelEntry &m : modelcatalog::models())
            QTest::newRow(qPrintable(m.id)) << m.id;
    }
    void noWarningForAnyStandardRecordOfAnyModel()
    {
        QFETCH(QString, model);
        QString error;
        const std::optional<ModelEntry> entry = modelcatalog::find(model, &error);
        QVERIFY2(entry, qPrintable(error));
        // The model object is owned here and deleted when the test ends.
        std::unique_ptr<lxLekalo> lekalo(entry->create());
        QStringList found;
        int records = 0;
        // The hook runs on the modal window that showSettings opens. It selects every height and
        // size pair in turn and collects the warnings for each pair.
        testsupport::onNextModal([&](QWidget *w) {
            auto *dialog = qobject_cast<lxParamDialog *>(w);
            // Any other modal window is closed so that showSettings can return.
            if (!dialog) {
                w->close();
                return;
            }
            auto *heights = dialog->presets()->findChild<QComboBox *>("cbHeight");
            auto *sizes = dialog->presets()->findChild<QComboBox *>("cbSize");
            for (int h = 0; h < heights->count(); ++h) {
                heights->setCurrentIndex(h);
                for (int s = 0; s < sizes->count(); ++s) {
                    // Size entries without a standard record are skipped, so only standard records
                    // are counted and checked.
                    if (!SizeStore::instance().standardRecord(sizes->itemData(s).toString()))
                        continue;
                    sizes->setCurrentIndex(s);
                    ++records;
                    for (const QString &warning : dialog->measurementWarnings())
                        found << heights->currentText() + "/" + sizes->currentText() + ": " + warning;
                }
            }
            // Rejecting ends the dialog so that showSettings returns without drafting anything.
            dialog->reject();
        });
        lekalo->showSettings(nullptr);
        // The count proves the loops reached every standard record. A different count means
        // entries were skipped or added.
        QCOMPARE(records, 70);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Full girth in a half field only when its half is a usual value; relations only when the
    // dialog has both fields; a field the table cannot judge gets no range.
    void checkOnItsOwn()
    {
        // In these two records, Ct varies from 300 to 400, Ease is 10 in both, and Zero is 0 in
        // one of them. Only Ct gets a range.
        const QMap<QString, measurecheck::FieldRange> ranges =
            measurecheck::rangesFrom({{{"Ct", 300}, {"Ease", 10}, {"Zero", 0}}, {{"Ct", 400}, {"Ease", 10}, {"Zero", 5}}});
        QCOMPARE(ranges.keys(), QStringList{"Ct"});
        // 2000 is far outside, and its half (1000) is no usual half waist.
        const QList<measurecheck::Warning> far = measurecheck::check({{"Ct", 2000}}, ranges);
        QCOMPARE(far.size(), 1);
        QCOMPARE(far.first().kind, measurecheck::Warning::FarOutside);
        // 700 is far above 400, but its half, 350, lies in 300-400, so it reads as a full girth
        // typed into a half field.
        QCOMPARE(measurecheck::check({{"Ct", 700}}, ranges).first().kind, measurecheck::Warning::FullGirth);
        // 350 is inside Ct's range, and Ease has no range, so even 90 raises nothing.
        QVERIFY(measurecheck::check({{"Ct", 350}, {"Ease", 90}}, ranges).isEmpty());
        // With no ranges and only Cb given, nothing can be judged.
        QVERIFY(measurecheck::check({{"Cb", 300}}, {}).isEmpty());
        // Even without ranges, having both fields lets Cb 300 below Ct 350 raise a relation
        // warning.
        QCOMPARE(measurecheck::check({{"Cb", 300}, {"Ct", 350}}, {}).first().kind, measurecheck::Warning::Relation);
    }
};

QTEST_MAIN(TestMeasureCheck)
#include "tst_measurecheck.moc"
