<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>commandline</name>
    <message>
        <source>--height needs a value</source>
        <translation>--height needs a value</translation>
    </message>
    <message>
        <source>--size needs a value</source>
        <translation>--size needs a value</translation>
    </message>
    <message>
        <source>--heights needs a list such as 164,170 or all</source>
        <translation>--heights needs a list such as 164,170 or all</translation>
    </message>
    <message>
        <source>--sizes needs a list such as 44,46 or all</source>
        <translation>--sizes needs a list such as 44,46 or all</translation>
    </message>
    <message>
        <source>--preset needs a name</source>
        <translation>--preset needs a name</translation>
    </message>
    <message>
        <source>--measurements needs a file</source>
        <translation>--measurements needs a file</translation>
    </message>
    <message>
        <source>--from needs a file</source>
        <translation>--from needs a file</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set needs KEY=VALUE</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, got &quot;%1&quot;</source>
        <translation>--set needs KEY=VALUE, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--format needs pdf, svg or json</source>
        <translation>--format needs pdf, svg or json</translation>
    </message>
    <message>
        <source>--paper needs a paper size</source>
        <translation>--paper needs a paper size</translation>
    </message>
    <message>
        <source>--lang needs ru or en</source>
        <translation>--lang needs ru or en</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>export needs a MODEL (see &apos;orvanta models&apos;)</source>
        <translation>export needs a MODEL (see &apos;orvanta models&apos;)</translation>
    </message>
    <message>
        <source>export needs an output file: -o FILE</source>
        <translation>export needs an output file: -o FILE</translation>
    </message>
    <message>
        <source>--lang must be ru or en</source>
        <translation>--lang must be ru or en</translation>
    </message>
    <message>
        <source>use only one of --preset, --measurements, --from and --height/--size</source>
        <translation>use only one of --preset, --measurements, --from and --height/--size</translation>
    </message>
    <message>
        <source>use either --height or --heights, and either --size or --sizes</source>
        <translation>use either --height or --heights, and either --size or --sizes</translation>
    </message>
    <message>
        <source>cannot tell the format from &quot;%1&quot;: use --format pdf|svg|json</source>
        <translation>cannot tell the format from &quot;%1&quot;: use --format pdf|svg|json</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use pdf, svg or json</source>
        <translation>unknown format &quot;%1&quot;: use pdf, svg or json</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: use A4, A3, A2, A1, A0, Letter, Legal or Tabloid</source>
        <translation>unknown paper &quot;%1&quot;: use A4, A3, A2, A1, A0, Letter, Legal or Tabloid</translation>
    </message>
    <message>
        <source>Usage:
  orvanta                       start the program&apos;s window
  orvanta models [--lang ru|en]
                                list the models, one a line: identifier&lt;TAB&gt;name
  orvanta keys MODEL [--lang ru|en]
                                list the fields of MODEL&apos;s dialog, one a line:
                                key&lt;TAB&gt;label&lt;TAB&gt;unit&lt;TAB&gt;value at 164/44
  orvanta export MODEL [options] -o FILE
                                draft MODEL and write it to FILE
  orvanta export --from FILE [options] -o OUT
                                draft again what an SVG or JSON export of ours describes
  orvanta --help | --version

MODEL is an identifier listed by &apos;orvanta models&apos; or the path of a .lua construction script.

Export options:
  --height H, --size S    start from the standard measurements of height H and size S
                          (default 164 and 44)
  --preset NAME           start from the measurements you saved under NAME in the program;
                          given several times, one file each
  --measurements FILE     a customer&apos;s measurements: a preset file exported by the
                          program (.json), or a table (.csv) of a &quot;name&quot; column and
                          measurement keys, centimetres, one customer a row (one file each)
  --set KEY=VALUE         set one field of the model&apos;s dialog, VALUE in centimetres as the
                          dialog shows it; KEY as &apos;orvanta keys MODEL&apos; lists it, or its
                          short name from the annotation (Ст, Сб, Ди, Дст1; WC, HC …);
                          may be repeated
  --heights LIST|all, --sizes LIST|all
                          a batch: every height with every size (LIST: 164,170)
  --strict                measurement warnings (values a body rarely has) are errors
  --fastening zipper|elastic
                          the fastening of a model whose dialog offers the choice (sun and
                          half-sun skirts); on elastic the waist passes over the hips
  --format pdf|svg|json   output format; by default taken from FILE&apos;s extension
  --paper P               A4 (default), A3, A2, A1, A0, Letter, Legal or Tabloid (pdf)
  --landscape             landscape sheets (pdf)
  --no-marks              leave out the mark list that shows where a sheet belongs (pdf)
  --single-sheet          one page as large as the pattern instead of tiled sheets (pdf)
  --annotation            show the block with model, size, date and measurements on the
                          drawing, as the dialog&apos;s &quot;Show measurements&quot; box does (pdf, svg)
  --lang ru|en            language of messages, names and labels
  -o, --output FILE       the file to write; it is replaced only when the export succeeds.
                          In a batch FILE is a pattern: {model}, {height}, {size} and
                          {preset} (the preset&apos;s or customer&apos;s name, else the size)

pdf: full-scale sheets with 20 mm margins, joining edges and mark lists, as the print
dialog prints them with all pages checked. svg: one drawing at true scale, sizes in mm,
1 user unit = 1 mm. json: parameters, named points, outlines and labels of every piece.
Every file records the model, height and size or preset, every parameter in mm, the
language and the program&apos;s version (PDF: document information and XMP; SVG: &lt;metadata&gt;).

Language: messages (with the system&apos;s reasons, such as why a file cannot be written),
names and labels all follow --lang; without it the locale (LC_ALL, LC_MESSAGES, LANG):
Russian for ru_*, English otherwise.
Exit status: 0 on success, 1 when an export failed (in a batch: any of them), 2 on a
usage error.
</source>
        <translation>Usage:
  orvanta                       start the program&apos;s window
  orvanta models [--lang ru|en]
                                list the models, one a line: identifier&lt;TAB&gt;name
  orvanta keys MODEL [--lang ru|en]
                                list the fields of MODEL&apos;s dialog, one a line:
                                key&lt;TAB&gt;label&lt;TAB&gt;unit&lt;TAB&gt;value at 164/44
  orvanta export MODEL [options] -o FILE
                                draft MODEL and write it to FILE
  orvanta export --from FILE [options] -o OUT
                                draft again what an SVG or JSON export of ours describes
  orvanta --help | --version

MODEL is an identifier listed by &apos;orvanta models&apos; or the path of a .lua construction script.

Export options:
  --height H, --size S    start from the standard measurements of height H and size S
                          (default 164 and 44)
  --preset NAME           start from the measurements you saved under NAME in the program;
                          given several times, one file each
  --measurements FILE     a customer&apos;s measurements: a preset file exported by the
                          program (.json), or a table (.csv) of a &quot;name&quot; column and
                          measurement keys, centimetres, one customer a row (one file each)
  --set KEY=VALUE         set one field of the model&apos;s dialog, VALUE in centimetres as the
                          dialog shows it; KEY as &apos;orvanta keys MODEL&apos; lists it, or its
                          short name from the annotation (Ст, Сб, Ди, Дст1; WC, HC …);
                          may be repeated
  --heights LIST|all, --sizes LIST|all
                          a batch: every height with every size (LIST: 164,170)
  --strict                measurement warnings (values a body rarely has) are errors
  --fastening zipper|elastic
                          the fastening of a model whose dialog offers the choice (sun and
                          half-sun skirts); on elastic the waist passes over the hips
  --format pdf|svg|json   output format; by default taken from FILE&apos;s extension
  --paper P               A4 (default), A3, A2, A1, A0, Letter, Legal or Tabloid (pdf)
  --landscape             landscape sheets (pdf)
  --no-marks              leave out the mark list that shows where a sheet belongs (pdf)
  --single-sheet          one page as large as the pattern instead of tiled sheets (pdf)
  --annotation            show the block with model, size, date and measurements on the
                          drawing, as the dialog&apos;s &quot;Show measurements&quot; box does (pdf, svg)
  --lang ru|en            language of messages, names and labels
  -o, --output FILE       the file to write; it is replaced only when the export succeeds.
                          In a batch FILE is a pattern: {model}, {height}, {size} and
                          {preset} (the preset&apos;s or customer&apos;s name, else the size)

pdf: full-scale sheets with 20 mm margins, joining edges and mark lists, as the print
dialog prints them with all pages checked. svg: one drawing at true scale, sizes in mm,
1 user unit = 1 mm. json: parameters, named points, outlines and labels of every piece.
Every file records the model, height and size or preset, every parameter in mm, the
language and the program&apos;s version (PDF: document information and XMP; SVG: &lt;metadata&gt;).

Language: messages (with the system&apos;s reasons, such as why a file cannot be written),
names and labels all follow --lang; without it the locale (LC_ALL, LC_MESSAGES, LANG):
Russian for ru_*, English otherwise.
Exit status: 0 on success, 1 when an export failed (in a batch: any of them), 2 on a
usage error.
</translation>
    </message>
    <message>
        <source>the model&apos;s dialog has no measurement presets</source>
        <translation>the model&apos;s dialog has no measurement presets</translation>
    </message>
    <message>
        <source>the model&apos;s dialog has no height and size lists</source>
        <translation>the model&apos;s dialog has no height and size lists</translation>
    </message>
    <message>
        <source>unknown height &quot;%1&quot; (heights: %2)</source>
        <translation>unknown height &quot;%1&quot; (heights: %2)</translation>
    </message>
    <message>
        <source>unknown size &quot;%1&quot; for height %2 (sizes: %3)</source>
        <translation>unknown size &quot;%1&quot; for height %2 (sizes: %3)</translation>
    </message>
    <message>
        <source>no saved preset named &quot;%1&quot;</source>
        <translation>no saved preset named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one field (%2): use the key</source>
        <translation>&quot;%1&quot; names more than one field (%2): use the key</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; (this model&apos;s keys: %2)</source>
        <translation>unknown key &quot;%1&quot; (this model&apos;s keys: %2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation>%1: &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 must be greater than 0, got %2</source>
        <translation>%1 must be greater than 0, got %2</translation>
    </message>
    <message>
        <source>%1: %2 cm is more than the largest value %3 cm</source>
        <translation>%1: %2 cm is more than the largest value %3 cm</translation>
    </message>
    <message>
        <source>%1 must be greater than 0 (the chosen measurements give %2)</source>
        <translation>%1 must be greater than 0 (the chosen measurements give %2)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; could not be created</source>
        <translation>model &quot;%1&quot; could not be created</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; failed: %2</source>
        <translation>model &quot;%1&quot; failed: %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; refused the parameters</source>
        <translation>model &quot;%1&quot; refused the parameters</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; drafted nothing</source>
        <translation>model &quot;%1&quot; drafted nothing</translation>
    </message>
    <message>
        <source>, changed: %1</source>
        <translation>, changed: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a standard size</source>
        <translation>&quot;%1&quot; is the name of a standard size</translation>
    </message>
    <message>
        <source>see &apos;orvanta --help&apos;</source>
        <translation>see &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3: put {height}, {size} or {preset} into the file name</source>
        <translation>%1 and %2 would both be written to %3: put {height}, {size} or {preset} into the file name</translation>
    </message>
    <message>
        <source>[%1/%2] wrote %3</source>
        <translation>[%1/%2] wrote %3</translation>
    </message>
    <message>
        <source>[%1/%2] failed: %3</source>
        <translation>[%1/%2] failed: %3</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>%1 written, %2 failed</translation>
    </message>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1: unexpected argument %2</translation>
    </message>
    <message>
        <source>keys needs a MODEL (see &apos;orvanta models&apos;)</source>
        <translation>keys needs a MODEL (see &apos;orvanta models&apos;)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: use models, keys or export</source>
        <translation>unknown command &quot;%1&quot;: use models, keys or export</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>the drawing could not be made</translation>
    </message>
    <message>
        <source>records no model and parameters</source>
        <translation>records no model and parameters</translation>
    </message>
    <message>
        <source>is not readable SVG (line %1: %2)</source>
        <translation>is not readable SVG (line %1: %2)</translation>
    </message>
    <message>
        <source>records no draft of Orvanta</source>
        <translation>records no draft of Orvanta</translation>
    </message>
    <message>
        <source>only SVG and JSON files record a draft that can be drafted again</source>
        <translation>only SVG and JSON files record a draft that can be drafted again</translation>
    </message>
    <message>
        <source>parameter &quot;%1&quot; has no usable value</source>
        <translation>parameter &quot;%1&quot; has no usable value</translation>
    </message>
</context>
<context>
    <name>measurecheck</name>
    <message>
        <source>%1: %2 cm is about twice the usual %3–%4 cm. The field takes half the girth: probably the full girth was typed (half of it is %5 cm).</source>
        <translation>%1: %2 cm is about twice the usual %3–%4 cm. The field takes half the girth: probably the full girth was typed (half of it is %5 cm).</translation>
    </message>
    <message>
        <source>%1 (%2 cm) is smaller than %3 (%4 cm), which rarely happens: the two values are probably swapped or mistyped.</source>
        <translation>%1 (%2 cm) is smaller than %3 (%4 cm), which rarely happens: the two values are probably swapped or mistyped.</translation>
    </message>
    <message>
        <source>%1: %2 cm is far from the %3–%4 cm of the standard sizes. Check the value and that it is in centimetres.</source>
        <translation>%1: %2 cm is far from the %3–%4 cm of the standard sizes. Check the value and that it is in centimetres.</translation>
    </message>
</context>
<context>
    <name>presetfile</name>
    <message>
        <source>line %1, field %2: %3</source>
        <translation>line %1, field %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>field %1: %2</source>
        <translation>field %1: %2</translation>
    </message>
    <message>
        <source>not a measurements file (a JSON object is expected)</source>
        <translation>not a measurements file (a JSON object is expected)</translation>
    </message>
    <message>
        <source>a name is needed</source>
        <translation>a name is needed</translation>
    </message>
    <message>
        <source>only &quot;mm&quot; is understood</source>
        <translation>only &quot;mm&quot; is understood</translation>
    </message>
    <message>
        <source>an object of measurement keys and millimetres is needed</source>
        <translation>an object of measurement keys and millimetres is needed</translation>
    </message>
    <message>
        <source>not a measurement key</source>
        <translation>not a measurement key</translation>
    </message>
    <message>
        <source>a number of millimetres from 0 to 9999 is needed</source>
        <translation>a number of millimetres from 0 to 9999 is needed</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the header has no &quot;name&quot; column</source>
        <translation>the header has no &quot;name&quot; column</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2</source>
        <translation>%1 cells where the header has %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named by an earlier row</source>
        <translation>&quot;%1&quot; is named by an earlier row</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of centimetres greater than 0</source>
        <translation>&quot;%1&quot; is not a number of centimetres greater than 0</translation>
    </message>
</context>
<context>
    <name>standartSizes</name>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Write the chosen measurements to a file</source>
        <translation>Write the chosen measurements to a file</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Read measurements from a file and keep them as a preset</source>
        <translation>Read measurements from a file and keep them as a preset</translation>
    </message>
    <message>
        <source>No measurements are chosen</source>
        <translation>No measurements are chosen</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Export measurements</source>
        <translation>Export measurements</translation>
    </message>
    <message>
        <source>Measurements (*.json)</source>
        <translation>Measurements (*.json)</translation>
    </message>
    <message>
        <source>Import measurements</source>
        <translation>Import measurements</translation>
    </message>
    <message>
        <source>The file was not imported: %1</source>
        <translation>The file was not imported: %1</translation>
    </message>
</context>
</TS>
