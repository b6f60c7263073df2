<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LXplatye</name>
    <message>
        <source>Classic dress</source>
        <translation>Классическое платье</translation>
    </message>
    <message>
        <source>&lt;center&gt;Середина спинки. Долевая. Сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;Середина спинки. Долевая. Сгиб&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Боковой шов&lt;/center&gt;</source>
        <translation>&lt;center&gt;Боковой шов&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Середина переда. Долевая. Сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;Середина переда. Долевая. Сгиб&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;(1 деталь)&lt;/center&gt;</source>
        <translation>&lt;center&gt;(1 деталь)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Линия талии</source>
        <translation>Линия талии</translation>
    </message>
    <message>
        <source>Линия груди</source>
        <translation>Линия груди</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Линия бедер</translation>
    </message>
</context>
<context>
    <name>LXplatyeSettings</name>
    <message>
        <source>classic platye</source>
        <translation>Основа классического платья</translation>
    </message>
    <message>
        <source>полуобхват шеи</source>
        <translation>полуобхват шеи</translation>
    </message>
    <message>
        <source>Полуобхват шеи</source>
        <translation>Полуобхват шеи</translation>
    </message>
    <message>
        <source>полуобхват груди</source>
        <translation>полуобхват груди</translation>
    </message>
    <message>
        <source>Полуобхват груди</source>
        <translation>Полуобхват груди</translation>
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
        <source>длина спины до талии</source>
        <translation>длина спины до талии</translation>
    </message>
    <message>
        <source>Длина спины до талии</source>
        <translation>Длина спины до талии</translation>
    </message>
    <message>
        <source>ширина спины</source>
        <translation>ширина спины</translation>
    </message>
    <message>
        <source>Ширина спины</source>
        <translation>Ширина спины</translation>
    </message>
    <message>
        <source>Длина переда до талии</source>
        <translation>Длина переда до талии</translation>
    </message>
    <message>
        <source>Длина переда до талии tooltip</source>
        <translation>Длина переда до талии</translation>
    </message>
    <message>
        <source>Высота груди</source>
        <translation>Высота груди</translation>
    </message>
    <message>
        <source>Высота груди tooltip</source>
        <translation>Высота груди</translation>
    </message>
    <message>
        <source>Центр груди</source>
        <translation>Центр груди</translation>
    </message>
    <message>
        <source>Центр груди tooltip</source>
        <translation>Центр груди</translation>
    </message>
    <message>
        <source>Длина плеча</source>
        <translation>Длина плеча</translation>
    </message>
    <message>
        <source>Длина плеча tooltip</source>
        <translation>Длина плеча</translation>
    </message>
    <message>
        <source>обхват руки</source>
        <translation>обхват руки</translation>
    </message>
    <message>
        <source>Обхват плеча</source>
        <translation>Обхват плеча</translation>
    </message>
    <message>
        <source>обхват запястья</source>
        <translation>обхват запястья</translation>
    </message>
    <message>
        <source>Обхват запястья</source>
        <translation>Обхват запястья</translation>
    </message>
    <message>
        <source>длина рукава до локтя</source>
        <translation>длина рукава до локтя</translation>
    </message>
    <message>
        <source>Длина рукава до локя</source>
        <translation>Длина рукава до локтя</translation>
    </message>
    <message>
        <source>длина рукава</source>
        <translation>длина рукава</translation>
    </message>
    <message>
        <source>Длина рукава</source>
        <translation>Длина рукава</translation>
    </message>
    <message>
        <source>длина изделия</source>
        <translation>длина изделия</translation>
    </message>
    <message>
        <source>Длина изделия</source>
        <translation>Длина изделия</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Ошибочные размеры</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>Мерки содержат ошибку</translation>
    </message>
    <message>
        <source>enter the half bust girth, more than 0 cm (presets saved by earlier versions do not hold it)</source>
        <translation>введите полуобхват груди, больше 0 см (в пресетах, сохранённых прежними версиями, его нет)</translation>
    </message>
</context>
</TS>
