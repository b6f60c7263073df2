<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LXskirtKlesh</name>
    <message>
        <source>Skirt klesh</source>
        <translation>Flared Skirt</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;4 дет.&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;cut 4&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;2 дет.&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;cut 2&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;сгиб либо шов (зависит от расположения на ткани)&lt;/center&gt;</source>
        <translation>&lt;center&gt;fold or seam (depending on the layout on the fabric)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;шов&lt;/center&gt;</source>
        <translation>&lt;center&gt;seam&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>Klesh_settings</name>
    <message>
        <source>Dialog</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>на молнии</source>
        <translation>on zipper</translation>
    </message>
    <message>
        <source>на резинке</source>
        <translation>on elastic</translation>
    </message>
    <message>
        <source>полуобхват талии</source>
        <translation>Half waist</translation>
    </message>
    <message>
        <source>Полуобхват талии</source>
        <translation>You should measure the narrowest part of the waist. &lt;br&gt;  Mark the half number down on paper.</translation>
    </message>
    <message>
        <source>полуобхват бедер</source>
        <translation>Half hip</translation>
    </message>
    <message>
        <source>Полуобхват бедер</source>
        <translation>Wrap the tape measure around the fullest part of the hips.&lt;br&gt; Be sure to prevent yourself from drawing it too tightly.&lt;br&gt; Keep the tape measure parallel to the floor. &lt;br&gt;Mark the half measurement down on paper.</translation>
    </message>
    <message>
        <source>длина спинки до талии </source>
        <translation>Back Waist Length 1 &lt;i&gt;(BWL1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина спины до талии</source>
        <translation>It is measured from the seventh cervical vertebra to the waistline. &lt;br&gt;Mark the whole number down on paper.</translation>
    </message>
    <message>
        <source>длина юбки</source>
        <translation>Clothing length &lt;i&gt;(ClL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина изделия</source>
        <translation>It is measured from the waistline down to the preferred, desired hemline.</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Wrong measurements</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>There is an error in measurements</translation>
    </message>
    <message>
        <source>at least %1 cm: the waist circle must be at least 1 mm in radius</source>
        <translation>at least %1 cm: the waist circle must be at least 1 mm in radius</translation>
    </message>
    <message>
        <source>at least %1 cm: the hem must not lie above the hip line (half the back waist length)</source>
        <translation>at least %1 cm: the hem must not lie above the hip line (half the back waist length)</translation>
    </message>
</context>
<context>
    <name>lekaloparam</name>
    <message>
        <source>на молнии</source>
        <translation>on zipper</translation>
    </message>
    <message>
        <source>на резинке</source>
        <translation>on elastic</translation>
    </message>
</context>
</TS>
