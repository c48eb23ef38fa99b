<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CoreText</name>
    <message>
        <source>satellite</source>
        <translation>satellite</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>favourite</translation>
    </message>
    <message>
        <source>row</source>
        <translation>row</translation>
    </message>
    <message>
        <source>%1 satellites</source>
        <translation>%1 satellites</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 transponders</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 channel</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 channels</translation>
    </message>
    <message>
        <source>%1 favourites</source>
        <translation>%1 favourites</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>Add to favourite group</source>
        <translation>Add to favourite group</translation>
    </message>
    <message>
        <source>Add %1 to favourite group</source>
        <translation>Add %1 to favourite group</translation>
    </message>
    <message>
        <source>Clear LNB</source>
        <translation>Clear LNB</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Delete channels of satellite</source>
        <translation>Delete channels of satellite</translation>
    </message>
    <message>
        <source>Delete channels of transponder</source>
        <translation>Delete channels of transponder</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>Edit %1 of %2</source>
        <translation>Edit %1 of %2</translation>
    </message>
    <message>
        <source>Import transponders</source>
        <translation>Import transponders</translation>
    </message>
    <message>
        <source>Merge from %1</source>
        <translation>Merge from %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Move favourite up</source>
        <translation>Move favourite up</translation>
    </message>
    <message>
        <source>Move favourite down</source>
        <translation>Move favourite down</translation>
    </message>
    <message>
        <source>Order like</source>
        <translation>Order like</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Added %1</translation>
    </message>
    <message>
        <source>Added to favourite group</source>
        <translation>Added to favourite group</translation>
    </message>
    <message>
        <source>Added %1 to favourite group</source>
        <translation>Added %1 to favourite group</translation>
    </message>
    <message>
        <source>Cleared LNB</source>
        <translation>Cleared LNB</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Deleted %1</translation>
    </message>
    <message>
        <source>Deleted channels of satellite</source>
        <translation>Deleted channels of satellite</translation>
    </message>
    <message>
        <source>Deleted channels of transponder</source>
        <translation>Deleted channels of transponder</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>Edited %1</source>
        <translation>Edited %1</translation>
    </message>
    <message>
        <source>Edited %1 of %2</source>
        <translation>Edited %1 of %2</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Moved</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Moved %1</translation>
    </message>
    <message>
        <source>Moved favourite up</source>
        <translation>Moved favourite up</translation>
    </message>
    <message>
        <source>Moved favourite down</source>
        <translation>Moved favourite down</translation>
    </message>
    <message>
        <source>Ordered like</source>
        <translation>Ordered like</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>Saved %1 to %2</translation>
    </message>
    <message>
        <source>Opened %1 from %2</source>
        <translation>Opened %1 from %2</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>LNB range</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Frequency 0</source>
        <translation>Frequency 0</translation>
    </message>
    <message>
        <source>Transponders too close</source>
        <translation>Transponders too close</translation>
    </message>
    <message>
        <source>Missing link</source>
        <translation>Missing link</translation>
    </message>
    <message>
        <source>PID range</source>
        <translation>PID range</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>No video</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Position range</translation>
    </message>
    <message>
        <source>Same position</source>
        <translation>Same position</translation>
    </message>
    <message>
        <source>Empty group</source>
        <translation>Empty group</translation>
    </message>
    <message>
        <source>File is saved in %1</source>
        <translation>File is saved in %1</translation>
    </message>
    <message>
        <source>Add a transponder to this satellite first</source>
        <translation>Add a transponder to this satellite first</translation>
    </message>
    <message>
        <source>%1: from 0 to %2</source>
        <translation>%1: from 0 to %2</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>Field &apos;%1&apos; cannot be modified</translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 was not saved</translation>
    </message>
    <message>
        <source>%1 was not saved (its backup %2.bak was written)</source>
        <translation>%1 was not saved (its backup %2.bak was written)</translation>
    </message>
    <message>
        <source>The backup %1.bak could not be written, so %2 was not saved</source>
        <translation>The backup %1.bak could not be written, so %2 was not saved</translation>
    </message>
    <message>
        <source>Parts of %1 are damaged and were skipped:</source>
        <translation>Parts of %1 are damaged and were skipped:</translation>
    </message>
    <message>
        <source>What could be read is shown. Save it under a new name: saving over the damaged file would lose the skipped lists for good.</source>
        <translation>What could be read is shown. Save it under a new name: saving over the damaged file would lose the skipped lists for good.</translation>
    </message>
    <message>
        <source>%1 is the damaged file: the lists skipped when it was opened will be lost for good if it is replaced.</source>
        <translation>%1 is the damaged file: the lists skipped when it was opened will be lost for good if it is replaced.</translation>
    </message>
    <message>
        <source>Replace it anyway?</source>
        <translation>Replace it anyway?</translation>
    </message>
    <message>
        <source>%1 MHz with the LNB&apos;s %2 MHz gives %3 MHz, outside 950-2150 MHz</source>
        <translation>%1 MHz with the LNB&apos;s %2 MHz gives %3 MHz, outside 950-2150 MHz</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside 1000-45000</source>
        <translation>symbol rate %1 kS/s is outside 1000-45000</translation>
    </message>
    <message>
        <source>frequency 0: the receiver skips this transponder and loses its channels</source>
        <translation>frequency 0: the receiver skips this transponder and loses its channels</translation>
    </message>
    <message>
        <source>%1 MHz lies within 2 MHz of transponder N %2 (%3 MHz) of the same polarisation</source>
        <translation>%1 MHz lies within 2 MHz of transponder N %2 (%3 MHz) of the same polarisation</translation>
    </message>
    <message>
        <source>its transponder (Code %1) is missing</source>
        <translation>its transponder (Code %1) is missing</translation>
    </message>
    <message>
        <source>its satellite (Code %1) is missing</source>
        <translation>its satellite (Code %1) is missing</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0-8191</source>
        <translation>%1 %2 is outside 0-8191</translation>
    </message>
    <message>
        <source>a TV channel with VideoPid 0</source>
        <translation>a TV channel with VideoPid 0</translation>
    </message>
    <message>
        <source>SvcId %1 is also the TV channel&apos;s with N %2 on %3 MHz</source>
        <translation>SvcId %1 is also the TV channel&apos;s with N %2 on %3 MHz</translation>
    </message>
    <message>
        <source>SvcId %1 is also the radio channel&apos;s with N %2 on %3 MHz</source>
        <translation>SvcId %1 is also the radio channel&apos;s with N %2 on %3 MHz</translation>
    </message>
    <message>
        <source>position %1 tenths of a degree is outside -180..180</source>
        <translation>position %1 tenths of a degree is outside -180..180</translation>
    </message>
    <message>
        <source>the same position as satellite N %1</source>
        <translation>the same position as satellite N %1</translation>
    </message>
    <message>
        <source>the group is empty</source>
        <translation>the group is empty</translation>
    </message>
    <message>
        <source>Satellites: matched %1, added %2, not in the list %3</source>
        <translation>Satellites: matched %1, added %2, not in the list %3</translation>
    </message>
    <message>
        <source>Transponders: added %1, updated %2, unchanged %3, deleted %4</source>
        <translation>Transponders: added %1, updated %2, unchanged %3, deleted %4</translation>
    </message>
    <message>
        <source>Circular: %1 kept as linear (L as H, R as V)</source>
        <translation>Circular: %1 kept as linear (L as H, R as V)</translation>
    </message>
    <message>
        <source>Channels deleted with their transponders: %1</source>
        <translation>Channels deleted with their transponders: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Skipped: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>the list holds 250 satellites already</source>
        <translation>the list holds 250 satellites already</translation>
    </message>
    <message>
        <source>the same transponder as another of the list</source>
        <translation>the same transponder as another of the list</translation>
    </message>
    <message>
        <source>the list holds 8000 transponders already</source>
        <translation>the list holds 8000 transponders already</translation>
    </message>
    <message>
        <source>Add satellite %1 at %2</source>
        <translation>Add satellite %1 at %2</translation>
    </message>
    <message>
        <source>Update %1: Sr %2 -&gt; %3</source>
        <translation>Update %1: Sr %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 value</source>
        <translation>&apos;%1&apos; is not a valid %2 value</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>integer</translation>
    </message>
    <message>
        <source>boolean</source>
        <translation>boolean</translation>
    </message>
    <message>
        <source>floating point</source>
        <translation>floating point</translation>
    </message>
    <message>
        <source>&quot;and&quot; expected</source>
        <translation>&quot;and&quot; expected</translation>
    </message>
    <message>
        <source>Invalid filter &quot;%1&quot;: %2 at position %3</source>
        <translation>Invalid filter &quot;%1&quot;: %2 at position %3</translation>
    </message>
    <message>
        <source>field name expected</source>
        <translation>field name expected</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; not found</source>
        <translation>field &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected</source>
        <translation>&quot;=&quot; expected</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>number out of range</translation>
    </message>
    <message>
        <source>decimal integer expected</source>
        <translation>decimal integer expected</translation>
    </message>
    <message>
        <source>unexpected character</source>
        <translation>unexpected character</translation>
    </message>
    <message>
        <source>%1: the receiver cannot show the character &quot;%2&quot;</source>
        <translation>%1: the receiver cannot show the character &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: at most %2 characters</source>
        <translation>%1: at most %2 characters</translation>
    </message>
    <message>
        <source>the line does not parse</source>
        <translation>the line does not parse</translation>
    </message>
    <message>
        <source>position code &quot;%1&quot; is not four digits from 0000 to 3600</source>
        <translation>position code &quot;%1&quot; is not four digits from 0000 to 3600</translation>
    </message>
    <message>
        <source>neither satellites.xml nor a satellite .ini</source>
        <translation>neither satellites.xml nor a satellite .ini</translation>
    </message>
    <message>
        <source>[SATTYPE] gives no position (1=)</source>
        <translation>[SATTYPE] gives no position (1=)</translation>
    </message>
    <message>
        <source>the transponder does not parse (frequency, symbol_rate or polarization missing or not a whole number)</source>
        <translation>the transponder does not parse (frequency, symbol_rate or polarization missing or not a whole number)</translation>
    </message>
    <message>
        <source>the XML does not parse: %1</source>
        <translation>the XML does not parse: %1</translation>
    </message>
    <message>
        <source>the document type declares entities</source>
        <translation>the document type declares entities</translation>
    </message>
    <message>
        <source>the root element is not &lt;satellites&gt;</source>
        <translation>the root element is not &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>position &quot;%1&quot; is not tenths of a degree from -1800 to 1800</source>
        <translation>position &quot;%1&quot; is not tenths of a degree from -1800 to 1800</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>the line is longer than %1 KB</source>
        <translation>the line is longer than %1 KB</translation>
    </message>
    <message>
        <source>frequency %1 MHz is out of the field&apos;s range 1-65535</source>
        <translation>frequency %1 MHz is out of the field&apos;s range 1-65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is out of the field&apos;s range 1-65535</source>
        <translation>symbol rate %1 kS/s is out of the field&apos;s range 1-65535</translation>
    </message>
    <message>
        <source>unknown polarisation</source>
        <translation>unknown polarisation</translation>
    </message>
    <message>
        <source>SatelliteTable</source>
        <translation>SatelliteTable</translation>
    </message>
    <message>
        <source>TrTable</source>
        <translation>TrTable</translation>
    </message>
    <message>
        <source>ServiceTable (TV)</source>
        <translation>ServiceTable (TV)</translation>
    </message>
    <message>
        <source>ServiceTable (radio)</source>
        <translation>ServiceTable (radio)</translation>
    </message>
    <message>
        <source>GroupFavTable</source>
        <translation>GroupFavTable</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>Sorted by %1</translation>
    </message>
    <message>
        <source>The list is sorted by a column: remove the sort to move rows</source>
        <translation>The list is sorted by a column: remove the sort to move rows</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sort by %1</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; no longer fits the tables and cannot be undone</source>
        <translation>The change &quot;%1&quot; no longer fits the tables and cannot be undone</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; no longer fits the tables and cannot be redone</source>
        <translation>The change &quot;%1&quot; no longer fits the tables and cannot be redone</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; could not be undone: %2</source>
        <translation>The change &quot;%1&quot; could not be undone: %2</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; could not be redone: %2</source>
        <translation>The change &quot;%1&quot; could not be redone: %2</translation>
    </message>
    <message>
        <source>the file was not opened: chunk %1 %2 repeats rows already read (%3)</source>
        <translation>the file was not opened: chunk %1 %2 repeats rows already read (%3)</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>LNBs</source>
        <translation>LNBs</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satellites</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponders</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>TV services</translation>
    </message>
    <message>
        <source>radio services</source>
        <translation>radio services</translation>
    </message>
    <message>
        <source>service names</source>
        <translation>service names</translation>
    </message>
    <message>
        <source>transponder names</source>
        <translation>transponder names</translation>
    </message>
    <message>
        <source>kept block</source>
        <translation>kept block</translation>
    </message>
    <message>
        <source>kept records</source>
        <translation>kept records</translation>
    </message>
    <message>
        <source>favourite groups</source>
        <translation>favourite groups</translation>
    </message>
    <message>
        <source>directory</source>
        <translation>directory</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>past the end of the file</source>
        <translation>past the end of the file</translation>
    </message>
    <message>
        <source>wrong checksum</source>
        <translation>wrong checksum</translation>
    </message>
    <message>
        <source>inflates short</source>
        <translation>inflates short</translation>
    </message>
    <message>
        <source>damaged compressed data</source>
        <translation>damaged compressed data</translation>
    </message>
    <message>
        <source>unknown compression</source>
        <translation>unknown compression</translation>
    </message>
    <message>
        <source>refused by its reader</source>
        <translation>refused by its reader</translation>
    </message>
    <message>
        <source>not kept on save</source>
        <translation>not kept on save</translation>
    </message>
    <message>
        <source>unknown kind</source>
        <translation>unknown kind</translation>
    </message>
    <message>
        <source>the file is too large to be a settings file</source>
        <translation>the file is too large to be a settings file</translation>
    </message>
    <message>
        <source>the file could not be read whole</source>
        <translation>the file could not be read whole</translation>
    </message>
    <message>
        <source>the file is too short to be a settings file (%1 bytes)</source>
        <translation>the file is too short to be a settings file (%1 bytes)</translation>
    </message>
    <message>
        <source>the file has the wrong directory tag: it is not a settings file</source>
        <translation>the file has the wrong directory tag: it is not a settings file</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>the CSV is empty</source>
        <translation>the CSV is empty</translation>
    </message>
    <message>
        <source>the CSV has neither the columns Type, SvcId, Freq, Polar and Position nor Name</source>
        <translation>the CSV has neither the columns Type, SvcId, Freq, Polar and Position nor Name</translation>
    </message>
    <message>
        <source> Error</source>
        <translation> Error</translation>
    </message>
    <message>
        <source>TV %1 (SvcId %2)</source>
        <translation>TV %1 (SvcId %2)</translation>
    </message>
    <message>
        <source>Radio %1 (SvcId %2)</source>
        <translation>Radio %1 (SvcId %2)</translation>
    </message>
    <message>
        <source>%1 (SvcId %2)</source>
        <translation>%1 (SvcId %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>… and %1 more</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Matched: %1
Unmatched: %2</source>
        <translation>Matched: %1
Unmatched: %2</translation>
    </message>
</context>
<context>
    <name>FindingsWindow</name>
    <message>
        <source>Проверить список</source>
        <translation>Check the list</translation>
    </message>
    <message>
        <source>Nothing the receiver would fail to tune or show</source>
        <translation>Nothing the receiver would fail to tune or show</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Импорт транспондеров</source>
        <translation>Import transponders</translation>
    </message>
    <message>
        <source>Add the satellites the list lacks</source>
        <translation>Add the satellites the list lacks</translation>
    </message>
    <message>
        <source>Delete the transponders the list no longer has</source>
        <translation>Delete the transponders the list no longer has</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Licence: © the Zalvon developers, all rights reserved. The program is provided as it is, without any warranty.</source>
        <translation>Licence: © the Zalvon developers, all rights reserved. The program is provided as it is, without any warranty.</translation>
    </message>
    <message>
        <source>Move the selected rows one place</source>
        <translation>Move the selected rows one place</translation>
    </message>
    <message>
        <source>Move the selected rows to the top or the bottom</source>
        <translation>Move the selected rows to the top or the bottom</translation>
    </message>
    <message>
        <source>Delete the selected rows (the grid&apos;s menu)</source>
        <translation>Delete the selected rows (the grid&apos;s menu)</translation>
    </message>
    <message>
        <source>Delete the current row after a question</source>
        <translation>Delete the current row after a question</translation>
    </message>
    <message>
        <source>Edit the current cell</source>
        <translation>Edit the current cell</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Keyboard shortcuts…</source>
        <translation>Keyboard shortcuts…</translation>
    </message>
    <message>
        <source>About Zalvon…</source>
        <translation>About Zalvon…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Записать на флешку</source>
        <translation>Save to a USB stick</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Экспорт в CSV: the list as shown…</source>
        <translation>Export to CSV: the list as shown…</translation>
    </message>
    <message>
        <source>Экспорт в CSV: all services…</source>
        <translation>Export to CSV: all services…</translation>
    </message>
    <message>
        <source>Экспорт в HTML…</source>
        <translation>Export to HTML…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Предварительный просмотр…</source>
        <translation>Print preview…</translation>
    </message>
    <message>
        <source>Order like…</source>
        <translation>Order like…</translation>
    </message>
    <message>
        <source>Сравнить с…</source>
        <translation>Compare with…</translation>
    </message>
    <message>
        <source>Импорт транспондеров…</source>
        <translation>Import transponders…</translation>
    </message>
    <message>
        <source>Проверить список</source>
        <translation>Check the list</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default layout</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PrintedList</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Delete record?</source>
        <translation>Delete record?</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml *.ini)</source>
        <translation>Transponder lists (*.xml *.ini)</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Rows: %1 of %2</source>
        <translation>Rows: %1 of %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selected: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Добавить в группу фаворитов</source>
        <translation>Add to favourite group</translation>
    </message>
    <message>
        <source>Добавить спутник</source>
        <translation>Add satellite</translation>
    </message>
    <message>
        <source>Добавить транспондер</source>
        <translation>Add transponder</translation>
    </message>
    <message>
        <source>Удалить спутник</source>
        <translation>Delete satellite</translation>
    </message>
    <message>
        <source>Удалить каналы</source>
        <translation>Delete channels</translation>
    </message>
    <message>
        <source>Добавить канал</source>
        <translation>Add channel</translation>
    </message>
    <message>
        <source>Удалить транспондер</source>
        <translation>Delete transponder</translation>
    </message>
    <message>
        <source>Удалить канал</source>
        <translation>Delete channel</translation>
    </message>
    <message>
        <source>Удалить фаворит</source>
        <translation>Delete favourite</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>Спутники:</source>
        <translation>Satellites:</translation>
    </message>
    <message>
        <source>LNB:</source>
        <translation>LNB:</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>Transponders:</source>
        <translation>Transponders:</translation>
    </message>
    <message>
        <source>Транспондеры:</source>
        <translation>Transponders:</translation>
    </message>
    <message>
        <source> Номер </source>
        <translation> Number </translation>
    </message>
    <message>
        <source> LNB </source>
        <translation> LNB </translation>
    </message>
    <message>
        <source>Clear LNB</source>
        <translation>Clear LNB</translation>
    </message>
    <message>
        <source> Typ LNB </source>
        <translation> Typ LNB </translation>
    </message>
    <message>
        <source>Positioner </source>
        <translation>Positioner </translation>
    </message>
    <message>
        <source> Номер</source>
        <translation> Number</translation>
    </message>
    <message>
        <source> Номер канала</source>
        <translation> Channel number</translation>
    </message>
    <message>
        <source>Sound Mode </source>
        <translation>Sound Mode </translation>
    </message>
    <message>
        <source>Typ Ch </source>
        <translation>Typ Ch </translation>
    </message>
</context>
<context>
    <name>zalvon::app::ComparisonDialog</name>
    <message>
        <source>Спутники</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Транспондеры</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Каналы</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Фавориты</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>only in the open list</source>
        <translation>only in the open list</translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>only in %1</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>moved</translation>
    </message>
    <message>
        <source>place %1 → %2</source>
        <translation>place %1 → %2</translation>
    </message>
    <message>
        <source>Сравнить с %1</source>
        <translation>Compare with %1</translation>
    </message>
    <message>
        <source>The lists are equal.</source>
        <translation>The lists are equal.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s)</source>
        <translation>
            <numerusform>%n difference</numerusform>
            <numerusform>%n differences</numerusform>
        </translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Values: open list → %1</source>
        <translation>Values: open list → %1</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Added: %1
Updated: %2
Deleted: %3</source>
        <translation>Added: %1
Updated: %2
Deleted: %3</translation>
    </message>
</context>
<context>
    <name>zalvon::app::FavouritesTab</name>
    <message>
        <source>ТВ</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Радио</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>zalvon::app::SearchBar</name>
    <message>
        <source>Поиск: имя, номер или SvcId</source>
        <translation>Search: name, number or SvcId</translation>
    </message>
    <message>
        <source>Весь список</source>
        <translation>Whole list</translation>
    </message>
    <message>
        <source>Keep the list whole; Enter goes to the next match</source>
        <translation>Keep the list whole; Enter goes to the next match</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Only the services that share SvcId on a transponder</source>
        <translation>Only the services that share SvcId on a transponder</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 found</translation>
    </message>
</context>
<context>
    <name>zalvon::app::TableModel</name>
    <message>
        <source>%1: the character &quot;%2&quot; cannot be stored</source>
        <translation>%1: the character &quot;%2&quot; cannot be stored</translation>
    </message>
</context>
<context>
    <name>zalvon::app::TfrmMain</name>
    <message>
        <source>No removable drive is connected.</source>
        <translation>No removable drive is connected.</translation>
    </message>
    <message>
        <source>ТВ Каналы</source>
        <translation>TV Channels</translation>
    </message>
    <message>
        <source>Радио Каналы</source>
        <translation>Radio Channels</translation>
    </message>
    <message>
        <source>Фавориты</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
</context>
<context>
    <name>zalvon::app::Tray</name>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>(c) 2026 the Zalvon developers</source>
        <translation>(c) 2026 the Zalvon developers</translation>
    </message>
</context>
</TS>
