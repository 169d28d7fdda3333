<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>Nueva lista de canales</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>¿Recuperar los cambios no guardados del %1 (%2)?</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>¡Error al abrir el archivo!</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>¡Formato de archivo no válido!</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>Seleccionar puerto COM</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>Configuración serie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>¡Receptor no conectado o versión no admitida!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Información del receptor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>Versión de arranque</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>Versión principal</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>Añadir TP de cable</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>Editar TP de cable</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Modo QAM</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>¡Posición no válida! (0 a 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulación</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Canal nuevo</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>Nombre de la lista de favoritos</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>Escriba el nombre de la lista de favoritos</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>N.º canal</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frec.</translation>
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
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>El nombre contiene caracteres que este canal no puede guardar.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>Asignar ID de proveedor</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>Elija o escriba el nombre del proveedor</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>¡No se pueden añadir más proveedores!</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>&amp;Añadir canal...	Insert</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>&amp;Editar canal...	Intro</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>E&amp;liminar canal	Supr</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>&amp;Renumerar canales</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>&amp;Cortar canal</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>&amp;Pegar canal</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>Ordenar por &amp;número</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Ordenar por n&amp;ombre</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>Ordenar por &amp;satélite</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>Ordenar por pro&amp;veedor</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>Asi&amp;gnar proveedor</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>&amp;Añadir TP...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>&amp;Editar TP...	Intro</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>E&amp;liminar TP</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Ordenar por frecuencia</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>¡No se pueden añadir más satélites!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Escriba un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Escriba como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Escriba un número entero positivo.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>Seleccionar modelo</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Aplicar orden de una lista de referencia</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importar canales</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>no queda espacio para otro satélite</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>no queda espacio en el catálogo de satélites</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>no queda espacio para otro transpondedor</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>el transpondedor ya tiene 255 canales</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>no queda espacio para otro canal</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>su transpondedor o satélite está dañado en la otra lista</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>Nueva lista de canales *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Sin archivo</translation>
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
        <translation>Acerca de Corvane</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane versión 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>Modelos compatibles</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Tomar de la referencia</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>&amp;Orden (primero los canales emparejados, en el orden de la referencia)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>&amp;Números de canal</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>Listas de &amp;favoritos</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>&amp;Bloqueos</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>No&amp;mbres (canales emparejados por servicio)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>Canales del espacio de trabajo que no están en la referencia</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>&amp;Conservarlos tras los canales emparejados</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>&amp;Eliminarlos</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>Guía del usuario de Pelagor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>Canales de la otra lista que no están en el espacio de trabajo:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>&amp;Marcar todos los mostrados</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>&amp;Desmarcar todos los mostrados</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 de %2 marcados</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Conectar...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>Configurar la conexión serie</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Conectar...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>Cerrar la conexión serie</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>&amp;Información del receptor...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Información del receptor</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>Enviar &amp;archivo al receptor...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>Enviar software o datos de un archivo al receptor</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>&amp;Recibir archivo del receptor</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>Recibir datos del receptor en un archivo</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Recibir archivo</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>Enviar espacio de &amp;trabajo al receptor</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>Enviar los datos de canales del espacio de trabajo al receptor</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>Enviar espacio de trabajo</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>Recibir en el espacio de tra&amp;bajo</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>Recibir los datos de canales del receptor en el espacio de trabajo</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>Recibir en el espacio de trabajo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>&amp;Exportar lista de canales...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>Escribir la lista de canales mostrada en un archivo CSV</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Exportar lista de canales</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>Tomar el orden, los números, los favoritos, los bloqueos y los nombres de otra lista de canales</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Aplicar orden de una lista de referencia</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importar canales...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>Añadir a esta lista canales de otra lista</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importar canales</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si se guardan los documentos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>Acerca &amp;de Pelagor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar información del programa, número de versión y copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>Buscar canales por nombre</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>Subir los canales seleccionados una fila</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>Bajar los canales seleccionados una fila</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>Imprimir la lista de canales mostrada</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>Mostrar las páginas impresas de la lista de canales</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar a P&amp;DF...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>Escribir la lista de canales tal como se imprime en un archivo PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Abrir la guía del usuario</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Conexión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>Mostrar el programa en el idioma del sistema</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>No se pudo cargar la traducción de este idioma; el programa sigue en inglés.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Para obtener ayuda, pulse F1</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>B&amp;ajar</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>Aplicar &amp;orden de una lista de referencia...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>¿Guardar los cambios de la lista de canales?</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>&amp;Copiar lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>pelagor::CSimulatedReceiver</name>
    <message>
        <source>Can not start %1 !</source>
        <translation>¡No se puede iniciar %1!</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>El simulador de línea no se inició.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>El simulador de receptor no se inició.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>Receptor simulado</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>Transferencia de datos...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
</context>
<context>
    <name>pelagor::CVortanForm</name>
    <message>
        <source>Tuner</source>
        <translation>Sintonizador</translation>
    </message>
    <message>
        <source>Tuner1</source>
        <translation>Sintonizador1</translation>
    </message>
    <message>
        <source>Tuner2</source>
        <translation>Sintonizador2</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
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
        <translation>Favoritos</translation>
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
        <translation>Buscar nombre de canal</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>&amp;Favoritos...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>S&amp;ubir	Ctrl+Arriba</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>Ba&amp;jar	Ctrl+Abajo</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>Documento PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>pelagor::DialogFields</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>¡No se puede abrir %1!</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID de PCR</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>N.º canal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>Nombre de favoritos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frec</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>TS</translation>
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
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Total %1 channels</source>
        <translation>Total: %1 canales</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation>Imagen de descarga(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>Plantilla de canales(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>Solo software principal(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Todos los archivos(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>Datos binarios(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>¡No se abrió el archivo!</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>¡Error al guardar el archivo!</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>Lista de canales(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>Información de TP dañada en el canal %1 [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>Información de proveedor dañada en el canal %1 [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Can</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Modo QAM</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>Lista de referencia(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>Todos los canales de esa lista ya están en el espacio de trabajo.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>¿Desea eliminar el satélite con todos sus TP y canales?
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>¡Falló el envío al receptor!</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>Emparejados por servicio (satélite, transpondedor, SID): %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>Emparejados por SID y nombre (servicio movido): %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>Emparejados solo por nombre: %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>Canales del espacio de trabajo eliminados: %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>Nombres conservados porque el canal no puede guardar el nombre de la referencia: %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>Canales de la referencia no encontrados (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>Canales del espacio de trabajo que no están en la referencia (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>Canales importados: %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>Satélites añadidos: %1 (entradas nuevas del catálogo: %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Transpondedores añadidos: %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>No importados (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>La lista de referencia no es un archivo CSV válido (un campo entre comillas no está cerrado).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>La lista de referencia no tiene la columna &quot;Chan Name&quot;.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>Enviando al receptor...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>Recibiendo en el PC...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>Espere un momento, por favor.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>Transfiriendo... : %1 / %2 bytes (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>¡Envío al receptor correcto!

¡No apague el receptor hasta que se reinicie solo!</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>¡Envío al receptor cancelado!</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>¡Recepción cancelada!</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>¡Error de recepción!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>RECIBIENDO CANALES...</translation>
    </message>
</context>
</TS>
