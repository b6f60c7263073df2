<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LXplatye</name>
    <message>
        <source>Classic dress</source>
        <translation>Dress Classic</translation>
    </message>
    <message>
        <source>&lt;center&gt;Середина спинки. Долевая. Сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;Centre back. Grain line. Fold&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Боковой шов&lt;/center&gt;</source>
        <translation>&lt;center&gt;Side seam&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Середина переда. Долевая. Сгиб&lt;/center&gt;</source>
        <translation>&lt;center&gt;Centre front. Grain line. Fold&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;(1 деталь)&lt;/center&gt;</source>
        <translation>&lt;center&gt;(cut 1)&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Линия талии</source>
        <translation>Waist line</translation>
    </message>
    <message>
        <source>Линия груди</source>
        <translation>Bust Line</translation>
    </message>
    <message>
        <source>Линия бедер</source>
        <translation>Hip Line</translation>
    </message>
</context>
<context>
    <name>LXplatyeSettings</name>
    <message>
        <source>classic platye</source>
        <translation>Classic dress basis</translation>
    </message>
    <message>
        <source>полуобхват шеи</source>
        <translation>Half neck &lt;i&gt;(NC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват шеи</source>
        <translation>Neck Circ. Wrap the measuring tape around the neck,&lt;br&gt; beginning at the place where the neck meets shoulders.&lt;br&gt; Note the half number down on paper</translation>
    </message>
    <message>
        <source>полуобхват груди</source>
        <translation>Half bust &lt;i&gt;(BC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват груди</source>
        <translation>Bust Circ. This measurement is defined the size of the figure. &lt;br&gt;Wrap a tape measure around your bust. Take it around your back,&lt;br&gt; across your shoulder blades and under your arms.&lt;br&gt; It should wrap around the fullest part of your bust.&lt;br&gt; Note the measured half number</translation>
    </message>
    <message>
        <source>полуобхват талии</source>
        <translation>Half waist &lt;i&gt;(WC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват талии</source>
        <translation>Waist Circ. You should measure the narrowest part of the waist.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>полуобхват бедер</source>
        <translation>Half hip &lt;i&gt;(HC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Полуобхват бедер</source>
        <translation>Hip Circ. Wrap the tape measure around the fullest part of the hips. &lt;br&gt;Be sure to prevent yourself from drawing it too tightly. &lt;br&gt;Keep the tape measure parallel to the floor. &lt;br&gt;Mark the half measurement down on paper</translation>
    </message>
    <message>
        <source>длина спины до талии</source>
        <translation>Back Waist Length 1 &lt;i&gt;(BWL1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина спины до талии</source>
        <translation>Back Waist Length 1. It is measured from the seventh cervical &lt;br&gt;vertebra to the waistline. Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>ширина спины</source>
        <translation>Half back width &lt;i&gt;(BW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ширина спины</source>
        <translation>Back Width. Extend the tape measure from the middle of the shoulder blades,&lt;br&gt; at the base of one arm to the other.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Длина переда до талии</source>
        <translation>Front Waist Length&lt;i&gt;(FWL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина переда до талии tooltip</source>
        <translation>Extend the tape measure from the top of shoulder at the base of the neck,&lt;br&gt; over the fullest part of your bust to the waistline.&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>Высота груди</source>
        <translation>Bust Height &lt;i&gt;(BH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Высота груди tooltip</source>
        <translation>Extend the tape measure from the top of shoulder&lt;br&gt; at the base of the neck till the highest part of the bust&lt;br&gt; (this measurement is taken at the same time with the previous one).&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>Центр груди</source>
        <translation>Half bust point distance &lt;i&gt;(BD)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Центр груди tooltip</source>
        <translation>Extend the tape measure parallel&lt;br&gt; to the floor between the fullest part of the bust.&lt;br&gt; Note the half number down on paper</translation>
    </message>
    <message>
        <source>Длина плеча</source>
        <translation>Shoulder Length &lt;i&gt;(ShL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина плеча tooltip</source>
        <translation>Extend the tape measure from the base &lt;br&gt;of the neck along the outer shoulder, till the shoulder-joint. &lt;br&gt;Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>обхват руки</source>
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
        <source>Длина рукава до локя</source>
        <translation>Elbow Length. Extend the tape measure&lt;br&gt; from the shoulder-joint till the elbow</translation>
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
        <source>длина изделия</source>
        <translation>Clothing length&lt;i&gt; (ClL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Длина изделия</source>
        <translation>Clothing length. It is measured from the seventh cervical vertebra&lt;br&gt; down to the preferred, desired hemline</translation>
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
</context>
</TS>
