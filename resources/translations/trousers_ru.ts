<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>lxBruki</name>
    <message>
        <source>women's pants</source>
        <translation>Классические брюки</translation>
    </message>
    <message>
        <source>&lt;center&gt;long thread&lt;/center&gt;</source>
        <translation>Долевая нить</translation>
    </message>
    <message>
        <source>&lt;center&gt;Front detail&lt;br&gt;2 pats&lt;/center&gt;</source>
        <translation>&lt;center&gt;Передняя часть &lt;br&gt;(2 детали)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Back detail&lt;br&gt;2 pats&lt;/center&gt;</source>
        <translation>Задняя часть &lt;br&gt;(2 детали)</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Линия бедер</translation>
    </message>
    <message>
        <source>Линия колен</source>
        <translation>Линия колен</translation>
    </message>
</context>
<context>
    <name>lxBrukiSettings</name>
    <message>
        <source>lxBrukiSettings</source>
        <translation>Основа классических женских брюк</translation>
    </message>
    <message>
        <source>Длина  брюк до колена </source>
        <translation>Расстояние от талии до колена &lt;i&gt;(Дтк)&lt;/i&gt;</translation>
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
        <source>Длина брюк сбоку </source>
        <translation>Длина сбоку &lt;i&gt;(Дсб)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ширина брюк внизу </source>
        <translation>Ширина брюк внизу &lt;i&gt;(Шн)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина брюк до колена tooltip</source>
        <translation>Расстояние от линии талии до коленной чашки</translation>
    </message>
    <message>
        <source>Полуобхват талии tooltip</source>
        <translation>Полуобхват талии измеряют по самому узкому месту талии. &lt;br&gt;Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Полуобхват бедер tooltip</source>
        <translation>Полуобхват бедер измеряют горизонтально по наиболее &lt;br&gt;выступающим точкам ягодиц, учитывая выпуклость живота.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Длина брюк сбоку tooltip</source>
        <translation>Расстояние от линии талии до пола сбоку,&lt;br&gt; измеряем от талии по боковой поверхности бедра&lt;br&gt; через наиболее выступающую область бедра&lt;br&gt; и далее вертикально до пола</translation>
    </message>
    <message>
        <source>Ширина брюк внизу tooltip</source>
        <translation>Желаемая ширина брюк внизу на уровне щиколотки.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>less than %1 cm: with a half waist of %2 cm larger hips leave no room for the waist darts</source>
        <translation>меньше %1 см: при полуобхвате талии %2 см для больших бедер не хватает места на вытачки по талии</translation>
    </message>
    <message>
        <source>more than %1 cm: the knee line must lie below the crotch line, which these hips put %1 cm below the waist</source>
        <translation>больше %1 см: линия колена должна лежать ниже линии шага, а при таких бедрах она на %1 см ниже талии</translation>
    </message>
    <message>
        <source>less than %1 cm, the side length: the knee line must lie above the hem</source>
        <translation>меньше %1 см (длины сбоку): линия колена должна лежать выше низа брюк</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Ошибочные размеры</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>Мерки содержат ошибку</translation>
    </message>
</context>
<context>
    <name>lxManBruki</name>
    <message>
        <source>men's pants</source>
        <translation>Мужские брюки</translation>
    </message>
</context>
<context>
    <name>lxManBrukiSettings</name>
    <message>
        <source>lxManBrukiSettings</source>
        <translation>Основа зауженных мужских брюк</translation>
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
        <source>Длина брюк сбоку </source>
        <translation>Длина сбоку &lt;i&gt;(Дсб)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ширина брюк внизу </source>
        <translation>Ширина брюк внизу &lt;i&gt;(Шн)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват талии tooltip</source>
        <translation>Полуобхват талии измеряют по самому узкому месту талии.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Полуобхват бедер tooltip</source>
        <translation>Полуобхват бедер измеряют горизонтально по наиболее выступающим точкам ягодиц, учитывая выпуклость живота. Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Длина брюк сбоку tooltip</source>
        <translation>Расстояние от линии талии до пола сбоку, &lt;br&gt;измеряем от талии по боковой поверхности бедра&lt;br&gt; через наиболее выступающую область бедра &lt;br&gt;и далее вертикально до пола</translation>
    </message>
    <message>
        <source>Ширина брюк внизу tooltip</source>
        <translation>Желаемая ширина брюк внизу на уровне щиколотки. &lt;br&gt;Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>more than %1 cm: the side length is the inside leg (%2 cm) and the rise, which must reach below the hip line</source>
        <translation>больше %1 см: длина сбоку складывается из длины ноги по внутренней стороне (%2 см) и высоты сиденья, которая должна доходить ниже линии бедер</translation>
    </message>
    <message>
        <source>at least %1 cm: a smaller waist against these hips makes the back darts overlap</source>
        <translation>не меньше %1 см: при меньшей талии и таких бедрах вытачки задней половины налегают друг на друга</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Ошибочные размеры</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>Мерки содержат ошибку</translation>
    </message>
</context>
</TS>
