<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LXskirt</name>
    <message>
        <source>Skirt</source>
        <translation>Skirt</translation>
    </message>
    <message>
        <source>&lt;center&gt;Переднее полотнище&lt;br&gt;
(1 деталь)&lt;/center&gt;</source>
        <translation>&lt;center&gt;Front panel&lt;br&gt;(cut 1)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Заднее полотнище&lt;br&gt;
(1 деталь)&lt;/center&gt;</source>
        <translation>&lt;center&gt;Back panel&lt;br&gt;(cut 1)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>сгиб</source>
        <translation>fold</translation>
    </message>
    <message>
        <source>&lt;center&gt;сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;fold&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Боковой шов</source>
        <translation>Side seam</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Hip line</translation>
    </message>
</context>
<context>
    <name>StraightSkirt</name>
    <message>
        <source>Dialog</source>
        <translation>Straight skirt</translation>
    </message>
    <message>
        <source>полуобхват талии</source>
        <translation>Half waist &lt;i&gt;(HW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват талии</source>
        <translation>You should measure the narrowest part of the waist.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>полуобхват бедер</source>
        <translation>Half hip &lt;i&gt;(HH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват бедер</source>
        <translation>Wrap the tape measure around the fullest part of the hips. &lt;br&gt;Be sure to prevent yourself from drawing it too tightly. &lt;br&gt;Keep the tape measure parallel to the floor. &lt;br&gt;Mark the half measurement down on paper</translation>
    </message>
    <message>
        <source>длина юбки</source>
        <translation>Skirt length &lt;i&gt;(SkL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина изделия</source>
        <translation>It is measured from the waistline down to the preferred, desired hemline</translation>
    </message>
    <message>
        <source>длина спины до талии</source>
        <translation>Back waist length &lt;i&gt;(BWL1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина спины до талии</source>
        <translation>It is measured from the seventh cervical vertebra to the waistline.&lt;br&gt; Mark the whole number down on paper</translation>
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
</TS>
