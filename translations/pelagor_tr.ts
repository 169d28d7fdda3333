<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>Yeni kanal listesi</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>%1 tarihli kaydedilmemiş değişiklikler (%2) geri yüklensin mi?</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>Dosya açma hatası!</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>Geçersiz dosya biçimi!</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>COM bağlantı noktası seç</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>Seri ayarlar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>Alıcı bağlı değil veya yazılım sürümü desteklenmiyor!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Alıcı bilgisi</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>Önyükleme sürümü</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>Ana sürüm</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>Kablo TP ekle</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>Kablo TP düzenle</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>QAM kipi</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal ekle</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu ekle</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu adı</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Doğu</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Batı</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>Geçersiz konum! (0 - 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder ekle</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder düzenle</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modülasyon</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı düzenle</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Yeni kanal</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>Favori adını belirle</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>Favori listesinin adını girin</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>Kanal no</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>Kanal adı</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frek.</translation>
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
        <translation>Favori</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>Ad, bu kanalın saklayamayacağı karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>Sağlayıcı kimliğini belirle</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>Sağlayıcı adını seçin veya girin</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Sağlayıcı adı</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>Daha fazla sağlayıcı eklenemez!</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>Kanal &amp;ekle...	Insert</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>Kanalı &amp;düzenle...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>Kanalı &amp;sil	Del</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Kilitle</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>Kilidi &amp;aç</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>Numaraları &amp;yeniden ver</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>Ka&amp;nalı kes</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>Kanalı ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>Numaraya &amp;göre sırala</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Ada göre sı&amp;rala</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>&amp;Uyduya göre sırala</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>Sağlayıcıya göre sıra&amp;la</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>Sağlayıcı a&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>TP &amp;ekle...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>TP&apos;yi &amp;düzenle...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>TP&apos;yi &amp;sil</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Frekansa göre sırala</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>Daha fazla uydu eklenemez!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Lütfen en fazla %1 karakter girin.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Lütfen pozitif bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>Model seç</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Model adı</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>İleri &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Referans listesinden sırayı uygula</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Kanalları içe aktar</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>başka bir uydu için yer yok</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>uydu kataloğunda yer yok</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>başka bir transponder için yer yok</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>transponderde zaten 255 kanal var</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>başka bir kanal için yer yok</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>diğer listede transponderi veya uydusu bozuk</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>Yeni kanal listesi *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>pelagor::CAboutDialog</name>
    <message>
        <source>About Corvane</source>
        <translation>Corvane hakkında</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane sürüm 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>Desteklenen modeller</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>Referans: %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Referanstan alınacaklar</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>&amp;Sıra (eşleşen kanallar önce, referans sırasıyla)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>Kanal &amp;numaraları</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>&amp;Favori listeleri</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>&amp;Kilitler</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>&amp;Adlar (hizmete göre eşleşen kanallar)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>Çalışma alanında olup referansta olmayan kanallar</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>Eşleşenlerden sonra &amp;tut</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>Si&amp;l</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>Pelagor kullanım kılavuzu</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;İçindekiler</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>Diğer listede olup çalışma alanında olmayan kanallar:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Gösterilenlerin &amp;tümünü işaretle</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>Gösterilenlerin işaretini &amp;kaldır</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 / %2 işaretli</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Bağlan...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>Seri bağlantıyı kur</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Bağlan...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Bağlantıyı &amp;kes</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>Seri bağlantıyı kapat</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>&amp;Alıcı bilgisi...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>Alıcı bilgisi</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>Alıcıya &amp;dosya gönder...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>Bir dosyadaki yazılımı veya verileri alıcıya gönder</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Dosya gönder</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>Alıcıdan dosya a&amp;l</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>Alıcıdaki verileri bir dosyaya al</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Dosya al</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>Çalışma alanını alıcıya &amp;gönder</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>Geçerli çalışma alanının kanal verilerini alıcıya gönder</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>Çalışma alanını gönder</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>Çalışma alanına &amp;yükle</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>Alıcının kanal verilerini geçerli çalışma alanına al</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>Çalışma alanına yükle</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Yeni bir belge oluştur</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Var olan bir belgeyi aç</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Etkin belgeyi kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Etkin belgeyi yeni bir adla kaydet</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>Kanal listesini &amp;dışa aktar...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>Gösterilen kanal listesini bir CSV dosyasına yaz</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Kanal listesini dışa aktar</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>Başka bir kanal listesinin sırasını, numaralarını, favorilerini, kilitlerini ve adlarını al</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>Referans listesinden sırayı uygula</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>Kanalları &amp;içe aktar...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>Başka bir kanal listesindeki kanalları bu listeye ekle</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Kanalları içe aktar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Uygulamadan çık; belgelerin kaydedilmesini sorar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>Pelagor &amp;hakkında...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Program bilgilerini, sürüm numarasını ve telif hakkını göster</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Son değişikliği geri al</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Son geri alınan değişikliği yinele</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Bul...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>Kanalları ada göre bul</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>Seçili kanalları bir satır yukarı taşı</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>Seçili kanalları bir satır aşağı taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>Gösterilen kanal listesini yazdır</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Baskı ö&amp;nizleme...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>Kanal listesinin yazdırılacak sayfalarını göster</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Baskı önizleme</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>Kanal listesini yazdırıldığı gibi bir PDF dosyasına yaz</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Kullanım kılavuzunu aç</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Bu belgeyi aç</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Bağlantı</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>BÜYÜK</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>SAYI</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>KAYDIR</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Araç çubuğu</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Araç çubuğunu göster veya gizle</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Durum çubuğu</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Durum çubuğunu göster veya gizle</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>D&amp;il</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>Programı sistemin dilinde göster</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>Bu dilin çevirisi yüklenemedi; program İngilizce kalıyor.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Yardım için F1 tuşuna basın</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Yukarı &amp;taşı</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Aşağı taşı</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>&amp;Referans listesinden sırayı uygula...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>Kanal listesindeki değişiklikler kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>Listeyi &amp;kopyala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>pelagor::CSimulatedReceiver</name>
    <message>
        <source>Can not start %1 !</source>
        <translation>%1 başlatılamıyor!</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>Hat simülatörü başlamadı.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>Alıcı simülatörü başlamadı.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>Simüle edilmiş alıcı</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>Veri aktarımı...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Durdur</translation>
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
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alfabe</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hizmet</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>UYDU</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Find channel name</source>
        <translation>Kanal adı bul</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>&amp;Favoriler...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>Yukarı &amp;çıkar	Ctrl+Yukarı</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>Aşağı &amp;indir	Ctrl+Aşağı</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>PDF belgesi(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 yazılamıyor</translation>
    </message>
</context>
<context>
    <name>pelagor::DialogFields</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>%1 açılamıyor!</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol oranı</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanal adı</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Kanal no</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>Favori adı</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frek</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>SO</translation>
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
        <translation>Toplam %1 kanal</translation>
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
        <translation>İndirme görüntüsü(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>Kanal şablonu(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>Yalnızca ana yazılım(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Tüm dosyalar(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>İkili veri(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>Dosya açılamadı!</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>Dosya kaydetme hatası!</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>Kanal listesi(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>%1 numaralı kanalın TP bilgisi bozuk [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>%1 numaralı kanalın sağlayıcı bilgisi bozuk [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>QAM kipi</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>Referans listesi(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>Bu listedeki tüm kanallar zaten çalışma alanında.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>Uydu, tüm TP&apos;leri ve kanallarıyla birlikte silinsin mi?
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>Alıcıya gönderme başarısız!</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>Hizmete göre eşleşen (uydu, transponder, SID): %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>SID ve ada göre eşleşen (taşınmış hizmet): %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>Yalnızca ada göre eşleşen: %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>Silinen çalışma alanı kanalları: %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>Kanal referanstaki adı saklayamadığı için korunan adlar: %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>Bulunamayan referans kanalları (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>Çalışma alanında olup referansta olmayan kanallar (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>İçe aktarılan kanallar: %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>Eklenen uydular: %1 (yeni katalog girdileri: %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Eklenen transponderler: %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>İçe aktarılamayanlar (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>Referans listesi geçerli bir CSV dosyası değil (tırnak içindeki bir alan kapanmamış).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>Referans listesinde &quot;Chan Name&quot; sütunu yok.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>Alıcıya gönderiliyor...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>PC&apos;ye alınıyor...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>Lütfen biraz bekleyin.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>Aktarılıyor... : %1 / %2 bayt (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>Alıcıya gönderme başarılı!

Alıcı kendiliğinden yeniden başlayana kadar kapatmayın!</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>Alıcıya gönderme iptal edildi!</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>Alma iptal edildi!</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>Alma hatası!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>KANALLAR ALINIYOR...</translation>
    </message>
</context>
</TS>
