<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>lekaloparam</name>
    <message>
        <source>Ct</source>
        <translation>Полуобхват талии &lt;i&gt;(Ст)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Cb</source>
        <translation>Полуобхват бедер &lt;i&gt;(Сб)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Cg</source>
        <translation>Полуобхват груди &lt;i&gt;(Сг)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Op</source>
        <translation>Обхват плеча &lt;i&gt;(Оп)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Csh</source>
        <translation>Полуобхват шеи &lt;i&gt;(Сш)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dst</source>
        <translation>Длина спины до талии 1 &lt;i&gt;(Дст1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>SHs</source>
        <translation>Ширина спины &lt;i&gt;(Шс)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dpt</source>
        <translation>Длина переда до талии &lt;i&gt;(Дпт)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vg</source>
        <translation>Высота груди &lt;i&gt;(Вг)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>CENg</source>
        <translation>Центр груди &lt;i&gt;(Цг)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dpl</source>
        <translation>Длина плеча &lt;i&gt;(Дп)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Oz</source>
        <translation>Обхват запястья &lt;i&gt;(Оз)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Drdol</source>
        <translation>Длина рукава до локтя &lt;i&gt;(Дрл)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Длина рукава &lt;i&gt;(Др)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dst2</source>
        <translation>Длина спины до талии 2 &lt;i&gt;(Дст2)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vprz</source>
        <translation>Высота проймы сзади &lt;i&gt;(Впр)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>SHpl</source>
        <translation>Ширина плеч &lt;i&gt;(Шп)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vpk</source>
        <translation>Высота плеча косая &lt;i&gt;(Впк)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du_skirt</source>
        <translation>Длина изделия &lt;i&gt;(Ди)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du_platya</source>
        <translation>Длина изделия &lt;i&gt;(Ди)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dbb</source>
        <translation>Длина сбоку &lt;i&gt;(Дсб)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dbk</source>
        <translation>Длина до колена &lt;i&gt;(Дбк)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ob</source>
        <translation>Обхват бедра &lt;i&gt;(Обед)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Oshik</source>
        <translation>Обхват щиколотки &lt;i&gt;(Ощ)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Pb_platye</source>
        <translation>Прибавка по линии бедер</translation>
    </message>
    <message>
        <source>Pt_platye</source>
        <translation>Прибавка по линии талии</translation>
    </message>
    <message>
        <source>SHn</source>
        <translation>Ширина брюк внизу &lt;i&gt;(Шн)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Обхват бедра &lt;i&gt;(Обед)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Обхват колена &lt;i&gt;(Ок)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vlt</source>
        <translation>Высота линии талии &lt;i&gt;(Влт)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Vkt</source>
        <translation>Высота коленной точки&lt;i&gt;(Вкт)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>DbSp</source>
        <translation>Длина брюк спереди &lt;i&gt;(Дбсп)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Длина ноги &lt;i&gt;(Дн)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Drl</source>
        <translation>Длина рукава до локтя &lt;i&gt;(Дрл)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Druk</source>
        <translation>Длина рукава &lt;i&gt;(Др)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Dts</source>
        <translation>Длина спины до талии 1 &lt;i&gt;(Дст1)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Длина изделия &lt;i&gt;(Ди)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Обхват плеча &lt;i&gt;(Оп)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Pb</source>
        <translation>Прибавка по линии бедер</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Прибавка по линии талии</translation>
    </message>
    <message>
        <source>Proyma</source>
        <translation>Прибавка на нахождение уровня линии груди</translation>
    </message>
    <message>
        <source>SHpr</source>
        <translation>Ширина проймы </translation>
    </message>
    <message>
        <source>Srez_Gorloviny_Polochki</source>
        <translation>Прибавка для построения горловины полочки</translation>
    </message>
    <message>
        <source>Srez_Proymy_Pereda</source>
        <translation>Прибавка на построение проймы переда</translation>
    </message>
    <message>
        <source>Svobodnoe_Obleganie</source>
        <translation>Прибавка по линии бедер</translation>
    </message>
    <message>
        <source>T2_Up</source>
        <translation>Смещение по линии талии</translation>
    </message>
    <message>
        <source>Skirt klesh</source>
        <translation>Юбка клеш</translation>
    </message>
    <message>
        <source>Skirt sun</source>
        <translation>Юбка солнце</translation>
    </message>
    <message>
        <source>Skirt half sun</source>
        <translation>Юбка полусолнце</translation>
    </message>
    <message>
        <source>Skirt bell</source>
        <translation>Юбка клеш</translation>
    </message>
    <message>
        <source>Ct_tooltip</source>
        <translation>Полуобхват талии измеряют по самому узкому месту талии.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Cb_tooltip</source>
        <translation>Полуобхват бедер измеряют горизонтально&lt;br&gt; по наиболее выступающим точкам ягодиц,&lt;br&gt; учитывая выпуклость живота.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Op_tooltip</source>
        <translation>Обхват плеча измеряют вокруг руки&lt;br&gt; у подмышечной впадины</translation>
    </message>
    <message>
        <source>Csh_tooltip</source>
        <translation>Полуобхват шеи измеряют по ее основанию</translation>
    </message>
    <message>
        <source>Dst_tooltip</source>
        <translation>Длину спины до талии первую измеряют от седьмого&lt;br&gt; (выступающего) шейного позвонка до линии талии</translation>
    </message>
    <message>
        <source>SHs_tooltip</source>
        <translation>Ширину спины измеряют, располагая сантиметровую ленту&lt;br&gt; горизонтально между задними углами подмышечных впадин&lt;br&gt; на уровне выступающих частей лопаток.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Dpt_tooltip</source>
        <translation>Измеряют от линии плеча у основания шеи через выступающую точку&lt;br&gt; груди до линии талии. Мерку записывают полностью</translation>
    </message>
    <message>
        <source>Vg_tooltip</source>
        <translation>Измеряют от линии плеча у основания шеи до &lt;br&gt;выступающей точки груди. Мерку записывают полностью</translation>
    </message>
    <message>
        <source>CENg_tooltip</source>
        <translation>Измеряют по горизонтальной линии между выступающими точками&lt;br&gt; груди. Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Oz_tooltip</source>
        <translation>Обхват запястья измеряют по лучезапястному суставу</translation>
    </message>
    <message>
        <source>Drdol_tooltip</source>
        <translation>Длину рукава до локтя измеряют&lt;br&gt; от плечевого сустава до локтя</translation>
    </message>
    <message>
        <source>Dr_tooltip</source>
        <translation>Длину рукава  измеряют&lt;br&gt; от плечевого сустава до кисти руки</translation>
    </message>
    <message>
        <source>Dst2_tooltip</source>
        <translation>Длину спины до талии вторую измеряют по спинке&lt;br&gt; от основания шеи через лопатку до линии талии&lt;br&gt; параллельно позвоночнику</translation>
    </message>
    <message>
        <source>Vprz_tooltip</source>
        <translation>Измеряют от седьмого шейного позвонка до горизонтали, &lt;br&gt;проведенной с помощью сантиметра через подмышечные впадины.&lt;br&gt; Мерку записывают полностью</translation>
    </message>
    <message>
        <source>SHpl_tooltip</source>
        <translation>Ширину плеч измеряют по спинке&lt;br&gt; горизонтально от плечевой точки левого плеча&lt;br&gt; до плечевой точки правого плеча.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Vpk_tooltip</source>
        <translation>Расстояние от точки пересечения линии талии&lt;br&gt; с позвоночником до плечевой точки</translation>
    </message>
    <message>
        <source>Du_skirt_tooltip</source>
        <translation>Длина от талии до требуемой длины</translation>
    </message>
    <message>
        <source>Du_platya_tooltip</source>
        <translation>Длину изделия измеряют от седьмого (выступающего)&lt;br&gt; шейного позвонка до требуемой длины</translation>
    </message>
    <message>
        <source>Dbb_tooltip</source>
        <translation>Расстояние от линии талии до пола сбоку, &lt;br&gt;измеряем от талии по боковой поверхности бедра&lt;br&gt; через наиболее выступающую область бедра &lt;br&gt;и далее вертикально до пола.</translation>
    </message>
    <message>
        <source>Dbk_tooltip</source>
        <translation>Расстояние от линии талии до коленной точки</translation>
    </message>
    <message>
        <source>Ob_tooltip</source>
        <translation>Лента проходит вокруг бедра,&lt;br&gt; касаясь верхним краем подъягодичной складки,&lt;br&gt; и замыкается на наружной поверхности бедра</translation>
    </message>
    <message>
        <source>Obed_tooltip</source>
        <translation>Лента проходит вокруг бедра, касаясь верхним краем подъягодичной складки,&lt;br&gt; и замыкается на наружной поверхности бедра.</translation>
    </message>
    <message>
        <source>SHn_tooltip</source>
        <translation>Желаемая ширина брюк внизу на уровне щиколотки.&lt;br&gt; Мерку записывают в половинном размере</translation>
    </message>
    <message>
        <source>Ok_tooltip</source>
        <translation>лента проходит по подколенной ямке через коленную точку и замыкается спереди</translation>
    </message>
    <message>
        <source>Vlt_tooltip</source>
        <translation>Вертикаль от пола до линии талии</translation>
    </message>
    <message>
        <source>Vkt_tooltip</source>
        <translation>Вертикаль от пола до коленной точки</translation>
    </message>
    <message>
        <source>DbSp_tooltip</source>
        <translation>Расстояние от линии талии  через наиболее выступающую&lt;br&gt; точку живота и далее вертикально до пола.</translation>
    </message>
    <message>
        <source>Dn_tooltip</source>
        <translation>Измеряют по внутренней поверхности ноги&lt;br&gt; от промежности до пола при слегка раздвинутых ногах</translation>
    </message>
</context>
<context>
    <name>standartSizes</name>
    <message>
        <source>Стандартные размеры</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>В списке можно выбрать один из стандартных размеров или набор своих мерок, сохранённый кнопкой «Сохранить»</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Показать мерки на чертеже</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Сохранение мерок</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Название набора мерок:</translation>
    </message>
    <message>
        <source>System preset can't be changed</source>
        <translation>Стандартный размер нельзя перезаписать: дайте набору мерок своё название</translation>
    </message>
    <message>
        <source>Preset name can't contain "/" or "\"</source>
        <translation>Название набора мерок не может содержать "/" или "\"</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Удаление мерок</translation>
    </message>
    <message>
        <source>Current param was modified</source>
        <translation>Мерки изменены</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменённые мерки?</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Орванта</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Remove the preset "%1"?</source>
        <translation>Удалить набор мерок «%1»?</translation>
    </message>
</context>
</TS>
