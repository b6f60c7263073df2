<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Options</source>
        <translation>Мерки</translation>
    </message>
    <message>
        <source>Options tooltip</source>
        <translation>Редактирование мерок модели</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print tooltip</source>
        <translation>Печать выкройки на бумаге&lt;br&gt; или сохранение в файл</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>Fit to window tooltip</source>
        <translation>Показать выкройку целиком (Ctrl+0)</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Язык программы</translation>
    </message>
    <message>
        <source>Select Language tooltip</source>
        <translation>Нажмите для переключения на другой язык</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Eng switch tooltip</source>
        <translation>Переключить программу на английский язык</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Rus switch tooltip</source>
        <translation>Переключить программу на русский язык</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Help tooltip</source>
        <translation>Открыть инструкции по работе с программой Орванта</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Инструкции к программе</translation>
    </message>
    <message>
        <source>Show help tooltip</source>
        <translation>Открыть инструкции по работе с программой Орванта</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About tooltip</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Skirt sun</source>
        <translation>Юбка солнце</translation>
    </message>
    <message>
        <source>Skirt halfsun</source>
        <translation>Юбка полусолнце</translation>
    </message>
    <message>
        <source>Skirt bell</source>
        <translation>Юбка клеш</translation>
    </message>
    <message>
        <source>Select model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Коническая</source>
        <translation>Конические</translation>
    </message>
    <message>
        <source>Женские брюки</source>
        <translation>Классические</translation>
    </message>
    <message>
        <source>Мужские брюки</source>
        <translation>Мужские</translation>
    </message>
</context>
<context>
    <name>aboutProgramm</name>
    <message>
        <source>aboutProgramm</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
</TS>
