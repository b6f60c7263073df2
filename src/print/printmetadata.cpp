// Orvanta: what a printed or exported pattern says about itself.
#include "print/printmetadata.h"

#include "app/modelcatalog.h"
#include "cli/dialogdriver.h"
#include "cli/options.h"
#include "measure/lxparamdialog.h"
#include "measure/sizestore.h"
#include "pattern/lxlekalo.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>

namespace printmetadata {

PatternInfo describe(lxLekalo *pattern)
{
    PatternInfo info;
    // A null pattern gives a PatternInfo with every field at its default.
    if (!pattern)
        return info;
    info.model = modelcatalog::idOf(pattern);
    info.name = pattern->translatedName();
    info.size = pattern->sizeName();
    if (info.size.startsWith(QLatin1Char('*')))   // the panel's mark of an edited entry
        info.size.remove(0, 1);
    // preset is filled only when the size names a user record, which makes shortTitle() use the
    // preset form.
    if (SizeStore::instance().userRecord(info.size))   // a user preset is named, not sized
        info.preset = info.size;
    if (QDialog *dialog = pattern->parameterDialog()) {
        // The height is read from a combo box found by the object name "cbHeight"; without one it
        // stays empty.
        if (auto *height = dialog->findChild<QComboBox *>(QStringLiteral("cbHeight")))
            info.height = height->currentText();
        if (auto *params = qobject_cast<lxParamDialog *>(dialog))
            info.changed = params->changedKeys();
        const QMap<QString, QDoubleSpinBox *> fields = commandline::dialogFields(dialog);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            info.parameters.insert(it.key(), it.value()->value() * 10.0);
    }
    return info;
}

QString shortTitle(const PatternInfo &info)
{
    // The size as the table names it (never the panel's "*" of an edited entry), and what
    // was changed.
    QString title = info.preset.isEmpty() ? QStringLiteral("%1 %2/%3").arg(info.model, info.height, info.size)
                                          : QStringLiteral("%1 %2").arg(info.model, info.preset);
    if (!info.changed.isEmpty())
        title += commandline::tr(", changed: %1").arg(info.changed.join(QStringLiteral(", ")));
    return title;
}

QString description(const PatternInfo &info)
{
    QStringList parameterText;
    for (auto it = info.parameters.cbegin(); it != info.parameters.cend(); ++it)
        parameterText << QStringLiteral("%1=%2").arg(it.key()).arg(it.value() / 10.0, 0, 'g', 6);
    return QStringLiteral("%1; %2 cm; %3").arg(info.name, parameterText.join(QLatin1Char(' ')), creator());
}

QString title(const PatternInfo &info)
{
    return QStringLiteral("%1; %2").arg(shortTitle(info), description(info));
}

QString creator()
{
    return QStringLiteral("Orvanta %1").arg(QStringLiteral(ORVANTA_VERSION));
}

void apply(QPdfWriter &writer, const PatternInfo &info)
{
    // The title is set only when the model or name is known, while the creator is always set.
    if (!info.model.isEmpty() || !info.name.isEmpty())
        writer.setTitle(title(info));
    writer.setCreator(creator());
}

void apply(QPrinter &printer, const PatternInfo &info)
{
    // The document name gets the same title as the PDF, under the same condition.
    if (!info.model.isEmpty() || !info.name.isEmpty())
        printer.setDocName(title(info));
    printer.setCreator(creator());
}

} // namespace printmetadata
