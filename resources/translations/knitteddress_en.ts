<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lxPlatyeTrikotaz</name>
    <message>
        <source>&lt;center&gt;Середина спинки. Долевая. Сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;Centre back. Grain line. Fold&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Середина переда. Долевая. Сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;Centre front. Grain line. Fold&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Боковой шов&lt;/center&gt;</source>
        <translation>&lt;center&gt;Side seam&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;(1 деталь)&lt;/center&gt;</source>
        <translation>&lt;center&gt;(cut 1)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Линия груди</source>
        <translation>Bust Line</translation>
    </message>
    <message>
        <source>Линия талии</source>
        <translation>Waist line</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Hip Line</translation>
    </message>
</context>
<context>
    <name>lxPlTrikotazSettings</name>
    <message>
        <source>Trokotaz platye</source>
        <translation>Knitted Dress</translation>
    </message>
    <message>
        <source>полуобхват шеи</source>
        <translation>Half neck &lt;i&gt;(NC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>полуобхват груди</source>
        <translation>Half bust &lt;i&gt;(BC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>полуобхват талии</source>
        <translation>Half waist &lt;i&gt;(WC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>полуобхват бедер</source>
        <translation>Half hip &lt;i&gt;(HC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>длина спины до талии 2</source>
        <translation>Back Waist Length 2&lt;i&gt;(BWL2)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>ширина плеч</source>
        <translation>Half shoulder width &lt;i&gt;(BShW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Высота проймы сзади</source>
        <translation>Armhole Height Back &lt;i&gt;(AHB)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Высота плеча косая</source>
        <translation>Shoulder Height Oblique  &lt;i&gt;(SHO)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина изделия</source>
        <translation>Clothing length &lt;i&gt;(ClL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват шеи</source>
        <translation>Wrap the measuring tape around the neck, beginning at the place where the neck meets shoulders.&lt;br&gt;Note the measured half number</translation>
    </message>
    <message>
        <source>Полуобхват груди</source>
        <translation>Wrap a tape measure around your bust.&lt;br&gt; Take it around your back, across your shoulder blades and under your arms.&lt;br&gt; It should wrap around the fullest part of your bust.&lt;br&gt; Note the measured half number</translation>
    </message>
    <message>
        <source>Полуобхват талии</source>
        <translation>Waist Circ. You should measure the narrowest part of the waist.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Полуобхват бедер</source>
        <translation>Hip Circ. Wrap the tape measure around the fullest part of the hips.&lt;br&gt; Be sure to prevent yourself from drawing it too tightly.&lt;br&gt; Keep the tape measure parallel to the floor. &lt;br&gt;Mark the half measurement down on paper</translation>
    </message>
    <message>
        <source>Длина спины до талии 2</source>
        <translation>Back Waist Length 2. &lt;br&gt;It is measured from the base of the neck &lt;br&gt;(the highest point of the necktube),&lt;br&gt; over the blade down along the spine to the waistline</translation>
    </message>
    <message>
        <source>Ширина плеч</source>
        <translation>Back Shoulder Width.&lt;br&gt; Extend the tape measure &lt;br&gt;from the outer edge of the right shoulder &lt;br&gt;to the outer edge of the left shoulder.&lt;br&gt; Keep the tape parallel to the floor.&lt;br&gt; Note the half number down on paper</translation>
    </message>
    <message>
        <source>Высота проймы сзади tooltip</source>
        <translation>Measure from the highest point of the shoulder seam at the base of the neck&lt;br&gt; down to the horizontal line through the back corners of the armpits.&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>Высота плеча косая tooltip</source>
        <translation>Measured diagonally (the shortest distance) from the point&lt;br&gt; where the waist line crosses the spine to the shoulder point.&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>Длина изделия tooltip</source>
        <translation>It is measured from the seventh cervical vertebra&lt;br&gt; down to the preferred, desired hemline</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Wrong yardsticks</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>There is an error in measurements</translation>
    </message>
</context>
</TS>
