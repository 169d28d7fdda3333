<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>Nuovo elenco canali</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>Recuperare le modifiche non salvate del %1 (%2)?</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>Errore di apertura del file!</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>Formato del file non valido!</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>Seleziona porta COM</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>Impostazioni seriali</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>Ricevitore non collegato o versione non supportata!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Informazioni ricevitore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>Versione boot</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>Versione principale</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>Aggiungi TP via cavo</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>Modifica TP via cavo</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Modalità QAM</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>Posizione non valida! (da 0 a 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nuovo canale</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>Nome della lista preferiti</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>Inserire il nome della lista preferiti</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>N. canale</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>Nome canale</translation>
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
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>Il nome contiene caratteri che questo canale non può memorizzare.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>Imposta ID fornitore</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>Scegliere o inserire il nome del fornitore</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Nome fornitore</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>Non è possibile aggiungere altri fornitori!</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>&amp;Aggiungi canale...	Ins</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>&amp;Modifica canale...	Invio</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>&amp;Elimina canale	Canc</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>Sbl&amp;occa</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>&amp;Rinumera canali</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>&amp;Taglia canale</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>In&amp;colla canale</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>Ordina per &amp;numero</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Or&amp;dina per nome</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>Ordina per sate&amp;llite</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>Ordina per &amp;fornitore</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>Impo&amp;sta fornitore</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>&amp;Aggiungi TP...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>&amp;Modifica TP...	Invio</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>&amp;Elimina TP</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Ordina per frequenza</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>Non è possibile aggiungere altri satelliti!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Inserire al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Inserire un numero intero positivo.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>Seleziona modello</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nome modello</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Applica ordine da elenco di riferimento</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importa canali</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>nessuno spazio per un altro satellite</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>nessuno spazio nel catalogo satelliti</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>nessuno spazio per un altro transponder</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>il transponder contiene già 255 canali</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>nessuno spazio per un altro canale</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>il suo transponder o satellite è danneggiato nell&apos;altro elenco</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>Nuovo elenco canali *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>pelagor::CAboutDialog</name>
    <message>
        <source>About Corvane</source>
        <translation>Informazioni su Corvane</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane versione 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>Modelli supportati</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>Riferimento: %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Prendi dal riferimento</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>&amp;Ordine (prima i canali abbinati, nell&apos;ordine del riferimento)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>&amp;Numeri dei canali</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>Liste dei &amp;preferiti</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>&amp;Blocchi</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>No&amp;mi (canali abbinati per servizio)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>Canali dell&apos;area di lavoro assenti nel riferimento</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>&amp;Conservali dopo i canali abbinati</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>&amp;Eliminali</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>Guida utente di Pelagor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>Canali dell&apos;altro elenco assenti nell&apos;area di lavoro:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Seleziona &amp;tutti i visibili</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>&amp;Deseleziona tutti i visibili</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 di %2 selezionati</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Connetti...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>Configura il collegamento seriale</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Connetti...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>Chiudi il collegamento seriale</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>&amp;Informazioni ricevitore...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Informazioni ricevitore</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>Invia &amp;file al ricevitore...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>Invia software o dati da un file al ricevitore</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>&amp;Ricevi file dal ricevitore</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>Ricevi dati dal ricevitore in un file</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Ricevi file</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>Invia &amp;area di lavoro al ricevitore</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>Invia i dati dei canali dell&apos;area di lavoro al ricevitore</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>Invia area di lavoro</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>Ricevi nell&apos;area di la&amp;voro</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>Ricevi i dati dei canali del ricevitore nell&apos;area di lavoro</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>Ricevi nell&apos;area di lavoro</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crea un nuovo documento</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Apre un documento esistente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Salva il documento attivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con no&amp;me...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Salva il documento attivo con un nuovo nome</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>Esporta e&amp;lenco canali...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>Scrive l&apos;elenco canali visualizzato in un file CSV</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Esporta elenco canali</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>Prende ordine, numeri, preferiti, blocchi e nomi da un altro elenco canali</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Applica ordine da elenco di riferimento</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importa canali...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>Aggiunge a questo elenco canali di un altro elenco</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importa canali</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Chiude l&apos;applicazione; chiede di salvare i documenti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>Informazioni &amp;su Pelagor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra informazioni sul programma, numero di versione e copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Ripristina l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>Trova canali per nome</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>Sposta i canali selezionati di una riga in su</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>Sposta i canali selezionati di una riga in giù</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>Stampa l&apos;elenco canali visualizzato</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Ante&amp;prima di stampa...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>Mostra le pagine stampate dell&apos;elenco canali</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Esporta in P&amp;DF...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>Scrive l&apos;elenco canali come stampato in un file PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Apre la guida utente</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apre questo documento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Collegamento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCORR</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nasconde la barra di stato</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>Mostra il programma nella lingua del sistema</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>Non è stato possibile caricare la traduzione per questa lingua; il programma resta in inglese.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Per la guida, premere F1</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>Applica &amp;ordine da elenco di riferimento...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>Salvare le modifiche all&apos;elenco canali?</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>&amp;Copia elenco</translation>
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
        <translation>Impossibile avviare %1!</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>Il simulatore di linea non si è avviato.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>Il simulatore del ricevitore non si è avviato.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>Ricevitore simulato</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>Trasferimento dati...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Interrompi</translation>
    </message>
</context>
<context>
    <name>pelagor::CVortanForm</name>
    <message>
        <source>Tuner</source>
        <translation>Sintonizzatore</translation>
    </message>
    <message>
        <source>Tuner1</source>
        <translation>Sintonizzatore1</translation>
    </message>
    <message>
        <source>Tuner2</source>
        <translation>Sintonizzatore2</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alfabetico</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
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
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferiti</translation>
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
        <translation>Cerca nome canale</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>&amp;Preferiti...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>Sposta s&amp;u	Ctrl+Su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>Sposta &amp;giù	Ctrl+Giù</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>Documento PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>Impossibile aprire %1!</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>N. canale</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>Nome preferiti</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>In chiaro</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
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
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Total %1 channels</source>
        <translation>Totale %1 canali</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation>Immagine di download(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>Modello canali(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>Solo software principale(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Tutti i file(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>Dati binari(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>Apertura del file non riuscita!</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>Errore di salvataggio del file!</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>Elenco canali(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>Informazioni TP danneggiate per il canale %1 [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>Informazioni fornitore danneggiate per il canale %1 [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Can</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Modalità QAM</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>Elenco di riferimento(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>Tutti i canali di quell&apos;elenco sono già nell&apos;area di lavoro.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>Eliminare il satellite con tutti i suoi TP e canali?
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>Invio al ricevitore non riuscito!</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>Abbinati per servizio (satellite, transponder, SID): %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>Abbinati per SID e nome (servizio spostato): %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>Abbinati solo per nome: %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>Canali dell&apos;area di lavoro eliminati: %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>Nomi mantenuti perché il canale non può memorizzare il nome del riferimento: %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>Canali del riferimento non trovati (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>Canali dell&apos;area di lavoro assenti nel riferimento (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>Canali importati: %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>Satelliti aggiunti: %1 (nuove voci di catalogo: %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Transponder aggiunti: %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>Non importati (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>L&apos;elenco di riferimento non è un file CSV valido (un campo tra virgolette non è chiuso).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>L&apos;elenco di riferimento non ha la colonna &quot;Chan Name&quot;.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>Invio al ricevitore...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>Ricezione sul PC...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>Attendere prego.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>Trasferimento... : %1 / %2 byte (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>Invio al ricevitore riuscito!

Non spegnere il ricevitore finché non si riavvia da solo!</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>Invio al ricevitore annullato!</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>Ricezione annullata!</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>Errore di ricezione!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>RICEZIONE CANALI IN CORSO...</translation>
    </message>
</context>
</TS>
