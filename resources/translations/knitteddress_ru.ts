<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>lxPlatyeTrikotaz</name>
    <message>
        <source>Knitted dress</source>
        <translation>Трикотажное платье</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Линия бедер</translation>
    </message>
</context>
<context>
    <name>lxPlTrikotazSettings</name>
    <message>
        <source>Trokotaz platye</source>
        <translation>Основа платья из трикотажа</translation>
    </message>
    <message>
        <source>полуобхват шеи</source>
        <translation>Полуобхват шеи &lt;i&gt;(Сш)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>полуобхват груди</source>
        <translation>Полуобхват груди &lt;i&gt;(Сг)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>полуобхват талии</source>
        <translation>Полуобхват талии &lt;i&gt;(Ст)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>полуобхват бедер</source>
        <translation>Полуобхват бедер &lt;i&gt;(Сб)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>длина спины до талии 2</source>
        <translation>Длина спины до талии 2 &lt;i&gt;(Дст2)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>ширина плеч</source>
        <translation>Ширина плеч &lt;i&gt;(Шп)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Высота проймы сзади</source>
        <translation>Высота проймы сзади &lt;i&gt;(Впр)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Высота плеча косая</source>
        <translation>Высота плеча косая &lt;i&gt;(Впк)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина изделия</source>
        <translation>Длина изделия &lt;i&gt;(Ди)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват шеи</source>
        <translation>Полуобхват шеи измеряют по ее основанию. &lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Полуобхват груди</source>
        <translation>При измерении полуобхвата груди сантиметровая лента&lt;br&gt; должна проходить по выступающим частям лопаток&lt;br&gt; на спине и по самой высокой части груди.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Полуобхват талии</source>
        <translation>Полуобхват талии измеряют по самому узкому месту талии.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Полуобхват бедер</source>
        <translation>Полуобхват бедер измеряют горизонтально&lt;br&gt; по наиболее выступающим точкам ягодиц,&lt;br&gt; учитывая выпуклость живота.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Длина спины до талии 2</source>
        <translation>Длину спины до талии вторую измеряют по спинке&lt;br&gt; от основания шеи через лопатку до линии талии&lt;br&gt; параллельно позвоночнику</translation>
    </message>
    <message>
        <source>Ширина плеч</source>
        <translation>Ширину плеч измеряют по спинке&lt;br&gt; горизонтально от плечевой точки левого плеча&lt;br&gt; до плечевой точки правого плеча.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Высота проймы сзади tooltip</source>
        <translation>Измеряют от высшей точки проектируемого &lt;br&gt; плечевого шва у основания шеи до горизонтали, &lt;br&gt; проходящей на уровне задних углов подмышечных впадин </translation>
    </message>
    <message>
        <source>Высота плеча косая tooltip</source>
        <translation>Расстояние от точки пересечения линии талии&lt;br&gt; с позвоночником до плечевой точки</translation>
    </message>
    <message>
        <source>Длина изделия tooltip</source>
        <translation>Измеряют от седьмого (выступающего) шейного позвонка&lt;br&gt; до требуемой длины. Мерку записывают полностью</translation>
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
        <source>at least %1 cm: the waist must lie below the bust line</source>
        <translation>не меньше %1 см: линия талии должна лежать ниже линии груди</translation>
    </message>
    <message>
        <source>at least %1 cm: the oblique shoulder height must be longer than the shoulder point's distance from the fold, %2 cm</source>
        <translation>не меньше %1 см: косая высота плеча должна быть больше расстояния плечевой точки от сгиба, %2 см</translation>
    </message>
    <message>
        <source>at least %1 cm: the shoulder point must lie above the bust line</source>
        <translation>не меньше %1 см: плечевая точка должна лежать выше линии груди</translation>
    </message>
    <message>
        <source>at least %1 cm: the hem must lie below the hip line</source>
        <translation>не меньше %1 см: низ платья должен лежать ниже линии бедер</translation>
    </message>
</context>
</TS>
