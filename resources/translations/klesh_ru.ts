<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LXskirtKlesh</name>
    <message>
        <source>Skirt klesh</source>
        <translation>Юбка клеш</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;4 дет.&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;4 дет.&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;2 дет.&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;2 дет.&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;сгиб либо шов (зависит от расположения на ткани)&lt;/center&gt;</source>
        <translation>&lt;center&gt;сгиб либо шов (зависит от расположения на ткани)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;шов&lt;/center&gt;</source>
        <translation>&lt;center&gt;шов&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>Klesh_settings</name>
    <message>
        <source>Dialog</source>
        <translation>Мерки</translation>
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
        <source>at least %1 cm: the waist circle must be at least 1 mm in radius</source>
        <translation>не меньше %1 см: радиус линии талии должен быть не меньше 1 мм</translation>
    </message>
    <message>
        <source>at least %1 cm: the hem must not lie above the hip line (half the back waist length)</source>
        <translation>не меньше %1 см: низ юбки не может быть выше линии бедер (половины длины спины до талии)</translation>
    </message>
</context>
</TS>
