<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Calibration page</source>
        <translation>Калибровочный лист</translation>
    </message>
</context>
<context>
    <name>SewingPrintDialog</name>
    <message>
        <source>Each mark list starts where it covers least of the pattern. Drag one to move it; with Shift held, all move together.</source>
        <translation>Каждая схема страниц ставится туда, где закрывает меньше всего лекала. Её можно перетащить мышью; с нажатой Shift двигаются все сразу.</translation>
    </message>
    <message>
        <source>Place automatically</source>
        <translation>Расставить автоматически</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Printer correction</source>
        <translation>Поправка принтера</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration page</source>
        <translation>Калибровочный лист</translation>
    </message>
    <message>
        <source>Print the calibration page on the printer at 100 % (no &quot;fit to page&quot;). Measure the square&apos;s sides with a ruler and enter them below: every sheet sent to this printer is then corrected to true size.</source>
        <translation>Распечатайте калибровочный лист на принтере в масштабе 100 % (без «по размеру страницы»). Измерьте линейкой стороны квадрата и введите их ниже: все листы для этого принтера будут исправлены до истинного размера.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Print calibration page</source>
        <translation>Распечатать калибровочный лист</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Сохранить в PDF...</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Square across, as measured</source>
        <translation>Квадрат по горизонтали (измерено)</translation>
    </message>
    <message>
        <source>Square down, as measured</source>
        <translation>Квадрат по вертикали (измерено)</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>Сохранить поправку</translation>
    </message>
    <message>
        <source>Remove correction</source>
        <translation>Удалить поправку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Correction in use for this printer: %1</source>
        <translation>Для этого принтера действует поправка: %1</translation>
    </message>
    <message>
        <source>No correction is stored for this printer.</source>
        <translation>Для этого принтера поправка не сохранена.</translation>
    </message>
    <message>
        <source>Can&apos;t initialize printer</source>
        <translation>Принтер не подключен</translation>
    </message>
    <message>
        <source>The calibration page needs A4 or larger paper.</source>
        <translation>Для калибровочного листа нужна бумага A4 или больше.</translation>
    </message>
    <message>
        <source>Save calibration page</source>
        <translation>Сохранить калибровочный лист</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can&apos;t save the file %1</source>
        <translation>Не удалось сохранить файл %1</translation>
    </message>
    <message>
        <source>The correction could not be stored.</source>
        <translation>Не удалось сохранить поправку.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Orvanta: printer calibration page</source>
        <translation>Орванта: калибровочный лист принтера</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Принтер: %1</translation>
    </message>
    <message>
        <source>Print at 100 % (no &quot;fit to page&quot;). Measure the square&apos;s sides with a ruler and enter them in Orvanta: Print &gt; Calibration page.</source>
        <translation>Печатайте в масштабе 100 % (без «по размеру страницы»). Измерьте линейкой стороны квадрата и введите их в Орванте: Печать &gt; Калибровочный лист.</translation>
    </message>
    <message>
        <source>across: 100 mm</source>
        <translation>по горизонтали: 100 мм</translation>
    </message>
    <message>
        <source>down: 100 mm</source>
        <translation>по вертикали: 100 мм</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
</context>
</TS>
