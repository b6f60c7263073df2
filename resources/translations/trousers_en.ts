<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lxBruki</name>
    <message>
        <source>&lt;center&gt;long thread&lt;/center&gt;</source>
        <translation>&lt;center&gt;Grain line&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Front detail&lt;br&gt;2 pats&lt;/center&gt;</source>
        <translation>&lt;center&gt;Front&lt;br&gt;(cut 2)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Back detail&lt;br&gt;2 pats&lt;/center&gt;</source>
        <translation>&lt;center&gt;Back&lt;br&gt;(cut 2)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Hip Line</translation>
    </message>
    <message>
        <source>Линия колен</source>
        <translation>Knee Line</translation>
    </message>
</context>
<context>
    <name>lxBrukiSettings</name>
    <message>
        <source>lxBrukiSettings</source>
        <translation>Basic trousers</translation>
    </message>
    <message>
        <source>Длина  брюк до колена </source>
        <translation>Knee Length &lt;i&gt;(KL)&lt;/i&gt;</translation>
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
        <source>Длина брюк сбоку </source>
        <translation>Trouser Length &lt;i&gt;(TrL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ширина брюк внизу </source>
        <translation>Half bottom width &lt;i&gt;(WTB)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина брюк до колена tooltip</source>
        <translation> The distance from waistline to knee</translation>
    </message>
    <message>
        <source>Полуобхват талии tooltip</source>
        <translation>Half waist. You should measure the narrowest part of the waist.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Полуобхват бедер tooltip</source>
        <translation>Half hip (HC). Wrap the tape measure around the fullest part of the hips.&lt;br&gt; Be sure to prevent yourself from drawing it too tightly.&lt;br&gt; Keep the tape measure parallel to the floor. Mark the half measurement down on paper</translation>
    </message>
    <message>
        <source>Длина брюк сбоку tooltip</source>
        <translation>The distance from waist to feet</translation>
    </message>
    <message>
        <source>Ширина брюк внизу tooltip</source>
        <translation>The desired width of pants at the bottom of the ankle.&lt;br&gt;Mark the half number down on paper</translation>
    </message>
    <message>
        <source>less than %1 cm: with a half waist of %2 cm larger hips leave no room for the waist darts</source>
        <translation>less than %1 cm: with a half waist of %2 cm larger hips leave no room for the waist darts</translation>
    </message>
    <message>
        <source>more than %1 cm: the knee line must lie below the crotch line, which these hips put %1 cm below the waist</source>
        <translation>more than %1 cm: the knee line must lie below the crotch line, which these hips put %1 cm below the waist</translation>
    </message>
    <message>
        <source>less than %1 cm, the side length: the knee line must lie above the hem</source>
        <translation>less than %1 cm, the side length: the knee line must lie above the hem</translation>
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
<context>
    <name>lxManBrukiSettings</name>
    <message>
        <source>lxManBrukiSettings</source>
        <translation>Narrow men's trousers</translation>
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
        <source>Длина брюк сбоку </source>
        <translation>Trouser Length &lt;i&gt;(TrL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ширина брюк внизу </source>
        <translation>Half bottom width &lt;i&gt;(WTB)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват талии tooltip</source>
        <translation>Half waist. You should measure the narrowest part of the waist.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Полуобхват бедер tooltip</source>
        <translation>Half hip. Wrap the tape measure around the fullest part of the hips.&lt;br&gt; Be sure to prevent yourself from drawing it too tightly.&lt;br&gt; Keep the tape measure parallel to the floor. &lt;br&gt;Mark the half measurement down on paper</translation>
    </message>
    <message>
        <source>Длина брюк сбоку tooltip</source>
        <translation>The distance from waist to feet</translation>
    </message>
    <message>
        <source>Ширина брюк внизу tooltip</source>
        <translation>The desired width of pants at the bottom of the ankle.&lt;br&gt;Mark the half number down on paper</translation>
    </message>
    <message>
        <source>more than %1 cm: the side length is the inside leg (%2 cm) and the rise, which must reach below the hip line</source>
        <translation>more than %1 cm: the side length is the inside leg (%2 cm) and the rise, which must reach below the hip line</translation>
    </message>
    <message>
        <source>at least %1 cm: a smaller waist against these hips makes the back darts overlap</source>
        <translation>at least %1 cm: a smaller waist against these hips makes the back darts overlap</translation>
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
