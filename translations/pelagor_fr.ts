<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>Nouvelle liste de chaînes</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>Récupérer les modifications non enregistrées du %1 (%2) ?</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>Erreur d&apos;ouverture du fichier !</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>Format de fichier non valide !</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>Choisir le port COM</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>Paramètres série</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>Récepteur non connecté ou version non prise en charge !</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Informations du récepteur</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>Version boot</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>Version principale</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>Ajouter un TP câble</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>Modifier le TP câble</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Mode QAM</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>Position non valide ! (0 à 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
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
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nouvelle chaîne</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>Nommer la liste de favoris</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>Saisissez le nom de la liste de favoris</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>N° chaîne</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>Nom de la chaîne</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Fréq.</translation>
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
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>Le nom contient des caractères que cette chaîne ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>Définir l&apos;ID du fournisseur</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>Choisissez ou saisissez le nom du fournisseur</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>Impossible d&apos;ajouter un autre fournisseur !</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>&amp;Ajouter une chaîne...	Inser</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>&amp;Modifier la chaîne...	Entrée</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>&amp;Supprimer la chaîne	Suppr</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Déverrouiller</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>&amp;Renuméroter les chaînes</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>&amp;Couper la chaîne</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>Co&amp;ller la chaîne</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>Trier par &amp;numéro</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Trier par n&amp;om</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>Trier par sa&amp;tellite</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>Trier par fournisse&amp;ur</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>Déf&amp;inir le fournisseur</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>&amp;Ajouter un TP...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>&amp;Modifier le TP...	Entrée</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>&amp;Supprimer le TP</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Trier par fréquence</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>Impossible d&apos;ajouter un autre satellite !</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Saisissez un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Saisissez au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Saisissez un nombre entier positif.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Saisissez un nombre entier.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Appliquer l&apos;ordre d&apos;une liste de référence</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importer des chaînes</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>plus de place pour un autre satellite</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>plus de place dans le catalogue des satellites</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>plus de place pour un autre transpondeur</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>le transpondeur contient déjà 255 chaînes</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>plus de place pour une autre chaîne</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>son transpondeur ou son satellite est endommagé dans l&apos;autre liste</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>Nouvelle liste de chaînes *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Aucun fichier</translation>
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
        <translation>À propos de Corvane</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane version 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>Modèles pris en charge</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>Référence : %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Reprendre de la référence</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>&amp;Ordre (chaînes appariées d&apos;abord, dans l&apos;ordre de la référence)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>&amp;Numéros des chaînes</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>Listes de &amp;favoris</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>&amp;Verrouillages</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>No&amp;ms (chaînes appariées par service)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>Chaînes de l&apos;espace de travail absentes de la référence</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>Les &amp;conserver après les chaînes appariées</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>Les &amp;supprimer</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>Guide de l&apos;utilisateur de Pelagor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>Chaînes de l&apos;autre liste absentes de l&apos;espace de travail :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>&amp;Cocher toutes les chaînes affichées</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>&amp;Décocher toutes les chaînes affichées</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 cochée(s) sur %2</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Connecter...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>Établir la liaison série</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Connecter...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>Fermer la liaison série</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>&amp;Informations du récepteur...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Informations du récepteur</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>Envoyer un &amp;fichier au récepteur...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>Envoyer un logiciel ou des données d&apos;un fichier au récepteur</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Envoyer un fichier</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>&amp;Recevoir un fichier du récepteur</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>Recevoir des données du récepteur dans un fichier</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Recevoir un fichier</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>Envoyer l&apos;espace de tra&amp;vail au récepteur</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>Envoyer les données de chaînes de l&apos;espace de travail au récepteur</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>Envoyer l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>Recevoir dans l&apos;&amp;espace de travail</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>Recevoir les données de chaînes du récepteur dans l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>Recevoir dans l&apos;espace de travail</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>E&amp;xporter la liste des chaînes...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>Écrire la liste des chaînes affichée dans un fichier CSV</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Exporter la liste des chaînes</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>Reprendre l&apos;ordre, les numéros, les favoris, les verrous et les noms d&apos;une autre liste</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Appliquer l&apos;ordre d&apos;une liste de référence</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importer des chaînes...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>Ajouter à cette liste des chaînes d&apos;une autre liste</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importer des chaînes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>À &amp;propos de Pelagor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Re&amp;chercher...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>Rechercher des chaînes par leur nom</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>Déplacer les chaînes sélectionnées d&apos;une ligne vers le haut</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>Déplacer les chaînes sélectionnées d&apos;une ligne vers le bas</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>Imprimer la liste des chaînes affichée</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>Afficher les pages imprimées de la liste des chaînes</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>Écrire la liste des chaînes telle qu&apos;imprimée dans un fichier PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Ouvrir le guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Liaison</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEFIL</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>Afficher le programme dans la langue du système</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>Impossible de charger la traduction de cette langue ; le programme reste en anglais.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Pour obtenir de l&apos;aide, appuyez sur F1</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Déplacer vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>Appliquer l&apos;ordre d&apos;une liste de &amp;référence...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>Enregistrer les modifications de la liste des chaînes ?</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>&amp;Copier la liste</translation>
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
        <translation>Impossible de lancer %1 !</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>Le simulateur de ligne n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>Le simulateur de récepteur n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>Récepteur simulé</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>Transfert de données...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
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
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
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
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoris</translation>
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
        <translation>Rechercher un nom de chaîne</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>&amp;Favoris...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>Déplacer vers le &amp;haut	Ctrl+Haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>Déplacer vers le &amp;bas	Ctrl+Bas</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>Document PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>Impossible d&apos;ouvrir %1 !</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom de la chaîne</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>N° chaîne</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>Nom des favoris</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>En clair</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>DS</translation>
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
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Total %1 channels</source>
        <translation>%1 chaînes au total</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation>Image de téléchargement(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>Modèle de chaînes(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>Logiciel principal seul(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Tous les fichiers(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>Données binaires(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>Échec de l&apos;ouverture du fichier !</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>Erreur d&apos;enregistrement du fichier !</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>Liste des chaînes(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>Informations de TP endommagées pour la chaîne %1 [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>Informations de fournisseur endommagées pour la chaîne %1 [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Can</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>Mode QAM</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>Liste de référence(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>Toutes les chaînes de cette liste sont déjà dans l&apos;espace de travail.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>Voulez-vous supprimer le satellite avec tous ses TP et toutes ses chaînes ?
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>Échec de l&apos;envoi au récepteur !</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>Appariées par service (satellite, transpondeur, SID) : %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>Appariées par SID et nom (service déplacé) : %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>Appariées par le nom seul : %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>Chaînes de l&apos;espace de travail supprimées : %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>Noms conservés car la chaîne ne peut pas enregistrer le nom de la référence : %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>Chaînes de la référence introuvables (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>Chaînes de l&apos;espace de travail absentes de la référence (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>Chaînes importées : %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>Satellites ajoutés : %1 (nouvelles entrées du catalogue : %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Transpondeurs ajoutés : %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>Non importées (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>La liste de référence n&apos;est pas un fichier CSV valide (un champ entre guillemets n&apos;est pas fermé).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>La liste de référence n&apos;a pas de colonne &quot;Chan Name&quot;.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>Envoi au récepteur...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>Réception sur le PC...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>Transfert... : %1 / %2 octets (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>Envoi au récepteur réussi !

N&apos;éteignez pas le récepteur avant qu&apos;il ait redémarré de lui-même !</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>Envoi au récepteur annulé !</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>Réception annulée !</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>Erreur de réception !</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>RÉCEPTION DES CHAÎNES...</translation>
    </message>
</context>
</TS>
