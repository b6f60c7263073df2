<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lxTriRukav</name>
    <message>
        <source>&lt;center&gt;Долевая нить&lt;/center&gt;</source>
        <translation>&lt;center&gt;Grain line&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;Рукав&lt;/b&gt;&lt;br&gt;
 2 детали&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;Sleeve&lt;/b&gt;&lt;br&gt;
(cut 2)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;к спинке&lt;/center&gt;</source>
        <translation>&lt;center&gt;to back&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;к полочке&lt;/center&gt;</source>
        <translation>&lt;center&gt;to front&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>lxTriRukavSettings</name>
    <message>
        <source>lxTriRukavSettings</source>
        <translation>Knitted sleeve</translation>
    </message>
    <message>
        <source>Длина рукава</source>
        <translation>Sleeve Length &lt;i&gt;(SlL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина руки до локтя</source>
        <translation>Elbow Length &lt;i&gt; (ElL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Обхват плеча</source>
        <translation>Upper arm girth &lt;i&gt;(ShC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Обхват запястья</source>
        <translation>Wrist Circ &lt;i&gt;(WrC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Высота проймы сзади</source>
        <translation>Armhole Height Back &lt;i&gt;(AHB)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>длина рукова tooltip</source>
        <translation>Extend the tape measure &lt;br&gt;from the shoulder-joint till the wrist</translation>
    </message>
    <message>
        <source>длина руки до локтя tooltip</source>
        <translation>Extend the tape measure from the shoulder-joint till the elbow.&lt;br&gt; Mark the whole number down on paper.</translation>
    </message>
    <message>
        <source>Обхват плеча tooltip</source>
        <translation>Wrap a tape measure &lt;br&gt;around the thickest part of the upper arm</translation>
    </message>
    <message>
        <source>Обхват запястья tooltip</source>
        <translation>Wrap a tape measure around the wrist</translation>
    </message>
    <message>
        <source>высота проймы сзади tooltip</source>
        <translation>Measure from the highest point of the shoulder seam at the base of the neck&lt;br&gt; down to the horizontal line through the back corners of the armpits.&lt;br&gt; Mark the whole number down on paper.</translation>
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
