<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>lxVtachnoyRukav</name>
    <message>
        <source>set-in sleeve</source>
        <translation>Втачной рукав</translation>
    </message>
    <message>
        <source>&lt;center&gt;Долевая нить&lt;/center&gt;</source>
        <translation>&lt;center&gt;Долевая нить&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;Рукав&lt;/b&gt;&lt;br&gt;
 2 детали&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;Рукав&lt;/b&gt;&lt;br&gt;
 2 детали&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;к спинке&lt;/center&gt;</source>
        <translation>&lt;center&gt;к спинке&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;к полочке&lt;/center&gt;</source>
        <translation>&lt;center&gt;к полочке&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>lxVRukavSettings</name>
    <message>
        <source>lxVRukavSettings</source>
        <translation>Рукав для классического платья</translation>
    </message>
    <message>
        <source>обхват плеча</source>
        <translation>обхват плеча</translation>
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
        <source>Длина рукава до локтя</source>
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
        <source>Полуобхват груди</source>
        <translation>Полуобхват груди</translation>
    </message>
    <message>
        <source>Полуобхват груди tooltip</source>
        <translation>Полуобхват груди</translation>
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
    <message>
        <source>at least %1 cm: the sleeve must reach 2 cm below the elbow line (elbow length + 4 cm)</source>
        <translation>не меньше %1 см: рукав должен заходить на 2 см ниже линии локтя (длина до локтя + 4 см)</translation>
    </message>
    <message>
        <source>at least %1 cm: the sleeve must be longer than its cap height (%2 cm for this bust girth)</source>
        <translation>не меньше %1 см: рукав должен быть длиннее высоты оката (%2 см при этом обхвате груди)</translation>
    </message>
    <message>
        <source>at least %1 cm: the elbow must lie below the cap's base (cap height %2 cm, less 2 cm)</source>
        <translation>не меньше %1 см: локоть должен быть ниже основания оката (высота оката %2 см минус 2 см)</translation>
    </message>
</context>
</TS>
