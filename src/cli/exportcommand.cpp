// Orvanta: 'orvanta export': draft one model through its own dialog and write it out.
//
// The command line drafts through the very objects the window uses: the model's pattern
// object runs its own parameter dialog (on the offscreen platform, never shown on a screen)
// and the dialog driver answers it as a user would. So every model, built-in or script, is
// exported the same way.
#include "cli/exportcommand.h"

#include "app/modelcatalog.h"
#include "cli/dialogdriver.h"
#include "cli/writers.h"
#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloannotation.h"
#include "view/patternscene.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>

#include <cmath>
#include <memory>

namespace commandline {

Language::Language(const QString &lang)
{
    const bool english = lang == QLatin1String("en");
    if (app.load(QStringLiteral(":/translations/velmora_%1.qm").arg(english ? "en" : "ru")))
        QCoreApplication::installTranslator(&app);
    if (!english && qt.load(QStringLiteral(":/translations/qt_ru.qm")))
        QCoreApplication::installTranslator(&qt);
    QLocale::setDefault(QLocale(english ? QLocale::English : QLocale::Russian));
}

Language::~Language()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&app);
}

std::optional<Failure> exportModel(const ExportOptions &o)
{
    Language language(o.lang);

    QString error;
    std::optional<ModelEntry> entry = modelcatalog::find(o.model, &error);
    if (!entry)
        return Failure{error};

    // Fail early on an output we could never write, before any drafting.
    {
        QSaveFile probe(o.output);
        if (!probe.open(QIODevice::WriteOnly))
            return Failure{QStringLiteral("cannot write %1: %2").arg(o.output, probe.errorString())};
        probe.cancelWriting();
    }

    std::unique_ptr<lxLekalo> lekalo(entry->create());
    if (!lekalo)
        return Failure{QStringLiteral("model \"%1\" could not be created").arg(o.model)};

    DialogDriver driver(o);
    driver.start();
    const int result = lekalo->showSettings(nullptr);
    driver.stop();
    if (driver.failure)
        return driver.failure;
    if (!driver.warnings.isEmpty())
        return Failure{QStringLiteral("model \"%1\" failed: %2").arg(o.model, driver.warnings.join(QStringLiteral("; ")))};
    if (result != 1)
        return Failure{QStringLiteral("model \"%1\" refused the parameters").arg(o.model)};

    // The same scene the window's view would hold: the pattern and its annotation.
    PatternScene scene;
    lekalo->addToScene(&scene);
    const QRectF rect = draftexport::draftRect(&scene);
    // The pattern outlives the scene: take its items back before the scene goes.
    struct SceneRelease {
        PatternScene &scene;
        lxLekalo *lekalo;
        ~SceneRelease()
        {
            scene.removeItem(lekalo->graphicsItem());
            if (lekalo->annotation() && lekalo->annotation()->scene())
                scene.removeItem(lekalo->annotation());
        }
    } release{scene, lekalo.get()};
    if (rect.isEmpty())
        return Failure{QStringLiteral("model \"%1\" drafted nothing").arg(o.model)};
    if (!std::isfinite(rect.width()) || !std::isfinite(rect.height()))
        return Failure{QStringLiteral("model \"%1\" drafted a pattern whose size is not a finite number "
                                      "(a point lies at infinity)").arg(o.model)};

    draftexport::DraftInfo info;
    info.model = entry->id;
    info.name = lekalo->translatedName();
    info.size = lekalo->sizeName();
    info.height = driver.height;
    info.parameters = driver.parameters;

    QStringList parameterText;
    for (auto it = info.parameters.cbegin(); it != info.parameters.cend(); ++it)
        parameterText << QStringLiteral("%1=%2").arg(it.key()).arg(it.value() / 10.0, 0, 'g', 6);
    const QString title = QStringLiteral("%1 %2/%3").arg(info.model, info.height, info.size);
    const QString description = QStringLiteral("%1; %2 cm; Orvanta %3")
                                    .arg(info.name, parameterText.join(QLatin1Char(' ')), QStringLiteral(ORVANTA_VERSION));

    Draft draft{&scene, lekalo.get(), rect, info, title, description};
    return writeDraft(o, draft);
}

} // namespace commandline
