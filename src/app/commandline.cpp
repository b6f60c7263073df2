// Orvanta: drafting and export without a window.
//
// The command line drafts through the very objects the window uses: the model's pattern
// object runs its own parameter dialog (on the offscreen platform, never shown on a screen),
// the dialog's presets panel chooses the height and size or the user's preset, the fields
// named by --set are typed in, and the dialog is accepted through its own OK handling.
// So every model, built-in or script, is exported the same way.
#include "app/commandline.h"

#include "app/application.h"
#include "app/draftexport.h"
#include "app/modelcatalog.h"
#include "measure/exdblspinbox.h"
#include "measure/lxdblparam.h"
#include "measure/sizestore.h"
#include "measure/standartsizes.h"
#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloannotation.h"
#include "print/sheetprinter.h"
#include "view/patternscene.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace commandline {

namespace {

// Printed on stdout by run for help, -h and --help. The exit statuses it lists match Failure's
// codes: 2 for what parseExport rejects, 1 for a failed export.
const char *const usageText =
    "Usage:\n"
    "  orvanta                       start the program's window\n"
    "  orvanta models [--lang ru|en]\n"
    "                                list the models, one a line: identifier<TAB>name\n"
    "  orvanta export MODEL [options] -o FILE\n"
    "                                draft MODEL and write it to FILE\n"
    "  orvanta --help | --version\n"
    "\n"
    "MODEL is an identifier listed by 'orvanta models' or the path of a .lua construction script.\n"
    "\n"
    "Export options:\n"
    "  --height H, --size S    start from the standard measurements of height H and size S\n"
    "                          (default 164 and 44)\n"
    "  --preset NAME           start from the measurements you saved under NAME in the program\n"
    "  --set KEY=VALUE         set one field of the model's dialog, VALUE in centimetres as the\n"
    "                          dialog shows it; KEY as the annotation lists it (straight skirt:\n"
    "                          Ct, Cb, Du, Dst); may be repeated\n"
    "  --format pdf|svg|json   output format; by default taken from FILE's extension\n"
    "  --paper P               A4 (default), A3, A2, A1, A0, Letter, Legal or Tabloid (pdf)\n"
    "  --landscape             landscape sheets (pdf)\n"
    "  --no-marks              leave out the mark list that shows where a sheet belongs (pdf)\n"
    "  --single-sheet          one page as large as the pattern instead of tiled sheets (pdf)\n"
    "  --annotation            show the block with model, size, date and measurements on the\n"
    "                          drawing, as the dialog's \"Show measurements\" box does (pdf, svg)\n"
    "  --lang ru|en            language of names and labels (default ru)\n"
    "  -o, --output FILE       the file to write; it is replaced only when the export succeeds\n"
    "\n"
    "pdf: full-scale sheets with 20 mm margins, joining edges and mark lists, as the print\n"
    "dialog prints them with all pages checked. svg: one drawing at true scale, sizes in mm,\n"
    "1 user unit = 1 mm. json: parameters, named points, outlines and labels of every piece.\n"
    "Exit status: 0 on success, 1 when the export failed, 2 on a usage error.\n";

// An error that ends the command: run prints message on stderr and returns code as the exit
// status. parseExport's usage errors set 2, and every other failure keeps 1.
struct Failure
{
    QString message;
    int code = 1;
};

void printErr(const QString &text)
{
    // Each message is one line prefixed "orvanta: ", in the locale's encoding.
    std::fprintf(stderr, "orvanta: %s\n", text.toLocal8Bit().constData());
}

void printOut(const QString &text)
{
    // Unlike printErr, the text goes out as raw UTF-8 bytes whatever the locale, so the model
    // listing and help keep one encoding.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// The paper sizes a user names on the command line.
QPageSize paperSize(const QString &name)
{
    static const QMap<QString, QPageSize::PageSizeId> papers{
        {QStringLiteral("a4"), QPageSize::A4},         {QStringLiteral("a3"), QPageSize::A3},
        {QStringLiteral("a2"), QPageSize::A2},         {QStringLiteral("a1"), QPageSize::A1},
        {QStringLiteral("a0"), QPageSize::A0},         {QStringLiteral("letter"), QPageSize::Letter},
        {QStringLiteral("legal"), QPageSize::Legal},   {QStringLiteral("tabloid"), QPageSize::Tabloid},
    };
    // Keys are lower case and the name is lowered first, so "A4", "a4" and "Letter" all match.
    const auto it = papers.constFind(name.toLower());
    // An unknown name gives a default QPageSize, which is invalid; parseExport rejects the option
    // by that test.
    return it == papers.cend() ? QPageSize() : QPageSize(it.value());
}

// Filled by parseExport. height and size get their defaults only after parsing, and preset
// excludes them; format is always lower case once parsing succeeds.
struct ExportOptions
{
    QString model;
    QString height;
    QString size;
    QString preset;
    // Kept in command-line order; fill applies them in turn, so a key given twice ends with its
    // last value.
    QVector<QPair<QString, QString>> fields;   // key, value in centimetres as typed
    QString format;
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    bool marks = true;
    bool singleSheet = false;
    bool annotation = false;
    QString lang = QStringLiteral("ru");
    QString output;
};

// Arguments as text: the command line is in the locale's encoding.
QStringList argumentList(int argc, char **argv)
{
    QStringList args;
    // Starts at 1 to drop the program name, so args[0] is the command word (export, models...).
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// args[0] is the command, so scanning starts at 1. The first problem found returns a Failure with
// code 2; on success it returns nothing and o is complete. Example: "export skirt -o a.PDF" leaves
// format empty, so it becomes "pdf" from the suffix, with height 164 and size 44.
std::optional<Failure> parseExport(const QStringList &args, ExportOptions &o)
{
    auto usageError = [](const QString &m) { return Failure{m, 2}; };
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        // Consumes the following argument and moves i past it, so a value is never read as an
        // option; it returns false when the option is the last argument.
        auto value = [&](QString &into) -> bool {
            if (i + 1 >= args.size())
                return false;
            into = args.at(++i);
            return true;
        };
        QString v;
        if (a == QLatin1String("--height")) {
            if (!value(o.height)) return usageError(QStringLiteral("--height needs a value"));
        } else if (a == QLatin1String("--size")) {
            if (!value(o.size)) return usageError(QStringLiteral("--size needs a value"));
        } else if (a == QLatin1String("--preset")) {
            if (!value(o.preset)) return usageError(QStringLiteral("--preset needs a name"));
        } else if (a == QLatin1String("--set")) {
            if (!value(v)) return usageError(QStringLiteral("--set needs KEY=VALUE"));
            // eq is -1 without '=' and 0 for an empty key, so both are rejected. "Ct = 40" gives
            // key "Ct" and value "40". An empty value ("Ct=") passes here and fails later as not a
            // number.
            const int eq = v.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return usageError(QStringLiteral("--set needs KEY=VALUE, got \"%1\"").arg(v));
            o.fields.append({v.left(eq).trimmed(), v.mid(eq + 1).trimmed()});
        } else if (a == QLatin1String("--format")) {
            if (!value(o.format)) return usageError(QStringLiteral("--format needs pdf, svg or json"));
            o.format = o.format.toLower();
        } else if (a == QLatin1String("--paper")) {
            if (!value(o.paper)) return usageError(QStringLiteral("--paper needs a paper size"));
        } else if (a == QLatin1String("--landscape")) {
            o.landscape = true;
        } else if (a == QLatin1String("--no-marks")) {
            o.marks = false;
        } else if (a == QLatin1String("--single-sheet")) {
            o.singleSheet = true;
        } else if (a == QLatin1String("--annotation")) {
            o.annotation = true;
        } else if (a == QLatin1String("--lang")) {
            if (!value(o.lang)) return usageError(QStringLiteral("--lang needs ru or en"));
        } else if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (!value(o.output)) return usageError(QStringLiteral("%1 needs a file name").arg(a));
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError(QStringLiteral("unknown option %1").arg(a));
        } else if (o.model.isEmpty()) {
            o.model = a;
        } else {
            return usageError(QStringLiteral("unexpected argument %1").arg(a));
        }
    }
    if (o.model.isEmpty())
        return usageError(QStringLiteral("export needs a MODEL (see 'orvanta models')"));
    if (o.output.isEmpty())
        return usageError(QStringLiteral("export needs an output file: -o FILE"));
    if (o.lang != QLatin1String("ru") && o.lang != QLatin1String("en"))
        return usageError(QStringLiteral("--lang must be ru or en"));
    // Checked before the defaults below are filled in, so the default 164/44 never clashes with
    // --preset.
    if (!o.preset.isEmpty() && (!o.height.isEmpty() || !o.size.isEmpty()))
        return usageError(QStringLiteral("use either --preset or --height/--size"));
    // Without --format the suffix decides; a file with no suffix leaves format empty and gets the
    // "cannot tell" message.
    if (o.format.isEmpty())
        o.format = QFileInfo(o.output).suffix().toLower();
    if (o.format != QLatin1String("pdf") && o.format != QLatin1String("svg") && o.format != QLatin1String("json"))
        return usageError(o.format.isEmpty()
            ? QStringLiteral("cannot tell the format from \"%1\": use --format pdf|svg|json").arg(o.output)
            : QStringLiteral("unknown format \"%1\": use pdf, svg or json").arg(o.format));
    // The paper is checked for every format, svg and json included.
    if (!paperSize(o.paper).isValid())
        return usageError(QStringLiteral("unknown paper \"%1\": use A4, A3, A2, A1, A0, Letter, Legal or Tabloid").arg(o.paper));
    if (o.height.isEmpty())
        o.height = QStringLiteral("164");
    if (o.size.isEmpty())
        o.size = QStringLiteral("44");
    return std::nullopt;
}

// The program's catalogues for the chosen language, as the window installs them.
class Language
{
public:
    // Loads the program's catalogue for the language, and Qt's own catalogue only for Russian; a
    // catalogue that fails to load is skipped and the source texts stay. The translators are
    // members, so they stay installed only while this object lives: exportModel and listModels
    // keep it for the whole command.
    explicit Language(const QString &lang)
    {
        const bool english = lang == QLatin1String("en");
        if (app.load(QStringLiteral(":/translations/velmora_%1.qm").arg(english ? "en" : "ru")))
            QCoreApplication::installTranslator(&app);
        if (!english && qt.load(QStringLiteral(":/translations/qt_ru.qm")))
            QCoreApplication::installTranslator(&qt);
        QLocale::setDefault(QLocale(english ? QLocale::English : QLocale::Russian));
    }

private:
    QTranslator app;
    QTranslator qt;
};

// Fields of a parameter dialog by the key the annotation lists: spin boxes named by the
// key itself or "dsb" + key, and the generated rows of a script's dialog.
QMap<QString, QDoubleSpinBox *> dialogFields(QDialog *dialog)
{
    // A plain box named "dsbCt" is keyed "Ct", and unnamed boxes are skipped. Boxes inside
    // lxDblParam rows are left out of the first loop because the second adds them under the row's
    // name; a row with the same key as a named box replaces it.
    QMap<QString, QDoubleSpinBox *> fields;
    for (ExDblSpinBox *box : dialog->findChildren<ExDblSpinBox *>()) {
        if (qobject_cast<lxDblParam *>(box->parentWidget()))
            continue;
        QString key = box->objectName();
        if (key.startsWith(QLatin1String("dsb")))
            key = key.mid(3);
        if (!key.isEmpty())
            fields.insert(key, box);
    }
    for (lxDblParam *row : dialog->findChildren<lxDblParam *>())
        fields.insert(row->name(), row->spinBox());
    return fields;
}

// Answers the model's dialog the way a user would, with the command line's values.
class DialogDriver
{
public:
    // Keeps a reference to the options, which must outlive the driver.
    DialogDriver(const ExportOptions &options)
        : o(options)
    {
    }

    // failure comes from fill, and warnings come from message boxes seen during the dialog.
    // parameters holds every field of the dialog in millimetres, and height is the height list's
    // text at acceptance.
    std::optional<Failure> failure;
    QStringList warnings;
    QMap<QString, double> parameters;   // millimetres
    QString height;

    // Polls for modal widgets while the pattern runs its dialog: the parameter dialog is
    // filled in and accepted once; any message box is a failure, recorded and closed.
    void start()
    {
        // An interval of 0 fires whenever the event loop is idle, including the nested loop of the
        // modal dialog that showSettings runs, so poll works while showSettings blocks.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this]() { poll(); });
        timer.start();
    }
    // Called once showSettings has returned, so later modal widgets are left alone.
    void stop() { timer.stop(); }

private:
    void poll()
    {
        // Until the dialog opens there is no modal widget, and the next tick tries again.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            warnings << (box->windowTitle() + QStringLiteral(": ") + box->text());
            // Closed with Ok so the dialog can go on; exportModel still fails because warnings is
            // not empty.
            box->done(QMessageBox::Ok);
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog)
            return;
        // The dialog is still modal after accepting was invoked, so it refused the values;
        // rejecting it makes showSettings return something other than 1. QPointer entries become
        // null when a dialog is deleted, so a new dialog at the same address is not taken for an
        // old one.
        if (driven.contains(dialog)) {
            // The dialog refused OK (it showed its warning, now closed): give up.
            dialog->reject();
            return;
        }
        driven.append(dialog);
        if (auto f = fill(dialog)) {
            failure = f;
            // Rejecting ends showSettings so the recorded failure can be reported.
            dialog->reject();
            return;
        }
        // Calls the dialog's own accepting slot by name, so its checks and its applying of the
        // values run as for a click on OK. If the dialog has no such slot, the call does nothing
        // and the next poll rejects the dialog as driven.
        QMetaObject::invokeMethod(dialog, "accepting");
    }

    // The presets panel must be a child named "presets" with combo boxes "cbHeight" and "cbSize".
    // A height is matched by its shown text, a size or preset by its item data. The --set values
    // are then typed in and every field is read back.
    std::optional<Failure> fill(QDialog *dialog)
    {
        auto *presets = dialog->findChild<standartSizes *>(QStringLiteral("presets"));
        if (!presets)
            return Failure{QStringLiteral("the model's dialog has no measurement presets")};
        auto *heightBox = presets->findChild<QComboBox *>(QStringLiteral("cbHeight"));
        auto *sizeBox = presets->findChild<QComboBox *>(QStringLiteral("cbSize"));
        if (!heightBox || !sizeBox)
            return Failure{QStringLiteral("the model's dialog has no height and size lists")};

        if (o.preset.isEmpty()) {
            // Choosing the height comes first, and only then is the size looked up in the size
            // list and the store.
            const int h = heightBox->findText(o.height);
            if (h < 0)
                return Failure{QStringLiteral("unknown height \"%1\" (heights: %2)")
                                   .arg(o.height, SizeStore::instance().heights().join(QStringLiteral(", ")))};
            heightBox->setCurrentIndex(h);
            SizeStore &store = SizeStore::instance();
            const int s = sizeBox->findData(o.size);
            // The size must be both in the list and a standard record in the store; otherwise the
            // error lists the store's heights or sizes.
            if (s < 0 || !store.standardRecord(o.size))
                return Failure{QStringLiteral("unknown size \"%1\" for height %2 (sizes: %3)")
                                   .arg(o.size, o.height, QStringList(store.sizes().keys()).join(QStringLiteral(", ")))};
            sizeBox->setCurrentIndex(s);
        } else {
            // Saved presets share the size list and are found by their name as data. The height
            // box is left as it is.
            const int s = sizeBox->findData(o.preset);
            if (s < 0 || !SizeStore::instance().userRecord(o.preset))
                return Failure{QStringLiteral("no saved preset named \"%1\"").arg(o.preset)};
            sizeBox->setCurrentIndex(s);
        }
        // With --preset this is whatever the height list shows at that point.
        height = heightBox->currentText();
        // The box is optional: without it --annotation has no effect.
        if (auto *show = presets->findChild<QCheckBox *>(QStringLiteral("cbAnnotation")))
            show->setChecked(o.annotation);

        const QMap<QString, QDoubleSpinBox *> fields = dialogFields(dialog);
        for (const auto &[key, text] : o.fields) {
            QDoubleSpinBox *box = fields.value(key);
            if (!box)
                return Failure{QStringLiteral("unknown key \"%1\" (this model's keys: %2)")
                                   .arg(key, QStringList(fields.keys()).join(QStringLiteral(", ")))};
            bool ok = false;
            // A comma is read as a decimal point, so "40,5" gives 40.5 cm. NaN and infinities fail
            // as not a number.
            const double cm = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok || !qIsFinite(cm))
                return Failure{QStringLiteral("%1: \"%2\" is not a number").arg(key, text)};
            if (cm <= 0)
                return Failure{QStringLiteral("%1 must be greater than 0, got %2").arg(key, text)};
            // Only the upper bound is checked here; the box's maximum is in the same centimetres
            // as the value.
            if (cm > box->maximum())
                return Failure{QStringLiteral("%1: %2 cm is more than the largest value %3 cm")
                                   .arg(key, text).arg(box->maximum())};
            box->setValue(cm);
        }
        // Every field is checked, not only those set with --set, because a chosen size or preset
        // can itself leave a field at 0.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (it.value()->value() <= 0)
                return Failure{QStringLiteral("%1 must be greater than 0 (the chosen measurements give %2)")
                                   .arg(it.key()).arg(it.value()->value())};
            // Centimetres to millimetres: 40.5 becomes 405.
            parameters.insert(it.key(), it.value()->value() * 10.0);
        }
        return std::nullopt;
    }

    const ExportOptions &o;
    QTimer timer;
    QList<QPointer<QDialog>> driven;
};

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any old file untouched. A short write and a failed commit give the same message.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The steps run in order: language, model lookup, a probe of the output, the pattern, its dialog
// driven to acceptance, the scene, then the chosen writer. The first failure ends the export with
// code 1.
std::optional<Failure> exportModel(const ExportOptions &o)
{
    Language language(o.lang);

    QString error;
    std::optional<ModelEntry> entry = modelcatalog::find(o.model, &error);
    if (!entry)
        return Failure{error};

    // Fail early on an output we could never write, before any drafting.
    {
        // Opening and cancelling a QSaveFile tests whether the file can be written without
        // creating or touching it.
        QSaveFile probe(o.output);
        if (!probe.open(QIODevice::WriteOnly))
            return Failure{QStringLiteral("cannot write %1: %2").arg(o.output, probe.errorString())};
        probe.cancelWriting();
    }

    // The pattern is declared before the scene below, so it is destroyed after it.
    std::unique_ptr<lxLekalo> lekalo(entry->create());
    if (!lekalo)
        return Failure{QStringLiteral("model \"%1\" could not be created").arg(o.model)};

    DialogDriver driver(o);
    driver.start();
    // Blocks in the dialog's own event loop while the driver answers it; 1 is QDialog::Accepted.
    const int result = lekalo->showSettings(nullptr);
    driver.stop();
    // The most specific cause is reported first: a driver failure, then the message boxes, then a
    // plain refusal.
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
        // Declared after the scene, so it is destroyed first, on every return below. It removes
        // the pattern's item, and the annotation if it is in a scene, so the scene's destructor
        // does not delete items the pattern owns.
        PatternScene &scene;
        lxLekalo *lekalo;
        ~SceneRelease()
        {
            scene.removeItem(lekalo->graphicsItem());
            if (lekalo->annotation() && lekalo->annotation()->scene())
                scene.removeItem(lekalo->annotation());
        }
    } release{scene, lekalo.get()};
    // Checked after the release guard exists, so even this early return gives the items back.
    if (rect.isEmpty())
        return Failure{QStringLiteral("model \"%1\" drafted nothing").arg(o.model)};

    draftexport::DraftInfo info;
    info.model = entry->id;
    info.name = lekalo->translatedName();
    info.size = lekalo->sizeName();
    info.height = driver.height;
    info.parameters = driver.parameters;

    QStringList parameterText;
    for (auto it = info.parameters.cbegin(); it != info.parameters.cend(); ++it)
        parameterText << QStringLiteral("%1=%2").arg(it.key()).arg(it.value() / 10.0, 0, 'g', 6);
    // For example "MODEL 164/44", with the model's identifier.
    const QString title = QStringLiteral("%1 %2/%3").arg(info.model, info.height, info.size);
    const QString description = QStringLiteral("%1; %2 cm; Orvanta %3")
                                    .arg(info.name, parameterText.join(QLatin1Char(' ')), QStringLiteral(ORVANTA_VERSION));

    if (o.format == QLatin1String("json")) {
        const QByteArray bytes = QJsonDocument(draftexport::draftToJson(lekalo.get(), info)).toJson(QJsonDocument::Indented);
        if (!writeAtomically(o.output, bytes, &error))
            return Failure{error};
    } else if (o.format == QLatin1String("svg")) {
        QSaveFile file(o.output);
        if (!file.open(QIODevice::WriteOnly))
            return Failure{QStringLiteral("cannot write %1: %2").arg(o.output, file.errorString())};
        // The file is committed only when writeSvg succeeds, so a failed drawing leaves an
        // existing file as it was.
        if (!draftexport::writeSvg(&scene, &file, title, description) || !file.commit())
            return Failure{QStringLiteral("cannot write %1: %2").arg(o.output, file.errorString())};
    } else {
        // Tiled sheets, as the print dialog prints them with every page checked; or one sheet
        // as large as the pattern with the usual margins around it (and a millimetre to spare,
        // since PDF page sizes are whole points).
        QPageLayout layout(paperSize(o.paper), o.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
        if (o.singleSheet) {
            // Example: a drawing 600 mm wide gets a page 600 + 2·marginMm + 1 mm wide, with the
            // same rule for its height.
            const QSizeF sheet(rect.width() + 2 * PageGrid::marginMm + 1, rect.height() + 2 * PageGrid::marginMm + 1);
            layout = QPageLayout(QPageSize(sheet, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                 QPageLayout::Portrait, QMarginsF());
        }
        const SheetPrinter printer(&scene, layout);
        // The marks show where a sheet joins the others, so a single sheet never gets them.
        const QVector<Sheet> sheets = printer.allSheets(o.marks && !o.singleSheet);
        const QString creator = QStringLiteral("Orvanta %1").arg(QStringLiteral(ORVANTA_VERSION));
        const QString pdfTitle = QStringLiteral("%1; %2").arg(title, description);
        // The callback sets the PDF's title and creator on the writer. The return value is the
        // number of sheets written, and error is filled on failure.
        const int written = printer.writePdf(o.output, sheets, {}, &error, [&](QPdfWriter &writer) {
            writer.setTitle(pdfTitle);
            writer.setCreator(creator);
        });
        // Any sheet not written counts as a failed export.
        if (written != sheets.size())
            return Failure{QStringLiteral("cannot write %1: %2").arg(o.output, error)};
    }
    return std::nullopt;
}

int listModels(const QStringList &args)
{
    QString lang = QStringLiteral("ru");
    // Only --lang is accepted; a trailing "--lang" with no value is reported as an unexpected
    // argument.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--lang") && i + 1 < args.size())
            lang = args.at(++i);
        else {
            printErr(QStringLiteral("models: unexpected argument %1").arg(args.at(i)));
            return 2;
        }
    }
    if (lang != QLatin1String("ru") && lang != QLatin1String("en")) {
        printErr(QStringLiteral("--lang must be ru or en"));
        return 2;
    }
    // Installed before the listing, so each name comes out in the chosen language.
    Language language(lang);
    for (const ModelEntry &m : modelcatalog::models())
        printOut(m.id + QLatin1Char('\t') + m.name() + QLatin1Char('\n'));
    return 0;
}

} // namespace

bool isCommand(int argc, char **argv)
{
    // Decides from argv alone, before any application object exists, whether main runs a command.
    // Any other first argument, or none, leaves the window to start.
    if (argc < 2)
        return false;
    const QByteArray first(argv[1]);
    return first == "models" || first == "export" || first == "help" || first == "--help"
        || first == "-h" || first == "--version";
}

// The toolkit's notes about the offscreen platform are not for the command line's user;
// real problems reach stderr through the command's own messages. ORVANTA_DEBUG shows them.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Fatal and critical messages always reach stderr; the rest are dropped unless ORVANTA_DEBUG
    // is set.
    if (type == QtFatalMsg || type == QtCriticalMsg || qEnvironmentVariableIsSet("ORVANTA_DEBUG"))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int run(int argc, char **argv)
{
    // Help and version need no application object and return at once. Export options are parsed
    // before one is created, so usage errors are reported without starting the toolkit.
    const QStringList args = argumentList(argc, argv);
    const QString command = args.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        printOut(QString::fromLatin1(usageText));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        printOut(QStringLiteral("Orvanta %1\n").arg(QStringLiteral(ORVANTA_VERSION)));
        return 0;
    }

    ExportOptions options;
    if (command == QLatin1String("export")) {
        if (auto f = parseExport(args, options)) {
            printErr(f->message);
            if (f->code == 2)
                printErr(QStringLiteral("see 'orvanta --help'"));
            return f->code;
        }
    }

    // No window is ever shown: the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object, so the toolkit's start-up notes are filtered too.
    qInstallMessageHandler(quietMessages);
    setApplicationNames();
    QApplication app(argc, argv);

    if (command == QLatin1String("models"))
        return listModels(args);

    // Reached only for export, since isCommand admits no other command here and the others have
    // returned.
    if (auto f = exportModel(options)) {
        printErr(f->message);
        return f->code;
    }
    return 0;
}

} // namespace commandline
