// Test helpers for parameter dialogs: find a form's widgets by object name, press OK, pick a
// list entry, install a catalogue for the length of a test.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

namespace testsupport {

// The child of that object name; a missing one ends the test program (a renamed form object).
template <class T>
T *child(QObject *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

inline void clickOk(QWidget *dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

inline void choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index < 0)
        qFatal("no entry %s", qPrintable(text));
    box->setCurrentIndex(index);
}

// Installs the catalogue file (none for an empty name: the source texts) while it lives.
struct Catalogue
{
    explicit Catalogue(const QString &file)
    {
        loaded = file.isEmpty() || translator.load(file);
        QCoreApplication::installTranslator(&translator);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

} // namespace testsupport
