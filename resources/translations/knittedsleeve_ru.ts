<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>lxTriRukav</name>
    <message>
        <source>Knitted sleeve</source>
        <translation>Рукав трикотажный</translation>
    </message>
</context>
<context>
    <name>lxTriRukavSettings</name>
    <message>
        <source>lxTriRukavSettings</source>
        <translation>Рукав для платья из трикотажа</translation>
    </message>
    <message>
        <source>Длина рукава</source>
        <translation>Длина рукава &lt;i&gt;(Др)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина руки до локтя</source>
        <translation>Длина рукава до локтя &lt;i&gt;(Дрл)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Обхват плеча</source>
        <translation>Обхват плеча &lt;i&gt;(Оп)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Обхват запястья</source>
        <translation>Обхват запястья &lt;i&gt;(Оз)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Высота проймы сзади</source>
        <translation>Высота проймы сзади &lt;i&gt;(Впр)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>длина рукова tooltip</source>
        <translation>Длину рукава  измеряют от плечевого сустава до кисти руки.</translation>
    </message>
    <message>
        <source>длина руки до локтя tooltip</source>
        <translation>Длину рукава до локтя измеряют&lt;br&gt; от плечевого сустава до локтя.</translation>
    </message>
    <message>
        <source>Обхват плеча tooltip</source>
        <translation>Обхват плеча измеряют вокруг руки у подмышечной впадины.</translation>
    </message>
    <message>
        <source>Обхват запястья tooltip</source>
        <translation>Обхват запястья измеряют по лучезапястному суставу.</translation>
    </message>
    <message>
        <source>высота проймы сзади tooltip</source>
        <translation>Измеряют от высшей точки проектируемого &lt;br&gt; плечевого шва у основания шеи до горизонтали, &lt;br&gt; проходящей на уровне задних углов подмышечных впадин. </translation>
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
        <source>at least 4 cm: a narrower upper arm turns the sleeve cap inside out</source>
        <translation>не меньше 4 см: при меньшем обхвате плеча окат рукава выворачивается</translation>
    </message>
    <message>
        <source>at least %1 cm: the sleeve must reach below its cap, %2 cm deep</source>
        <translation>не меньше %1 см: рукав должен быть длиннее высоты оката, %2 см</translation>
    </message>
</context>
</TS>
