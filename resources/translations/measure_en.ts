<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lekaloparam</name>
    <message>
        <source>Ct</source>
        <translation>Half waist &lt;i&gt;(HW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Cb</source>
        <translation>Half hip &lt;i&gt;(HH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Cg</source>
        <translation>Half bust &lt;i&gt;(HB)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Op</source>
        <translation>Upper arm girth &lt;i&gt;(UAG)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Csh</source>
        <translation>Half neck &lt;i&gt;(HN)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dst</source>
        <translation>Back waist length 1 &lt;i&gt;(BWL1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>SHs</source>
        <translation>Half back width &lt;i&gt;(HBW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dpt</source>
        <translation>Front waist length &lt;i&gt;(FWL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vg</source>
        <translation>Bust height &lt;i&gt;(BH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>CENg</source>
        <translation>Half bust point distance &lt;i&gt;(HBPD)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dpl</source>
        <translation>Shoulder length &lt;i&gt;(ShL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Oz</source>
        <translation>Wrist girth &lt;i&gt;(WrG)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Drdol</source>
        <translation>Sleeve length to elbow &lt;i&gt;(SlE)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Sleeve length &lt;i&gt;(SlL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dst2</source>
        <translation>Back waist length 2 &lt;i&gt;(BWL2)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vprz</source>
        <translation>Back armhole depth &lt;i&gt;(BAD)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>SHpl</source>
        <translation>Half shoulder width &lt;i&gt;(HShW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vpk</source>
        <translation>Oblique shoulder height &lt;i&gt;(OShH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du_skirt</source>
        <translation>Skirt length &lt;i&gt;(SkL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du_platya</source>
        <translation>Dress length &lt;i&gt;(DrL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dbb</source>
        <translation>Side length, waist to floor &lt;i&gt;(SL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dbk</source>
        <translation>Waist to knee &lt;i&gt;(WK)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ob</source>
        <translation>Thigh girth &lt;i&gt;(ThG)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Pb_platye</source>
        <translation>Hip ease</translation>
    </message>
    <message>
        <source>Pt_platye</source>
        <translation>Waist ease</translation>
    </message>
    <message>
        <source>SHn</source>
        <translation>Half trouser width at hem &lt;i&gt;(HTW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Thigh girth &lt;i&gt;(ThG)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Knee girth &lt;i&gt;(KG)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vlt</source>
        <translation>Waist height from floor &lt;i&gt;(WH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vkt</source>
        <translation>Knee height from floor &lt;i&gt;(KH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>DbSp</source>
        <translation>Front length, waist to floor &lt;i&gt;(FL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Inside leg &lt;i&gt;(IL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Drl</source>
        <translation>Sleeve length to elbow &lt;i&gt;(SlE)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Druk</source>
        <translation>Sleeve length &lt;i&gt;(SlL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dts</source>
        <translation>Back waist length 1 &lt;i&gt;(BWL1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Garment length &lt;i&gt;(GL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Upper arm girth &lt;i&gt;(UAG)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Pb</source>
        <translation>Hip ease</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Waist ease</translation>
    </message>
    <message>
        <source>Proyma</source>
        <translation>Ease for the bust line level</translation>
    </message>
    <message>
        <source>SHpr</source>
        <translation>Armhole width</translation>
    </message>
    <message>
        <source>Srez_Gorloviny_Polochki</source>
        <translation>Ease for the front neckline</translation>
    </message>
    <message>
        <source>Srez_Proymy_Pereda</source>
        <translation>Ease for the front armhole</translation>
    </message>
    <message>
        <source>Svobodnoe_Obleganie</source>
        <translation>Hip ease</translation>
    </message>
    <message>
        <source>T2_Up</source>
        <translation>Shift along the waist line</translation>
    </message>
    <message>
        <source>Skirt klesh</source>
        <translation>Flared Skirt</translation>
    </message>
    <message>
        <source>Ct_tooltip</source>
        <translation>You should measure the narrowest part of the waist.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Cb_tooltip</source>
        <translation>Wrap the tape measure around the fullest part of the hips.&lt;br&gt; Be sure to prevent yourself from drawing it too tightly.&lt;br&gt; Keep the tape measure parallel to the floor.&lt;br&gt; Mark the half measurement down on paper</translation>
    </message>
    <message>
        <source>Op_tooltip</source>
        <translation>Wrap a tape measure around the thickest part of the upper arm.&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>Csh_tooltip</source>
        <translation>Wrap the measuring tape around the base of the neck,&lt;br&gt; where the neck meets the shoulders.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Dst_tooltip</source>
        <translation>Back Waist Length 1 &lt;br&gt;It is measured from the seventh &lt;br&gt;cervical vertebra to the waistline</translation>
    </message>
    <message>
        <source>SHs_tooltip</source>
        <translation>Back Width.&lt;br&gt;Extend the tape measure from the middle &lt;br&gt;of the shoulder blades,&lt;br&gt; at the base of one arm to the other.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Dpt_tooltip</source>
        <translation>Extend the tape measure from the top of shoulder at the base of the neck,&lt;br&gt; over the fullest part of your bust to the waistline.&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>Vg_tooltip</source>
        <translation>Extend the tape measure from the top of shoulder &lt;br&gt;at the base of the neck till the highest part of the bust &lt;br&gt;(this measurement is taken at the same time with the previous one).&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>CENg_tooltip</source>
        <translation>Breast Distance. Extend the tape measure parallel &lt;br&gt;to the floor between the fullest part of the bust.&lt;br&gt; Note the half number down on paper</translation>
    </message>
    <message>
        <source>Oz_tooltip</source>
        <translation>Wrist Circ. Wrap a tape measure around the wrist</translation>
    </message>
    <message>
        <source>Drdol_tooltip</source>
        <translation>Elbow Length. Extend the tape measure &lt;br&gt;from the shoulder-joint till the elbow</translation>
    </message>
    <message>
        <source>Dr_tooltip</source>
        <translation>Sleeve Length. Extend the tape measure &lt;br&gt;from the shoulder-joint till the wrist. &lt;br&gt;Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>Dst2_tooltip</source>
        <translation>Back Waist Length 2. &lt;br&gt;It is measured from the base of the neck &lt;br&gt;(the highest point of the necktube),&lt;br&gt; over the blade down along the spine to the waistline</translation>
    </message>
    <message>
        <source>Vprz_tooltip</source>
        <translation>It is measured from the seventh cervical vertebra down to a level line&lt;br&gt; drawn through the armpits.&lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>SHpl_tooltip</source>
        <translation>Back Shoulder Width. &lt;br&gt;Extend the tape measure from the outer edge &lt;br&gt;of the right shoulder to the outer edge of the left shoulder. &lt;br&gt;Keep the tape parallel to the floor. &lt;br&gt;Note the half number down on paper</translation>
    </message>
    <message>
        <source>Vpk_tooltip</source>
        <translation>Distance from the point where the waistline crosses the spine&lt;br&gt; to the shoulder point</translation>
    </message>
    <message>
        <source>Du_skirt_tooltip</source>
        <translation>It is measured from the waistline down to the preferred, desired hemline</translation>
    </message>
    <message>
        <source>Du_platya_tooltip</source>
        <translation>Clothing length. It is measured from the seventh cervical vertebra&lt;br&gt; down to the preferred, desired hemline</translation>
    </message>
    <message>
        <source>Dbb_tooltip</source>
        <translation>From the waistline down the side, over the fullest part of the hip,&lt;br&gt; and then straight down to the floor</translation>
    </message>
    <message>
        <source>Dbk_tooltip</source>
        <translation>The distance from waistline to knee</translation>
    </message>
    <message>
        <source>Ob_tooltip</source>
        <translation>The tape passes around the thigh,&lt;br&gt; its upper edge touching the fold under the buttock,&lt;br&gt; and closes on the outer side of the thigh</translation>
    </message>
    <message>
        <source>Obed_tooltip</source>
        <translation>The tape passes around the thigh,&lt;br&gt; its upper edge touching the fold under the buttock,&lt;br&gt; and closes on the outer side of the thigh</translation>
    </message>
    <message>
        <source>SHn_tooltip</source>
        <translation>The width you want at the hem of the trousers, at the ankle.&lt;br&gt; Mark the half number down on paper</translation>
    </message>
    <message>
        <source>Ok_tooltip</source>
        <translation>The tape passes through the popliteal fossa through the knee point and closes from the front</translation>
    </message>
    <message>
        <source>Vlt_tooltip</source>
        <translation>The vertical distance from floor to waist line</translation>
    </message>
    <message>
        <source>Vkt_tooltip</source>
        <translation>The vertical distance from floor to knee point</translation>
    </message>
    <message>
        <source>DbSp_tooltip</source>
        <translation>Distance from the waist line through the most protruding &lt;br&gt; point of the abdomen and then vertically to the floor.
</translation>
    </message>
    <message>
        <source>Dn_tooltip</source>
        <translation>Measure along the inside of the leg&lt;br&gt; from the crotch to the floor, legs slightly apart</translation>
    </message>
    <message>
        <source>Oshik</source>
        <translation>Ankle girth &lt;i&gt;(AG)&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>standartSizes</name>
    <message>
        <source>Ростовка</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Стандартные размеры</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Show measurements on the pattern</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save the measurements as a preset</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete the chosen preset</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Bring back the chosen preset's measurements</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>Choose a standard size, or one of the presets you saved</translation>
    </message>
    <message>
        <source>Current param was modified</source>
        <translation>The measurements were changed</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>System preset can't be changed</source>
        <translation>A standard size can't be overwritten: choose a name of your own</translation>
    </message>
</context>
</TS>
