<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk_MK">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зачувај ги сите</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да за &amp;сите</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;е за сите</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Обиди се повторно</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Занемари</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отфрли</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помош</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетирај</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Врати ги основните вредности</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Во ред</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зачувај</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Затвори без зачувување</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Прикажи детали...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скриј детали...</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>За Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;За Qt&lt;/h3&gt;&lt;p&gt;Оваа програма користи Qt верзија %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Барај во:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Име на датотеката:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Датотеки од тип:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Оди назад</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Оди напред</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Горен фолдер</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Оди во горниот фолдер</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Креирај нов фолдер</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Креирај нов фолдер</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Листа</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Прикажи како листа</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Прикажи со детали</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Странична лента</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Листа на места и обележувачи</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Датотеки</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Фолдери</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Фолдер:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зачувај како</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зачувај</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Избери</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименувај</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Избриши</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Прикажи ги &amp;скриените датотеки</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нов фолдер</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нов фолдер</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Најди фолдер</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Неодамнешни места</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Отстрани</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мој компјутер</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Сите датотеки (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Сите датотеки (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Прикажи </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Фолдер</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Фолдер</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Датотека %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Кратенка</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Алијас</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 веќе постои.
Дали сакате да ја замените?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Датотеката не е најдена.
Проверете дали е дадено точното име на датотеката.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Фолдерот не е најден.
Проверете дали е дадено точното име на фолдерот.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ е заштитен од запишување.
Дали сакате сепак да се избрише?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Дали навистина сакате да се избрише „%1“?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Фолдерот не може да се избрише.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Големина</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Датум на измена</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мој компјутер</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компјутер</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Неважечко име на датотека</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Името „%1“ не може да се користи.&lt;/b&gt;&lt;p&gt;Обидете се со друго име, со помалку знаци или без интерпункциски знаци.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Фолдер</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Фолдер</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Кратенка</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Алијас</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Печатење</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Опции &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Опции &lt;&lt;</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Печати во датотека ...</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Печати во датотека (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локална датотека</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Запиши PDF датотека</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Сите страници</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Непарни страници</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Парни страници</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Од лево кон десно, од горе кон долу</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Од лево кон десно, од долу кон горе</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Од десно кон лево, од долу кон горе</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Од десно кон лево, од горе кон долу</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Од долу кон горе, од лево кон десно</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Од долу кон горе, од десно кон лево</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Од горе кон долу, од лево кон десно</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Од горе кон долу, од десно кон лево</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 веќе постои.
Дали сакате да се запише преку неа?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 е фолдер.
Изберете друго име на датотека.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Датотеката %1 не може да се запише.
Изберете друго име на датотека.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Вредноста „Од“ не може да биде поголема од вредноста „До“.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Неважечко задавање на страниците</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 не е во точниот облик. Користете „,“ меѓу опсезите и страниците, „-“ за опсег и внимавајте опсезите да не се преклопуваат.</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>Опциите „Страници на лист“ и „Збир страници“ не можат да се користат заедно.
Исклучете една од нив.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Судир во поставките за двострано печатење</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Поставките за двострано печатење се во судир. Дали сакате да се поправат?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматски</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Прилагодено</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Form</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Печатач</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Име:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Сво&amp;јства</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Локација:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Излезна &amp;датотека:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Form</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Примероци</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Опсег на печатење</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Печати сè</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Страници од</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страници</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Внесете страници или опсези одделени со запирки. Опсегот се задава со два броја одделени со цртичка. На пр.: 3,5-7,9 ги печати страниците 3, 5, 6, 7 и 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Тековна страница</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Избор</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Поставки за излезот</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Примероци:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Подреди</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратен редослед</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Режим на боја</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Во боја</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Сиви тонови</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Двострано печатење</translation>
    </message>
    <message>
        <source>Duplex Printing</source>
        <translation>Двострано печатење</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Исклучено</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Подврзување по долгата страна</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Подврзување по кратката страна</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Долга страна</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Кратка страна</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Збир страници:</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Напредно</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Некои опции се во судир. Поправете ги.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Својства на печатачот</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Опции на задачата</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Судир во поставувањето на страницата</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Опциите за поставување на страницата се во судир. Дали сакате да се поправат?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Судир во напредните опции</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Некои напредни опции се во судир. Дали сакате да се поправат?</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Хартија</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Големина на страницата:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висина:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Извор на хартија:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентација</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Вертикално</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Хоризонтално</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Обратно хоризонтално</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Обратно вертикално</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Маргини</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>горна маргина</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>лева маргина</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>десна маргина</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>долна маргина</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Распоред на страницата</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Редослед на страниците:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Страници на лист:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Прилагодено</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Милиметри (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Точки (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Инчи (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Пика (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Дидо (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Цицеро (CC)</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Сантиметри (cm)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Управување со задачата</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Закажано печатење:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Податоци за наплата:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Приоритет на задачата:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Насловни страници</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Крај:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Почеток:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Печати веднаш</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Задржи неопределено</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Дење (06:00 до 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Ноќе (18:00 до 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Втора смена (16:00 до 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Трета смена (00:00 до 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Викенд (сабота до недела)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Одредено време</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандардно</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Некласифицирано</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Доверливо</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Класифицирано</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Тајно</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Строго доверливо</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Потребна е проверка на идентитетот</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Потребна е проверка на идентитетот за да се користи %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Потребна е проверка на идентитетот за да се користи %1 на %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Корисничко име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Лозинка:</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматски</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматски</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Page Setup</source>
        <translation>Поставување на страницата</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Преглед пред печатење</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следна страница</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Претходна страница</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Прва страница</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Последна страница</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Прилагоди по ширина</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Цела страница</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Зголеми</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Намали</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Вертикално</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Хоризонтално</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Прикажи една страница</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Прикажи две соседни страници</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Прикажи ги сите страници</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печати</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Поставување на страницата</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Извези во PDF</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Врати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повтори</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Исечи</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Залепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери сè</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Врати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повтори</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Исечи</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Копирај ја &amp;адресата на врската</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Залепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери сè</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Избери сè</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>За чекор &amp;нагоре</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>За чекор на&amp;долу</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Лизгај довде</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Лев раб</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Врв</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Десен раб</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Дно</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Страница лево</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Страница нагоре</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Страница десно</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Страница надолу</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Лизгај лево</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Лизгај нагоре</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Лизгај десно</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Лизгај надолу</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Отвори го списокот за избор</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Внесете вредност:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What's This?</source>
        <translation>Што е ова?</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Вметни контролен знак на Unicode</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM ознака од лево кон десно</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM ознака од десно кон лево</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ спојувач без ширина</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ неспојувач без ширина</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP празно место без ширина</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE почеток на вметнување од лево кон десно</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE почеток на вметнување од десно кон лево</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO почеток на наметнување од лево кон десно</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO почеток на наметнување од десно кон лево</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF крај на насоченото форматирање</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI издвојување од лево кон десно</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI издвојување од десно кон лево</translation>
    </message>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI издвојување по првиот силен знак</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI крај на насоченото издвојување</translation>
    </message>
</context>
</TS>
