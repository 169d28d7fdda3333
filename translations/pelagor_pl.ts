<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V_PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A_PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P_PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CAboutDialog</name>
    <message>
        <source>About Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &amp;Order from Reference List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CSimulatedReceiver</name>
    <message>
        <source>Can not start %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::CVortanForm</name>
    <message>
        <source>Tuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find channel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up	Ctrl+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down	Ctrl+Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::DialogFields</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
