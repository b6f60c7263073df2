// Orvanta: what a written file records about its draft, and reading it back.
#include "cli/metadata.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace commandline {

// Written as the namespace of the draft elements in SVG and of the orvanta: properties in XMP, and
// matched exactly by readSvg, so changing it makes files written before the change unreadable for
// --from.
const char *const metadataNamespace = "urn:orvanta:draft:1";

namespace {

// Shortest text that reads back as the same double: 328.0 gives "328" and 0.1 gives "0.1", so
// millimetres round-trip through SVG and XMP without stray digits.
QString number(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// The writer gets no start-document call, so no XML declaration is written; the result is a bare
// fragment meant for insertion inside an existing <svg> element.
QByteArray svgMetadata(const draftexport::DraftInfo &info)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    const QString ns = QString::fromLatin1(metadataNamespace);
    // A namespace declared before any element is put on the next start element, so xmlns:orvanta
    // lands on <metadata> and covers every child below it.
    xml.writeNamespace(ns, QStringLiteral("orvanta"));
    // Written without a namespace, so inside the SVG document it takes the document's default
    // namespace and is read as SVG's own metadata element.
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeStartElement(ns, QStringLiteral("draft"));
    // Empty values are still written as empty attributes, so a standard size carries preset="" and
    // readSvg reads it back as an empty preset.
    xml.writeAttribute(QStringLiteral("model"), info.model);
    xml.writeAttribute(QStringLiteral("name"), info.name);
    xml.writeAttribute(QStringLiteral("height"), info.height);
    xml.writeAttribute(QStringLiteral("size"), info.size);
    xml.writeAttribute(QStringLiteral("preset"), info.preset);
    xml.writeAttribute(QStringLiteral("lang"), info.lang);
    xml.writeAttribute(QStringLiteral("version"), info.version);
    if (!info.script.isEmpty())
        xml.writeAttribute(QStringLiteral("script"), info.script);
    // QMap iterates in key order, so parameters come out sorted by key whatever order the dialog
    // filled them in.
    for (auto it = info.parameters.cbegin(); it != info.parameters.cend(); ++it) {
        // Attributes written after writeEmptyElement go onto that element; it is closed by the
        // next element write or end element.
        xml.writeEmptyElement(ns, QStringLiteral("parameter"));
        xml.writeAttribute(QStringLiteral("key"), it.key());
        xml.writeAttribute(QStringLiteral("mm"), number(it.value()));
    }
    for (const QString &key : info.changed) {
        xml.writeEmptyElement(ns, QStringLiteral("changed"));
        xml.writeAttribute(QStringLiteral("key"), key);
    }
    // Two end elements close draft and then metadata, in that order.
    xml.writeEndElement();
    xml.writeEndElement();
    return out;
}

QByteArray withSvgMetadata(const QByteArray &svg, const draftexport::DraftInfo &info)
{
    // Only the first "<svg" and the first '>' after it are looked for; with no such tag the input
    // comes back unchanged, with no error.
    const qsizetype tag = svg.indexOf("<svg");
    const qsizetype end = tag < 0 ? -1 : svg.indexOf('>', tag);
    if (end < 0)
        return svg;
    QByteArray out = svg;
    // Inserted right after the '>', so for "<svg width=…>…" the metadata becomes the root's first
    // child, each side set off by a newline.
    out.insert(end + 1, "\n" + svgMetadata(info) + "\n");
    return out;
}

QByteArray xmpPacket(const draftexport::DraftInfo &info, const QString &title, const QString &description)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    const QString pdf = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
    const QString ov = QString::fromLatin1(metadataNamespace);
    // XMP packet wrapper: the begin attribute holds the U+FEFF byte-order mark, and the id is the
    // fixed value the XMP format gives every packet.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"").arg(QChar(0xFEFF)));
    // All six namespaces are declared before the first element, so they all go on <x:xmpmeta>.
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(xmp, QStringLiteral("xmp"));
    xml.writeNamespace(pdf, QStringLiteral("pdf"));
    xml.writeNamespace(ov, QStringLiteral("orvanta"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    // An empty rdf:about makes the description apply to the document that carries the packet.
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());
    // Dublin Core title and description are language alternatives: one rdf:li under rdf:Alt,
    // tagged x-default.
    auto alt = [&](const QString &name, const QString &text) {
        xml.writeStartElement(dc, name);
        xml.writeStartElement(rdf, QStringLiteral("Alt"));
        xml.writeStartElement(rdf, QStringLiteral("li"));
        xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        xml.writeCharacters(text);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    alt(QStringLiteral("title"), title);
    alt(QStringLiteral("description"), description);
    xml.writeTextElement(xmp, QStringLiteral("CreatorTool"), QStringLiteral("Orvanta %1").arg(info.version));
    xml.writeTextElement(pdf, QStringLiteral("Producer"), QStringLiteral("Orvanta %1").arg(info.version));
    xml.writeTextElement(ov, QStringLiteral("model"), info.model);
    xml.writeTextElement(ov, QStringLiteral("height"), info.height);
    xml.writeTextElement(ov, QStringLiteral("size"), info.size);
    xml.writeTextElement(ov, QStringLiteral("preset"), info.preset);
    xml.writeTextElement(ov, QStringLiteral("lang"), info.lang);
    xml.writeTextElement(ov, QStringLiteral("version"), info.version);
    QStringList parameters;
    for (auto it = info.parameters.cbegin(); it != info.parameters.cend(); ++it)
        parameters << QStringLiteral("%1=%2").arg(it.key(), number(it.value()));
    // Parameters flattened into one property, space-separated key=mm in key order, e.g. "Cb=1020
    // Ct=328".
    xml.writeTextElement(ov, QStringLiteral("parametersMm"), parameters.join(QLatin1Char(' ')));
    xml.writeTextElement(ov, QStringLiteral("changed"), info.changed.join(QLatin1Char(' ')));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    // end="w" marks the packet as writable in place.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return out;
}

namespace {

// An unparsable document yields an empty object, so it fails with the same message as one without
// a model or parameters. Fields are assigned, but parameters and changed are added to what info
// already holds.
std::optional<Failure> readJson(const QByteArray &bytes, draftexport::DraftInfo *info)
{
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const QJsonObject parameters = root.value(QStringLiteral("parameters")).toObject();
    if (root.value(QStringLiteral("model")).toString().isEmpty() || parameters.isEmpty())
        return Failure{tr("records no model and parameters")};
    info->model = root.value(QStringLiteral("model")).toString();
    info->name = root.value(QStringLiteral("name")).toString();
    info->height = root.value(QStringLiteral("height")).toString();
    info->size = root.value(QStringLiteral("size")).toString();
    info->preset = root.value(QStringLiteral("preset")).toString();
    info->lang = root.value(QStringLiteral("lang")).toString();
    info->version = root.value(QStringLiteral("version")).toString();
    info->script = root.value(QStringLiteral("script")).toString();
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        info->parameters.insert(it.key(), it.value().toDouble(std::nan("")));
    for (const QJsonValue &v : root.value(QStringLiteral("changed")).toArray())
        info->changed << v.toString();
    return std::nullopt;
}

std::optional<Failure> readSvg(const QByteArray &bytes, draftexport::DraftInfo *info)
{
    QXmlStreamReader xml(bytes);
    const QString ns = QString::fromLatin1(metadataNamespace);
    bool found = false;
    // Every element in the program's namespace is taken wherever it sits in the file; a second
    // draft element overwrites the first one's attributes.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.namespaceUri() != ns)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("draft")) {
            found = true;
            info->model = a.value(QStringLiteral("model")).toString();
            info->name = a.value(QStringLiteral("name")).toString();
            info->height = a.value(QStringLiteral("height")).toString();
            info->size = a.value(QStringLiteral("size")).toString();
            info->preset = a.value(QStringLiteral("preset")).toString();
            info->lang = a.value(QStringLiteral("lang")).toString();
            info->version = a.value(QStringLiteral("version")).toString();
            info->script = a.value(QStringLiteral("script")).toString();
        } else if (xml.name() == QLatin1String("parameter")) {
            bool ok = false;
            const double mm = a.value(QStringLiteral("mm")).toDouble(&ok);
            // An mm value that does not parse becomes NaN, left for readRecorded to reject.
            info->parameters.insert(a.value(QStringLiteral("key")).toString(), ok ? mm : std::nan(""));
        } else if (xml.name() == QLatin1String("changed")) {
            info->changed << a.value(QStringLiteral("key")).toString();
        }
    }
    // Checked before the found flag, so a file that holds a draft element but breaks later is
    // still reported as unreadable, with the parser's line and reason.
    if (xml.hasError())
        return Failure{tr("is not readable SVG (line %1: %2)").arg(xml.lineNumber()).arg(xml.errorString())};
    if (!found || info->model.isEmpty())
        return Failure{tr("records no draft of Orvanta")};
    return std::nullopt;
}

} // namespace

std::optional<Failure> readRecorded(const QString &path, draftexport::DraftInfo *info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{tr("cannot read %1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    // Lower-cased, so "Draft.SVG" and "draft.Json" are read too; any other suffix fails even if
    // the content is valid.
    const QString suffix = QFileInfo(path).suffix().toLower();
    std::optional<Failure> f;
    if (suffix == QLatin1String("json"))
        f = readJson(bytes, info);
    else if (suffix == QLatin1String("svg"))
        f = readSvg(bytes, info);
    else
        f = Failure{tr("only SVG and JSON files record a draft that can be drafted again")};
    if (!f) {
        // The loop goes on after a bad value, so with several bad parameters the message names the
        // last one in key order. Zero and negative values count as unusable, as do an empty key
        // and NaN or infinity.
        for (auto it = info->parameters.cbegin(); it != info->parameters.cend(); ++it)
            if (it.key().isEmpty() || !std::isfinite(it.value()) || it.value() <= 0)
                f = Failure{tr("parameter \"%1\" has no usable value").arg(it.key())};
    }
    if (f)
        f->message = QStringLiteral("%1: %2").arg(path, f->message);
    return f;
}

} // namespace commandline
