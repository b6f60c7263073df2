// Orvanta: the optional plug-in library that offers further construction scripts.
#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QStringList>

// The library exports three plain functions: initRes() prepares it, readList() returns a
// pointer to the names of its scripts (a QStringList it owns), getLekalo(QString *name) a
// pointer to the script of that name (a QByteArray it owns). The program copies what it
// receives and never frees the plug-in's objects. The library stays loaded for the whole run.
class ScriptPlugin
{
public:
    // Where "TestLekalo" is looked for, in order: the program's own directory, then, on systems
    // whose loader never searches the working directory for a bare name, the system's library
    // paths. The working directory itself is never searched: a library planted there must not
    // run inside the program.
    static QStringList candidates(const QString &baseName = QStringLiteral("TestLekalo"));

    // Loads the first candidate that loads; false (and no message) when none does.
    bool load(const QStringList &fileNames = candidates());
    bool isLoaded() const { return library.isLoaded(); }

    // The plug-in's scripts in its menu order. Empty when no library is loaded or when it lacks
    // one of the three functions: then not even initRes runs, since it is no plug-in of ours.
    QList<QByteArray> scripts();

private:
    QLibrary library;
};
