<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>Nowa lista kanałów</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>Przywrócić niezapisane zmiany z %1 (%2)?</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>Błąd otwarcia pliku!</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>Nieprawidłowy format pliku!</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>Wybór portu COM</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>Ustawienia portu szeregowego</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>Odbiornik niepodłączony lub wersja nieobsługiwana!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Informacje o odbiorniku</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>Wersja bootloadera</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>Wersja główna</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>Dodaj TP kablowy</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>Edytuj TP kablowy</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Tryb QAM</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Wschód</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Zachód</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>Nieprawidłowa pozycja! (0 do 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edytuj transponder</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulacja</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Edytuj kanał</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nowy kanał</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>Nazwa listy ulubionych</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>Wpisz nazwę listy ulubionych</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Częst.</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>Pol.</translation>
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
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>Nazwa zawiera znaki, których ten kanał nie może zapisać.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>Ustaw ID dostawcy</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>Wybierz lub wpisz nazwę dostawcy</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Nazwa dostawcy</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>Nie można dodać kolejnego dostawcy!</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>&amp;Dodaj kanał...	Insert</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>&amp;Edytuj kanał...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>&amp;Usuń kanał	Del</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Zablokuj</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Odblokuj</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>&amp;Numeruj kanały od nowa</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>&amp;Wytnij kanał</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>Wkle&amp;j kanał</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>Sortuj według nu&amp;meru</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sortuj według n&amp;azwy</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>Sortuj według &amp;satelity</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>Sortuj według dos&amp;tawcy</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>&amp;Przypisz dostawcę</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>&amp;Dodaj TP...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>&amp;Edytuj TP...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>&amp;Usuń TP</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Sortuj według częstotliwości</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>Nie można dodać kolejnego satelity!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Wpisz najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Wpisz dodatnią liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>Wybór modelu</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nazwa modelu</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Zastosuj kolejność z listy wzorcowej</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importuj kanały</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>brak miejsca na kolejnego satelitę</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>brak miejsca w katalogu satelitów</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>brak miejsca na kolejny transponder</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>transponder ma już 255 kanałów</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>brak miejsca na kolejny kanał</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>jego transponder lub satelita jest uszkodzony na drugiej liście</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>Nowa lista kanałów *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Brak pliku</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
</context>
<context>
    <name>pelagor::CAboutDialog</name>
    <message>
        <source>About Corvane</source>
        <translation>O programie Corvane</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane wersja 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>Obsługiwane modele</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>Wzorzec: %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Przejmij ze wzorca</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>&amp;Kolejność (najpierw dopasowane kanały, w kolejności wzorca)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>&amp;Numery kanałów</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>Listy &amp;ulubionych</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>&amp;Blokady</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>N&amp;azwy (kanały dopasowane według usługi)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>Kanały obszaru roboczego, których nie ma we wzorcu</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>&amp;Zachowaj je za dopasowanymi kanałami</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>U&amp;suń je</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>Podręcznik użytkownika Pelagor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>Kanały drugiej listy, których nie ma w obszarze roboczym:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Zaznacz &amp;wszystkie widoczne</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>&amp;Odznacz wszystkie widoczne</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>Zaznaczono %1 z %2</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Połącz...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>Skonfiguruj połączenie szeregowe</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Połącz...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>Zamknij połączenie szeregowe</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>&amp;Informacje o odbiorniku...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Informacje o odbiorniku</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>Wyślij pli&amp;k do odbiornika...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>Wyślij oprogramowanie lub dane z pliku do odbiornika</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Wyślij plik</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>&amp;Odbierz plik z odbiornika</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>Odbierz dane z odbiornika do pliku</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Odbierz plik</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>&amp;Wyślij obszar roboczy do odbiornika</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>Wyślij dane kanałów bieżącego obszaru roboczego do odbiornika</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>Wyślij obszar roboczy</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>Odbierz do obszaru ro&amp;boczego</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>Odbierz dane kanałów z odbiornika do bieżącego obszaru roboczego</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>Odbierz do obszaru roboczego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Utwórz nowy dokument</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Otwórz istniejący dokument</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Zapisz aktywny dokument</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Zapisz aktywny dokument pod nową nazwą</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>&amp;Eksportuj listę kanałów...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>Zapisz wyświetlaną listę kanałów do pliku CSV</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Eksportuj listę kanałów</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>Przejmij kolejność, numery, ulubione, blokady i nazwy z innej listy kanałów</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Zastosuj kolejność z listy wzorcowej</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importuj kanały...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>Dodaj do tej listy kanały z innej listy</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importuj kanały</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Zakończ program; pyta o zapisanie dokumentów</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>&amp;O programie Pelagor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Wyświetl informacje o programie, numer wersji i prawa autorskie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Ponów ostatnio cofniętą zmianę</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>Znajdź kanały według nazwy</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>Przenieś zaznaczone kanały o wiersz w górę</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>Przenieś zaznaczone kanały o wiersz w dół</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ukuj...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>Drukuj wyświetlaną listę kanałów</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Podgląd wydruku...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>Pokaż drukowane strony listy kanałów</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Eksportuj do P&amp;DF...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>Zapisz listę kanałów w postaci wydruku do pliku PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Otwórz podręcznik użytkownika</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwórz ten dokument</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>Połą&amp;czenie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoc</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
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
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Pokaż lub ukryj pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Pokaż lub ukryj pasek stanu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>Wyświetlaj program w języku systemu</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>Nie udało się wczytać tłumaczenia dla tego języka; program pozostaje w języku angielskim.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Aby uzyskać pomoc, naciśnij F1</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Przenieś w &amp;górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Przenieś w &amp;dół</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>Zastosuj &amp;kolejność z listy wzorcowej...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>Zapisać zmiany w liście kanałów?</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>&amp;Kopiuj listę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pelagor::CSimulatedReceiver</name>
    <message>
        <source>Can not start %1 !</source>
        <translation>Nie można uruchomić %1!</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>Symulator linii nie uruchomił się.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>Symulator odbiornika nie uruchomił się.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>Symulowany odbiornik</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>Przesyłanie danych...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>pelagor::CVortanForm</name>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Tuner1</source>
        <translation>Tuner1</translation>
    </message>
    <message>
        <source>Tuner2</source>
        <translation>Tuner2</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alfabetycznie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usługa</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ulubione</translation>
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
        <translation>Znajdź nazwę kanału</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>U&amp;lubione...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>Przenieś w &amp;górę	Ctrl+Góra</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>Przenieś w dó&amp;ł	Ctrl+Dół</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>Dokument PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
</context>
<context>
    <name>pelagor::DialogFields</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>Nie można otworzyć %1!</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Szybkość symbolowa</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>Nazwa ulubionych</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>Niekodowane</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżący</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Częst</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Total %1 channels</source>
        <translation>Razem kanałów: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation>Obraz do pobrania(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>Szablon kanałów(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>Tylko oprogramowanie główne(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Wszystkie pliki(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>Dane binarne(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>Nie otwarto pliku!</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>Błąd zapisu pliku!</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>Lista kanałów(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>Uszkodzone dane TP kanału %1 [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>Uszkodzone dane dostawcy kanału %1 [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Kan</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Tryb QAM</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>Lista wzorcowa(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>Wszystkie kanały z tej listy są już w obszarze roboczym.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>Czy usunąć satelitę wraz ze wszystkimi jego TP i kanałami?
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>Wysyłanie do odbiornika nie powiodło się!</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>Dopasowane według usługi (satelita, transponder, SID): %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>Dopasowane według SID i nazwy (przeniesiona usługa): %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>Dopasowane tylko według nazwy: %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>Usunięte kanały obszaru roboczego: %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>Nazwy zachowane, bo kanał nie może zapisać nazwy ze wzorca: %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>Nieznalezione kanały wzorca (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>Kanały obszaru roboczego, których nie ma we wzorcu (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>Zaimportowane kanały: %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>Dodane satelity: %1 (nowe pozycje katalogu: %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Dodane transpondery: %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>Niezaimportowane (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>Lista wzorcowa nie jest prawidłowym plikiem CSV (pole w cudzysłowie nie jest zamknięte).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>Lista wzorcowa nie ma kolumny &quot;Chan Name&quot;.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>Wysyłanie do odbiornika...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>Odbieranie na PC...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>Proszę chwilę poczekać.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>Przesyłanie... : %1 / %2 bajtów (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>Wysłano do odbiornika!

Nie wyłączaj odbiornika, dopóki sam nie uruchomi się ponownie!</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>Wysyłanie do odbiornika anulowane!</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>Odbieranie anulowane!</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>Błąd odbierania!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>ODBIERANIE LISTY KANAŁÓW...</translation>
    </message>
</context>
</TS>
