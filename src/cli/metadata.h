// Orvanta: what a written file records about its draft (model, size or preset, every
// parameter, language, version), and reading it back for 'export --from'.
#pragma once

#include "cli/draftexport.h"
#include "cli/options.h"

#include <QByteArray>

#include <optional>

namespace commandline {

// The namespace of the program's own metadata elements in SVG and XMP.
extern const char *const metadataNamespace;

// <metadata> with one <orvanta:draft> element: attributes model, name, height, size, preset,
// lang, version, script; children <orvanta:parameter key="Ct" mm="328"/> and
// <orvanta:changed key="Ct"/>.
QByteArray svgMetadata(const draftexport::DraftInfo &info);
// Inserts svgMetadata right after the opening <svg …> tag of an SVG document.
QByteArray withSvgMetadata(const QByteArray &svg, const draftexport::DraftInfo &info);

// An XMP packet: dc:title, dc:description, xmp:CreatorTool, pdf:Producer, and the same
// facts as the SVG metadata as orvanta: properties.
QByteArray xmpPacket(const draftexport::DraftInfo &info, const QString &title, const QString &description);

// Reads what an SVG or JSON export of ours records; a failure names the file and why.
std::optional<Failure> readRecorded(const QString &path, draftexport::DraftInfo *info);

} // namespace commandline
