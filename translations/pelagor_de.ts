<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>Neue Senderliste</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>Die nicht gespeicherten Änderungen vom %1 (%2) wiederherstellen?</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>Ungültiges Dateiformat!</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>Serielle Einstellungen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>Receiver nicht verbunden oder Softwareversion nicht unterstützt!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Receiver-Information</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>Boot-Version</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>Hauptversion</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>Kabel-TP hinzufügen</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>Kabel-TP bearbeiten</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>QAM-Modus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>Ungültige Position! (0 bis 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Neuer Sender</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>Favoritenname festlegen</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>Namen der Favoritenliste eingeben</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>Sender-Nr.</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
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
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>Der Name enthält Zeichen, die dieser Sender nicht speichern kann.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>Anbieter-ID festlegen</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>Anbieternamen wählen oder eingeben</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Anbietername</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>Es können keine weiteren Anbieter hinzugefügt werden!</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>Sender &amp;hinzufügen...	Einfg</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>Sender &amp;bearbeiten...	Eingabe</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>Sender &amp;löschen	Entf</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Entsperren</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>Sendernummern neu &amp;vergeben</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>Sender &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>Sender einf&amp;ügen</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>Nach Sender&amp;nummer sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Nach Na&amp;me sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>Nach Sa&amp;tellit sortieren</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>Nach Anb&amp;ieter sortieren</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>Anbieter &amp;zuweisen</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>TP &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>TP &amp;bearbeiten...	Eingabe</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>TP &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>Nach &amp;Frequenz sortieren</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>Es können keine weiteren Satelliten hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte höchstens %1 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte eine positive ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>Modell wählen</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Reihenfolge aus Referenzliste übernehmen</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Sender importieren</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>kein Platz für einen weiteren Satelliten</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>kein Platz im Satellitenkatalog</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>kein Platz für einen weiteren Transponder</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>der Transponder enthält bereits 255 Sender</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>kein Platz für einen weiteren Sender</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>sein Transponder oder Satellit ist in der anderen Liste beschädigt</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>Neue Senderliste *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>pelagor::CAboutDialog</name>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane Version 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>Unterstützte Modelle</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Aus der Referenz übernehmen</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>&amp;Reihenfolge (zugeordnete Sender zuerst, in Referenzreihenfolge)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>Sender&amp;nummern</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>&amp;Favoritenlisten</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>Na&amp;men (nach Dienst zugeordnete Sender)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>Sender des Arbeitsbereichs, die nicht in der Referenz sind</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>&amp;Behalten, hinter den zugeordneten Sendern</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>Pelagor-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>Sender der anderen Liste, die im Arbeitsbereich fehlen:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>&amp;Alle angezeigten auswählen</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>Angezeigte ab&amp;wählen</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 von %2 ausgewählt</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Verbinden...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>Serielle Verbindung einrichten</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>Serielle Verbindung schließen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>Receiver-&amp;Information...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Receiver-Information</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>Datei an Receiver &amp;senden...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>Software oder Daten aus einer Datei an den Receiver senden</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Datei senden</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>Datei vom Receiver &amp;empfangen</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>Daten vom Receiver in eine Datei empfangen</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Datei empfangen</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>Arbeitsbereich an Receiver sen&amp;den</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>Senderdaten des aktuellen Arbeitsbereichs an den Receiver senden</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>Arbeitsbereich senden</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>In Arbeits&amp;bereich empfangen</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>Senderdaten des Receivers in den aktuellen Arbeitsbereich empfangen</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>In Arbeitsbereich empfangen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>Senderliste &amp;exportieren...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>Die angezeigte Senderliste in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Senderliste exportieren</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>Reihenfolge, Nummern, Favoriten, Sperren und Namen einer anderen Senderliste übernehmen</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Reihenfolge aus Referenzliste übernehmen</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>Sender &amp;importieren...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>Sender einer anderen Senderliste zu dieser hinzufügen</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Sender importieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt nach dem Speichern der Dokumente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>&amp;Info über Pelagor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>Sender nach Namen suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>Die ausgewählten Sender eine Zeile nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>Die ausgewählten Sender eine Zeile nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>Die angezeigte Senderliste drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Seitenansich&amp;t...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>Die gedruckten Seiten der Senderliste anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>Die Senderliste wie gedruckt in eine PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Das Benutzerhandbuch öffnen</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Verbindung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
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
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>Das Programm in der Sprache des Systems anzeigen</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>Die Übersetzung für diese Sprache konnte nicht geladen werden; das Programm bleibt auf Englisch.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>&amp;Reihenfolge aus Referenzliste übernehmen...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>Änderungen an der Senderliste speichern?</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>Liste &amp;kopieren</translation>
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
        <translation>%1 kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>Der Leitungssimulator ist nicht gestartet.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>Der Receiver-Simulator ist nicht gestartet.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>Simulierter Receiver</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>Datenübertragung...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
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
        <translation>Sendernamen suchen</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>&amp;Favoriten...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>Nach &amp;oben	Strg+Nach-oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>Nach &amp;unten	Strg+Nach-unten</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>PDF-Dokument(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>%1 kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Sender-Nr.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>Favoritenname</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>FTA</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq</translation>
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
        <translation>Insgesamt %1 Sender</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation>Download-Image(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>Sendervorlage(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>Nur Hauptsoftware(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>Binärdaten(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>Die Datei wurde nicht geöffnet!</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>Fehler beim Speichern der Datei!</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>Senderliste(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>Fehlerhafte TP-Angaben bei Sender %1 [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>Fehlerhafte Anbieterangaben bei Sender %1 [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Kan</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>QAM-Modus</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>Referenzliste(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>Alle Sender dieser Liste sind bereits im Arbeitsbereich.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>Soll der Satellit mit allen seinen TPs und Sendern gelöscht werden?
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>Übertragung zum Receiver fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>Zugeordnet nach Dienst (Satellit, Transponder, SID): %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>Zugeordnet nach SID und Name (verschobener Dienst): %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>Nur nach Name zugeordnet: %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>Gelöschte Sender des Arbeitsbereichs: %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>Namen behalten, weil der Sender den Namen der Referenz nicht speichern kann: %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>Nicht gefundene Referenzsender (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>Sender des Arbeitsbereichs, die nicht in der Referenz sind (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>Importierte Sender: %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>Hinzugefügte Satelliten: %1 (neue Katalogeinträge: %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Hinzugefügte Transponder: %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>Nicht importiert (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>Die Referenzliste ist keine gültige CSV-Datei (ein Feld in Anführungszeichen ist nicht geschlossen).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>Die Referenzliste hat keine Spalte &quot;Chan Name&quot;.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>Übertragung zum Receiver...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>Übertragung zum PC...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>Bitte einen Moment warten.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>Übertragung... : %1 / %2 Byte (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>Übertragung zum Receiver erfolgreich!

Receiver nicht ausschalten, bis er von selbst neu startet!</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>Übertragung zum Receiver abgebrochen!</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>Übertragung zum PC abgebrochen!</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>Fehler bei der Übertragung zum PC!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>SENDERLISTE WIRD EMPFANGEN...</translation>
    </message>
</context>
</TS>
