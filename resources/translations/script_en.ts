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
        <translation>Wrong yardsticks</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>There is an error in measurements</translation>
    </message>
</context>
</TS>
