<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SewingPrintDialog</name>
    <message>
        <source>Print Dialog</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print options</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Настройки принтера</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Диапазон печати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все страницы</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation> Выборочно 
(отметить нужные)</translation>
    </message>
    <message>
        <source>Paper orientation</source>
        <translation>Ориентация страницы</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портретная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Mark list position</source>
        <translation>Маркировка страниц</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Распечатать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>message title</comment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Can&apos;t initialize printer</source>
        <translation>Принтер не подключен</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Сохранить в файл (PDF)</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Файлы формата PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can&apos;t save the file %1</source>
        <translation>Не удалось сохранить файл %1</translation>
    </message>
</context>
<context>
    <name>SheetPrinter</name>
    <message>
        <source>The PDF writer could not start</source>
        <translation>Не удалось начать запись PDF</translation>
    </message>
</context>
</TS>
