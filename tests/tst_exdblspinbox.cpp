// Tests of the validating spin box and the labelled parameter row.
#include "measure/exdblspinbox.h"
#include "measure/lxdblparam.h"

#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

namespace {
// The exact style sheet an invalid box carries; the tests compare whole strings, so any change in
// its spacing fails them.
const QString red = QStringLiteral("background-color: rgb(255, 0, 0);");
}

class TestExDblSpinBox : public QObject
{
    Q_OBJECT
private slots:
    // Only zero is invalid here; every value above it, down to the smallest step of 0.01 at two
    // decimals, stays uncoloured.
    void colourFollowsTheValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("half a centimetre") << 0.5 << true;
        QTest::newRow("smallest step") << 0.01 << true;
        QTest::newRow("large") << 999.0 << true;
    }
    void colourFollowsTheValue()
    {
        QFETCH(double, value);
        QFETCH(bool, valid);
        ExDblSpinBox box;
        // Moving to 50 first makes the next call a real change, so the zero row is coloured: a
        // fresh box already holds 0 and would not change.
        box.setValue(50);
        box.setValue(value);
        QCOMPARE(box.styleSheet(), valid ? QString() : red);
        QCOMPARE(box.checkValue(), valid);
    }

    void negativeValuesAreInvalid()
    {
        ExDblSpinBox box;
        // Lowering the minimum lets the box hold -1 instead of clamping it, so the check sees a
        // negative value.
        box.setMinimum(-10);
        box.setValue(-1);
        QVERIFY(!box.checkValue());
        QCOMPARE(box.styleSheet(), red);
    }

    void typingZeroTurnsRedAndHalfTurnsBack()
    {
        ExDblSpinBox box;
        box.setValue(12);
        box.show();
        // Keys are only typed once the window is shown on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLineEdit *edit = box.findChild<QLineEdit *>();
        QVERIFY(edit);
        // Selecting everything makes the typed text replace 12 instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, "0");
        QCOMPARE(box.value(), 0.0);
        QCOMPARE(box.styleSheet(), red);
        edit->selectAll();
        // The current locale's decimal separator is typed, so the text parses as one half
        // everywhere.
        QTest::keyClicks(edit, QLocale().toString(0.5));
        QCOMPARE(box.value(), 0.5);
        QCOMPARE(box.styleSheet(), QString());
    }

    // A fresh box holds 0 but is not coloured until its value changes or it is checked.
    void freshBoxIsColouredOnCheck()
    {
        ExDblSpinBox box;
        QCOMPARE(box.styleSheet(), QString());
        QVERIFY(!box.checkValue());
        QCOMPARE(box.styleSheet(), red);
    }

    void paramRowShowsCentimetres()
    {
        lxDblParam row;
        // These are the row's defaults before any key or value is set.
        QCOMPARE(row.label()->text(), QStringLiteral("TextLabel"));
        QCOMPARE(row.spinBox()->objectName(), QStringLiteral("dblSpinBox"));
        QCOMPARE(row.label()->objectName(), QStringLiteral("label"));
        QCOMPARE(row.spinBox()->maximum(), 9999.0);
        QCOMPARE(row.spinBox()->decimals(), 2);
        QCOMPARE(row.spinBox()->minimumWidth(), 80);
        // The row takes millimetres and shows centimetres: 705 is shown as 70.5 with two decimals
        // and read back as 705.
        row.setValue(705);
        QCOMPARE(row.spinBox()->value(), 70.5);
        QCOMPARE(row.spinBox()->text(), QLocale().toString(70.5, 'f', 2));
        QCOMPARE(row.value(), 705.0);
        row.setValue(0);
        QCOMPARE(row.spinBox()->styleSheet(), red);
    }

    void paramRowLabel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tooltip");
        // Rows: both texts translated; a missing tooltip shows the key with _tooltip; an unknown
        // key shows itself.
        QTest::newRow("translated") << "Ct" << "Half waist <i>(HW)</i>"
                                    << "You should measure the narrowest part of the waist.<br> Mark the half number down on paper";
        QTest::newRow("no tooltip") << "Dpl" << "Shoulder length <i>(ShL)</i>" << "Dpl_tooltip";
        QTest::newRow("unknown key") << "Zz" << "Zz" << "Zz_tooltip";
    }
    void paramRowLabel()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(QString, tooltip);
        QTranslator en;
        QVERIFY(en.load(":/translations/velmora_en.qm"));
        QCoreApplication::installTranslator(&en);
        lxDblParam row;
        row.setLabelName(key);
        QCOMPARE(row.name(), key);
        QCOMPARE(row.label()->text(), label);
        QCOMPARE(row.label()->toolTip(), tooltip);
        // Removing the translator leaves later tests with untranslated labels.
        QCoreApplication::removeTranslator(&en);
    }

    void paramRowFollowsALanguageChange()
    {
        lxDblParam row;
        row.setLabelName("Ct");
        // Without a translator the label is just the key.
        QCOMPARE(row.label()->text(), QStringLiteral("Ct"));
        QTranslator ru;
        QVERIFY(ru.load(":/translations/velmora_ru.qm"));
        QCoreApplication::installTranslator(&ru); // sends LanguageChange to every widget
        // Runs the pending events so the row has handled the language change before its label is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(row.label()->text(), QStringLiteral("Полуобхват талии <i>(Ст)</i>"));
        QCoreApplication::removeTranslator(&ru);
    }
};

QTEST_MAIN(TestExDblSpinBox)
#include "tst_exdblspinbox.moc"
