<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>Новый список каналов</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>Восстановить несохранённые изменения от %1 (%2)?</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>Ошибка открытия файла!</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>Неверный формат файла!</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>Выбор COM-порта</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>Параметры порта</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>Приёмник не подключён или версия ПО не поддерживается!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Информация о приёмнике</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>Версия загрузчика</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>Добавить кабельный TP</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>Изменить кабельный TP</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Режим QAM</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Название спутника</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>Неверная позиция! (от 0 до 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Модуляция</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилот</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Новый канал</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>Название списка избранного</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>Введите название списка избранного</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>№ канала</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>Название канала</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Част.</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>Пол.</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>V_PID</source>
        <translation>V_PID</translation>
    </message>
    <message>
        <source>A_PID</source>
        <translation>A_PID</translation>
    </message>
    <message>
        <source>P_PID</source>
        <translation>P_PID</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блок.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>Название содержит символы, которые этот канал не может сохранить.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>Назначить ID провайдера</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>Выберите или введите название провайдера</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Название провайдера</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>Больше нельзя добавить провайдеров!</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>&amp;Добавить канал...	Insert</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>&amp;Изменить канал...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>&amp;Удалить канал	Del</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Заблокировать</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Разблокировать</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>Пере&amp;нумеровать каналы</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>&amp;Вырезать канал</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>Вст&amp;авить канал</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>Сортировать по но&amp;меру</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Сортировать по им&amp;ени</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>Сортировать по &amp;спутнику</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>Сортировать по &amp;провайдеру</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>Назна&amp;чить провайдера</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>&amp;Добавить TP...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>&amp;Изменить TP...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>&amp;Удалить TP</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Сортировать по частоте</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>Больше нельзя добавить спутников!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Введите не более %1 символов.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Введите положительное целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>Выбор модели</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Название модели</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Применить порядок из эталонного списка</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Импорт каналов</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>нет места для ещё одного спутника</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>нет места в каталоге спутников</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>нет места для ещё одного транспондера</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>на транспондере уже 255 каналов</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>нет места для ещё одного канала</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>его транспондер или спутник повреждён в другом списке</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>Новый список каналов *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Нет файла</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
</context>
<context>
    <name>pelagor::CAboutDialog</name>
    <message>
        <source>About Corvane</source>
        <translation>О программе Corvane</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane версия 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>Поддерживаемые модели</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>Эталон: %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Взять из эталона</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>&amp;Порядок (сначала совпавшие каналы, в порядке эталона)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>&amp;Номера каналов</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>Списки &amp;избранного</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>&amp;Блокировки</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>Н&amp;азвания (каналы, совпавшие по сервису)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>Каналы рабочей области, которых нет в эталоне</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>&amp;Оставить их после совпавших каналов</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>&amp;Удалить их</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>Руководство пользователя Pelagor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>Каналы другого списка, которых нет в рабочей области:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>&amp;Отметить все показанные</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>&amp;Снять отметку с показанных</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>Отмечено %1 из %2</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Подключить...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>Настроить последовательное соединение</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Подключить...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Отключить</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>Закрыть последовательное соединение</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>&amp;Информация о приёмнике...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Информация о приёмнике</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>Передать &amp;файл на приёмник...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>Передать ПО или данные из файла на приёмник</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Передать файл</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>Принять ф&amp;айл с приёмника</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>Принять данные с приёмника в файл</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Принять файл</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>Передать &amp;рабочую область на приёмник</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>Передать данные каналов текущей рабочей области на приёмник</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>Передать рабочую область</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>Принять в рабочую о&amp;бласть</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>Принять данные каналов с приёмника в текущую рабочую область</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>Принять в рабочую область</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Создать новый документ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Открыть существующий документ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Сохранить активный документ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Сохранить активный документ под новым именем</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>&amp;Экспорт списка каналов...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>Записать показанный список каналов в файл CSV</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Экспорт списка каналов</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>Взять порядок, номера, избранное, блокировки и названия из другого списка каналов</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Применить порядок из эталонного списка</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Импорт каналов...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>Добавить в этот список каналы из другого списка</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Импорт каналов</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Завершить работу приложения; предлагает сохранить документы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>&amp;О программе Pelagor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Показать сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>Найти каналы по названию</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>Переместить выбранные каналы на строку вверх</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>Переместить выбранные каналы на строку вниз</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>Напечатать показанный список каналов</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Пред&amp;варительный просмотр...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>Показать печатные страницы списка каналов</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Экспорт в P&amp;DF...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>Записать список каналов в том виде, как он печатается, в файл PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Руководство пользователя</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Открыть руководство пользователя</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Открыть этот документ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Связь</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>Показывать программу на языке системы</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>Не удалось загрузить перевод для этого языка; программа остаётся на английском.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Для получения справки нажмите F1</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Переместить вн&amp;из</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>&amp;Применить порядок из эталонного списка...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>Сохранить изменения в списке каналов?</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>&amp;Копировать список</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>pelagor::CSimulatedReceiver</name>
    <message>
        <source>Can not start %1 !</source>
        <translation>Не удаётся запустить %1!</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>Симулятор линии не запустился.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>Симулятор приёмника не запустился.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>Симулятор приёмника</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>Передача данных...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
</context>
<context>
    <name>pelagor::CVortanForm</name>
    <message>
        <source>Tuner</source>
        <translation>Тюнер</translation>
    </message>
    <message>
        <source>Tuner1</source>
        <translation>Тюнер1</translation>
    </message>
    <message>
        <source>Tuner2</source>
        <translation>Тюнер2</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>По алфавиту</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SAT</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Find channel name</source>
        <translation>Найти канал по названию</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>Из&amp;бранное...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>Переместить ввер&amp;х	Ctrl+Вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>Перемес&amp;тить вниз	Ctrl+Вниз</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>Документ PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
</context>
<context>
    <name>pelagor::DialogFields</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>Не удаётся открыть %1!</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Название канала</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>№ канала</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>Название избранного</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>Открытые</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Част</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>СС</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Мод</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилот</translation>
    </message>
    <message>
        <source>Total %1 channels</source>
        <translation>Всего каналов: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation>Образ для загрузки(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>Шаблон каналов(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>Только основное ПО(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Все файлы(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>Двоичные данные(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>Файл не открыт!</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>Ошибка сохранения файла!</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>Список каналов(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>Повреждены данные TP канала %1 [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>Повреждены данные провайдера канала %1 [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Кан</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Режим QAM</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>Эталонный список(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>Все каналы этого списка уже есть в рабочей области.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>Удалить спутник со всеми его TP и каналами?
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>Ошибка передачи на приёмник!</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>Совпали по сервису (спутник, транспондер, SID): %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>Совпали по SID и названию (перенесённый сервис): %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>Совпали только по названию: %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>Удалено каналов рабочей области: %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>Названия сохранены, так как канал не может сохранить название из эталона: %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>Каналы эталона, которые не найдены (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>Каналы рабочей области, которых нет в эталоне (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>Импортировано каналов: %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>Добавлено спутников: %1 (новых записей каталога: %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Добавлено транспондеров: %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>Не импортировано (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>Эталонный список не является правильным файлом CSV (поле в кавычках не закрыто).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>В эталонном списке нет столбца &quot;Chan Name&quot;.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>Передача на приёмник...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>Приём на ПК...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>Передача... : %1 / %2 байт (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>Передача на приёмник завершена!

Не выключайте приёмник, пока он сам не перезагрузится!</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>Передача на приёмник отменена!</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>Приём отменён!</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>Ошибка приёма!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>ПРИЁМ СПИСКА КАНАЛОВ...</translation>
    </message>
</context>
</TS>
