<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lxLekaloLuaSettings</name>
    <message>
        <source>lxLekaloLuaSettings</source>
        <translation>Knitted trousers</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Wrong measurements</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>Some measurements are wrong: correct the fields marked red</translation>
    </message>
</context>
<context>
    <name>lekaloMemo</name>
    <message>
        <source>Front part (2 details)</source>
        <translation>Front (cut 2)</translation>
    </message>
    <message>
        <source>Back part (2 details)</source>
        <translation>Back (cut 2)</translation>
    </message>
    <message>
        <source>Long thread</source>
        <translation>Grain line</translation>
    </message>
</context>
<context>
    <name>lekaloControlLine</name>
    <message>
        <source>Knee Line</source>
        <translation>Knee line</translation>
    </message>
    <message>
        <source>Hip Line</source>
        <translation>Hip line</translation>
    </message>
</context>
</TS>
