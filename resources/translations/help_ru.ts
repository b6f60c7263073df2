<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>lxHelpWindow</name>
    <message>
        <source>Orvanta help</source>
        <translation>Орванта: инструкции</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>The help page %1 was not found.</source>
        <translation>Страница инструкций %1 не найдена.</translation>
    </message>
</context>
</TS>
