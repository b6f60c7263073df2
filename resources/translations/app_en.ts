<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>Орванта</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Options tooltip</source>
        <translation>Edit the measurements of the model</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print tooltip</source>
        <translation>Print the pattern on paper&lt;br&gt; or save it to a file</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Fit to window tooltip</source>
        <translation>Show the whole pattern (Ctrl+0)</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message>
        <source>Select Language tooltip</source>
        <translation>Click to switch to another language</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Eng switch tooltip</source>
        <translation>Switch the program to English</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Rus switch tooltip</source>
        <translation>Switch the program to Russian</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help tooltip</source>
        <translation>Open the instructions for using the program </translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show help tooltip</source>
        <translation>Open the instructions for using the program </translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>About tooltip</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Select model</source>
        <translation>Select model</translation>
    </message>
    <message>
        <source>Юбки</source>
        <translation>Skirts</translation>
    </message>
    <message>
        <source>Коническая</source>
        <translation>Сonical</translation>
    </message>
    <message>
        <source>Полусолнце</source>
        <translation>Half-sun</translation>
    </message>
    <message>
        <source>Солнце</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Большой клеш</source>
        <translation>Big Flared Skirt</translation>
    </message>
    <message>
        <source>Средний колокол</source>
        <translation>Medium bell</translation>
    </message>
    <message>
        <source>Малый колокол</source>
        <translation>Small bell</translation>
    </message>
    <message>
        <source>Прямая</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Платья</source>
        <translation>Dresses</translation>
    </message>
    <message>
        <source>Трикотажное</source>
        <translation>Knitted </translation>
    </message>
    <message>
        <source>Классическое</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Рукав</source>
        <translation>Sleeve</translation>
    </message>
    <message>
        <source>Втачной</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Трикотажный</source>
        <translation>Knitted</translation>
    </message>
    <message>
        <source>Брюки</source>
        <translation>Trousers</translation>
    </message>
    <message>
        <source>Женские брюки</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Мужские брюки</source>
        <translation>Men's</translation>
    </message>
</context>
<context>
    <name>aboutProgramm</name>
    <message>
        <source>aboutProgramm</source>
        <translation>About program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
