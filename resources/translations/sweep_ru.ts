<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PageGrid</name>
    <message>
        <source>The pattern cannot be printed: its size is not a finite number (a point of the pattern lies at infinity).</source>
        <translation>Выкройку нельзя напечатать: её размер не является конечным числом (точка выкройки лежит в бесконечности).</translation>
    </message>
    <message>
        <source>The pattern cannot be printed: it needs more than 1000 sheets of this paper (a point of the pattern lies very far away).</source>
        <translation>Выкройку нельзя напечатать: для неё нужно больше 1000 листов этой бумаги (точка выкройки лежит очень далеко).</translation>
    </message>
</context>
</TS>
