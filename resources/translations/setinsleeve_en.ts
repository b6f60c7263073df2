<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lxVtachnoyRukav</name>
    <message>
        <source>set-in sleeve</source>
        <translation>Set-in sleeve</translation>
    </message>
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
        <translation>&lt;center&gt;to back part&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;к полочке&lt;/center&gt;</source>
        <translation>&lt;center&gt;to front part&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>lxVRukavSettings</name>
    <message>
        <source>lxVRukavSettings</source>
        <translation>Set-in sleeve</translation>
    </message>
    <message>
        <source>обхват плеча</source>
        <translation>Upper Arm Circ &lt;i&gt;(UAC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Обхват плеча</source>
        <translation>Upper arm girth. Wrap a tape measure &lt;br&gt;around the thickest part of the upper arm</translation>
    </message>
    <message>
        <source>обхват запястья</source>
        <translation>Wrist Circ &lt;i&gt;(WrC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Обхват запястья</source>
        <translation>Wrist Circ. Wrap a tape measure around the wrist</translation>
    </message>
    <message>
        <source>длина рукава до локтя</source>
        <translation>Elbow Length &lt;i&gt; (ElL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина рукава до локтя</source>
        <translation>Extend the tape measure from the shoulder-joint till the elbow.&lt;br&gt; Mark the whole number down on paper.</translation>
    </message>
    <message>
        <source>длина рукава</source>
        <translation>Sleeve Length &lt;i&gt;(SlL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина рукава</source>
        <translation>Sleeve Length. Extend the tape measure &lt;br&gt;from the shoulder-joint till the wrist</translation>
    </message>
    <message>
        <source>Полуобхват груди</source>
        <translation>Half bust &lt;i&gt;(BC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват груди tooltip</source>
        <translation>Half bust girth. Wrap a tape measure around your bust,&lt;br&gt; across your shoulder blades and under your arms,&lt;br&gt; over the fullest part of your bust.&lt;br&gt; Note the half number down on paper</translation>
    </message>
    <message>
        <source>Wrong parameters</source>
        <translation>Wrong yardsticks</translation>
    </message>
    <message>
        <source>Entered wrong parameters</source>
        <translation>There is an error in measurements</translation>
    </message>
    <message>
        <source>enter the half bust girth, more than 0 cm (presets saved by earlier versions do not hold it)</source>
        <translation>enter the half bust girth, more than 0 cm (presets saved by earlier versions do not hold it)</translation>
    </message>
    <message>
        <source>at least %1 cm: the sleeve must reach 2 cm below the elbow line (elbow length + 4 cm)</source>
        <translation>at least %1 cm: the sleeve must reach 2 cm below the elbow line (elbow length + 4 cm)</translation>
    </message>
    <message>
        <source>at least %1 cm: the sleeve must be longer than its cap height (%2 cm for this bust girth)</source>
        <translation>at least %1 cm: the sleeve must be longer than its cap height (%2 cm for this bust girth)</translation>
    </message>
    <message>
        <source>at least %1 cm: the elbow must lie below the cap's base (cap height %2 cm, less 2 cm)</source>
        <translation>at least %1 cm: the elbow must lie below the cap's base (cap height %2 cm, less 2 cm)</translation>
    </message>
</context>
</TS>
