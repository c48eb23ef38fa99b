<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CoreText</name>
    <message>
        <source>satellite</source>
        <translation>спутник</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>транспондер</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>канал</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>фаворит</translation>
    </message>
    <message>
        <source>row</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>%1 satellites</source>
        <translation>спутники (%1)</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>транспондеры (%1)</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>каналы (%1)</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>каналы (%1)</translation>
    </message>
    <message>
        <source>%1 favourites</source>
        <translation>фавориты (%1)</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>записи (%1)</translation>
    </message>
    <message>
        <source>Add to favourite group</source>
        <translation>Добавить в группу фаворитов</translation>
    </message>
    <message>
        <source>Add %1 to favourite group</source>
        <translation>Добавить в группу фаворитов: %1</translation>
    </message>
    <message>
        <source>Clear LNB</source>
        <translation>Очистить LNB</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Delete channels of satellite</source>
        <translation>Удалить каналы спутника</translation>
    </message>
    <message>
        <source>Delete channels of transponder</source>
        <translation>Удалить каналы транспондера</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source>Edit %1 of %2</source>
        <translation>Изменить %1: %2</translation>
    </message>
    <message>
        <source>Import transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>Merge from %1</source>
        <translation>Перенести из %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Переместить %1</translation>
    </message>
    <message>
        <source>Move favourite up</source>
        <translation>Фаворит вверх</translation>
    </message>
    <message>
        <source>Move favourite down</source>
        <translation>Фаворит вниз</translation>
    </message>
    <message>
        <source>Order like</source>
        <translation>Упорядочить по образцу</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Добавлено: %1</translation>
    </message>
    <message>
        <source>Added to favourite group</source>
        <translation>Добавлено в группу фаворитов</translation>
    </message>
    <message>
        <source>Added %1 to favourite group</source>
        <translation>Добавлено в группу фаворитов: %1</translation>
    </message>
    <message>
        <source>Cleared LNB</source>
        <translation>LNB очищен</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>Deleted channels of satellite</source>
        <translation>Удалены каналы спутника</translation>
    </message>
    <message>
        <source>Deleted channels of transponder</source>
        <translation>Удалены каналы транспондера</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Edited %1</source>
        <translation>Изменено: %1</translation>
    </message>
    <message>
        <source>Edited %1 of %2</source>
        <translation>Изменено: %1, %2</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Перемещено</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Перемещено: %1</translation>
    </message>
    <message>
        <source>Moved favourite up</source>
        <translation>Фаворит перемещён вверх</translation>
    </message>
    <message>
        <source>Moved favourite down</source>
        <translation>Фаворит перемещён вниз</translation>
    </message>
    <message>
        <source>Ordered like</source>
        <translation>Упорядочено по образцу</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>Сохранено в %2: %1</translation>
    </message>
    <message>
        <source>Opened %1 from %2</source>
        <translation>Открыто из %2: %1</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Диапазон LNB</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>Frequency 0</source>
        <translation>Частота 0</translation>
    </message>
    <message>
        <source>Transponders too close</source>
        <translation>Транспондеры слишком близко</translation>
    </message>
    <message>
        <source>Missing link</source>
        <translation>Нет ссылки</translation>
    </message>
    <message>
        <source>PID range</source>
        <translation>Диапазон PID</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Нет видео</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дубликат</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Диапазон позиции</translation>
    </message>
    <message>
        <source>Same position</source>
        <translation>Одинаковая позиция</translation>
    </message>
    <message>
        <source>Empty group</source>
        <translation>Пустая группа</translation>
    </message>
    <message>
        <source>File is saved in %1</source>
        <translation>Файл сохранён в %1</translation>
    </message>
    <message>
        <source>Add a transponder to this satellite first</source>
        <translation>Сначала добавьте транспондер к этому спутнику</translation>
    </message>
    <message>
        <source>%1: from 0 to %2</source>
        <translation>%1: от 0 до %2</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>Поле «%1» нельзя изменить</translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 не сохранён</translation>
    </message>
    <message>
        <source>%1 was not saved (its backup %2.bak was written)</source>
        <translation>%1 не сохранён (его резервная копия %2.bak записана)</translation>
    </message>
    <message>
        <source>The backup %1.bak could not be written, so %2 was not saved</source>
        <translation>Резервную копию %1.bak записать не удалось, поэтому %2 не сохранён</translation>
    </message>
    <message>
        <source>Parts of %1 are damaged and were skipped:</source>
        <translation>Части %1 повреждены и пропущены:</translation>
    </message>
    <message>
        <source>What could be read is shown. Save it under a new name: saving over the damaged file would lose the skipped lists for good.</source>
        <translation>Показано то, что удалось прочитать. Сохраните это под новым именем: запись поверх повреждённого файла навсегда потеряет пропущенные списки.</translation>
    </message>
    <message>
        <source>%1 is the damaged file: the lists skipped when it was opened will be lost for good if it is replaced.</source>
        <translation>%1 — повреждённый файл: списки, пропущенные при его открытии, будут навсегда потеряны, если его заменить.</translation>
    </message>
    <message>
        <source>Replace it anyway?</source>
        <translation>Всё равно заменить?</translation>
    </message>
    <message>
        <source>%1 MHz with the LNB&apos;s %2 MHz gives %3 MHz, outside 950-2150 MHz</source>
        <translation>%1 МГц с гетеродином LNB %2 МГц дают %3 МГц, вне 950-2150 МГц</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside 1000-45000</source>
        <translation>символьная скорость %1 кС/с вне 1000-45000</translation>
    </message>
    <message>
        <source>frequency 0: the receiver skips this transponder and loses its channels</source>
        <translation>частота 0: приёмник пропустит этот транспондер и потеряет его каналы</translation>
    </message>
    <message>
        <source>%1 MHz lies within 2 MHz of transponder N %2 (%3 MHz) of the same polarisation</source>
        <translation>%1 МГц в пределах 2 МГц от транспондера N %2 (%3 МГц) той же поляризации</translation>
    </message>
    <message>
        <source>its transponder (Code %1) is missing</source>
        <translation>его транспондера (код %1) нет</translation>
    </message>
    <message>
        <source>its satellite (Code %1) is missing</source>
        <translation>его спутника (код %1) нет</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0-8191</source>
        <translation>%1 %2 вне 0-8191</translation>
    </message>
    <message>
        <source>a TV channel with VideoPid 0</source>
        <translation>ТВ-канал с VideoPid 0</translation>
    </message>
    <message>
        <source>SvcId %1 is also the TV channel&apos;s with N %2 on %3 MHz</source>
        <translation>SvcId %1 есть и у ТВ-канала N %2 на %3 МГц</translation>
    </message>
    <message>
        <source>SvcId %1 is also the radio channel&apos;s with N %2 on %3 MHz</source>
        <translation>SvcId %1 есть и у радиоканала N %2 на %3 МГц</translation>
    </message>
    <message>
        <source>position %1 tenths of a degree is outside -180..180</source>
        <translation>позиция %1 десятых градуса вне -180..180</translation>
    </message>
    <message>
        <source>the same position as satellite N %1</source>
        <translation>та же позиция, что у спутника N %1</translation>
    </message>
    <message>
        <source>the group is empty</source>
        <translation>группа пуста</translation>
    </message>
    <message>
        <source>Satellites: matched %1, added %2, not in the list %3</source>
        <translation>Спутники: найдено %1, добавлено %2, нет в списке %3</translation>
    </message>
    <message>
        <source>Transponders: added %1, updated %2, unchanged %3, deleted %4</source>
        <translation>Транспондеры: добавлено %1, обновлено %2, без изменений %3, удалено %4</translation>
    </message>
    <message>
        <source>Circular: %1 kept as linear (L as H, R as V)</source>
        <translation>Круговая поляризация: %1 оставлено как линейная (L как H, R как V)</translation>
    </message>
    <message>
        <source>Channels deleted with their transponders: %1</source>
        <translation>Каналов удалено вместе с транспондерами: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the list holds 250 satellites already</source>
        <translation>в списке уже 250 спутников</translation>
    </message>
    <message>
        <source>the same transponder as another of the list</source>
        <translation>тот же транспондер, что и другой в списке</translation>
    </message>
    <message>
        <source>the list holds 8000 transponders already</source>
        <translation>в списке уже 8000 транспондеров</translation>
    </message>
    <message>
        <source>Add satellite %1 at %2</source>
        <translation>Добавить спутник %1 на %2</translation>
    </message>
    <message>
        <source>Update %1: Sr %2 -&gt; %3</source>
        <translation>Обновить %1: Sr %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Добавить %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 value</source>
        <translation>«%1» — недопустимое значение (%2)</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>целое</translation>
    </message>
    <message>
        <source>boolean</source>
        <translation>логическое</translation>
    </message>
    <message>
        <source>floating point</source>
        <translation>дробное</translation>
    </message>
    <message>
        <source>&quot;and&quot; expected</source>
        <translation>ожидается «and»</translation>
    </message>
    <message>
        <source>Invalid filter &quot;%1&quot;: %2 at position %3</source>
        <translation>Неверный фильтр «%1»: %2 в позиции %3</translation>
    </message>
    <message>
        <source>field name expected</source>
        <translation>ожидается имя поля</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; not found</source>
        <translation>поле «%1» не найдено</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected</source>
        <translation>ожидается «=»</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>число вне диапазона</translation>
    </message>
    <message>
        <source>decimal integer expected</source>
        <translation>ожидается десятичное целое</translation>
    </message>
    <message>
        <source>unexpected character</source>
        <translation>неожиданный символ</translation>
    </message>
    <message>
        <source>%1: the receiver cannot show the character &quot;%2&quot;</source>
        <translation>%1: приёмник не может показать символ «%2»</translation>
    </message>
    <message>
        <source>%1: at most %2 characters</source>
        <translation>%1: не более %2 символов</translation>
    </message>
    <message>
        <source>the line does not parse</source>
        <translation>строку не удалось разобрать</translation>
    </message>
    <message>
        <source>position code &quot;%1&quot; is not four digits from 0000 to 3600</source>
        <translation>код позиции «%1» — не четыре цифры от 0000 до 3600</translation>
    </message>
    <message>
        <source>neither satellites.xml nor a satellite .ini</source>
        <translation>ни satellites.xml, ни .ini спутника</translation>
    </message>
    <message>
        <source>[SATTYPE] gives no position (1=)</source>
        <translation>[SATTYPE] не задаёт позицию (1=)</translation>
    </message>
    <message>
        <source>the transponder does not parse (frequency, symbol_rate or polarization missing or not a whole number)</source>
        <translation>транспондер не разобран (frequency, symbol_rate или polarization нет или это не целое число)</translation>
    </message>
    <message>
        <source>the XML does not parse: %1</source>
        <translation>XML не удалось разобрать: %1</translation>
    </message>
    <message>
        <source>the document type declares entities</source>
        <translation>тип документа объявляет сущности</translation>
    </message>
    <message>
        <source>the root element is not &lt;satellites&gt;</source>
        <translation>корневой элемент — не &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>position &quot;%1&quot; is not tenths of a degree from -1800 to 1800</source>
        <translation>позиция «%1» — не десятые доли градуса от -1800 до 1800</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
    <message>
        <source>the line is longer than %1 KB</source>
        <translation>строка длиннее %1 КБ</translation>
    </message>
    <message>
        <source>frequency %1 MHz is out of the field&apos;s range 1-65535</source>
        <translation>частота %1 МГц вне диапазона поля 1-65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is out of the field&apos;s range 1-65535</source>
        <translation>символьная скорость %1 кС/с вне диапазона поля 1-65535</translation>
    </message>
    <message>
        <source>unknown polarisation</source>
        <translation>неизвестная поляризация</translation>
    </message>
    <message>
        <source>SatelliteTable</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>TrTable</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>ServiceTable (TV)</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>ServiceTable (radio)</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>GroupFavTable</source>
        <translation>Группы фаворитов</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>Отсортировано по %1</translation>
    </message>
    <message>
        <source>The list is sorted by a column: remove the sort to move rows</source>
        <translation>Список отсортирован по столбцу: чтобы перемещать строки, снимите сортировку</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Сортировка по %1</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; no longer fits the tables and cannot be undone</source>
        <translation>Изменение «%1» больше не согласуется с таблицами, его нельзя отменить</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; no longer fits the tables and cannot be redone</source>
        <translation>Изменение «%1» больше не согласуется с таблицами, его нельзя повторить</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; could not be undone: %2</source>
        <translation>Изменение «%1» не удалось отменить: %2</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; could not be redone: %2</source>
        <translation>Изменение «%1» не удалось повторить: %2</translation>
    </message>
    <message>
        <source>the file was not opened: chunk %1 %2 repeats rows already read (%3)</source>
        <translation>файл не открыт: блок %1 %2 повторяет уже прочитанные строки (%3)</translation>
    </message>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>LNBs</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>спутники</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>транспондеры</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>radio services</source>
        <translation>радиоканалы</translation>
    </message>
    <message>
        <source>service names</source>
        <translation>имена каналов</translation>
    </message>
    <message>
        <source>transponder names</source>
        <translation>имена транспондеров</translation>
    </message>
    <message>
        <source>kept block</source>
        <translation>хранимый блок</translation>
    </message>
    <message>
        <source>kept records</source>
        <translation>хранимые записи</translation>
    </message>
    <message>
        <source>favourite groups</source>
        <translation>группы фаворитов</translation>
    </message>
    <message>
        <source>directory</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>past the end of the file</source>
        <translation>за концом файла</translation>
    </message>
    <message>
        <source>wrong checksum</source>
        <translation>неверная контрольная сумма</translation>
    </message>
    <message>
        <source>inflates short</source>
        <translation>распаковывается не целиком</translation>
    </message>
    <message>
        <source>damaged compressed data</source>
        <translation>повреждённые сжатые данные</translation>
    </message>
    <message>
        <source>unknown compression</source>
        <translation>неизвестное сжатие</translation>
    </message>
    <message>
        <source>refused by its reader</source>
        <translation>не принят при чтении</translation>
    </message>
    <message>
        <source>not kept on save</source>
        <translation>не сохраняется при записи</translation>
    </message>
    <message>
        <source>unknown kind</source>
        <translation>неизвестный вид</translation>
    </message>
    <message>
        <source>the file is too large to be a settings file</source>
        <translation>файл слишком велик для файла настроек</translation>
    </message>
    <message>
        <source>the file could not be read whole</source>
        <translation>файл не удалось прочитать целиком</translation>
    </message>
    <message>
        <source>the file is too short to be a settings file (%1 bytes)</source>
        <translation>файл слишком короткий для файла настроек (байт: %1)</translation>
    </message>
    <message>
        <source>the file has the wrong directory tag: it is not a settings file</source>
        <translation>у файла неверная метка каталога: это не файл настроек</translation>
    </message>
    <message>
        <source>True</source>
        <translation>да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>the CSV is empty</source>
        <translation>файл CSV пуст</translation>
    </message>
    <message>
        <source>the CSV has neither the columns Type, SvcId, Freq, Polar and Position nor Name</source>
        <translation>в CSV нет ни столбцов Type, SvcId, Freq, Polar и Position, ни столбца Name</translation>
    </message>
    <message>
        <source> Error</source>
        <translation> Ошибка</translation>
    </message>
    <message>
        <source>TV %1 (SvcId %2)</source>
        <translation>ТВ %1 (SvcId %2)</translation>
    </message>
    <message>
        <source>Radio %1 (SvcId %2)</source>
        <translation>Радио %1 (SvcId %2)</translation>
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
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Matched: %1
Unmatched: %2</source>
        <translation>Найдено соответствий: %1
Без соответствия: %2</translation>
    </message>
</context>
<context>
    <name>FindingsWindow</name>
    <message>
        <source>Проверить список</source>
        <translation>Проверить список</translation>
    </message>
    <message>
        <source>Nothing the receiver would fail to tune or show</source>
        <translation>Нет ничего, что приёмник не смог бы настроить или показать</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Импорт транспондеров</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>Add the satellites the list lacks</source>
        <translation>Добавить спутники, которых нет в списке</translation>
    </message>
    <message>
        <source>Delete the transponders the list no longer has</source>
        <translation>Удалить транспондеры, которых больше нет в списке</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Licence: © the Zalvon developers, all rights reserved. The program is provided as it is, without any warranty.</source>
        <translation>Лицензия: © разработчики Zalvon, все права защищены. Программа предоставляется как есть, без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Move the selected rows one place</source>
        <translation>Переместить выделенные строки на одно место</translation>
    </message>
    <message>
        <source>Move the selected rows to the top or the bottom</source>
        <translation>Переместить выделенные строки в начало или в конец</translation>
    </message>
    <message>
        <source>Delete the selected rows (the grid&apos;s menu)</source>
        <translation>Удалить выделенные строки (меню таблицы)</translation>
    </message>
    <message>
        <source>Delete the current row after a question</source>
        <translation>Удалить текущую строку после вопроса</translation>
    </message>
    <message>
        <source>Edit the current cell</source>
        <translation>Изменить текущую ячейку</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Последние файлы</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Keyboard shortcuts…</source>
        <translation>Сочетания клавиш…</translation>
    </message>
    <message>
        <source>About Zalvon…</source>
        <translation>О программе Zalvon…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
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
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Записать на флешку</source>
        <translation>Записать на флешку</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Экспорт в CSV: the list as shown…</source>
        <translation>Экспорт в CSV: список, как он показан…</translation>
    </message>
    <message>
        <source>Экспорт в CSV: all services…</source>
        <translation>Экспорт в CSV: все сервисы…</translation>
    </message>
    <message>
        <source>Экспорт в HTML…</source>
        <translation>Экспорт в HTML…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Предварительный просмотр…</source>
        <translation>Предварительный просмотр…</translation>
    </message>
    <message>
        <source>Order like…</source>
        <translation>Упорядочить по образцу…</translation>
    </message>
    <message>
        <source>Сравнить с…</source>
        <translation>Сравнить с…</translation>
    </message>
    <message>
        <source>Импорт транспондеров…</source>
        <translation>Импорт транспондеров…</translation>
    </message>
    <message>
        <source>Проверить список</source>
        <translation>Проверить список</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>из %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PrintedList</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Delete record?</source>
        <translation>Удалить запись?</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml *.ini)</source>
        <translation>Списки транспондеров (*.xml *.ini)</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Rows: %1 of %2</source>
        <translation>Строк: %1 из %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Выделено: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Добавить в группу фаворитов</source>
        <translation>Добавить в группу фаворитов</translation>
    </message>
    <message>
        <source>Добавить спутник</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Добавить транспондер</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Удалить спутник</source>
        <translation>Удалить спутник</translation>
    </message>
    <message>
        <source>Удалить каналы</source>
        <translation>Удалить каналы</translation>
    </message>
    <message>
        <source>Добавить канал</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Удалить транспондер</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Удалить канал</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Удалить фаворит</source>
        <translation>Удалить фаворит</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Спутник:</translation>
    </message>
    <message>
        <source>Спутники:</source>
        <translation>Спутники:</translation>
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
        <translation>Транспондеры:</translation>
    </message>
    <message>
        <source>Транспондеры:</source>
        <translation>Транспондеры:</translation>
    </message>
    <message>
        <source> Номер </source>
        <translation> Номер </translation>
    </message>
    <message>
        <source> LNB </source>
        <translation> LNB </translation>
    </message>
    <message>
        <source>Clear LNB</source>
        <translation>Очистить LNB</translation>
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
        <translation> Номер</translation>
    </message>
    <message>
        <source> Номер канала</source>
        <translation> Номер канала</translation>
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
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Транспондеры</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Каналы</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Фавориты</source>
        <translation>Фавориты</translation>
    </message>
    <message>
        <source>only in the open list</source>
        <translation>только в открытом списке</translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>только в %1</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменено</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>перемещено</translation>
    </message>
    <message>
        <source>place %1 → %2</source>
        <translation>место %1 → %2</translation>
    </message>
    <message>
        <source>Сравнить с %1</source>
        <translation>Сравнить с %1</translation>
    </message>
    <message>
        <source>The lists are equal.</source>
        <translation>Списки одинаковы.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s)</source>
        <translation>
            <numerusform>%n различие</numerusform>
            <numerusform>%n различия</numerusform>
            <numerusform>%n различий</numerusform>
        </translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Различие</translation>
    </message>
    <message>
        <source>Values: open list → %1</source>
        <translation>Значения: открытый список → %1</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Added: %1
Updated: %2
Deleted: %3</source>
        <translation>Добавлено: %1
Обновлено: %2
Удалено: %3</translation>
    </message>
</context>
<context>
    <name>zalvon::app::FavouritesTab</name>
    <message>
        <source>ТВ</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Радио</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>zalvon::app::SearchBar</name>
    <message>
        <source>Поиск: имя, номер или SvcId</source>
        <translation>Поиск: имя, номер или SvcId</translation>
    </message>
    <message>
        <source>Весь список</source>
        <translation>Весь список</translation>
    </message>
    <message>
        <source>Keep the list whole; Enter goes to the next match</source>
        <translation>Показывать весь список; Enter переходит к следующему найденному</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Дубликаты</translation>
    </message>
    <message>
        <source>Only the services that share SvcId on a transponder</source>
        <translation>Только сервисы с одинаковым SvcId на одном транспондере</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>найдено: %1</translation>
    </message>
</context>
<context>
    <name>zalvon::app::TableModel</name>
    <message>
        <source>%1: the character &quot;%2&quot; cannot be stored</source>
        <translation>%1: символ «%2» нельзя сохранить</translation>
    </message>
</context>
<context>
    <name>zalvon::app::TfrmMain</name>
    <message>
        <source>No removable drive is connected.</source>
        <translation>Съёмный диск не подключён.</translation>
    </message>
    <message>
        <source>ТВ Каналы</source>
        <translation>ТВ Каналы</translation>
    </message>
    <message>
        <source>Радио Каналы</source>
        <translation>Радио Каналы</translation>
    </message>
    <message>
        <source>Фавориты</source>
        <translation>Фавориты</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, версия %2</translation>
    </message>
</context>
<context>
    <name>zalvon::app::Tray</name>
    <message>
        <source>Открыть</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>(c) 2026 the Zalvon developers</source>
        <translation>(c) 2026 разработчики Zalvon</translation>
    </message>
</context>
</TS>
