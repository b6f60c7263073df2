// Test helper: the program's settings store in a folder of the test's own, emptied of presets.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace testsupport {

// Points the user settings of this test program at a fresh temporary folder (on top of the
// isolated configuration folder the test harness gives every test).
class PrivateSettings
{
public:
    PrivateSettings();
    bool isValid() const { return folder.isValid(); }

    // The program's own store (organisation "Marnoq", application "Orvanta").
    static QSettings store();
    // Removes every stored preset; with reloadStore the process-wide store forgets them too.
    static void clearPresets(bool reloadStore);

private:
    QTemporaryDir folder;
};

} // namespace testsupport
