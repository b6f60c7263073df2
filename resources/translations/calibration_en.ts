<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>Calibration page</source>
        <translation>Calibration page</translation>
    </message>
</context>
<context>
    <name>SewingPrintDialog</name>
    <message>
        <source>Each mark list starts where it covers least of the pattern. Drag one to move it; with Shift held, all move together.</source>
        <translation>Each mark list starts where it covers least of the pattern. Drag one to move it; with Shift held, all move together.</translation>
    </message>
    <message>
        <source>Place automatically</source>
        <translation>Place automatically</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Printer correction</source>
        <translation>Printer correction</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration page</source>
        <translation>Calibration page</translation>
    </message>
    <message>
        <source>Print the calibration page on the printer at 100 % (no &quot;fit to page&quot;). Measure the square&apos;s sides with a ruler and enter them below: every sheet sent to this printer is then corrected to true size.</source>
        <translation>Print the calibration page on the printer at 100 % (no &quot;fit to page&quot;). Measure the square&apos;s sides with a ruler and enter them below: every sheet sent to this printer is then corrected to true size.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Print calibration page</source>
        <translation>Print calibration page</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Square across, as measured</source>
        <translation>Square across, as measured</translation>
    </message>
    <message>
        <source>Square down, as measured</source>
        <translation>Square down, as measured</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>Save correction</translation>
    </message>
    <message>
        <source>Remove correction</source>
        <translation>Remove correction</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Correction in use for this printer: %1</source>
        <translation>Correction in use for this printer: %1</translation>
    </message>
    <message>
        <source>No correction is stored for this printer.</source>
        <translation>No correction is stored for this printer.</translation>
    </message>
    <message>
        <source>Can&apos;t initialize printer</source>
        <translation>Can&apos;t initialize printer</translation>
    </message>
    <message>
        <source>The calibration page needs A4 or larger paper.</source>
        <translation>The calibration page needs A4 or larger paper.</translation>
    </message>
    <message>
        <source>Save calibration page</source>
        <translation>Save calibration page</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Can&apos;t save the file %1</source>
        <translation>Can&apos;t save the file %1</translation>
    </message>
    <message>
        <source>The correction could not be stored.</source>
        <translation>The correction could not be stored.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Orvanta: printer calibration page</source>
        <translation>Orvanta: printer calibration page</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Printer: %1</translation>
    </message>
    <message>
        <source>Print at 100 % (no &quot;fit to page&quot;). Measure the square&apos;s sides with a ruler and enter them in Orvanta: Print &gt; Calibration page.</source>
        <translation>Print at 100 % (no &quot;fit to page&quot;). Measure the square&apos;s sides with a ruler and enter them in Orvanta: Print &gt; Calibration page.</translation>
    </message>
    <message>
        <source>across: 100 mm</source>
        <translation>across: 100 mm</translation>
    </message>
    <message>
        <source>down: 100 mm</source>
        <translation>down: 100 mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
    </message>
</context>
</TS>
