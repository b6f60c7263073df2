// A plug-in library as the program expects one: it offers two construction scripts by name.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace {

// Filled by initRes; readList and getLekalo hand out pointers into these globals, which live as
// long as the library stays loaded, so the caller must not delete them.
QStringList names;
QMap<QString, QByteArray> scripts;

QByteArray square(const char *menuPath, int side)
{
    // Builds a Lua script with a menu path, settings and one square piece drawn from point A; side
    // 100 gives corners (0,0), (100,0), (100,100) and (0,100), closed by finish.
    return QByteArrayLiteral("function getLekaloMenuPath() return '") + menuPath + "' end\n"
        + "function getLekaloSettings() return {Ct = 0} end\n"
          "function initializePoints(p)\n"
          "  local a = createLekalo()\n"
          "  local s = " + QByteArray::number(side) + "\n"
          "  move(a, {0, 0}, 'A'); line(a, {s, 0}); line(a, {s, s}); line(a, {0, s}); finish(a)\n"
          "end\n";
}

} // namespace

extern "C" Q_DECL_EXPORT void initRes()
{
    names = QStringList{QStringLiteral("Square"), QStringLiteral("Strip")};
    scripts.insert(QStringLiteral("Square"), square("Plugin models|Square", 100));
    scripts.insert(QStringLiteral("Strip"), square("Plugin models|Strip", 20));
}

extern "C" Q_DECL_EXPORT QStringList *readList()
{
    return &names;
}

extern "C" Q_DECL_EXPORT QByteArray *getLekalo(QString *name)
{
    const auto it = scripts.find(*name);
    return it == scripts.end() ? nullptr : &it.value();
}
