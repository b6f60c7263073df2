<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>commandline</name>
    <message>
        <source>--height needs a value</source>
        <translation>для --height нужно значение</translation>
    </message>
    <message>
        <source>--size needs a value</source>
        <translation>для --size нужно значение</translation>
    </message>
    <message>
        <source>--heights needs a list such as 164,170 or all</source>
        <translation>для --heights нужен список, например 164,170, или all</translation>
    </message>
    <message>
        <source>--sizes needs a list such as 44,46 or all</source>
        <translation>для --sizes нужен список, например 44,46, или all</translation>
    </message>
    <message>
        <source>--preset needs a name</source>
        <translation>для --preset нужно имя</translation>
    </message>
    <message>
        <source>--measurements needs a file</source>
        <translation>для --measurements нужен файл</translation>
    </message>
    <message>
        <source>--from needs a file</source>
        <translation>для --from нужен файл</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>для --set нужно КЛЮЧ=ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, got &quot;%1&quot;</source>
        <translation>для --set нужно КЛЮЧ=ЗНАЧЕНИЕ, а дано &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--format needs pdf, svg or json</source>
        <translation>для --format нужно pdf, svg или json</translation>
    </message>
    <message>
        <source>--paper needs a paper size</source>
        <translation>для --paper нужен формат бумаги</translation>
    </message>
    <message>
        <source>--lang needs ru or en</source>
        <translation>для --lang нужно ru или en</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>для %1 нужно имя файла</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>export needs a MODEL (see &apos;orvanta models&apos;)</source>
        <translation>для export нужна МОДЕЛЬ (см. &apos;orvanta models&apos;)</translation>
    </message>
    <message>
        <source>export needs an output file: -o FILE</source>
        <translation>для export нужен выходной файл: -o ФАЙЛ</translation>
    </message>
    <message>
        <source>--lang must be ru or en</source>
        <translation>--lang может быть только ru или en</translation>
    </message>
    <message>
        <source>use only one of --preset, --measurements, --from and --height/--size</source>
        <translation>укажите только одно из --preset, --measurements, --from и --height/--size</translation>
    </message>
    <message>
        <source>use either --height or --heights, and either --size or --sizes</source>
        <translation>укажите либо --height, либо --heights, и либо --size, либо --sizes</translation>
    </message>
    <message>
        <source>cannot tell the format from &quot;%1&quot;: use --format pdf|svg|json</source>
        <translation>по имени &quot;%1&quot; не понять формат: укажите --format pdf|svg|json</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use pdf, svg or json</source>
        <translation>неизвестный формат &quot;%1&quot;: используйте pdf, svg или json</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: use A4, A3, A2, A1, A0, Letter, Legal or Tabloid</source>
        <translation>неизвестный формат бумаги &quot;%1&quot;: используйте A4, A3, A2, A1, A0, Letter, Legal или Tabloid</translation>
    </message>
    <message>
        <source>Usage:
  orvanta                       start the program&apos;s window
  orvanta models [--lang ru|en]
                                list the models, one a line: identifier&lt;TAB&gt;name
  orvanta keys MODEL [--lang ru|en]
                                list the fields of MODEL&apos;s dialog, one a line:
                                key&lt;TAB&gt;label&lt;TAB&gt;unit&lt;TAB&gt;value at 164/44
  orvanta export MODEL [options] -o FILE
                                draft MODEL and write it to FILE
  orvanta export --from FILE [options] -o OUT
                                draft again what an SVG or JSON export of ours describes
  orvanta --help | --version

MODEL is an identifier listed by &apos;orvanta models&apos; or the path of a .lua construction script.

Export options:
  --height H, --size S    start from the standard measurements of height H and size S
                          (default 164 and 44)
  --preset NAME           start from the measurements you saved under NAME in the program;
                          given several times, one file each
  --measurements FILE     a customer&apos;s measurements: a preset file exported by the
                          program (.json), or a table (.csv) of a &quot;name&quot; column and
                          measurement keys, centimetres, one customer a row (one file each)
  --set KEY=VALUE         set one field of the model&apos;s dialog, VALUE in centimetres as the
                          dialog shows it; KEY as &apos;orvanta keys MODEL&apos; lists it, or its
                          short name from the annotation (Ст, Сб, Ди, Дст1; WC, HC …);
                          may be repeated
  --heights LIST|all, --sizes LIST|all
                          a batch: every height with every size (LIST: 164,170)
  --strict                measurement warnings (values a body rarely has) are errors
  --fastening zipper|elastic
                          the fastening of a model whose dialog offers the choice (sun and
                          half-sun skirts); on elastic the waist passes over the hips
  --format pdf|svg|json   output format; by default taken from FILE&apos;s extension
  --paper P               A4 (default), A3, A2, A1, A0, Letter, Legal or Tabloid (pdf)
  --landscape             landscape sheets (pdf)
  --no-marks              leave out the mark list that shows where a sheet belongs (pdf)
  --single-sheet          one page as large as the pattern instead of tiled sheets (pdf)
  --annotation            show the block with model, size, date and measurements on the
                          drawing, as the dialog&apos;s &quot;Show measurements&quot; box does (pdf, svg)
  --lang ru|en            language of messages, names and labels
  -o, --output FILE       the file to write; it is replaced only when the export succeeds.
                          In a batch FILE is a pattern: {model}, {height}, {size} and
                          {preset} (the preset&apos;s or customer&apos;s name, else the size)

pdf: full-scale sheets with 20 mm margins, joining edges and mark lists, as the print
dialog prints them with all pages checked. svg: one drawing at true scale, sizes in mm,
1 user unit = 1 mm. json: parameters, named points, outlines and labels of every piece.
Every file records the model, height and size or preset, every parameter in mm, the
language and the program&apos;s version (PDF: document information and XMP; SVG: &lt;metadata&gt;).

Language: messages (with the system&apos;s reasons, such as why a file cannot be written),
names and labels all follow --lang; without it the locale (LC_ALL, LC_MESSAGES, LANG):
Russian for ru_*, English otherwise.
Exit status: 0 on success, 1 when an export failed (in a batch: any of them), 2 on a
usage error.
</source>
        <translation>Использование:
  orvanta                       открыть окно программы
  orvanta models [--lang ru|en]
                                список моделей, по одной в строке: идентификатор&lt;TAB&gt;название
  orvanta keys МОДЕЛЬ [--lang ru|en]
                                поля диалога МОДЕЛИ, по одному в строке:
                                ключ&lt;TAB&gt;подпись&lt;TAB&gt;единица&lt;TAB&gt;значение при 164/44
  orvanta export МОДЕЛЬ [параметры] -o ФАЙЛ
                                построить МОДЕЛЬ и записать её в ФАЙЛ
  orvanta export --from ФАЙЛ [параметры] -o ВЫХОД
                                построить заново то, что описывает наш SVG или JSON
  orvanta --help | --version

МОДЕЛЬ: идентификатор из &apos;orvanta models&apos; или путь к сценарию построения .lua.

Параметры экспорта:
  --height H, --size S    исходные мерки: стандартный рост H и размер S
                          (по умолчанию 164 и 44)
  --preset ИМЯ            исходные мерки: набор, сохранённый в программе под ИМЕНЕМ;
                          можно указать несколько раз, по файлу на каждый
  --measurements ФАЙЛ     мерки заказчика: файл набора, выгруженный программой (.json),
                          или таблица (.csv) со столбцом &quot;name&quot; и ключами мерок,
                          в сантиметрах, по заказчику в строке (по файлу на каждого)
  --set КЛЮЧ=ЗНАЧЕНИЕ     задать одно поле диалога модели, ЗНАЧЕНИЕ в сантиметрах, как
                          в диалоге; КЛЮЧ как в &apos;orvanta keys МОДЕЛЬ&apos; или краткое имя из
                          аннотации (Ст, Сб, Ди, Дст1; WC, HC …); можно повторять
  --heights СПИСОК|all, --sizes СПИСОК|all
                          серия: каждый рост с каждым размером (СПИСОК: 164,170)
  --strict                предупреждения о мерках (необычные для фигуры значения)
                          считаются ошибками
  --fastening zipper|elastic
                          застёжка модели, в диалоге которой она выбирается (юбки
                          солнце и полусолнце); на резинке талия проходит через бёдра
  --format pdf|svg|json   формат; по умолчанию по расширению ФАЙЛА
  --paper P               A4 (по умолчанию), A3, A2, A1, A0, Letter, Legal или Tabloid (pdf)
  --landscape             альбомные листы (pdf)
  --no-marks              без схемы расположения листа (pdf)
  --single-sheet          одна страница размером с лекало вместо листов (pdf)
  --annotation            показать на чертеже блок с моделью, размером, датой и мерками,
                          как флажок &quot;Показать мерки на чертеже&quot; (pdf, svg)
  --lang ru|en            язык сообщений, названий и подписей
  -o, --output ФАЙЛ       файл для записи; заменяется только при успешном экспорте.
                          В серии ФАЙЛ является шаблоном: {model}, {height}, {size} и
                          {preset} (имя набора или заказчика, иначе размер)

pdf: листы в натуральную величину с полями 20 мм, краями для склейки и схемами, как их
печатает диалог печати со всеми отмеченными страницами. svg: один чертёж в натуральную
величину, размеры в мм, 1 единица = 1 мм. json: параметры, именованные точки, контуры и
подписи каждой детали. Каждый файл хранит модель, рост и размер или набор, все параметры
в мм, язык и версию программы (PDF: сведения о документе и XMP; SVG: &lt;metadata&gt;).

Язык: сообщения (вместе с причинами от системы, например почему файл нельзя записать),
названия и подписи следуют --lang; без него языку системы (LC_ALL, LC_MESSAGES, LANG):
русский для ru_*, иначе английский.
Код завершения: 0 при успехе, 1 если экспорт не удался (в серии: хотя бы один), 2 при
ошибке в командной строке.
</translation>
    </message>
    <message>
        <source>the model&apos;s dialog has no measurement presets</source>
        <translation>в диалоге модели нет наборов мерок</translation>
    </message>
    <message>
        <source>the model&apos;s dialog has no height and size lists</source>
        <translation>в диалоге модели нет списков роста и размера</translation>
    </message>
    <message>
        <source>unknown height &quot;%1&quot; (heights: %2)</source>
        <translation>неизвестный рост &quot;%1&quot; (рост: %2)</translation>
    </message>
    <message>
        <source>unknown size &quot;%1&quot; for height %2 (sizes: %3)</source>
        <translation>неизвестный размер &quot;%1&quot; для роста %2 (размеры: %3)</translation>
    </message>
    <message>
        <source>no saved preset named &quot;%1&quot;</source>
        <translation>нет сохранённого набора мерок &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one field (%2): use the key</source>
        <translation>&quot;%1&quot; подходит к нескольким полям (%2): укажите ключ</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; (this model&apos;s keys: %2)</source>
        <translation>неизвестный ключ &quot;%1&quot; (ключи этой модели: %2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation>%1: &quot;%2&quot; не число</translation>
    </message>
    <message>
        <source>%1 must be greater than 0, got %2</source>
        <translation>%1 должно быть больше 0, а дано %2</translation>
    </message>
    <message>
        <source>%1: %2 cm is more than the largest value %3 cm</source>
        <translation>%1: %2 см больше наибольшего значения %3 см</translation>
    </message>
    <message>
        <source>%1 must be greater than 0 (the chosen measurements give %2)</source>
        <translation>%1 должно быть больше 0 (выбранные мерки дают %2)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; could not be created</source>
        <translation>модель &quot;%1&quot; не удалось создать</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; failed: %2</source>
        <translation>модель &quot;%1&quot; не построена: %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; refused the parameters</source>
        <translation>модель &quot;%1&quot; не приняла параметры</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; drafted nothing</source>
        <translation>модель &quot;%1&quot; ничего не построила</translation>
    </message>
    <message>
        <source>, changed: %1</source>
        <translation>, изменены: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a standard size</source>
        <translation>&quot;%1&quot; — имя стандартного размера</translation>
    </message>
    <message>
        <source>see &apos;orvanta --help&apos;</source>
        <translation>см. &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3: put {height}, {size} or {preset} into the file name</source>
        <translation>%1 и %2 были бы записаны в один файл %3: добавьте в имя {height}, {size} или {preset}</translation>
    </message>
    <message>
        <source>[%1/%2] wrote %3</source>
        <translation>[%1/%2] записан %3</translation>
    </message>
    <message>
        <source>[%1/%2] failed: %3</source>
        <translation>[%1/%2] не записан: %3</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>записано: %1, не удалось: %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1: лишний аргумент %2</translation>
    </message>
    <message>
        <source>keys needs a MODEL (see &apos;orvanta models&apos;)</source>
        <translation>для keys нужна МОДЕЛЬ (см. &apos;orvanta models&apos;)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: use models, keys or export</source>
        <translation>неизвестная команда &quot;%1&quot;: используйте models, keys или export</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>чертёж не удалось построить</translation>
    </message>
    <message>
        <source>records no model and parameters</source>
        <translation>не содержит модели и параметров</translation>
    </message>
    <message>
        <source>is not readable SVG (line %1: %2)</source>
        <translation>не читается как SVG (строка %1: %2)</translation>
    </message>
    <message>
        <source>records no draft of Orvanta</source>
        <translation>не содержит чертежа Орванты</translation>
    </message>
    <message>
        <source>only SVG and JSON files record a draft that can be drafted again</source>
        <translation>заново построить можно только по файлам SVG и JSON</translation>
    </message>
    <message>
        <source>parameter &quot;%1&quot; has no usable value</source>
        <translation>у параметра &quot;%1&quot; нет пригодного значения</translation>
    </message>
</context>
<context>
    <name>measurecheck</name>
    <message>
        <source>%1: %2 cm is about twice the usual %3–%4 cm. The field takes half the girth: probably the full girth was typed (half of it is %5 cm).</source>
        <translation>%1: %2 см — примерно вдвое больше обычных %3–%4 см. В поле записывают полуобхват: вероятно, введён полный обхват (половина — %5 см).</translation>
    </message>
    <message>
        <source>%1 (%2 cm) is smaller than %3 (%4 cm), which rarely happens: the two values are probably swapped or mistyped.</source>
        <translation>%1 (%2 см) меньше, чем %3 (%4 см), что бывает редко: вероятно, значения перепутаны или введены с ошибкой.</translation>
    </message>
    <message>
        <source>%1: %2 cm is far from the %3–%4 cm of the standard sizes. Check the value and that it is in centimetres.</source>
        <translation>%1: %2 см далеко от %3–%4 см стандартных размеров. Проверьте значение и что оно в сантиметрах.</translation>
    </message>
</context>
<context>
    <name>presetfile</name>
    <message>
        <source>line %1, field %2: %3</source>
        <translation>строка %1, поле %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>field %1: %2</source>
        <translation>поле %1: %2</translation>
    </message>
    <message>
        <source>not a measurements file (a JSON object is expected)</source>
        <translation>это не файл мерок (ожидается объект JSON)</translation>
    </message>
    <message>
        <source>a name is needed</source>
        <translation>нужно имя</translation>
    </message>
    <message>
        <source>only &quot;mm&quot; is understood</source>
        <translation>понятна только единица &quot;mm&quot;</translation>
    </message>
    <message>
        <source>an object of measurement keys and millimetres is needed</source>
        <translation>нужен объект из ключей мерок и миллиметров</translation>
    </message>
    <message>
        <source>not a measurement key</source>
        <translation>не ключ мерки</translation>
    </message>
    <message>
        <source>a number of millimetres from 0 to 9999 is needed</source>
        <translation>нужно число миллиметров от 0 до 9999</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the header has no &quot;name&quot; column</source>
        <translation>в заголовке нет столбца &quot;name&quot;</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2</source>
        <translation>ячеек %1, а в заголовке %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named by an earlier row</source>
        <translation>имя &quot;%1&quot; уже есть в строке выше</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of centimetres greater than 0</source>
        <translation>&quot;%1&quot; не число сантиметров больше 0</translation>
    </message>
</context>
<context>
    <name>standartSizes</name>
    <message>
        <source>Export…</source>
        <translation>Выгрузить…</translation>
    </message>
    <message>
        <source>Write the chosen measurements to a file</source>
        <translation>Записать выбранные мерки в файл</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Загрузить…</translation>
    </message>
    <message>
        <source>Read measurements from a file and keep them as a preset</source>
        <translation>Прочитать мерки из файла и сохранить как набор</translation>
    </message>
    <message>
        <source>No measurements are chosen</source>
        <translation>Мерки не выбраны</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Export measurements</source>
        <translation>Выгрузка мерок</translation>
    </message>
    <message>
        <source>Measurements (*.json)</source>
        <translation>Мерки (*.json)</translation>
    </message>
    <message>
        <source>Import measurements</source>
        <translation>Загрузка мерок</translation>
    </message>
    <message>
        <source>The file was not imported: %1</source>
        <translation>Файл не загружен: %1</translation>
    </message>
</context>
</TS>
