<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lxHelpWindow</name>
    <message>
        <source>Orvanta help</source>
        <translation>Orvanta help</translation>
    </message>
</context>
</TS>
