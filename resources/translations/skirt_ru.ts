<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LXskirt</name>
    <message>
        <source>Skirt</source>
        <translation>Прямая юбка</translation>
    </message>
    <message>
        <source>&lt;center&gt;Переднее полотнище&lt;br&gt;
(1 деталь)&lt;/center&gt;</source>
        <translation>&lt;center&gt;Переднее полотнище&lt;br&gt;
(1 деталь)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Заднее полотнище&lt;br&gt;
(1 деталь)&lt;/center&gt;</source>
        <translation>&lt;center&gt;Заднее полотнище&lt;br&gt;
(1 деталь)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>сгиб</source>
        <translation>сгиб</translation>
    </message>
    <message>
        <source>&lt;center&gt;сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;сгиб&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Боковой шов</source>
        <translation>Боковой шов</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Линия бедер</translation>
    </message>
</context>
<context>
    <name>StraightSkirt</name>
    <message>
        <source>Dialog</source>
        <translation>Прямая юбка</translation>
    </message>
    <message>
        <source>полуобхват талии</source>
        <translation>полуобхват талии</translation>
    </message>
    <message>
        <source>Полуобхват талии</source>
        <translation>Полуобхват талии</translation>
    </message>
    <message>
        <source>полуобхват бедер</source>
        <translation>полуобхват бедер</translation>
    </message>
    <message>
        <source>Полуобхват бедер</source>
        <translation>Полуобхват бедер</translation>
    </message>
    <message>
        <source>длина юбки</source>
        <translation>длина юбки</translation>
    </message>
    <message>
        <source>Длина изделия</source>
        <translation>Длина изделия</translation>
    </message>
    <message>
        <source>длина спины до талии</source>
        <translation>длина спины до талии</translation>
    </message>
    <message>
        <source>Длина спины до талии</source>
        <translation>Длина спины до талии</translation>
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
</TS>
