<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>lekaloparam</name>
    <message>
        <source>Ct</source>
        <translation>Waist Circ &lt;i&gt;(WC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Cb</source>
        <translation>Hip Circ &lt;i&gt;(HC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Cg</source>
        <translation>Bust Circ &lt;i&gt;(BC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Op</source>
        <translation>Shoulder Circ &lt;i&gt;(ShC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Csh</source>
        <translation>Neck Circ &lt;i&gt;(NC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dst</source>
        <translation>Back Waist Length 1 &lt;i&gt;(BWL1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>SHs</source>
        <translation>Back Width &lt;i&gt;(BW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dpt</source>
        <translation>Front Waist Length &lt;i&gt;(FWL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vg</source>
        <translation>Bust Height &lt;i&gt;(BH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>CENg</source>
        <translation>Breast Distance &lt;i&gt;(BD)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dpl</source>
        <translation>Shoulder Length&lt;i&gt; (ShL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Oz</source>
        <translation>Wrist Circ &lt;i&gt;(WrC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Drdol</source>
        <translation>Elbow Length &lt;i&gt;(ElL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Sleeve Length &lt;i&gt;(SlL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dst2</source>
        <translation>Back Waist Length 2 &lt;i&gt;(BWL2)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vprz</source>
        <translation>Armhole Height Back &lt;i&gt;(AHB)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>SHpl</source>
        <translation>Back Shoulder Width &lt;i&gt;(BShW)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vpk</source>
        <translation>Shoulder Height Oblique &lt;i&gt;(SHO)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du_skirt</source>
        <translation>Clothing length &lt;i&gt;(ClL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du_platya</source>
        <translation>Clothing length &lt;i&gt;(ClL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dbb</source>
        <translation>Trouser Length &lt;i&gt;(TrL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dbk</source>
        <translation>Knee Length &lt;i&gt;(KL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ob</source>
        <translation>Haunch Circ &lt;i&gt;(HC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Pb_platye</source>
        <translation>Hip increase</translation>
    </message>
    <message>
        <source>Pt_platye</source>
        <translation>Waist increase</translation>
    </message>
    <message>
        <source>SHn</source>
        <translation>Width Trousers Bottom &lt;i&gt; (WTB)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Haunch Circ &lt;i&gt;(HC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Knee Circ &lt;i&gt;(KC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vlt</source>
        <translation>Waist Line Height &lt;i&gt;(WLH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vkt</source>
        <translation>Knee Point Height &lt;i&gt;(KPH)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>DbSp</source>
        <translation>Length Front &lt;i&gt;(LenF)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Leg Length &lt;i&gt;(LegLen)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Drl</source>
        <translation>Elbow Length &lt;i&gt;(ElL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Druk</source>
        <translation>Длина рукава &lt;i&gt;(Др)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dts</source>
        <translation>Back Waist Length 1 &lt;i&gt;(BWL1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Clothing length &lt;i&gt;(ClL)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Shoulder Circ &lt;i&gt;(ShC)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Pb</source>
        <translation>Hip increase</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Waist increase</translation>
    </message>
    <message>
        <source>Proyma</source>
        <translation>Increase for the search of the bust line level</translation>
    </message>
    <message>
        <source>SHpr</source>
        <translation>Armhole width</translation>
    </message>
    <message>
        <source>Srez_Gorloviny_Polochki</source>
        <translation>Increase for the construction of the neck on the front part</translation>
    </message>
    <message>
        <source>Srez_Proymy_Pereda</source>
        <translation>Increase to the construction of the armhole</translation>
    </message>
    <message>
        <source>Svobodnoe_Obleganie</source>
        <translation>Hip increase</translation>
    </message>
    <message>
        <source>T2_Up</source>
        <translation>Displacement by the waist line</translation>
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
        <translation>Neck Circ. Wrap the measuring tape around the neck,&lt;br&gt; beginning at the place where the neck meets shoulders</translation>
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
        <translation>It is measured from the seventh cervical vertebra to the waistline. &lt;br&gt; Mark the whole number down on paper</translation>
    </message>
    <message>
        <source>SHpl_tooltip</source>
        <translation>Back Shoulder Width. &lt;br&gt;Extend the tape measure from the outer edge &lt;br&gt;of the right shoulder to the outer edge of the left shoulder. &lt;br&gt;Keep the tape parallel to the floor. &lt;br&gt;Note the half number down on paper</translation>
    </message>
    <message>
        <source>Vpk_tooltip</source>
        <translation>Distance from the intersection point&lt;br&gt; of the waist line with the shoulder point</translation>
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
        <translation>The distance from waist to feet</translation>
    </message>
    <message>
        <source>Dbk_tooltip</source>
        <translation>The distance from waistline to knee</translation>
    </message>
    <message>
        <source>Ob_tooltip</source>
        <translation>The tape passes around the hip,&lt;br&gt; touches the upper edge of the hypoglycemic fold,&lt;br&gt; and closes on the outer surface of the hip</translation>
    </message>
    <message>
        <source>Obed_tooltip</source>
        <translation>The tape passes around the hip,&lt;br&gt; touches the upper edge of the hypoglycemic fold,&lt;br&gt; and closes on the outer surface of the hip</translation>
    </message>
    <message>
        <source>SHn_tooltip</source>
        <translation>The desired width of pants at the bottom of the ankle.&lt;br&gt; Note the half number down on paper</translation>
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
        <translation>Measure the length inside of the leg&lt;br&gt; from the crotch to the floor. spread legs slightly</translation>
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
</context>
</TS>
