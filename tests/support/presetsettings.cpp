// Test helper: the program's settings store in a folder of the test's own.
#include "support/presetsettings.h"

#include "measure/sizestore.h"

namespace testsupport {

PrivateSettings::PrivateSettings()
{
    if (!folder.isValid())
        return;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

QSettings PrivateSettings::store()
{
    return QSettings(QStringLiteral("Marnoq"), QStringLiteral("Orvanta"));
}

void PrivateSettings::clearPresets(bool reloadStore)
{
    QSettings s = store();
    s.remove(QStringLiteral("measure"));
    s.sync();
    if (reloadStore)
        SizeStore::instance().loadUserPresets();
}

} // namespace testsupport
