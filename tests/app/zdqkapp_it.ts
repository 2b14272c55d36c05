<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Nuovo file di sistema</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
</TS>
