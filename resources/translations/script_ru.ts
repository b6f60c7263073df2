<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>lxLekaloLuaSettings</name>
    <message>
        <source>lxLekaloLuaSettings</source>
        <translation>Трикотажные брюки</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Ошибка в мерках</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>Мерки содержат ошибку</translation>
    </message>
</context>
<context>
    <name>lekaloMemo</name>
    <message>
        <source>Front part (2 details)</source>
        <translation>Передняя часть (2 детали)</translation>
    </message>
    <message>
        <source>Back part (2 details)</source>
        <translation>Задняя часть (2 детали)</translation>
    </message>
    <message>
        <source>Long thread</source>
        <translation>Долевая нить</translation>
    </message>
</context>
<context>
    <name>lekaloControlLine</name>
    <message>
        <source>Knee Line</source>
        <translation>Линия колен</translation>
    </message>
    <message>
        <source>Hip Line</source>
        <translation>Линия бедер</translation>
    </message>
</context>
<context>
    <name>LekaloMenu</name>
    <message>
        <source>Knitted Trousers</source>
        <translation>Трикотажные</translation>
    </message>
</context>
</TS>
